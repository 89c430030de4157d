/*
 * Checks the question sets in the run folder, first as raw bytes for encoding and line ends, then
 * through the loader for complete questions and usable answer numbers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/SetFile.h"
#include "core/TextEncoding.h"

namespace {

class ShippedSet : public testing::TestWithParam<int> {};

TEST_P(ShippedSet, HasFifteenWholeQuestionsInWindows1251) {
  const int n = GetParam();
  std::ifstream file(std::string(SOTNELOV_RUN_DIR) + "/" + std::to_string(n) + ".txt",
                     std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty());
  EXPECT_FALSE(IsValidUtf8(bytes)) << "sets are shipped in Windows-1251";
  // Holds when the first line feed directly follows the first carriage return; a file without line
  // breaks fails as well.
  EXPECT_EQ(bytes.find("\n"), bytes.find("\r\n") + 1) << "lines end in CRLF";

  TQuestionStore store;
  LoadQuestionSet(store, static_cast<std::uint8_t>(n), SOTNELOV_RUN_DIR);
  int answered[5] = {};
  for (int i = 1; i <= QuestionCount; ++i) {
    EXPECT_FALSE(store.Questions[i].empty()) << i;
    for (const auto* answers :
         {&store.AnswersA, &store.AnswersB, &store.AnswersC, &store.AnswersD}) {
      EXPECT_FALSE((*answers)[i].empty()) << i;
      EXPECT_EQ((*answers)[i].find('&'), std::string::npos) << i;
    }
    // These two stop the test on failure, which keeps the index into answered within 1 to 4.
    ASSERT_GE(store.RightAnswers[i], 1) << i;
    ASSERT_LE(store.RightAnswers[i], 4) << i;
    ++answered[store.RightAnswers[i]];
  }
  for (int answer = 1; answer <= 4; ++answer) EXPECT_GE(answered[answer], 2) << answer;
}

// Range leaves out its end, so the sets are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Run, ShippedSet, testing::Range(1, 7),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Set" + std::to_string(info.param);
                         });

}  // namespace
