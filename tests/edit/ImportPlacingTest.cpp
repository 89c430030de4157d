// Where imported questions go among a folder's six sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/ImportPlacing.h"
#include "edit/ImportPreview.h"

namespace {

TQuestions Named(const std::string& prefix, int count) {
  TQuestions questions(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    questions[static_cast<std::size_t>(i)].Text = prefix + std::to_string(i + 1);
  }
  return questions;
}

// The texts of each set, joined: "a1 a2 | b1 | ...".
std::string Shape(const TSetQuestions& sets) {
  std::string shape;
  for (const TQuestions& set : sets) {
    if (!shape.empty()) shape += " |";
    for (const TQuestion& question : set) shape += " " + question.Text;
  }
  return shape;
}

struct TPlacingCase {
  const char* Name;
  int Set;
  TImportWhere Where;
  int Imported;
  int Placed;
  const char* Shape;
};

class Placing : public testing::TestWithParam<TPlacingCase> {};

TEST_P(Placing, FillsFifteenASetInOrder) {
  // Set 1 has two questions, set 2 fourteen, set 3 none, sets 4 to 6 fifteen each.
  TSetQuestions sets{Named("a", 2),  Named("b", 14), Named("c", 0),
                     Named("d", 15), Named("e", 15), Named("f", 15)};
  const TPlacingCase& c = GetParam();
  const TPlacing placing = PlaceQuestions(sets, c.Set, c.Where, Named("n", c.Imported));
  EXPECT_EQ(placing.Placed, c.Placed);
  std::string shape = Shape(placing.Sets);
  // Only the sets that changed, for short expectations: the fifteen-question sets stay.
  shape = shape.substr(0, shape.find(" | d1"));
  EXPECT_EQ(shape, c.Shape);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Placing,
    testing::Values(
        TPlacingCase{"OverTheFirstQuestions", 0, TImportWhere::FromFirst, 1, 1,
                     " n1 a2 | b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13 b14 |"},
        TPlacingCase{"AfterTheLast", 0, TImportWhere::AfterLast, 2, 2,
                     " a1 a2 n1 n2 | b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13 b14 |"},
        TPlacingCase{"AfterTheLastIntoTheNextSetsRoom", 1, TImportWhere::AfterLast, 3, 3,
                     " a1 a2 | b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13 b14 n1 | n2 n3"},
        TPlacingCase{"OverTwoSets", 1, TImportWhere::FromFirst, 17, 17,
                     " a1 a2 | n1 n2 n3 n4 n5 n6 n7 n8 n9 n10 n11 n12 n13 n14 n15 | n16 n17"},
        TPlacingCase{"NoRoomPastTheSixthSet", 2, TImportWhere::AfterLast, 20, 15,
                     " a1 a2 | b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13 b14 | n1 n2 n3 n4 n5 "
                     "n6 n7 n8 n9 n10 n11 n12 n13 n14 n15"}),
    [](const testing::TestParamInfo<TPlacingCase>& info) { return info.param.Name; });

TEST(Placing, TellsWhichSetsItTouched) {
  const TPlacing placing =
      PlaceQuestions(TSetQuestions{}, 4, TImportWhere::FromFirst, Named("n", 16));
  EXPECT_EQ(placing.Placed, 16);
  EXPECT_EQ(placing.Touched, (std::array<bool, kSetCount>{false, false, false, false, true, true}));
}

// Every text fits and every character shows, so that only the questions' own faults are found.
class TRoomyGauge : public TScreenGauge {
 public:
  TFit Measure(TFrame, const std::string&) const override { return {0, 0, 10, 10, 100, 100}; }
  bool CanShow(char32_t) const override { return true; }
  std::string ScreenName() const override { return "800 × 600"; }
};

// A question with five answers waits for the author's four; a choice that repeats an answer
// leaves it out again, so that what is shown is what would be taken.
TEST(ImportPreview, TakesAQuestionLeftOutOnlyWithAChoiceThatMakesOne) {
  const TRoomyGauge gauge;
  TImportPreview preview(
      ImportQuestions("Какая река длиннее?\nA. Дунай\nB. Волга\nC. Днепр\nD. Рейн\nE. Обь\n"
                      "ANSWER: B\n"),
      TSetQuestions{}, 0, gauge);
  EXPECT_EQ(preview.LeftOut(), 1);
  EXPECT_EQ(preview.Item(0).rfind("× 1. Какая река", 0), 0u) << preview.Item(0);

  EXPECT_TRUE(preview.Keep(0, {0, 1, 2, 4}, 2));
  EXPECT_EQ(preview.LeftOut(), 0);
  EXPECT_EQ(preview.Destination(0), "станет вопросом 1 набора 1.txt");
  EXPECT_EQ(preview.Placing().Sets[0].at(0).Answers[3], "Обь");

  EXPECT_FALSE(preview.Keep(0, {0, 1, 1, 4}, 2));
  EXPECT_EQ(preview.LeftOut(), 1);
  EXPECT_TRUE(preview.Placing().Sets[0].empty());
  EXPECT_NE(preview.Destination(0).find("выберите четыре разных ответа"), std::string::npos);
}

}  // namespace
