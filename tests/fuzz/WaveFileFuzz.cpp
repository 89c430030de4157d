// Any bytes as a sound file: read to the end in the player's blocks, without a crash, a hang or
// a sample beyond what was asked for.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "core/WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto sound = TWaveFile::FromSource(std::make_unique<TMemorySource>(bytes));
  if (!sound) return 0;
  if (sound->Channels() < 1 || sound->Channels() > 8) std::abort();
  const std::size_t frames = static_cast<std::size_t>(sound->Rate()) / 50;  // 20 ms, as played
  std::vector<short> block(frames * static_cast<std::size_t>(sound->Channels()) + 1);
  block.back() = 0x5A5A;
  // Reading ends with the data; a minute of sound is enough to look at here.
  for (std::size_t total = 0, got;
       total < 3000 * frames && (got = sound->Read(block.data(), frames)) > 0; total += got) {
    if (got > frames || block.back() != 0x5A5A) std::abort();
  }
  return 0;
}
