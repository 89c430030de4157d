#pragma once
#include <cstdint>
#include <optional>

// Seeds the generator from the clock (or from the seed tests fixed).
void Randomize();
// A uniform whole number 0 .. n - 1 (0 when n < 1).
int Random(int n);

// Tests make Randomize take this seed, so that a draw can be repeated; nullopt undoes it.
void FixRandomSeed(std::optional<std::uint32_t> seed);
