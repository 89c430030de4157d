#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// A draw of the pseudo-random generator: a whole number 0 .. n - 1.
using TRandomDraw = std::function<int(int n)>;

// 50 : 50: draws answers 1..4 until two different ones other than the right answer are found;
// returns them in the order drawn. With no right answer (outside 1..4) any two different go.
std::vector<int> FiftyFiftyRemovals(std::uint8_t right, const TRandomDraw& random);

// The audience's shares of answers a..d (index 1..4) in percent. The right answer draws first,
// 50 to 60; b, c and a or d follow in a fixed order, each at most what is left of 100; the
// last one takes the rest. With no right answer all four are 0.
std::array<std::int32_t, 5> AudiencePoll(std::uint8_t right, const TRandomDraw& random);

// The poll's bar for a share: 2.5 pixels a percent, halves to the even neighbour.
int PollBarHeight(std::int32_t percent);
