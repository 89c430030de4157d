#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Set from the game's thread when a newer sound or the end comes; the output's waits end at it.
class TStopSignal {
 public:
  void Set();
  void Reset();
  bool IsSet() const;
  // Waits until it is set, for at most this long; whether it is set.
  bool WaitFor(int milliseconds) const;
  void Wait() const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool set_ = false;
};

// Where the samples go: the system's audio output, or whatever a test puts in its place. The
// player opens it for each sound and closes it after. The samples are 16-bit signed, channels
// interleaved. Write and Drain wait, but return false at once where `stop` is set, and where the
// output has failed or stopped playing.
class TSoundOutput {
 public:
  virtual ~TSoundOutput() = default;
  // How much sound the player hands over at a time.
  virtual int BlockMs() const = 0;
  // False where there is no audio device or server, or where it takes no sound of this kind.
  virtual bool Open(int rate, int channels) = 0;
  // Queues one block, first waiting for room.
  virtual bool Write(const short* samples, std::size_t frames, const TStopSignal& stop) = 0;
  // Waits until everything queued has been heard.
  virtual bool Drain(const TStopSignal& stop) = 0;
  // Silences what is queued at once.
  virtual void Reset() = 0;
  virtual void Close() = 0;
  // True where Write and Drain hand the sound to the system and return at once, never waiting:
  // the player then plays on the caller's thread and needs none of its own.
  virtual bool ReturnsAtOnce() const { return false; }
};

// The system's audio output; each back end makes its own.
std::unique_ptr<TSoundOutput> MakeSoundOutput();

// Plays one sound at a time on a thread of its own, so that it runs whole and unbroken while the
// game's thread sleeps. A file is read while it plays, a block at a time, so its size costs no
// memory. A new request cuts the sound short within a few milliseconds. Where the file gives no
// sound at all, a short soft beep plays instead; where there is no audio output, nothing is heard
// and the next sound tries again.
class TSoundPlayer {
 public:
  explicit TSoundPlayer(std::unique_ptr<TSoundOutput> out = MakeSoundOutput());
  // Stops the sound and the thread.
  ~TSoundPlayer();
  TSoundPlayer(const TSoundPlayer&) = delete;
  TSoundPlayer& operator=(const TSoundPlayer&) = delete;

  // An empty path plays the beep.
  void Play(const std::string& path);

 private:
  // Fills a buffer with up to the asked number of frames; returns how many, 0 at the end.
  using TFrames = std::function<std::size_t(short* samples, std::size_t frames)>;
  void Run();
  // Plays the file, or the beep where the file gives no sound at all.
  void PlayFile(const std::string& path);
  void PlayBeep();
  // Plays until the frames end, or until another request comes or the player quits. Returns
  // whether any frame came.
  bool Output(int rate, int channels, const TFrames& next);

  std::unique_ptr<TSoundOutput> out_;
  TStopSignal wake_;  // set while a request or the quit waits
  std::mutex mutex_;
  std::optional<std::string> request_;
  bool quit_ = false;
  std::thread thread_;
};
