/*
 * A worker thread sleeps until Play leaves a request, then loads the file, or makes a beep, and
 * writes it to PulseAudio in small chunks. Between chunks it looks for a newer request or the
 * order to quit, and either one cuts the sound short. The request and the quit flag are the state
 * both threads share, guarded by the mutex.
 */
#include "PulsePlayer.h"

#include <pulse/simple.h>
#include <sndfile.h>
#include <algorithm>

#include <cmath>

namespace {

constexpr int kChunkMs = 20;    // how often a playing sound looks for a newer request
constexpr int kBufferMs = 100;  // what the server holds ahead: the most a stop can lag

}  // namespace

// thread_ is the last member declared, so the mutex, the condition and the flags exist before Run
// starts using them.
TPulsePlayer::TPulsePlayer() : thread_([this] { Run(); }) {}

TPulsePlayer::~TPulsePlayer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so that the worker cannot miss it between testing the condition and
    // going to sleep.
    quit_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void TPulsePlayer::Play(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Overwrites a request not yet taken: of several quick calls only the latest is played.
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
      // A moved-from optional still holds a value; without the reset the next wait would return at
      // once and Interrupted would stay true.
      request_.reset();
    }
    // Loading and playing run without the lock, so Play never waits for a sound to finish.
    TSamples sound = path.empty() ? TSamples() : Load(path);
    if (sound.Frames.empty()) sound = Beep();
    Output(sound);
  }
}

TPulsePlayer::TSamples TPulsePlayer::Load(const std::string& path) {
  TSamples sound;
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) return sound;
  if (info.channels > 0 && info.channels <= 8 && info.samplerate > 0 && info.frames > 0) {
    sound.Rate = info.samplerate;
    sound.Channels = info.channels;
    sound.Frames.resize(static_cast<std::size_t>(info.frames) * info.channels);
    const sf_count_t read = sf_readf_short(file, sound.Frames.data(), info.frames);
    // Trims the buffer to the frames really read; a failed read leaves it empty, and Run then
    // beeps.
    sound.Frames.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)) * info.channels);
  }
  sf_close(file);
  return sound;
}

// The sound for a file that cannot be played: a short, soft two-tone beep.
TPulsePlayer::TSamples TPulsePlayer::Beep() {
  TSamples sound;
  // 0.3 seconds: 13230 frames at 44100, the first 6615 at 880 Hz and the rest at 660 Hz.
  const int frames = sound.Rate * 3 / 10;
  sound.Frames.resize(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / sound.Rate;
    const double freq = i < frames / 2 ? 880.0 : 660.0;
    // Ramps over 10 ms at both ends, so the beep does not click: 5 ms in, the factor is 0.5.
    const double fade = std::min(1.0, std::min(t, 0.3 - t) / 0.01);
    sound.Frames[static_cast<std::size_t>(i)] =
        static_cast<short>(9000 * fade * std::sin(2 * M_PI * freq * t));
  }
  return sound;
}

void TPulsePlayer::Output(const TSamples& sound) {
  pa_sample_spec format{};
  format.format = PA_SAMPLE_S16LE;
  format.rate = static_cast<uint32_t>(sound.Rate);
  format.channels = static_cast<uint8_t>(sound.Channels);
  const std::size_t frameBytes = sizeof(short) * static_cast<std::size_t>(sound.Channels);
  const auto bytesFor = [&](int ms) {
    // Rounds to whole frames before turning them into bytes: 20 ms of mono at 44100 is 882 frames,
    // 1764 bytes.
    return static_cast<std::size_t>(sound.Rate) * ms / 1000 * frameBytes;
  };
  pa_buffer_attr buffer;
  buffer.maxlength = static_cast<uint32_t>(-1);
  buffer.tlength = static_cast<uint32_t>(bytesFor(kBufferMs));
  buffer.prebuf = static_cast<uint32_t>(-1);
  buffer.minreq = static_cast<uint32_t>(-1);
  buffer.fragsize = static_cast<uint32_t>(-1);
  int error = 0;
  pa_simple* stream = pa_simple_new(nullptr, "Sotnelov", PA_STREAM_PLAYBACK, nullptr, "answer",
                                    &format, nullptr, &buffer, &error);
  if (stream == nullptr) return;  // no server: the game goes on in silence

  const auto* bytes = reinterpret_cast<const char*>(sound.Frames.data());
  const std::size_t total = sound.Frames.size() * sizeof(short);
  // At least one frame, or a rate under 50 would give a step of 0 and the loop would never
  // advance.
  const std::size_t chunk = std::max<std::size_t>(bytesFor(kChunkMs), frameBytes);
  bool whole = true;
  for (std::size_t at = 0; at < total; at += chunk) {
    if (Interrupted()) {
      whole = false;
      break;
    }
    if (pa_simple_write(stream, bytes + at, std::min(chunk, total - at), &error) < 0) {
      whole = false;
      break;
    }
  }
  if (whole) {
    pa_simple_drain(stream, &error);
  } else {
    // Throws away what the server still holds, so that a cut sound stops now instead of playing
    // out its buffer.
    pa_simple_flush(stream, &error);
  }
  pa_simple_free(stream);
}
