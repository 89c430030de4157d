#pragma once
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Plays one sound at a time on a thread of its own through PulseAudio, so that it runs whole and
// unbroken while the main thread sleeps. It waits for the server to play the last sample before
// it lets the stream go, so no sound loses its end.
class TPulsePlayer {
 public:
  TPulsePlayer();
  ~TPulsePlayer();
  TPulsePlayer(const TPulsePlayer&) = delete;
  TPulsePlayer& operator=(const TPulsePlayer&) = delete;

  // An empty path plays the beep.
  void Play(const std::string& path);

 private:
  struct TSamples {
    int Rate = 44100;
    int Channels = 1;
    std::vector<short> Frames;  // interleaved
  };
  static TSamples Load(const std::string& path);
  static TSamples Beep();
  void Run();
  // Plays until the end, or until another request comes or the player quits.
  void Output(const TSamples& sound);
  bool Interrupted();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<std::string> request_;
  bool quit_ = false;
  std::thread thread_;
};
