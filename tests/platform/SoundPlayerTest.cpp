// The sound player of every system against an output that records what it is given: sounds play
// whole, the beep stands in for a file without sound, a new request or the end cuts a sound short
// at once, and a missing audio device costs nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/RecordingOutput.h"
#include "platform/SoundPlayer.h"
#include "support/TempFolder.h"
#include "support/ThisSystem.h"

namespace {

constexpr int kPrompt = 100;  // ms: how late a stop may come

// The player with a recording output; the record outlives the player.
struct TPlayerUnderTest {
  std::shared_ptr<TRecord> Record = std::make_shared<TRecord>();
  std::unique_ptr<TSoundPlayer> Player;
  TPlayerUnderTest(bool realTime = false) {
    Record->RealTime = realTime;
    Player = std::make_unique<TSoundPlayer>(std::make_unique<TRecordingOut>(Record));
  }
  // Waits until `count` sounds have been closed.
  bool WaitClosed(std::size_t count) {
    return Record->WaitFor(
        [count](TRecord& r) { return r.Sounds.size() >= count && r.Sounds[count - 1].Closed; });
  }
};

struct TFormatCase {
  int Rate;
  int Channels;
  int Bits;
};

void PrintTo(const TFormatCase& c, std::ostream* out) {
  *out << c.Rate << " Hz, " << c.Channels << " channels, " << c.Bits << " bits";
}

class PlayedFormats : public testing::TestWithParam<TFormatCase> {};

// Every byte reaches the output in order, in blocks of the player's size, and the player waits
// until the last one has been heard.
TEST_P(PlayedFormats, PlayWholeAndToTheirEnd) {
  const TFormatCase& c = GetParam();
  const TTempFolder folder("sound");
  ASSERT_FALSE(folder.Path().empty());
  const std::size_t frame = static_cast<std::size_t>(c.Channels * c.Bits / 8);
  const std::string data = Samples(static_cast<std::size_t>(c.Rate) * frame * 3 / 10);
  // The output gets every sound as 16-bit samples, as the game's reader gives them.
  const std::vector<short> samples = Pcm16(data, c.Bits);
  const std::string played(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
  const std::string path =
      folder.Write("whole.wav", Wave(c.Channels, static_cast<std::uint32_t>(c.Rate), c.Bits, data));

  TPlayerUnderTest test;
  test.Player->Play(path);
  ASSERT_TRUE(test.WaitClosed(1));
  const std::vector<THeard> heard = test.Record->Heard();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].Rate, c.Rate);
  EXPECT_EQ(heard[0].Channels, c.Channels);
  EXPECT_TRUE(heard[0].Bytes == played);
  EXPECT_EQ(heard[0].LargestWrite, static_cast<std::size_t>(c.Rate) * TRecordingOut::kBlockMs /
                                       1000 * static_cast<std::size_t>(c.Channels) * 2);
  EXPECT_TRUE(heard[0].Drained);
  EXPECT_FALSE(heard[0].Reset);
}

INSTANTIATE_TEST_SUITE_P(Sound, PlayedFormats,
                         testing::Values(TFormatCase{8000, 1, 8}, TFormatCase{44100, 2, 16},
                                         TFormatCase{48000, 6, 16}));

// Sign changes of a 16-bit mono sound between two frames.
int Crossings(const std::string& bytes, std::size_t from, std::size_t to) {
  int count = 0;
  auto sample = [&bytes](std::size_t i) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  };
  for (std::size_t i = from + 1; i < to; ++i) count += (sample(i - 1) < 0) != (sample(i) < 0);
  return count;
}

class SoundlessFiles : public testing::TestWithParam<const char*> {};

