#pragma once
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/win32/WaveOutPlayer.h"

using Clock = std::chrono::steady_clock;

inline long MsSince(Clock::time_point start) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

inline std::string Le16(std::uint16_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8)};
}

inline std::string Le32(std::uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
          static_cast<char>(v >> 24)};
}

// A RIFF chunk, padded to an even size; `claimed` puts another size in its header.
inline std::string Chunk(const std::string& id, const std::string& body,
                         std::int64_t claimed = -1) {
  const auto size = static_cast<std::uint32_t>(claimed >= 0 ? claimed : std::int64_t(body.size()));
  return id + Le32(size) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// The 16 bytes of a plain fmt chunk.
inline std::string Fmt(int channels, std::uint32_t rate, int bits, std::uint16_t tag = 1) {
  const auto frame = static_cast<std::uint16_t>(channels * bits / 8);
  return Le16(tag) + Le16(static_cast<std::uint16_t>(channels)) + Le32(rate) + Le32(rate * frame) +
         Le16(frame) + Le16(static_cast<std::uint16_t>(bits));
}

inline std::string Riff(const std::string& chunks) {
  return "RIFF" + Le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// Bytes that differ from their neighbours, so that a lost or repeated block shows.
inline std::string Samples(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  return bytes;
}

inline std::string Wave(int channels, std::uint32_t rate, int bits, const std::string& data) {
  return Riff(Chunk("fmt ", Fmt(channels, rate, bits)) + Chunk("data", data));
}

// One sound as the output met it, from Open to Close.
struct THeard {
  TPcmFormat Format;
  std::string Bytes;
  std::size_t Total = 0;
  std::size_t LargestWrite = 0;
  bool Drained = false;
  bool Reset = false;
  bool Closed = false;
  Clock::time_point OpenedAt;
  Clock::time_point ResetAt;
};

// What the player gave the output, shared between the test and the output the player owns.
struct TRecord {
  // Settings, made before the player plays (Refuse through SetRefuse while it lives).
  bool Refuse = false;            // as if there were no audio device
  bool RealTime = false;          // each block takes as long to write as it sounds, as on a device
  bool KeepBytes = true;          // keeps what each sound wrote in its Bytes
  std::function<void()> OnWrite;  // called on the player's thread

  std::mutex Mutex;
  std::condition_variable Changed;
  int Refused = 0;
  std::vector<THeard> Sounds;

  // Waits until `done` holds of the record, for at most `ms`; whether it came to hold.
  bool WaitFor(const std::function<bool(TRecord&)>& done, int ms = 5000) {
    std::unique_lock<std::mutex> lock(Mutex);
    return Changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return done(*this); });
  }
  std::vector<THeard> Heard() {
    std::lock_guard<std::mutex> lock(Mutex);
    return Sounds;
  }
  int RefusedSoFar() {
    std::lock_guard<std::mutex> lock(Mutex);
    return Refused;
  }
  void SetRefuse(bool refuse) {
    std::lock_guard<std::mutex> lock(Mutex);
    Refuse = refuse;
  }
};

class TRecordingOut final : public TWaveOut {
 public:
  explicit TRecordingOut(std::shared_ptr<TRecord> record) : record_(std::move(record)) {}

  bool Open(const TPcmFormat& format) override {
    bool open = false;
    Change([&](TRecord& r) {
      if (r.Refuse) {
        ++r.Refused;
        return;
      }
      r.Sounds.emplace_back();
      r.Sounds.back().Format = format;
      r.Sounds.back().OpenedAt = Clock::now();
      open = true;
    });
    return open;
  }
  bool Write(const char* bytes, std::size_t size, HANDLE stop) override {
    if (record_->OnWrite) record_->OnWrite();
    DWORD ms = 0;
    const bool realTime = record_->RealTime;
    Change([&](TRecord& r) {
      THeard& heard = r.Sounds.back();
      if (r.KeepBytes) heard.Bytes.append(bytes, size);
      heard.Total += size;
      heard.LargestWrite = std::max(heard.LargestWrite, size);
      ms = static_cast<DWORD>(size * 1000 / heard.Format.FrameBytes() / heard.Format.Rate);
    });
    if (!realTime) ms = 0;
    return WaitForSingleObject(stop, ms) != WAIT_OBJECT_0;
  }
  bool Drain(HANDLE stop) override {
    if (WaitForSingleObject(stop, 0) == WAIT_OBJECT_0) return false;
    Change([](TRecord& r) { r.Sounds.back().Drained = true; });
    return true;
  }
  void Reset() override {
    Change([](TRecord& r) {
      r.Sounds.back().Reset = true;
      r.Sounds.back().ResetAt = Clock::now();
    });
  }
  void Close() override {
    Change([](TRecord& r) { r.Sounds.back().Closed = true; });
  }

 private:
  void Change(const std::function<void(TRecord&)>& change) {
    {
      std::lock_guard<std::mutex> lock(record_->Mutex);
      change(*record_);
    }
    record_->Changed.notify_all();
  }
  std::shared_ptr<TRecord> record_;
};
