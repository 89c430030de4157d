// Where imported questions go among a folder's six sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/ImportPlacing.h"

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

}  // namespace
