// WAV files as every system's player reads them: what plays, as which samples, and what gives no
// sound at all, from files that are broken, lying or no files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/WaveFile.h"
#include "support/TempFolder.h"
#include "support/WaveBytes.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// Samples are interleaved: one value for each channel in turn, so a stereo frame takes two
// elements.
struct THeardFile {
  int Rate;
  int Channels;
  std::vector<short> Samples;
};

// What the file gives when read to its end in blocks of an odd size; nothing for no sound.
std::optional<THeardFile> Heard(const std::string& path) {
  // Open gives a null pointer for whatever cannot be played, and that becomes the empty optional
  // that the table writes as std::nullopt.
  const auto file = TWaveFile::Open(path);
  if (!file) return std::nullopt;
  THeardFile heard{file->Rate(), file->Channels(), {}};
  // Read counts in frames but fills single samples, so the buffer needs 333 times the channel
  // count. With eight channels that is 2664 elements; a buffer of 333 would be overrun.
  std::vector<short> block(333 * static_cast<std::size_t>(file->Channels()));
  // A block may come back shorter than asked for; only a count of 0 ends the loop. The 800 frames
  // of the mono case arrive as 333, 333 and 134, so block borders fall at uneven places in the
  // data.
  while (const std::size_t frames = file->Read(block.data(), 333)) {
    EXPECT_LE(frames, 333u);
    // Only the frames just read are appended. The rest of the block still holds samples of the
    // block before.
    heard.Samples.insert(heard.Samples.end(), block.begin(),
                         block.begin() + static_cast<long>(frames) * file->Channels());
  }
  EXPECT_EQ(file->Read(block.data(), 333), 0u) << "the end stays the end";
  return heard;
}

struct TFileCase {
  const char* Name;
  std::string Bytes;                // "<folder>" makes a folder, "<none>" nothing
  std::optional<THeardFile> Plays;  // no value for no sound
  std::string FileName = "sound.wav";
};

// GoogleTest finds this function by the type of its argument and prints the case's name in place
// of the raw bytes of the structure.
void PrintTo(const TFileCase& c, std::ostream* out) {
  *out << c.Name;
}

// The argument counts bytes, not samples: 1600 bytes are 800 samples of 16 bits, or 400 stereo
// frames.
const std::string kData = Samples(1600);
const std::string kMono16 = Chunk("fmt ", Fmt(1, 8000, 16));

// Builds the extensible form of the format chunk: tag 0xFFFE, then 22 more bytes that hold the
// valid bits (2), the speaker mask (4), the real format code (2) and the fixed tail of its
// identifier (14). The reader has to take the format from the subtype, since the tag alone does
// not tell PCM from float.
std::string Extensible(std::uint16_t subtype, int bits = 16) {
  // The tail contains zero bytes, so its length of 14 is passed on explicitly; building a string
  // from the bare pointer would stop at the first byte.
  static const char kTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
  return Chunk("fmt ", Fmt(2, 44100, bits, 0xFFFE) + Le16(22) +
                           Le16(static_cast<std::uint16_t>(bits)) + Le32(3) + Le16(subtype) +
                           std::string(kTail, 14));
}

std::optional<THeardFile> Plays(int rate, int channels, std::vector<short> samples) {
  return THeardFile{rate, channels, std::move(samples)};
}

// Four samples in each encoding that is not plain 8- or 16-bit PCM, and what they sound as.
std::string Floats(std::initializer_list<float> values) {
  std::string bytes;
  for (float value : values) {
    std::uint32_t word;
    // Copies the bits of the float into an integer, as a pointer cast would break the aliasing
    // rules. Le32 then fixes the byte order.
    std::memcpy(&word, &value, sizeof word);
    bytes += Le32(word);
  }
  return bytes;
}
// Full scale is 32767 here: 0.5 is heard as 16384, -1.0 as -32767, and 2.0 lies outside the range
// and is clipped to 32767.
const std::string kFloat32 = Floats({0.0f, 0.5f, -1.0f, 2.0f});
// Each sample is stored lowest byte first, and its top two bytes are what is heard: 11 34 12 is
// 0x123411 and gives 0x1234, while 00 00 80 gives -32768. The explicit lengths keep the zero
// bytes.
const std::string kPcm24 = std::string("\x11\x34\x12", 3) + std::string("\x00\x00\x80", 3) +
                           std::string("\xFF\xFF\x7F", 3) + std::string("\x00\x00\x00", 3);
