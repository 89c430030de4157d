#pragma once
// An output that records what the sound player gives it, for the player's tests on every system.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/SoundPlayer.h"
#include "support/WaveBytes.h"

using Clock = std::chrono::steady_clock;

inline long MsSince(Clock::time_point start) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// One sound as the output met it, from Open to Close.
struct THeard {
  int Rate = 0;
  int Channels = 0;
  std::string Bytes;
  std::size_t Total = 0;
  std::size_t LargestWrite = 0;
  bool Drained = false;
  bool Reset = false;
  bool Closed = false;
  std::thread::id OpenedOn;
  Clock::time_point OpenedAt;
  Clock::time_point ResetAt;
};

// What the player gave the output, shared between the test and the output the player owns.
struct TRecord {
  // Settings, made before the player plays (Refuse through SetRefuse while it lives).
  bool Refuse = false;            // as if there were no audio device
  bool RealTime = false;          // each block takes as long to write as it sounds, as on a device
  bool KeepBytes = true;          // keeps what each sound wrote in its Bytes
  bool AtOnce = false;            // hands each sound on and returns, as Web Audio does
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

class TRecordingOut final : public TSoundOutput {
 public:
  static constexpr int kBlockMs = 50;

  explicit TRecordingOut(std::shared_ptr<TRecord> record) : record_(std::move(record)) {}

  int BlockMs() const override { return kBlockMs; }
  bool ReturnsAtOnce() const override { return record_->AtOnce; }

  bool Open(int rate, int channels) override {
    bool open = false;
    Change([&](TRecord& r) {
      if (r.Refuse) {
        ++r.Refused;
        return;
      }
      r.Sounds.emplace_back();
      r.Sounds.back().Rate = rate;
      r.Sounds.back().Channels = channels;
      r.Sounds.back().OpenedAt = Clock::now();
      r.Sounds.back().OpenedOn = std::this_thread::get_id();
      open = true;
    });
    return open;
  }
  bool Write(const short* samples, std::size_t frames, const TStopSignal& stop) override {
    if (record_->OnWrite) record_->OnWrite();
    int ms = 0;
    const bool realTime = record_->RealTime;
    Change([&](TRecord& r) {
      THeard& heard = r.Sounds.back();
      const std::size_t size = frames * static_cast<std::size_t>(heard.Channels) * 2;
      if (r.KeepBytes) heard.Bytes.append(reinterpret_cast<const char*>(samples), size);
      heard.Total += size;
      heard.LargestWrite = std::max(heard.LargestWrite, size);
      ms = static_cast<int>(frames * 1000 / static_cast<std::size_t>(heard.Rate));
    });
    if (!realTime) return !stop.IsSet();
    return !stop.WaitFor(ms);
  }
  bool Drain(const TStopSignal& stop) override {
    if (stop.IsSet()) return false;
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
