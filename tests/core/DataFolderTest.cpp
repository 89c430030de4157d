/*
 * Builds small folder trees on disk and checks which folder the questions are taken from.
 * ChooseDataFolder picks between the working folder and the installed data, while
 * PlayFolderFromArguments turns paths given by the user into a folder or an error. The fixtures
 * create their trees in SetUp, and the test bodies then run one row of a case table against them.
 * An empty result from ChooseDataFolder means staying in the working folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/DataFolder.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// An installed tree: prefix/games/sotnelov, its data in prefix/share/games/sotnelov, and a
// working folder beside them.
struct Case {
  const char* name;
  const char* workingSet;  // a file put in the working folder, "" for none
  const char* dataSet;     // a file put in the data folder, "" for none
  // False expects an empty result, both when the working folder has its own set and when neither
  // folder has one.
  bool usesData;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// without it a failure would print raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class DataFolder : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    // A fatal failure here also skips the test body. Going on with an empty path would create
    // "games" and the rest relative to the current directory.
    ASSERT_FALSE(scratch_.Path().empty());
    fs::create_directories(prefix_ / "games");
    fs::create_directories(Data());
    fs::create_directories(Working());
  }
  fs::path Data() const { return prefix_ / "share/games/sotnelov"; }
  fs::path Working() const { return prefix_ / "work"; }
  // The parent folder must exist already, as ofstream does not create it. The temporary stream
  // closes at the end of the statement, so the content is on disk before the choice is made.
  static void Touch(const fs::path& file) { std::ofstream(file) << "Q\n1\na\nb\nc\nd\n"; }
  // Must be declared before prefix_, whose initializer reads its path.
  TTempFolder scratch_{"prefix"};
  fs::path prefix_ = fs::u8path(scratch_.Path());
};

TEST_P(DataFolder, WorkingFolderWithASetWinsOverTheInstalledData) {
  const Case& c = GetParam();
  if (*c.workingSet) Touch(Working() / c.workingSet);
  if (*c.dataSet) Touch(Data() / c.dataSet);
  // The data path is relative to the program's folder: from prefix/games,
  // "../share/games/sotnelov" leads to prefix/share/games/sotnelov.
  const std::string chosen = ChooseDataFolder(
      Working().u8string(), (prefix_ / "games/sotnelov").u8string(), "../share/games/sotnelov");
  // The expected path is canonical, so a result that still contained "games/.." would fail the
  // comparison.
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
                           // The name becomes part of the test's name, so it must be unique in the
                           // table and hold no spaces or punctuation.
                           return std::string(info.param.name);
                         });

TEST(DataFolderWithoutProgram, StaysPut) {
  EXPECT_EQ(ChooseDataFolder("/nonexistent-folder", "", "../share/games/sotnelov"), "");
  EXPECT_EQ(ChooseDataFolder("/nonexistent-folder", "/usr/games/sotnelov", ""), "");
}

// A folder given to the game, or a file of it: in a scratch folder holding "sets" with 2.txt,
// "Наборы" with 5.TXT and notes.txt, and an "empty" folder.
struct GivenCase {
  const char* name;
  // Several entries are accepted if they lead to one folder: "sets/2.txt" with "sets" gives
  // "sets", but "sets" with "Наборы" is refused.
  std::vector<std::string> arguments;  // relative to the scratch folder
  const char* folder;                  // relative to it, "" for none
  const char* errorPart;               // a part of the error, "" for none
};

void PrintTo(const GivenCase& c, std::ostream* out) {
  *out << c.name;
}

class GivenFolder : public testing::TestWithParam<GivenCase> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(scratch_.Path().empty());
    fs::create_directories(Root() / "sets");
    // u8path reads the literal as UTF-8, whatever narrow encoding the platform uses for paths.
    fs::create_directories(Root() / fs::u8path("Наборы"));
    fs::create_directories(Root() / "empty");
    std::ofstream(Root() / "sets/2.txt") << "Q\n1\na\nb\nc\nd\n";
    std::ofstream(Root() / fs::u8path("Наборы/5.TXT")) << "Q\n1\na\nb\nc\nd\n";
    std::ofstream(Root() / fs::u8path("Наборы/notes.txt")) << "notes\n";
  }
  fs::path Root() const { return fs::u8path(scratch_.Path()); }
  TTempFolder scratch_{"given"};
};

TEST_P(GivenFolder, IsPlayedOrRefusedWithAReason) {
  const GivenCase& c = GetParam();
  std::vector<std::string> arguments;
  for (const std::string& argument : c.arguments) {
    arguments.push_back((Root() / fs::u8path(argument)).u8string());
  }
  const TPlayFolder given = PlayFolderFromArguments(arguments);
  // A refusal must leave Folder empty as well. Only a part of the message is matched, so the
  // wording around it may change.
  if (*c.errorPart) {
    EXPECT_NE(given.Error.find(c.errorPart), std::string::npos) << given.Error;
    EXPECT_EQ(given.Folder, "");
    return;
  }
  EXPECT_EQ(given.Error, "");
  if (*c.folder) {
    // Compares the folders themselves on disk, so a different spelling of the same path still
    // passes.
    EXPECT_TRUE(fs::equivalent(fs::u8path(given.Folder), Root() / fs::u8path(c.folder)))
        << given.Folder;
  } else {
    EXPECT_EQ(given.Folder, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GivenFolder,
    testing::Values(GivenCase{"FolderOfSets", {"sets"}, "sets", ""},
                    GivenCase{"CyrillicFolderWithAnUpperCaseSet", {"Наборы"}, "Наборы", ""},
                    GivenCase{"SetFileGivesItsFolder", {"sets/2.txt"}, "sets", ""},
                    GivenCase{"UpperCaseSetFileGivesItsFolder", {"Наборы/5.TXT"}, "Наборы", ""},
                    GivenCase{"SetsOfOneFolderDroppedTogether", {"sets/2.txt", "sets"}, "sets", ""},
                    GivenCase{"FolderWithoutSets", {"empty"}, "", "нет наборов вопросов"},
                    GivenCase{"FileThatIsNoSet", {"Наборы/notes.txt"}, "", "не набор вопросов"},
                    GivenCase{"PathThatIsNothing", {"nothing"}, "", "не найден"},
                    GivenCase{"TwoFolders", {"sets", "Наборы"}, "", "только одну папку"}),
    [](const testing::TestParamInfo<GivenCase>& info) { return std::string(info.param.name); });

// An empty list is no error: both fields stay empty, and Error is what tells this from a refusal.
TEST(NoFolderGiven, LeavesTheUsualChoice) {
  const TPlayFolder given = PlayFolderFromArguments({});
  EXPECT_EQ(given.Folder, "");
  EXPECT_EQ(given.Error, "");
}

}  // namespace
