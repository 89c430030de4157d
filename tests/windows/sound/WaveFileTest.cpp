// WAV files as the Windows player reads them: what plays, and what gives no sound at all, from
// files that are broken, lying or no files.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <optional>
#include <ostream>
#include <string>

#include "SoundFixtures.h"
#include "platform/win32/WaveOutPlayer.h"
#include "support/TempFolder.h"

namespace {

struct THeardFile {
  TPcmFormat Format;
  std::string Bytes;
};

// What the file gives when read to its end in blocks of an odd size; nothing for no sound.
// Every block must hold whole frames.
std::optional<THeardFile> Heard(const std::string& path) {
  const auto file = TWaveFile::Open(path);
  if (!file) return std::nullopt;
  THeardFile heard{file->Format(), {}};
  char block[1001];
  while (const std::size_t got = file->Read(block, sizeof block)) {
    EXPECT_EQ(got % file->Format().FrameBytes(), 0u);
    heard.Bytes.append(block, got);
  }
  EXPECT_EQ(file->Read(block, sizeof block), 0u) << "the end stays the end";
  return heard;
}

struct TFileCase {
  const char* Name;
  std::string Bytes;  // "<folder>" makes a folder, "<none>" nothing
  // What it plays: rate, channels, bits and the sample bytes; no value for no sound.
  std::optional<THeardFile> Plays;
  std::string FileName = "sound.wav";
};

void PrintTo(const TFileCase& c, std::ostream* out) {
  *out << c.Name;
}

const std::string kData = Samples(1600);
const std::string kMono16 = Chunk("fmt ", Fmt(1, 8000, 16));

std::string Extensible(const char* subtype) {
  return Chunk(
      "fmt ", Fmt(2, 44100, 16, 0xFFFE) + Le16(22) + Le16(16) + Le32(3) + std::string(subtype, 16));
}
const char kPcm[] = "\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
const char kFloat[] = "\x03\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

std::optional<THeardFile> Pcm(int rate, int channels, int bits, const std::string& bytes) {
  return THeardFile{TPcmFormat{rate, channels, bits}, bytes};
}

class WaveFiles : public testing::TestWithParam<TFileCase> {};

TEST_P(WaveFiles, PlayWhatTheyHoldOrNothing) {
  const TTempFolder folder("sound");
  ASSERT_FALSE(folder.Path().empty());
  const TFileCase& c = GetParam();
  std::string path = folder.Path() + "\\" + c.FileName;
  if (c.Bytes == "<folder>") {
    ASSERT_TRUE(CreateDirectoryW(std::filesystem::u8path(path).c_str(), nullptr));
  } else if (c.Bytes != "<none>") {
    const auto slash = c.FileName.rfind('\\');
    if (slash != std::string::npos) {
      std::filesystem::create_directories(
          std::filesystem::u8path(folder.Path() + "\\" + c.FileName.substr(0, slash)));
    }
    path = folder.Write(c.FileName, c.Bytes);
  }
  const std::optional<THeardFile> heard = Heard(path);
  ASSERT_EQ(heard.has_value(), c.Plays.has_value());
  if (!heard) return;
  EXPECT_EQ(heard->Format.Rate, c.Plays->Format.Rate);
  EXPECT_EQ(heard->Format.Channels, c.Plays->Format.Channels);
  EXPECT_EQ(heard->Format.Bits, c.Plays->Format.Bits);
  EXPECT_EQ(heard->Bytes.size(), c.Plays->Bytes.size());
  EXPECT_TRUE(heard->Bytes == c.Plays->Bytes) << "the samples as the file holds them";
}

INSTANTIATE_TEST_SUITE_P(
    Sound, WaveFiles,
    testing::Values(
        TFileCase{"Mono16", Wave(1, 8000, 16, kData), Pcm(8000, 1, 16, kData)},
        TFileCase{"Stereo8", Wave(2, 22050, 8, kData), Pcm(22050, 2, 8, kData)},
        TFileCase{"EightChannels", Wave(8, 48000, 16, kData), Pcm(48000, 8, 16, kData)},
        TFileCase{"HighestRate", Wave(1, 384000, 16, kData), Pcm(384000, 1, 16, kData)},
        TFileCase{"ExtensiblePcm", Riff(Extensible(kPcm) + Chunk("data", kData)),
                  Pcm(44100, 2, 16, kData)},
        TFileCase{"OddChunkBeforeFmt",
                  Riff(Chunk("LIST", "abcde") + kMono16 + Chunk("data", kData)),
                  Pcm(8000, 1, 16, kData)},
        TFileCase{"DataBeforeFmt", Riff(Chunk("data", kData) + kMono16), Pcm(8000, 1, 16, kData)},
        TFileCase{"RiffSizeWrong", "RIFF" + Le32(0) + Wave(1, 8000, 16, kData).substr(8),
                  Pcm(8000, 1, 16, kData)},
        TFileCase{"DataCutShort", Riff(kMono16 + Chunk("data", kData, 100000)),
                  Pcm(8000, 1, 16, kData)},
        TFileCase{"DataClaims4GB", Riff(kMono16 + Chunk("data", kData, 0xFFFFFFFF)),
                  Pcm(8000, 1, 16, kData)},
        TFileCase{"FileEndsInAFrame", Wave(2, 8000, 16, kData).substr(0, 44 + 1001),
                  Pcm(8000, 2, 16, kData.substr(0, 1000))},
        TFileCase{"CyrillicPath", Wave(1, 8000, 16, kData), Pcm(8000, 1, 16, kData),
                  "\xD0\x9F\xD1\x91\xD1\x82\xD1\x80\\\xD0\xB7\xD0\xB2\xD1\x83\xD0\xBA.wav"},
        TFileCase{"LessThanAFrame", Wave(2, 8000, 16, "abc"), std::nullopt},
        TFileCase{"EmptyData", Wave(1, 8000, 16, ""), std::nullopt},
        TFileCase{"NoData", Riff(kMono16), std::nullopt},
        TFileCase{"NoFmt", Riff(Chunk("data", kData)), std::nullopt},
        TFileCase{"FmtTooShort",
                  Riff(Chunk("fmt ", Fmt(1, 8000, 16).substr(0, 14)) + Chunk("data", kData)),
                  std::nullopt},
        TFileCase{"FmtPastTheEnd", Riff(Chunk("fmt ", Fmt(1, 8000, 16), 0xFFFFFFF0)), std::nullopt},
        TFileCase{"ChunkPastTheEndAroundASound",
                  Riff(Chunk("LIST", kMono16 + Chunk("data", kData), 0xFFFFFFFF)), std::nullopt},
        TFileCase{"NoChannels", Wave(0, 8000, 16, kData), std::nullopt},
        TFileCase{"NineChannels", Wave(9, 8000, 16, kData), std::nullopt},
        TFileCase{"RateZero", Wave(1, 0, 16, kData), std::nullopt},
        TFileCase{"RateAbove384000", Wave(1, 384001, 16, kData), std::nullopt},
        TFileCase{"RateNear4G", Wave(1, 0xFFFFFFFF, 16, kData), std::nullopt},
        TFileCase{"Bits24", Wave(1, 8000, 24, kData), std::nullopt},
        TFileCase{"Bits0", Wave(1, 8000, 0, kData), std::nullopt},
        TFileCase{"FloatSamples", Riff(Chunk("fmt ", Fmt(1, 8000, 32, 3)) + Chunk("data", kData)),
                  std::nullopt},
        TFileCase{"ExtensibleFloat", Riff(Extensible(kFloat) + Chunk("data", kData)), std::nullopt},
        TFileCase{"AviNotWave", "RIFF" + Le32(4) + "AVI " + kMono16 + Chunk("data", kData),
                  std::nullopt},
        TFileCase{"RifxNotRiff", "RIFX" + Wave(1, 8000, 16, kData).substr(4), std::nullopt},
        TFileCase{"HeaderCut", Wave(1, 8000, 16, kData).substr(0, 11), std::nullopt},
        TFileCase{"TextFile", "This is no sound.\n", std::nullopt},
        TFileCase{"Empty", "", std::nullopt}, TFileCase{"Missing", "<none>", std::nullopt},
        TFileCase{"Folder", "<folder>", std::nullopt},
        TFileCase{"NoUtf8Name", "<none>", std::nullopt, "\xFF.wav"},
        TFileCase{"NulDevice", "<none>", std::nullopt, "NUL"},
        TFileCase{"ConsoleDevice", "<none>", std::nullopt, "CON"}),
    [](const testing::TestParamInfo<TFileCase>& info) { return std::string(info.param.Name); });

// Another program may cut the file short while it plays: reading ends where it now ends, on a
// whole frame.
TEST(WaveFile, CutShortWhilePlayingEndsWhereTheFileNowEnds) {
  const TTempFolder folder("sound");
  ASSERT_FALSE(folder.Path().empty());
  const std::string path = folder.Write("cut.wav", Wave(2, 8000, 16, Samples(40000)));
  const auto file = TWaveFile::Open(path);
  ASSERT_TRUE(file);
  char block[4000];
  ASSERT_EQ(file->Read(block, sizeof block), sizeof block);

  const HANDLE other =
      CreateFileW(std::filesystem::u8path(path).c_str(), GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  LARGE_INTEGER end;
  end.QuadPart = 44 + 10002;
  EXPECT_TRUE(SetFilePointerEx(other, end, nullptr, FILE_BEGIN) && SetEndOfFile(other));
  CloseHandle(other);

  std::size_t rest = 0;
  while (const std::size_t got = file->Read(block, sizeof block)) rest += got;
  EXPECT_EQ(sizeof block + rest, 10000u);
}

// A pipe whose other end writes nothing would hold a reader for ever.
TEST(WaveFile, APipeGivesNoSoundAndNoWait) {
  const std::string name = "\\\\.\\pipe\\sotnelov-sound-" + std::to_string(GetCurrentProcessId());
  const HANDLE pipe = CreateNamedPipeW(std::filesystem::u8path(name).c_str(), PIPE_ACCESS_DUPLEX,
                                       PIPE_TYPE_BYTE, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  auto opened =
      std::async(std::launch::async, [&name] { return TWaveFile::Open(name) != nullptr; });
  const bool waited = opened.wait_for(std::chrono::seconds(2)) == std::future_status::timeout;
  CloseHandle(pipe);  // frees a reader that waits
  EXPECT_FALSE(waited);
  EXPECT_FALSE(opened.get());
}

}  // namespace
