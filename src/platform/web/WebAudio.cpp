#include <vector>

#include "platform/SoundPlayer.h"
#include "platform/web/Page.h"

namespace {

// Web Audio plays a sound whole on its own, so each one is gathered and handed over at its end;
// a newer sound stops the one playing.
class TWebAudioOutput : public TSoundOutput {
 public:
  ~TWebAudioOutput() override { sotnelov_audio_stop(); }
  int BlockMs() const override { return 1000; }
  bool Open(int rate, int channels) override {
    rate_ = rate;
    channels_ = channels;
    samples_.clear();
    return true;
  }
  bool Write(const short* samples, std::size_t frames, const TStopSignal&) override {
    samples_.insert(samples_.end(), samples, samples + frames * channels_);
    return true;
  }
  bool Drain(const TStopSignal&) override {
    sotnelov_audio_play(samples_.data(), static_cast<int>(samples_.size() / channels_), channels_,
                        rate_);
    samples_.clear();
    return true;
  }
  void Reset() override { sotnelov_audio_stop(); }
  void Close() override { samples_.clear(); }
  bool ReturnsAtOnce() const override { return true; }

 private:
  int rate_ = 0;
  int channels_ = 1;
  std::vector<short> samples_;
};

}  // namespace

std::unique_ptr<TSoundOutput> MakeSoundOutput() {
  return std::make_unique<TWebAudioOutput>();
}