// 0.3 s at 44100 Hz: 880 Hz, then 660 Hz, no louder than 9000, faded in and out.
TEST_P(SoundlessFiles, PlayTheBeep) {
  const TTempFolder folder("sound");
  ASSERT_FALSE(folder.Path().empty());
  const std::string what = GetParam();
  std::string path;
  if (what == "missing") path = folder.Path() + "/missing.wav";
  if (what == "folder") path = folder.Path();
  if (what == "text") path = folder.Write("text.wav", "This is no sound.\n");
  if (what == "no samples") path = folder.Write("empty.wav", Wave(1, 8000, 16, ""));

  TPlayerUnderTest test;
  test.Player->Play(path);
  ASSERT_TRUE(test.WaitClosed(1));
  const std::vector<THeard> heard = test.Record->Heard();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].Rate, 44100);
  EXPECT_EQ(heard[0].Channels, 1);
  const std::string& beep = heard[0].Bytes;
  ASSERT_EQ(beep.size(), 13230u * 2);
  EXPECT_NEAR(Crossings(beep, 0, 6615), 2 * 880 * 0.15, 4);
  EXPECT_NEAR(Crossings(beep, 6615, 13230), 2 * 660 * 0.15, 4);
  int loudest = 0;
  for (std::size_t i = 0; i < beep.size(); i += 2) {
    const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(beep[i]) |
                                                  static_cast<unsigned char>(beep[i + 1]) << 8);
    loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  }
  EXPECT_GT(loudest, 8900);
  EXPECT_LE(loudest, 9000);
  EXPECT_EQ(beep.substr(0, 2), std::string(2, '\0'));
  EXPECT_TRUE(heard[0].Drained);
}

INSTANTIATE_TEST_SUITE_P(Sound, SoundlessFiles,
                         testing::Values("", "missing", "folder", "text", "no samples"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = *info.param ? info.param : "empty path";
                           name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                           return name;
                         });

// The player is heard to play: it has written a few blocks of the sound.
bool Playing(TRecord& r, std::size_t sound) {
  return r.Sounds.size() > sound && r.Sounds[sound].Total >= 3 * 8000u * 50 / 1000;
}

// An output that plays on its own (the browser's) is handed each sound whole, on the caller's
// thread, before Play returns; the beep still stands in for a file without sound.
TEST(Player, AnOutputThatPlaysOnItsOwnGetsTheWholeSoundBeforePlayReturns) {
  const TTempFolder folder("sound");
  ASSERT_FALSE(folder.Path().empty());
  const std::string sound = folder.Write("sound.wav", Wave(1, 8000, 16, Samples(4000)));
  const auto record = std::make_shared<TRecord>();
  record->AtOnce = true;
  TSoundPlayer player(std::make_unique<TRecordingOut>(record));
  player.Play(sound);
  player.Play(folder.Path() + "/missing.wav");
  const std::vector<THeard> heard = record->Heard();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].Total, 4000u) << "2000 16-bit samples";
  EXPECT_TRUE(heard[0].Drained && heard[0].Closed);
  EXPECT_EQ(heard[0].OpenedOn, std::this_thread::get_id());
  EXPECT_EQ(heard[1].Rate, 44100) << "the beep";
  EXPECT_TRUE(heard[1].Drained && heard[1].Closed);
}

TEST(Player, ANewRequestCutsThePlayingSoundShortAtOnce) {
  const TTempFolder folder("sound");
  ASSERT_FALSE(folder.Path().empty());
  const std::string longSound = folder.Write("long.wav", Wave(1, 8000, 8, Samples(80000)));
  const std::string shortSound = folder.Write("short.wav", Wave(1, 8000, 8, Samples(800)));

  TPlayerUnderTest test(true);
  test.Player->Play(longSound);
  ASSERT_TRUE(test.Record->WaitFor([](TRecord& r) { return Playing(r, 0); }));
  const Clock::time_point asked = Clock::now();
  test.Player->Play(shortSound);
  ASSERT_TRUE(test.WaitClosed(2));
  const std::vector<THeard> heard = test.Record->Heard();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_TRUE(heard[0].Reset);
  EXPECT_FALSE(heard[0].Drained);
  EXPECT_LT(heard[0].Total, 2 * 80000u);
  const auto late = [asked](Clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(at - asked).count();
  };
  EXPECT_LT(late(heard[0].ResetAt), kPrompt);
  EXPECT_LT(late(heard[1].OpenedAt), kPrompt);
  std::cout << "cut short after " << late(heard[0].ResetAt) << " ms, next sound after "
            << late(heard[1].OpenedAt) << " ms\n";
  EXPECT_EQ(heard[1].Total, 2 * 800u) << "800 8-bit samples, played as 16-bit ones";
  EXPECT_TRUE(heard[1].Drained);
}

