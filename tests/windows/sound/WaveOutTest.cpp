// waveOut itself, where Wine has an audio device, and the game's sound calls over it: a sound
// takes its time to the end, a stop cuts it short at once, and nothing waits without a device.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/RecordingOutput.h"
#include "platform/Sound.h"
#include "platform/SoundPlayer.h"
#include "support/TempFolder.h"

namespace {

constexpr int kPrompt = 100;                      // ms: how late a stop may come
constexpr std::size_t kBlockFrames = 44100 / 20;  // 50 ms

// Silence: the machine that runs the tests may have loudspeakers.
const std::vector<short> kQuiet(kBlockFrames * 2, 0);

// Opens the device for 16-bit stereo at 44100 Hz, or says why the test cannot go on; a device
// that is missing says so fast.
bool OpenOrSkip(TSoundOutput& out) {
  if (out.Open(44100, 2)) return true;
  const Clock::time_point start = Clock::now();
  EXPECT_FALSE(out.Open(44100, 2));
  EXPECT_LT(MsSince(start), 500) << "a missing device must not hold the player up";
  return false;
}

TEST(WaveOut, PlaysASoundInItsTimeAndWaitsForItsEnd) {
  const std::unique_ptr<TSoundOutput> out = MakeSoundOutput();
  if (!OpenOrSkip(*out)) GTEST_SKIP() << "no audio device";
  const TStopSignal stop;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(out->Write(kQuiet.data(), kBlockFrames, stop));
  EXPECT_TRUE(out->Drain(stop));
  const long took = MsSince(start);
  std::cout << "400 ms of sound took " << took << " ms\n";
  EXPECT_GE(took, 350);
  EXPECT_LT(took, 2000);
  out->Close();
}

TEST(WaveOut, AStopCutsTheSoundShortAtOnce) {
  const std::unique_ptr<TSoundOutput> out = MakeSoundOutput();
  if (!OpenOrSkip(*out)) GTEST_SKIP() << "no audio device";
  TStopSignal stop;
  Clock::time_point stopped;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    stopped = Clock::now();
    stop.Set();
  });
  int written = 0;
  while (written < 100 && out->Write(kQuiet.data(), kBlockFrames, stop)) ++written;
  stopper.join();
  EXPECT_LT(written, 100);
  EXPECT_LT(MsSince(stopped), kPrompt);
  EXPECT_FALSE(out->Drain(stop));
  out->Reset();
  out->Close();
  EXPECT_LT(MsSince(stopped), kPrompt);
}

// With a device or without one: a stop never waits, and the next sound starts the player again.
TEST(Sound, StopSoundReturnsAtOnceWhilePlayingOrNot) {
  const TTempFolder folder("sound");
  ASSERT_FALSE(folder.Path().empty());
  folder.Write("ANGELS.WAV", Wave(2, 44100, 16, std::string(2 * 44100 * 4, '\0')));
  const std::vector<std::string> sounds = {folder.Path() + "\\angels.wav",
                                           folder.Path() + "\\missing.wav", ""};
  for (const std::string& sound : sounds) {
    PlaySound(sound);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const Clock::time_point asked = Clock::now();
    StopSound();
    EXPECT_LT(MsSince(asked), kPrompt) << sound;
  }
  StopSound();
}

TEST(Sound, TheSeamTakesTheRequestsAsTheGameMakesThem) {
  std::vector<std::string> asked;
  SetSoundSeam([&asked](const std::string& path) { asked.push_back(path); });
  PlaySound("wav\\ANGELS_F.WAV");
  SetSoundSeam({});
  PlaySound("wav\\APPLAUDE.WAV");
  StopSound();
  EXPECT_EQ(asked, std::vector<std::string>{"wav\\ANGELS_F.WAV"});
}

}  // namespace
