#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "core/DataFolder.h"

namespace fs = std::filesystem;

namespace {

// An installed tree: prefix/games/sotnelov, its data in prefix/share/games/sotnelov, and a
// working folder beside them.
struct Case {
  const char* name;
  const char* workingSet;  // a file put in the working folder, "" for none
  const char* dataSet;     // a file put in the data folder, "" for none
  bool usesData;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class DataFolder : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(scratch_.Path().empty());
    fs::create_directories(prefix_ / "games");
    fs::create_directories(Data());
    fs::create_directories(Working());
  }
  fs::path Data() const { return prefix_ / "share/games/sotnelov"; }
  fs::path Working() const { return prefix_ / "work"; }
  static void Touch(const fs::path& file) { std::ofstream(file) << "Q\n1\na\nb\nc\nd\n"; }
  TTempFolder scratch_{"prefix"};
  fs::path prefix_ = fs::u8path(scratch_.Path());
};

TEST_P(DataFolder, WorkingFolderWithASetWinsOverTheInstalledData) {
  const Case& c = GetParam();
  if (*c.workingSet) Touch(Working() / c.workingSet);
  if (*c.dataSet) Touch(Data() / c.dataSet);
  const std::string chosen = ChooseDataFolder(
      Working().u8string(), (prefix_ / "games/sotnelov").u8string(), "../share/games/sotnelov");
  EXPECT_EQ(chosen, c.usesData ? fs::canonical(Data()).u8string() : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFolder,
                         testing::Values(Case{"EmptyFolderUsesData", "", "1.txt", true},
                                         Case{"OwnSetIsPlayed", "1.txt", "1.txt", false},
                                         Case{"OwnSetInUpperCaseIsPlayed", "6.TXT", "1.txt", false},
                                         Case{"OtherFilesDoNotCount", "7.txt", "2.txt", true},
                                         Case{"DataInUpperCaseIsFound", "", "3.TXT", true},
                                         Case{"NoDataStaysPut", "", "", false}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

TEST(DataFolderWithoutProgram, StaysPut) {
  EXPECT_EQ(ChooseDataFolder("/nonexistent-folder", "", "../share/games/sotnelov"), "");
  EXPECT_EQ(ChooseDataFolder("/nonexistent-folder", "/usr/games/sotnelov", ""), "");
}

}  // namespace
