#pragma once
// Only the lean windows.h here: mmsystem.h defines PlaySound as a macro, which would rename the
// game's own PlaySound wherever this header meets platform/Sound.h.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Samples as waveOut takes them: 16-bit signed little-endian (8-bit unsigned also works),
// channels interleaved.
struct TPcmFormat {
  int Rate = 0;
  int Channels = 0;
  int Bits = 0;
  std::size_t FrameBytes() const { return static_cast<std::size_t>(Channels) * (Bits / 8); }
};

// Where the samples go: waveOut, or whatever a test puts in its place. The player opens it for
// each sound and closes it after. Write and Drain wait, but return false at once where `stop` is
// signalled, and where the output has failed or stopped playing.
class TWaveOut {
 public:
  virtual ~TWaveOut() = default;
  // False where there is no audio device, or where it takes no sound of this format.
  virtual bool Open(const TPcmFormat& format) = 0;
  // Queues one block of whole frames, first waiting for room.
  virtual bool Write(const char* bytes, std::size_t size, HANDLE stop) = 0;
  // Waits until everything queued has been heard.
  virtual bool Drain(HANDLE stop) = 0;
  // Silences what is queued at once.
  virtual void Reset() = 0;
  virtual void Close() = 0;
};

// waveOut on the default device, a few blocks ahead of what is heard.
std::unique_ptr<TWaveOut> MakeWaveOut();

// Plays one sound at a time on a thread of its own, so that it runs whole and unbroken while the
// game's thread sleeps. A new request cuts the sound short within a few milliseconds. Where the
// file gives no sound at all, a short soft beep plays instead; where there is no audio device,
// nothing is heard and the next sound tries again.
class TWaveOutPlayer {
 public:
  // How much sound one block holds: what the player reads and hands on at a time.
  static constexpr int kBlockMs = 50;

  explicit TWaveOutPlayer(std::unique_ptr<TWaveOut> out = MakeWaveOut());
  // Stops the sound and the thread.
  ~TWaveOutPlayer();
  TWaveOutPlayer(const TWaveOutPlayer&) = delete;
  TWaveOutPlayer& operator=(const TWaveOutPlayer&) = delete;

  // An empty path plays the beep.
  void Play(const std::string& path);

 private:
  // Fills a buffer with up to the asked number of interleaved 16-bit frames; returns how many, 0
  // at the end.
  using TFrames = std::function<std::size_t(short* samples, std::size_t frames)>;
  void Run();
  // Plays the file, or the beep where the file gives no sound at all.
  void PlayFile(const std::string& path);
  void PlayBeep();
  // Plays until the frames end, or until another request comes or the player quits. Returns
  // whether any frame came.
  bool Output(const TPcmFormat& format, const TFrames& next);
  bool Interrupted() const;

  std::unique_ptr<TWaveOut> out_;
  // Signalled while a request or the quit waits: it wakes the thread from every wait.
  HANDLE wake_ = nullptr;
  std::mutex mutex_;
  std::optional<std::string> request_;
  bool quit_ = false;
  std::thread thread_;
};