// G.711: A-law 0xD5 and μ-law 0xFF are the quietest codes; A-law 0xAA and μ-law 0x80 loud ones.
const std::string kALaw = "\xD5\x55\xAA\x2A";
// The last code is a zero byte, so the length is given; without it the string would hold three
// samples.
const std::string kMuLaw("\xFF\x7F\x80\x00", 4);

class WaveFiles : public testing::TestWithParam<TFileCase> {};

// Puts the case's bytes into a fresh folder, plays them through Heard and compares rate, channels
// and samples. A case without an expected sound passes when Open refuses it.
TEST_P(WaveFiles, PlayWhatTheyHoldOrNothing) {
  const TTempFolder folder("sound");
  ASSERT_FALSE(folder.Path().empty());
  const TFileCase& c = GetParam();
  std::string path = folder.Path() + "/" + c.FileName;
  if (c.Bytes == "<folder>") {
    // The names are UTF-8. A path made from a plain string would be read in the system's code page
    // on Windows, hence u8path.
    ASSERT_TRUE(std::filesystem::create_directory(std::filesystem::u8path(path)));
  } else if (c.Bytes != "<none>") {
    // A name may bring a folder of its own, as CyrillicPath does; the part before the last slash
    // is created first.
    const auto slash = c.FileName.rfind('/');
    if (slash != std::string::npos) {
      std::filesystem::create_directories(
          std::filesystem::u8path(folder.Path() + "/" + c.FileName.substr(0, slash)));
    }
    path = folder.Write(c.FileName, c.Bytes);
  }
  const std::optional<THeardFile> heard = Heard(path);
  // Has to stop the test on a mismatch, since the lines below dereference both optionals.
  ASSERT_EQ(heard.has_value(), c.Plays.has_value());
  if (!heard) return;
  EXPECT_EQ(heard->Rate, c.Plays->Rate);
  EXPECT_EQ(heard->Channels, c.Plays->Channels);
  EXPECT_EQ(heard->Samples.size(), c.Plays->Samples.size());
  // Compared inside EXPECT_TRUE, so that a failure prints this message and not the sample lists.
  EXPECT_TRUE(heard->Samples == c.Plays->Samples) << "the samples as the file holds them";
}

