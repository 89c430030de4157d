/*
 * One generator serves all draws; it starts from the random device, so Random works before any
 * Randomize.
 */
#include "platform/Random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937 Generator{std::random_device{}()};
std::optional<std::uint32_t> FixedSeed;
}  // namespace

void Randomize() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // Folds the clock's upper half into the lower 32 bits, which are all the cast keeps.
  Generator.seed(FixedSeed ? *FixedSeed : static_cast<std::uint32_t>(now ^ (now >> 32)));
}

int Random(int n) {
  if (n < 1) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(Generator);
}

void FixRandomSeed(std::optional<std::uint32_t> seed) {
  // Takes effect at the next Randomize, not at once.
  FixedSeed = seed;
}
