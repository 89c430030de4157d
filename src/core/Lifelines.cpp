/*
 * Computes the 50 : 50 and audience lifelines from a generator passed in, so the same draws give
 * the same result.
 */
#include "core/Lifelines.h"

std::vector<int> FiftyFiftyRemovals(std::uint8_t right, const TRandomDraw& random) {
  std::vector<int> removed;
  int last = 0;
  while (removed.size() != 2) {
    const int k = random(4) + 1;
    // Comparing with the last pick is enough, since only two are taken.
    if (k == last || k == right) continue;
    removed.push_back(k);
    last = k;
  }
  return removed;
}

std::array<std::int32_t, 5> AudiencePoll(std::uint8_t right, const TRandomDraw& random) {
  // Which answer takes the first, second, third and last draw, for each right answer.
  static constexpr int kOrder[5][4] = {
      {0, 0, 0, 0}, {1, 2, 3, 4}, {2, 1, 3, 4}, {3, 2, 1, 4}, {4, 2, 3, 1}};
  std::array<std::int32_t, 5> shares{};
  if (right < 1 || right > 4) return shares;
  const int* order = kOrder[right];
  std::int32_t sum = shares[order[0]] = random(11) + 50;
  // random(101 - sum) can reach 100 - sum but not pass it. With b right, draws of 5, 20 and 10
  // give b 55, a 20, c 10 and d 15.
  sum += shares[order[1]] = random(101 - sum);
  sum += shares[order[2]] = random(101 - sum);
  shares[order[3]] = 100 - sum;
  return shares;
}

int PollBarHeight(std::int32_t percent) {
  const std::int32_t tenths = percent * 25;  // the height in tenths of a pixel
  int height = tenths / 10;
  const int rest = tenths % 10;
  // 51 percent is 127.5 and becomes 128; 53 is 132.5 and stays 132.
  if (rest > 5 || (rest == 5 && height % 2 != 0)) ++height;
  return height;
}
