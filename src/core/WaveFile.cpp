#include "core/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/InOutError.h"

namespace {

constexpr std::uint32_t kLowestRate = 1000;
constexpr std::uint32_t kHighestRate = 384000;
// A legal file holds a handful of chunks before its samples; this many means a hostile one.
constexpr int kMostChunks = 1000;

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatALaw = 6;
constexpr std::uint16_t kFormatMuLaw = 7;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The extensible format names its encoding by a GUID whose first two bytes are the format tag and
// whose other fourteen are these (KSDATAFORMAT_SUBTYPE_*, as the file stores them).
constexpr unsigned char kSubtypeTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                            0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint16_t Le16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t Le32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Reads `size` bytes at `offset`; false where the source ends first or cannot go there.
bool ReadAt(TByteSource& source, std::uint64_t offset, unsigned char* bytes, std::size_t size) {
  if (!source.SeekTo(offset)) return false;
  std::size_t got = 0;
  while (got < size) {
    const std::size_t count = source.Read(reinterpret_cast<char*>(bytes) + got, size - got);
    if (count == 0) return false;
    got += count;
  }
  return true;
}

short FromUnit(double value) {
  if (!(value == value)) return 0;  // NaN
  return static_cast<short>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

// G.711, as every telephone decodes it.
short FromALaw(unsigned char byte) {
  byte ^= 0x55;
  const int exponent = (byte & 0x70) >> 4;
  int magnitude = (byte & 0x0F) << 4 | 8;
  if (exponent > 0) magnitude = (magnitude | 0x100) << (exponent - 1);
  return static_cast<short>((byte & 0x80) ? magnitude : -magnitude);
}

short FromMuLaw(unsigned char byte) {
  byte = static_cast<unsigned char>(~byte);
  const int exponent = (byte & 0x70) >> 4;
  const int magnitude = (((byte & 0x0F) << 3) + 0x84) << exponent;
  return static_cast<short>((byte & 0x80) ? 0x84 - magnitude : magnitude - 0x84);
}

}  // namespace

TWaveFile::TWaveFile(std::unique_ptr<TByteSource> source) : source_(std::move(source)) {}

TWaveFile::~TWaveFile() = default;

std::unique_ptr<TWaveFile> TWaveFile::Open(const std::string& path) {
  // A NUL byte would end the name early, naming another file.
  if (path.empty() || path.find('\0') != std::string::npos) return nullptr;
  try {
    return FromSource(std::make_unique<TFileSource>(path));
  } catch (const EInOutError&) {
    return nullptr;
  }
}

bool TWaveFile::ReadFormat(const unsigned char* fmt, std::uint32_t size) {
  std::uint16_t tag = Le16(fmt);
  if (tag == kFormatExtensible) {
    if (size < 40 || std::memcmp(fmt + 26, kSubtypeTail, sizeof kSubtypeTail) != 0) return false;
    tag = Le16(fmt + 24);
  }
  const int channels = Le16(fmt + 2);
  const std::uint32_t rate = Le32(fmt + 4);
  const int bits = Le16(fmt + 14);
  switch (tag) {
    case kFormatPcm:
      encoding_ = TEncoding::Pcm;
      if (bits < 1 || bits > 32) return false;
      break;
    case kFormatFloat:
      encoding_ = TEncoding::Float;
      if (bits != 32 && bits != 64) return false;
      break;
    case kFormatALaw:
    case kFormatMuLaw:
      encoding_ = tag == kFormatALaw ? TEncoding::ALaw : TEncoding::MuLaw;
      if (bits != 8) return false;
      break;
    default:
      return false;
  }
  if (channels < 1 || channels > TWaveFile::kMostChannels || rate < kLowestRate ||
      rate > kHighestRate) {
    return false;
  }
  rate_ = static_cast<int>(rate);
  channels_ = channels;
  sampleBytes_ = static_cast<std::size_t>((bits + 7) / 8);
  return true;
}

std::unique_ptr<TWaveFile> TWaveFile::FromSource(std::unique_ptr<TByteSource> source) {
  std::unique_ptr<TWaveFile> sound(new TWaveFile(std::move(source)));
  TByteSource& bytes = *sound->source_;
  try {
    const std::uint64_t size = bytes.Size();
    unsigned char riff[12];
    if (!ReadAt(bytes, 0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
      return nullptr;
    }
    // The RIFF size is often wrong in files that play well elsewhere: the file's end bounds the
    // chunks instead.
    bool haveFormat = false;
    bool haveData = false;
    std::uint64_t dataAt = 0;
    std::uint64_t dataBytes = 0;
    std::uint64_t at = sizeof riff;
    for (int n = 0; n < kMostChunks && !(haveFormat && haveData) && at <= size && size - at >= 8;
         ++n) {
      unsigned char chunk[8];
      if (!ReadAt(bytes, at, chunk, sizeof chunk)) return nullptr;
      const std::uint32_t claimed = Le32(chunk + 4);
      const std::uint64_t body = at + 8;
      const std::uint64_t inFile = std::min<std::uint64_t>(claimed, size - body);
      if (!haveFormat && std::memcmp(chunk, "fmt ", 4) == 0) {
        unsigned char fmt[40];
        if (claimed < 16 || claimed > inFile) return nullptr;
        const auto taken = std::min<std::uint32_t>(claimed, sizeof fmt);
        if (!ReadAt(bytes, body, fmt, taken) || !sound->ReadFormat(fmt, taken)) return nullptr;
        haveFormat = true;
      } else if (!haveData && std::memcmp(chunk, "data", 4) == 0) {
        dataAt = body;
        dataBytes = inFile;
        haveData = true;
      }
      // Chunks are padded to an even size; one that claims more than the file holds ends it.
      at = body + std::min<std::uint64_t>(std::uint64_t{claimed} + (claimed & 1u), size - body);
    }
    if (!haveFormat || !haveData) return nullptr;
    sound->left_ = dataBytes - dataBytes % sound->FrameBytes();
    if (sound->left_ == 0 || !bytes.SeekTo(dataAt)) return nullptr;
  } catch (const EInOutError&) {
    return nullptr;
  }
  return sound;
}

std::size_t TWaveFile::Read(short* samples, std::size_t frames) {
  const std::size_t frameBytes = FrameBytes();
  if (left_ == 0 || frames == 0) return 0;
  const std::size_t most = std::min<std::size_t>(frames, (std::size_t{1} << 24) / frameBytes + 1);
  const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(left_, most * frameBytes));
  if (raw_.size() < wanted) raw_.resize(wanted);
  std::size_t got = 0;
  try {
    while (got < wanted) {
      const std::size_t count =
          source_->Read(reinterpret_cast<char*>(raw_.data()) + got, wanted - got);
      if (count == 0) break;
      got += count;
    }
  } catch (const EInOutError&) {
    // Read what came; the sound ends there.
    left_ = 0;
  }
  if (got < wanted) left_ = 0;  // cut short while it plays: it ends where it now ends
  left_ -= std::min<std::uint64_t>(left_, got);
  const std::size_t whole = got / frameBytes;
  const std::size_t count = whole * static_cast<std::size_t>(channels_);
  const unsigned char* in = raw_.data();
  for (std::size_t i = 0; i < count; ++i, in += sampleBytes_) {
    switch (encoding_) {
      case TEncoding::Pcm:
        // 8-bit samples are unsigned; wider ones are signed, their top two bytes taken.
        if (sampleBytes_ == 1) {
          samples[i] = static_cast<short>((in[0] - 128) * 256);
        } else {
          samples[i] = static_cast<short>(Le16(in + sampleBytes_ - 2));
        }
        break;
      case TEncoding::Float:
        if (sampleBytes_ == 4) {
          float value;
          std::uint32_t word = Le32(in);
          std::memcpy(&value, &word, sizeof value);
          samples[i] = FromUnit(value);
        } else {
          double value;
          const std::uint64_t word = Le32(in) | std::uint64_t{Le32(in + 4)} << 32;
          std::memcpy(&value, &word, sizeof value);
          samples[i] = FromUnit(value);
        }
        break;
      case TEncoding::ALaw:
        samples[i] = FromALaw(in[0]);
        break;
      case TEncoding::MuLaw:
        samples[i] = FromMuLaw(in[0]);
        break;
    }
  }
  return whole;
}
