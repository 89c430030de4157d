// Sound on Linux: PulseAudio, or PipeWire's server for it. The player waits for the server to
// play the last sample before it lets the stream go, so no sound loses its end. A server that goes
// away ends the sound in silence; the next sound connects afresh.
#include <QLoggingCategory>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cstdint>
#include <memory>

#include "platform/SoundPlayer.h"

// Why the game is silent, for whoever looks: QT_LOGGING_RULES="sotnelov.sound=true".
Q_LOGGING_CATEGORY(SoundLog, "sotnelov.sound", QtCriticalMsg)

namespace {

constexpr int kChunkMs = 20;    // how often a playing sound looks for a newer request
constexpr int kBufferMs = 100;  // what the server holds ahead: the most a stop can lag

class TPulseOutput final : public TSoundOutput {
 public:
  ~TPulseOutput() override { Close(); }

  int BlockMs() const override { return kChunkMs; }

  bool Open(int rate, int channels) override {
    Close();
    pa_sample_spec format{};
    format.format = PA_SAMPLE_S16NE;  // the samples as the file reader gives them
    format.rate = static_cast<uint32_t>(rate);
    format.channels = static_cast<uint8_t>(channels);
    frameBytes_ = sizeof(short) * static_cast<std::size_t>(channels);
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength =
        static_cast<uint32_t>(static_cast<std::size_t>(rate) * kBufferMs / 1000 * frameBytes_);
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    int error = 0;
    stream_ = pa_simple_new(nullptr, "Sotnelov", PA_STREAM_PLAYBACK, nullptr, "answer", &format,
                            nullptr, &buffer, &error);
    if (stream_ == nullptr) {
      qCWarning(SoundLog, "no sound: the audio server refused the stream: %s", pa_strerror(error));
      return false;
    }
    return true;
  }

  bool Write(const short* samples, std::size_t frames, const TStopSignal& stop) override {
    // The server holds a tenth of a second ahead, so a write waits at most that long.
    if (stop.IsSet()) return false;
    int error = 0;
    // A server that went away fails the write: the sound ends there.
    if (pa_simple_write(stream_, samples, frames * frameBytes_, &error) < 0) {
      qCWarning(SoundLog, "sound cut short: %s", pa_strerror(error));
      return false;
    }
    return true;
  }

  bool Drain(const TStopSignal&) override {
    int error = 0;
    return pa_simple_drain(stream_, &error) >= 0;
  }

  void Reset() override {
    int error = 0;
    if (stream_ != nullptr) pa_simple_flush(stream_, &error);
  }

  void Close() override {
    if (stream_ != nullptr) pa_simple_free(stream_);
    stream_ = nullptr;
  }

 private:
  pa_simple* stream_ = nullptr;
  std::size_t frameBytes_ = 0;
};

}  // namespace

std::unique_ptr<TSoundOutput> MakeSoundOutput() {
  return std::make_unique<TPulseOutput>();
}
