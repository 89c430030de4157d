#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Plays one sound at a time on a thread of its own through PulseAudio, so that it runs whole and
// unbroken while the main thread sleeps. A file is read while it plays, a block at a time, so its
// size costs no memory. It waits for the server to play the last sample before it lets the stream
// go, so no sound loses its end. A server that goes away ends the sound in silence; the next sound
// connects afresh.
class TPulsePlayer {
 public:
  TPulsePlayer();
  ~TPulsePlayer();
  TPulsePlayer(const TPulsePlayer&) = delete;
  TPulsePlayer& operator=(const TPulsePlayer&) = delete;

  // An empty path plays the beep.
  void Play(const std::string& path);

 private:
  // Fills a buffer with up to the asked number of interleaved frames; returns how many, 0 at the
  // end.
  using TFrames = std::function<std::size_t(short* samples, std::size_t frames)>;
  void Run();
  // Plays the file, or the beep where the file gives no sound at all.
  void PlayFile(const std::string& path);
  void PlayBeep();
  // Plays until the frames end, or until another request comes or the player quits. Returns
  // whether any frame came.
  bool Output(int rate, int channels, const TFrames& next);
  bool Interrupted();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<std::string> request_;
  bool quit_ = false;
  std::thread thread_;
};
