#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SetBytes.h"

// The samples of a RIFF WAVE file as 16-bit signed numbers, channels interleaved, read a block at
// a time while they play, so that the file's size costs no memory. Whatever the header claims,
// reading ends where the data does. Every system's player reads the game's sounds through it, so
// that a file plays, or is refused, alike everywhere.
//
// It takes integer PCM of 8 to 32 bits, floating-point samples of 32 or 64 bits, A-law and μ-law,
// also in the extensible format, with 1 to 8 channels at 1000 to 384000 Hz. Anything else (no
// RIFF WAVE, a compressed format, no format or no samples, not one whole frame of them) gives no
// sound.
class TWaveFile {
 public:
  static constexpr int kMostChannels = 8;

  // The sound in the regular file at the UTF-8 path; nullptr where there is none: no such file, a
  // folder, a device or pipe, or bytes as above.
  static std::unique_ptr<TWaveFile> Open(const std::string& path);
  // The sound in a source that can seek; nullptr where there is none.
  static std::unique_ptr<TWaveFile> FromSource(std::unique_ptr<TByteSource> source);
  ~TWaveFile();
  TWaveFile(const TWaveFile&) = delete;
  TWaveFile& operator=(const TWaveFile&) = delete;

  int Rate() const { return rate_; }
  int Channels() const { return channels_; }
  // Reads up to `frames` frames; returns how many, 0 at the end and from then on. A file cut
  // short while it plays ends where it now ends; one that fails to read ends there too.
  std::size_t Read(short* samples, std::size_t frames);

 private:
  enum class TEncoding { Pcm, Float, ALaw, MuLaw };

  explicit TWaveFile(std::unique_ptr<TByteSource> source);
  bool ReadFormat(const unsigned char* fmt, std::uint32_t size);
  std::size_t FrameBytes() const { return static_cast<std::size_t>(channels_) * sampleBytes_; }

  std::unique_ptr<TByteSource> source_;
  TEncoding encoding_ = TEncoding::Pcm;
  int rate_ = 0;
  int channels_ = 0;
  std::size_t sampleBytes_ = 0;
  std::uint64_t left_ = 0;  // bytes of whole frames still to read
  std::vector<unsigned char> raw_;
};
