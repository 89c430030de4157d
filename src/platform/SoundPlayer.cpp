#include "platform/SoundPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>
#include <vector>

#include "core/WaveFile.h"

void TStopSignal::Set() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    set_ = true;
  }
  changed_.notify_all();
}

void TStopSignal::Reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  set_ = false;
}

bool TStopSignal::IsSet() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return set_;
}

bool TStopSignal::WaitFor(int milliseconds) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return set_; });
}

void TStopSignal::Wait() const {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return set_; });
}

TSoundPlayer::TSoundPlayer(std::unique_ptr<TSoundOutput> out) : out_(std::move(out)) {
  // Without an output or a thread the game goes on in silence.
  if (!out_ || out_->ReturnsAtOnce()) return;
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
  }
}

TSoundPlayer::~TSoundPlayer() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
    wake_.Set();
  }
  thread_.join();
}

void TSoundPlayer::Play(const std::string& path) {
  if (out_ && out_->ReturnsAtOnce()) {
    PlayFile(path);
    return;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  request_ = path;
  // Under the lock, so that the thread cannot take the request and then see its signal as a
  // newer one.
  wake_.Set();
}

void TSoundPlayer::Run() {
  for (;;) {
    wake_.Wait();
    std::string path;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (quit_) return;
      wake_.Reset();
      if (!request_) continue;
      path = std::move(*request_);
      request_.reset();
    }
    PlayFile(path);
  }
}

void TSoundPlayer::PlayFile(const std::string& path) {
  const std::unique_ptr<TWaveFile> file = path.empty() ? nullptr : TWaveFile::Open(path);
  const bool played =
      file && Output(file->Rate(), file->Channels(), [&file](short* samples, std::size_t frames) {
        return file->Read(samples, frames);
      });
  if (!played && !wake_.IsSet()) PlayBeep();
}

// The sound for a file that cannot be played: a short, soft two-tone beep.
void TSoundPlayer::PlayBeep() {
  constexpr int kRate = 44100;
  constexpr std::size_t kFrames = kRate * 3 / 10;
  constexpr double kPi = 3.14159265358979323846;
  std::size_t at = 0;
  Output(kRate, 1, [&at](short* samples, std::size_t frames) {
    const std::size_t count = std::min(frames, kFrames - at);
    for (std::size_t i = 0; i < count; ++i, ++at) {
      const double t = static_cast<double>(at) / kRate;
      const double freq = at < kFrames / 2 ? 880.0 : 660.0;
      const double fade = std::min(1.0, std::min(t, 0.3 - t) / 0.01);
      samples[i] = static_cast<short>(9000 * fade * std::sin(2 * kPi * freq * t));
    }
    return count;
  });
}

bool TSoundPlayer::Output(int rate, int channels, const TFrames& next) {
  const std::size_t blockFrames =
      static_cast<std::size_t>(std::max(1, rate * out_->BlockMs() / 1000));
  std::vector<short> block(blockFrames * static_cast<std::size_t>(channels));
  std::size_t frames = next(block.data(), blockFrames);
  if (frames == 0) return false;
  if (!out_->Open(rate, channels)) return true;  // no output: the game goes on in silence

  bool whole = true;
  for (; frames > 0; frames = next(block.data(), blockFrames)) {
    if (!out_->Write(block.data(), frames, wake_)) {
      whole = false;
      break;
    }
  }
  // Only a sound that was let run to its end is waited for.
  if (whole) whole = out_->Drain(wake_);
  if (!whole) out_->Reset();
  out_->Close();
  return true;
}
