// Sound files as the player reads them: what plays, and what gives no sound at all, from files
// that are broken, lying or no files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/SoundFile.h"
#include "support/TempFolder.h"

namespace {

std::string Wave(std::size_t frames, std::uint32_t claimedDataBytes = 0, int channels = 1) {
  auto le32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  auto le16 = [](std::uint16_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
  };
  const std::string data(frames * 2 * static_cast<std::size_t>(channels), '\x10');
  const std::uint32_t dataBytes =
      claimedDataBytes ? claimedDataBytes : static_cast<std::uint32_t>(data.size());
  const std::string fmt = le16(1) + le16(static_cast<std::uint16_t>(channels)) + le32(8000) +
                          le32(16000 * static_cast<std::uint32_t>(channels)) +
                          le16(static_cast<std::uint16_t>(2 * channels)) + le16(16);
  const std::string body = "WAVEfmt " + le32(16) + fmt + "data" + le32(dataBytes) + data;
  return "RIFF" + le32(static_cast<std::uint32_t>(body.size())) + body;
}

// The frames a file gives when read to its end as the player reads it; -1 for no sound.
long FramesOf(const std::string& path) {
  const auto sound = TSoundFile::Open(path);
  if (!sound) return -1;
  std::vector<short> block(160 * static_cast<std::size_t>(sound->Channels()));
  long total = 0;
  while (const std::size_t got = sound->Read(block.data(), 160)) total += static_cast<long>(got);
  return total;
}

struct TSoundCase {
  const char* Name;
  std::string Bytes;  // written as the file; "<dir>", "<fifo>" and "<none>" make no regular file
  long Frames;
};

void PrintTo(const TSoundCase& c, std::ostream* out) {
  *out << c.Name;
}

class SoundFiles : public testing::TestWithParam<TSoundCase> {};

TEST_P(SoundFiles, PlayWhatTheyHoldOrNothing) {
  const TTempFolder folder("sound");
  ASSERT_FALSE(folder.Path().empty());
  const std::string path = folder.Path() + "/sound.wav";
  const std::string& bytes = GetParam().Bytes;
  if (bytes == "<dir>") {
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
  } else if (bytes == "<fifo>") {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);  // no writer: opening it must not wait for one
  } else if (bytes != "<none>") {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  EXPECT_EQ(FramesOf(path), GetParam().Frames);
}

INSTANTIATE_TEST_SUITE_P(
    Sound, SoundFiles,
    testing::Values(TSoundCase{"Whole", Wave(8000), 8000},
                    TSoundCase{"Stereo", Wave(500, 0, 2), 500},
                    TSoundCase{"Truncated", Wave(8000).substr(0, 44 + 1000), 500},
                    TSoundCase{"HeaderClaimsAGigabyte", Wave(800, 1u << 30), 800},
                    TSoundCase{"NineChannels", Wave(100, 0, 9), -1},
                    TSoundCase{"HeaderOnly", Wave(0), 0},
                    TSoundCase{"TextFile", "This is no sound.\n", -1}, TSoundCase{"Empty", "", -1},
                    TSoundCase{"Missing", "<none>", -1}, TSoundCase{"Folder", "<dir>", -1},
                    TSoundCase{"Fifo", "<fifo>", -1}),
    [](const testing::TestParamInfo<TSoundCase>& info) { return std::string(info.param.Name); });

}  // namespace
