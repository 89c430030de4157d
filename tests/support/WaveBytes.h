#pragma once
// RIFF WAVE files made byte by byte, as the sound tests need them: whole, lying or broken.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline std::string Le16(std::uint16_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8)};
}

inline std::string Le32(std::uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
          static_cast<char>(v >> 24)};
}

// A RIFF chunk, padded to an even size; `claimed` puts another size in its header.
inline std::string Chunk(const std::string& id, const std::string& body,
                         std::int64_t claimed = -1) {
  const auto size = static_cast<std::uint32_t>(claimed >= 0 ? claimed : std::int64_t(body.size()));
  return id + Le32(size) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// The 16 bytes of a plain fmt chunk.
inline std::string Fmt(int channels, std::uint32_t rate, int bits, std::uint16_t tag = 1) {
  const auto frame = static_cast<std::uint16_t>(channels * bits / 8);
  return Le16(tag) + Le16(static_cast<std::uint16_t>(channels)) + Le32(rate) + Le32(rate * frame) +
         Le16(frame) + Le16(static_cast<std::uint16_t>(bits));
}

inline std::string Riff(const std::string& chunks) {
  return "RIFF" + Le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// Bytes that differ from their neighbours, so that a lost or repeated block shows.
inline std::string Samples(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  return bytes;
}

inline std::string Wave(int channels, std::uint32_t rate, int bits, const std::string& data) {
  return Riff(Chunk("fmt ", Fmt(channels, rate, bits)) + Chunk("data", data));
}

// The 16-bit samples that PCM data of these bits holds, as the game's reader gives them: 8-bit
// samples are unsigned and move to the top byte; 16-bit ones stay as they are.
inline std::vector<short> Pcm16(const std::string& data, int bits) {
  std::vector<short> samples;
  if (bits == 8) {
    for (unsigned char byte : data) samples.push_back(static_cast<short>((byte - 128) * 256));
  } else {
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
      samples.push_back(static_cast<short>(static_cast<unsigned char>(data[i]) |
                                           static_cast<unsigned char>(data[i + 1]) << 8));
    }
  }
  return samples;
}
