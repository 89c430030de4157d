/*
 * Plays sounds one at a time on a worker thread, opening a PulseAudio stream for each. Callers
 * leave a path in a single request slot under the mutex and wake the worker; a newer request
 * replaces one not yet taken and cuts short the sound being written. A file that cannot be opened
 * or yields no samples gives a beep, but a refused stream or a failed write does not.
 */
#include "platform/PulsePlayer.h"

#include <QLoggingCategory>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/WaveFile.h"

// Why the game is silent, for whoever looks: QT_LOGGING_RULES="sotnelov.sound=true".
Q_LOGGING_CATEGORY(SoundLog, "sotnelov.sound", QtCriticalMsg)

namespace {

constexpr int kChunkMs = 20;    // how often a playing sound looks for a newer request
constexpr int kBufferMs = 100;  // what the server holds ahead: the most a stop can lag

}  // namespace

TPulsePlayer::TPulsePlayer() : thread_([this] { Run(); }) {}

TPulsePlayer::~TPulsePlayer() {
  {
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep. A sound already draining still plays out before the join returns.
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void TPulsePlayer::Play(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    request_ = path;
  }
  wake_.notify_all();
}

bool TPulsePlayer::Interrupted() {
  std::lock_guard<std::mutex> lock(mutex_);
  return quit_ || request_.has_value();
}

void TPulsePlayer::Run() {
  for (;;) {
    std::string path;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || request_.has_value(); });
      // Quitting wins over a request that is still waiting.
      if (quit_) return;
      path = std::move(*request_);
      // The slot must be empty before playing, or Interrupted would take this sound's own request
      // for a newer one.
      request_.reset();
    }
    PlayFile(path);
  }
}

void TPulsePlayer::PlayFile(const std::string& path) {
  const std::unique_ptr<TWaveFile> file = path.empty() ? nullptr : TWaveFile::Open(path);
  const bool played =
      file && Output(file->Rate(), file->Channels(), [&file](short* samples, std::size_t frames) {
        return file->Read(samples, frames);
      });
  if (!played && !Interrupted()) PlayBeep();
}

// The sound for a file that cannot be played: a short, soft two-tone beep.
void TPulsePlayer::PlayBeep() {
  constexpr int kRate = 44100;
  // 13230 frames, or 0.3 seconds; the pitch drops halfway, at frame 6615.
  constexpr std::size_t kFrames = kRate * 3 / 10;
  std::size_t at = 0;
  Output(kRate, 1, [&at](short* samples, std::size_t frames) {
    const std::size_t count = std::min(frames, kFrames - at);
    for (std::size_t i = 0; i < count; ++i, ++at) {
      const double t = static_cast<double>(at) / kRate;
      const double freq = at < kFrames / 2 ? 880.0 : 660.0;
      // Ramps the first and last 10 ms to avoid clicks: at t = 0.005 the factor is 0.5.
      const double fade = std::min(1.0, std::min(t, 0.3 - t) / 0.01);
      samples[i] = static_cast<short>(9000 * fade * std::sin(2 * M_PI * freq * t));
    }
    return count;
  });
}

bool TPulsePlayer::Output(int rate, int channels, const TFrames& next) {
  // At 44100 Hz this is 882 frames; the minimum of 1 covers rates below 50, where the division
  // gives 0.
  const std::size_t chunkFrames = std::max(1, rate * kChunkMs / 1000);
  std::vector<short> block(chunkFrames * static_cast<std::size_t>(channels));
  std::size_t frames = next(block.data(), chunkFrames);
  // Read before the stream is opened, so that a source without samples reports false and the
  // caller can beep instead.
  if (frames == 0) return false;

  pa_sample_spec format{};
  format.format = PA_SAMPLE_S16NE;  // the samples as the file reader gives them
  format.rate = static_cast<uint32_t>(rate);
  format.channels = static_cast<uint8_t>(channels);
  const std::size_t frameBytes = sizeof(short) * static_cast<std::size_t>(channels);
  pa_buffer_attr buffer;
  buffer.maxlength = static_cast<uint32_t>(-1);
  // In bytes: 44100 Hz stereo gives 4410 frames of 4 bytes, 17640. The fields set to -1 are left
  // to the server.
  buffer.tlength =
      static_cast<uint32_t>(static_cast<std::size_t>(rate) * kBufferMs / 1000 * frameBytes);
  buffer.prebuf = static_cast<uint32_t>(-1);
  buffer.minreq = static_cast<uint32_t>(-1);
  buffer.fragsize = static_cast<uint32_t>(-1);
  int error = 0;
  pa_simple* stream = pa_simple_new(nullptr, "Sotnelov", PA_STREAM_PLAYBACK, nullptr, "answer",
                                    &format, nullptr, &buffer, &error);
  if (stream == nullptr) {  // no server: the game goes on in silence
    qCWarning(SoundLog, "no sound: the audio server refused the stream: %s", pa_strerror(error));
    return true;
  }

  bool whole = true;
  for (; frames > 0; frames = next(block.data(), chunkFrames)) {
    // A server that went away fails the write: the sound ends there.
    if (Interrupted()) {
      whole = false;
      break;
    }
    if (pa_simple_write(stream, block.data(), frames * frameBytes, &error) < 0) {
      qCWarning(SoundLog, "sound cut short: %s", pa_strerror(error));
      whole = false;
      break;
    }
  }
  if (whole) {
    pa_simple_drain(stream, &error);
  } else {
    // Throws away what the server still holds, so that an interrupted sound stops without playing
    // out its buffer.
    pa_simple_flush(stream, &error);
  }
  pa_simple_free(stream);
  return true;
}