// A plain header takes 44 bytes: 12 for RIFF, 24 for the format chunk, 8 before the data.
// FileEndsInAFrame keeps 1001 bytes of data after it, and of these the 250 whole frames of 4 bytes
// are played. A data chunk that claims more than the file holds plays what is there, whereas
// another chunk running past the end ends the search, even with a sound inside it. The limits are
// tried on both sides: 8 and 9 channels, 384000 and 384001 Hz. Case names become test names, so
// they need to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Sound, WaveFiles,
    testing::Values(
        TFileCase{"Mono16", Wave(1, 8000, 16, kData), Plays(8000, 1, Pcm16(kData, 16))},
        TFileCase{"Stereo8", Wave(2, 22050, 8, kData), Plays(22050, 2, Pcm16(kData, 8))},
        TFileCase{"EightChannels", Wave(8, 48000, 16, kData), Plays(48000, 8, Pcm16(kData, 16))},
        TFileCase{"HighestRate", Wave(1, 384000, 16, kData), Plays(384000, 1, Pcm16(kData, 16))},
        TFileCase{"ExtensiblePcm", Riff(Extensible(1) + Chunk("data", kData)),
                  Plays(44100, 2, Pcm16(kData, 16))},
        TFileCase{"Pcm24TopBytes", Wave(2, 8000, 24, kPcm24),
                  Plays(8000, 2, {0x1234, -32768, 32767, 0})},
        TFileCase{"Pcm32TopBytes",
                  Wave(1, 8000, 32, std::string("\x00\x00\x34\x12\xFF\xFF\xFF\xFF", 8)),
                  Plays(8000, 1, {0x1234, -1})},
        TFileCase{"Float32Clipped",
                  Riff(Chunk("fmt ", Fmt(2, 8000, 32, 3)) + Chunk("data", kFloat32)),
                  Plays(8000, 2, {0, 16384, -32767, 32767})},
        TFileCase{"ExtensibleFloat", Riff(Extensible(3, 32) + Chunk("data", kFloat32)),
                  Plays(44100, 2, {0, 16384, -32767, 32767})},
        TFileCase{"ALaw", Riff(Chunk("fmt ", Fmt(1, 8000, 8, 6)) + Chunk("data", kALaw)),
                  Plays(8000, 1, {8, -8, 32256, -32256})},
        TFileCase{"MuLaw", Riff(Chunk("fmt ", Fmt(1, 8000, 8, 7)) + Chunk("data", kMuLaw)),
                  Plays(8000, 1, {0, 0, 32124, -32124})},
        TFileCase{"OddChunkBeforeFmt",
                  Riff(Chunk("LIST", "abcde") + kMono16 + Chunk("data", kData)),
                  Plays(8000, 1, Pcm16(kData, 16))},
        TFileCase{"DataBeforeFmt", Riff(Chunk("data", kData) + kMono16),
                  Plays(8000, 1, Pcm16(kData, 16))},
        TFileCase{"RiffSizeWrong", "RIFF" + Le32(0) + Wave(1, 8000, 16, kData).substr(8),
                  Plays(8000, 1, Pcm16(kData, 16))},
        TFileCase{"DataCutShort", Riff(kMono16 + Chunk("data", kData, 100000)),
                  Plays(8000, 1, Pcm16(kData, 16))},
        TFileCase{"DataClaims4GB", Riff(kMono16 + Chunk("data", kData, 0xFFFFFFFF)),
                  Plays(8000, 1, Pcm16(kData, 16))},
        TFileCase{"FileEndsInAFrame", Wave(2, 8000, 16, kData).substr(0, 44 + 1001),
                  Plays(8000, 2, Pcm16(kData.substr(0, 1000), 16))},
        TFileCase{"CyrillicPath", Wave(1, 8000, 16, kData), Plays(8000, 1, Pcm16(kData, 16)),
                  "\xD0\x9F\xD1\x91\xD1\x82\xD1\x80/\xD0\xB7\xD0\xB2\xD1\x83\xD0\xBA.wav"},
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
        TFileCase{"Bits0", Wave(1, 8000, 0, kData), std::nullopt},
        TFileCase{"Bits40", Wave(1, 8000, 40, kData), std::nullopt},
        TFileCase{"Float16", Riff(Chunk("fmt ", Fmt(1, 8000, 16, 3)) + Chunk("data", kData)),
                  std::nullopt},
        TFileCase{"AdpcmCompressed", Riff(Chunk("fmt ", Fmt(1, 8000, 4, 2)) + Chunk("data", kData)),
                  std::nullopt},
        TFileCase{"ExtensibleOfAnotherKind", Riff(Extensible(0x55) + Chunk("data", kData)),
                  std::nullopt},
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
  std::vector<short> block(2 * 1000);
  // Reading has begun before the cut, so the file gets shorter than it was when it was opened.
  ASSERT_EQ(file->Read(block.data(), 1000), 1000u);
  // Leaves the 44-byte header and 10002 bytes of data: 2500 whole frames and two stray bytes. With
  // 1000 frames already read, 1500 remain.
  std::filesystem::resize_file(std::filesystem::u8path(path), 44 + 10002);
  std::size_t rest = 0;
  while (const std::size_t got = file->Read(block.data(), 1000)) rest += got;
  EXPECT_EQ(1000 + rest, 2500u) << "10000 bytes of 4-byte frames";
}

// Another program may also delete the file while it plays, on Windows as on Linux.
TEST(WaveFile, DeletedWhilePlayingPlaysOn) {
  const TTempFolder folder("sound");
  ASSERT_FALSE(folder.Path().empty());
  const std::string path = folder.Write("gone.wav", Wave(1, 8000, 16, Samples(4000)));
  const auto file = TWaveFile::Open(path);
  ASSERT_TRUE(file);
  std::error_code error;
  // The error_code form reports a failure as a message, not an exception. On Windows the removal
  // succeeds only if the open file was shared for deletion.
  EXPECT_TRUE(std::filesystem::remove(std::filesystem::u8path(path), error)) << error.message();
  std::vector<short> block(4000);
  // Asks for more than there is: 4000 bytes hold 2000 frames of one 16-bit sample.
  EXPECT_EQ(file->Read(block.data(), 4000), 2000u);
}

#ifndef _WIN32
// A FIFO whose other end writes nothing would hold a reader for ever.
TEST(WaveFile, AFifoGivesNoSoundAndNoWait) {
  const TTempFolder folder("sound");
  ASSERT_FALSE(folder.Path().empty());
  const std::string path = folder.Path() + "/sound.wav";
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // No process opens the other end, so an ordinary blocking open would never return and the test
  // would hang, not fail.
  EXPECT_EQ(TWaveFile::Open(path), nullptr);
}
#endif

}  // namespace
