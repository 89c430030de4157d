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

// Samples as waveOut takes them: 8-bit unsigned or 16-bit signed little-endian, channels
// interleaved.
struct TPcmFormat {
  int Rate = 0;
  int Channels = 0;
  int Bits = 0;
  std::size_t FrameBytes() const { return static_cast<std::size_t>(Channels) * (Bits / 8); }
};

// The PCM samples of a RIFF WAVE file, read a block at a time while they play, so that the
// file's size costs no memory. Whatever the header claims, reading ends where the data does.
class TWaveFile {
 public:
  // The sound in the regular file at the UTF-8 path; nullptr for anything that gives no sound: no
  // such file, a folder or device, no RIFF WAVE, a format that is no 8- or 16-bit PCM of 1 to 8
  // channels at 1000 to 384000 Hz, or not one whole frame of data.
  static std::unique_ptr<TWaveFile> Open(const std::string& path);
  ~TWaveFile();
  TWaveFile(const TWaveFile&) = delete;
  TWaveFile& operator=(const TWaveFile&) = delete;

  const TPcmFormat& Format() const { return format_; }
  // Reads up to `size` bytes of whole frames; returns how many, 0 at the end and from then on.
  std::size_t Read(char* bytes, std::size_t size);

 private:
  explicit TWaveFile(HANDLE file) : file_(file) {}
  HANDLE file_;
  TPcmFormat format_;
  std::uint64_t left_ = 0;  // bytes of whole frames still to read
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
  // Fills a buffer with up to the asked number of bytes of whole frames; returns how many, 0 at
  // the end.
  using TBytes = std::function<std::size_t(char* bytes, std::size_t size)>;
  void Run();
  // Plays the file, or the beep where the file gives no sound at all.
  void PlayFile(const std::string& path);
  void PlayBeep();
  // Plays until the bytes end, or until another request comes or the player quits. Returns
  // whether any byte came.
  bool Output(const TPcmFormat& format, const TBytes& next);
  bool Interrupted() const;

  std::unique_ptr<TWaveOut> out_;
  // Signalled while a request or the quit waits: it wakes the thread from every wait.
  HANDLE wake_ = nullptr;
  std::mutex mutex_;
  std::optional<std::string> request_;
  bool quit_ = false;
  std::thread thread_;
};
