/*
 * Checks the fifty-fifty and audience-poll functions through the draw function they are handed. A
 * scripted draw pins down the order and the range of the requests, and a generator run over 2000
 * seeds tests what must hold whatever is drawn. Answers count from 1 to 4 while draws count from
 * 0, so a draw of 1 means answer 2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

#include "core/Lifelines.h"

namespace {

// Hands out the given draws in order and remembers what range each was asked for.
struct TScriptedDraws {
  std::deque<int> Values;
  std::vector<int> Asked = {};
  int operator()(int n) {
    Asked.push_back(n);
    // A script must hold at least as many values as the code under test draws, since front() on an
    // empty deque is undefined.
    const int value = Values.front();
    Values.pop_front();
    return value;
  }
};

// The returned function refers to the generator, so the generator must outlive it. Both ends of
// the distribution are inclusive, hence n - 1, and n must be at least 1.
TRandomDraw Seeded(std::mt19937& generator) {
  return [&generator](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); };
}

TEST(FiftyFifty, FollowsTheDrawsSkippingRepeatsAndTheRightAnswer) {
  TScriptedDraws draws{{1, 1, 1, 0, 3}};  // answers b, b (repeat), b, a, d; right is a
  // std::ref makes the calls land on this object; a copy would fill its own Asked and leave the
  // one checked below empty.
  auto script = std::ref(draws);
  EXPECT_EQ(FiftyFiftyRemovals(1, script), (std::vector<int>{2, 4}));
  EXPECT_EQ(draws.Asked, (std::vector<int>{4, 4, 4, 4, 4}));
}

TEST(FiftyFifty, NeverRemovesTheRightAnswerOverManySeeds) {
  for (std::uint32_t seed = 0; seed < 2000; ++seed) {
    std::mt19937 generator(seed);
    const std::uint8_t right = static_cast<std::uint8_t>(seed % 6);  // 0 and 5: no right answer
    const std::vector<int> removed = FiftyFiftyRemovals(right, Seeded(generator));
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_NE(removed[0], removed[1]);
    for (int answer : removed) {
      EXPECT_NE(answer, right);
      EXPECT_TRUE(answer >= 1 && answer <= 4);
    }
  }
}

struct TPollCase {
  int Right;
  // Slot 0 belongs to no answer and stays 0. The right answer gets 50 + 5 = 55, two others get 10
  // and 7, and the last takes the remaining 28.
  std::array<std::int32_t, 5> Shares;  // from draws 5, 10 and 7
};

void PrintTo(const TPollCase& c, std::ostream* out) {
  *out << "right answer "
       << "abcd"[c.Right - 1];
}

class PollOrder : public testing::TestWithParam<TPollCase> {};

TEST_P(PollOrder, DrawsInTheFixedOrder) {
  TScriptedDraws draws{{5, 10, 7}};
  const auto shares = AudiencePoll(static_cast<std::uint8_t>(GetParam().Right), std::ref(draws));
  EXPECT_EQ(shares, GetParam().Shares);
  // Each range is one more than the largest draw allowed: 10 on top of 50, then the 45 that 55
  // leaves, then the 35 that 65 leaves.
  EXPECT_EQ(draws.Asked, (std::vector<int>{11, 101 - 55, 101 - 65}));
}

INSTANTIATE_TEST_SUITE_P(Poll, PollOrder,
                         testing::Values(TPollCase{1, {0, 55, 10, 7, 28}},
                                         TPollCase{2, {0, 10, 55, 7, 28}},
                                         TPollCase{3, {0, 7, 10, 55, 28}},
                                         TPollCase{4, {0, 28, 10, 7, 55}}),
                         [](const testing::TestParamInfo<TPollCase>& info) {
                           return std::string("RightIs") + "abcd"[info.param.Right - 1];
                         });

TEST(Poll, NoRightAnswerGivesNothingAndDrawsNothing) {
  for (std::uint8_t right : {0, 5, 255}) {
    TScriptedDraws draws;
    EXPECT_EQ(AudiencePoll(right, std::ref(draws)), (std::array<std::int32_t, 5>{}));
    EXPECT_TRUE(draws.Asked.empty());
  }
}

TEST(Poll, SharesAddUpAndTheRightAnswerLeadsOverManySeeds) {
  for (std::uint32_t seed = 0; seed < 2000; ++seed) {
    std::mt19937 generator(seed);
    const int right = static_cast<int>(seed % 4) + 1;
    const auto shares = AudiencePoll(static_cast<std::uint8_t>(right), Seeded(generator));
    EXPECT_GE(shares[right], 50);
    EXPECT_LE(shares[right], 60);
    EXPECT_EQ(shares[1] + shares[2] + shares[3] + shares[4], 100);
    EXPECT_TRUE(std::all_of(shares.begin() + 1, shares.end(), [](int p) { return p >= 0; }));
  }
}

// The height is 2.5 times the percentage: 53 gives 132.5 and goes down to 132, while 55 gives
// 137.5 and goes up to 138.
TEST(Poll, BarHeightsRoundHalvesToEven) {
  const std::pair<int, int> cases[] = {{53, 132}, {25, 62}, {13, 32},  {9, 22},    {55, 138},
                                       {15, 38},  {0, 0},   {60, 150}, {100, 250}, {2, 5}};
  for (const auto& [percent, height] : cases) EXPECT_EQ(PollBarHeight(percent), height) << percent;
}

}  // namespace