TEST(Player, EndsPromptlyWhilePlaying) {
  const TTempFolder folder("sound");
  ASSERT_FALSE(folder.Path().empty());
  const std::string longSound = folder.Write("long.wav", Wave(1, 8000, 8, Samples(80000)));
  TPlayerUnderTest test(true);
  test.Player->Play(longSound);
  ASSERT_TRUE(test.Record->WaitFor([](TRecord& r) { return Playing(r, 0); }));
  const Clock::time_point asked = Clock::now();
  test.Player.reset();
  EXPECT_LT(MsSince(asked), kPrompt);
  const std::vector<THeard> heard = test.Record->Heard();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0].Reset);
  EXPECT_TRUE(heard[0].Closed);
}

// No audio device: the sound is silent, no beep stands in for it, the player waits idle, and the
// next sound asks for the device again.
TEST(Player, WithoutADeviceStaysSilentAndIdleAndTriesAgain) {
  const TTempFolder folder("sound");
  ASSERT_FALSE(folder.Path().empty());
  const std::string sound = folder.Write("sound.wav", Wave(1, 8000, 16, Samples(16000)));
  TPlayerUnderTest test;
  test.Record->SetRefuse(true);

  test.Player->Play(sound);
  ASSERT_TRUE(test.Record->WaitFor([](TRecord& r) { return r.Refused == 1; }));
  const long cpu = ProcessCpuMs();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_LT(ProcessCpuMs() - cpu, 60) << "the player must wait, not spin";
  EXPECT_EQ(test.Record->Heard().size(), 0u);
  EXPECT_EQ(test.Record->RefusedSoFar(), 1) << "no beep for a file the device would not take";

  const Clock::time_point asked = Clock::now();
  test.Player->Play(folder.Path() + "/missing.wav");
  ASSERT_TRUE(test.Record->WaitFor([](TRecord& r) { return r.Refused == 2; }));
  EXPECT_LT(MsSince(asked), kPrompt);

  test.Record->SetRefuse(false);
  test.Player->Play(sound);
  ASSERT_TRUE(test.WaitClosed(1));
  EXPECT_EQ(test.Record->Heard()[0].Total, 16000u);
}

// 64 MB of samples behind a header that claims 4 GB: read to the file's end a block at a time,
// with the memory of a few blocks.
TEST(Player, ALongFileCostsOnlyAFewBlocksOfMemory) {
  const TTempFolder folder("sound");
  ASSERT_FALSE(folder.Path().empty());
  const std::uint64_t data = 64u << 20;
  const std::string path = folder.Write(
      "long.wav", Riff(Chunk("fmt ", Fmt(2, 44100, 16)) + Chunk("data", "", 0xFFFFFFFF)));
  std::filesystem::resize_file(std::filesystem::u8path(path), 44 + data);

  TPlayerUnderTest test;
  test.Record->KeepBytes = false;
  const std::size_t before = CommittedBytes();
  std::size_t most = before;
  test.Record->OnWrite = [&most] { most = std::max(most, CommittedBytes()); };
  test.Player->Play(path);
  ASSERT_TRUE(test.WaitClosed(1));
  const std::vector<THeard> heard = test.Record->Heard();
  EXPECT_EQ(heard[0].Total, data);
  EXPECT_TRUE(heard[0].Drained);
  std::cout << "memory while playing: " << (most - before) / 1024 << " KiB more\n";
  EXPECT_LT(most - before, 4u << 20);
}

}  // namespace
