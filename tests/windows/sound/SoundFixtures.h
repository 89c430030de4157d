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
#include "support/WaveBytes.h"

using Clock = std::chrono::steady_clock;

inline long MsSince(Clock::time_point start) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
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
