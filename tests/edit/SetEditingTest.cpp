// The editor's reading, writing, findings and history, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "check/Shown.h"
#include "core/TextEncoding.h"
#include "edit/History.h"
#include "edit/SetFindings.h"
#include "edit/SetFolder.h"
#include "edit/SetReading.h"
#include "edit/SetWriting.h"

namespace fs = std::filesystem;

namespace {

// Every text fits and every character shows, so that only the set's own faults are found.
class TRoomyGauge : public TScreenGauge {
 public:
  // The same figures come back whatever the frame or text, so no finding in these tests can hang
  // on fonts or on how long a text is.
  TFit Measure(TFrame, const std::string&) const override { return {0, 0, 10, 10, 100, 100}; }
  bool CanShow(char32_t) const override { return true; }
  std::string ScreenName() const override { return "800 × 600"; }
};

// Binary mode keeps CR LF as two bytes on every platform, which the byte-for-byte comparisons
// need. A file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The temporary stream is closed at the end of the statement, so
// the bytes are on disk before the next line of a test reads them.
void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// `right` counts from one: 2 makes «Волга» the right answer. 0 stands for a question with no right
// answer, as the findings test uses it.
TQuestion Question(const std::string& text, int right) {
  TQuestion q;
  q.Text = text;
  q.Answers = {"Дунай", "Волга", "Днепр", "Рейн"};
  q.Right = right;
  return q;
}

// One whole record of six lines: the question, the number of the right answer, four answers. It
// has LF line ends and reads as Question("Какая река длиннее?", 2).
const std::string kRiverUtf8 = "Какая река длиннее?\n2\nДунай\nВолга\nДнепр\nРейн\n";

std::string Times(int n, const std::string& text) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

// One byte for each code point, so the expected bytes are built without WriteSet, the function
// they are compared with.
std::string Cp1251(const std::string& utf8) {
  std::string out;
  for (const char32_t c : CodePoints(utf8)) out += static_cast<char>(ToCp1251(c));
  return out;
}

// Bytes is the file as it would lie on disk; the members after it are what reading must give. The
// first question must be the river one in every case, since the test body compares its text and
// second answer by name.
struct TReadCase {
  const char* Name;
  std::string Bytes;
  std::size_t Questions;
  int FirstRight;
  const char* NoteHas;  // "" where nothing need be said
};

class ReadForEditing : public testing::TestWithParam<TReadCase> {};

TEST_P(ReadForEditing, TakesWhatTheCheckerReads) {
  const TReadCase& c = GetParam();
  const TReadSet read = ReadSetForEditing(c.Bytes);
  // Stops here on a refused file, and below on a wrong count, so that Questions[0] is not reached
  // when there may be none.
  ASSERT_TRUE(read.Problem.empty()) << read.Problem;
  ASSERT_EQ(read.Questions.size(), c.Questions);
  EXPECT_EQ(read.Questions[0].Text, "Какая река длиннее?");
  EXPECT_EQ(read.Questions[0].Answers[1], "Волга");
  EXPECT_EQ(read.Questions[0].Right, c.FirstRight);
  // Joined into one text, because the case says what must be said but not which note says it.
  std::string notes;
  for (const std::string& note : read.Notes) notes += note + "\n";
  EXPECT_NE(notes.find(c.NoteHas), std::string::npos) << notes;
}

// Writes the mark FF FE, then the low byte before the high one: К, U+041A, becomes 1A 04. There
// are no surrogate pairs, so it serves only characters up to U+FFFF.
std::string Utf16Le(const std::string& utf8) {
  std::string out = "\xFF\xFE";
  for (const char32_t c : CodePoints(utf8)) {
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
  }
  return out;
}

// KOI8-R of the Cyrillic small and capital letters used in the fixture.
std::string Koi8r(const std::string& utf8) {
  // The place of a letter in this string is its distance from 0xC0: ю at 0 gives C0, а at 1 gives
  // C1, Ю at 32 gives E0. Moving one letter would shift the codes after it.
  static const std::u32string order =
      U"юабцдефгхийклмнопярстужвьызшэщчъЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧЪ";
  std::string out;
  for (const char32_t c : CodePoints(utf8)) {
    const std::size_t at = order.find(c);
    // What the table lacks goes out as its own value, which is right for the ASCII in the fixture:
    // digits, spaces, the question mark and line feeds.
    out += at == std::u32string::npos ? static_cast<char>(c) : static_cast<char>(0xC0 + at);
  }
  return out;
}

// The counts follow from six lines a question. BlankLineBetween has 6 + 1 + 84 = 91 lines, which
// is fifteen whole questions and one line over, so 16. EndsInsideAQuestion has 6 + 3 lines, and
// the unfinished second question still counts. A number that cannot be read leaves Right at 0. The
// names become parts of test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Sets, ReadForEditing,
    testing::Values(
        TReadCase{"Windows1251CrLf",
                  Cp1251("Какая река длиннее?\r\n2\r\nДунай\r\nВолга\r\nДнепр\r\nРейн\r\n"), 1, 2,
                  ""},
        TReadCase{"Utf8WithMark", "\xEF\xBB\xBF" + Times(15, kRiverUtf8), 15, 2, "метк"},
        TReadCase{"Utf16", Utf16Le(kRiverUtf8), 1, 2, ""},
        TReadCase{"Koi8r", Koi8r(kRiverUtf8 + kRiverUtf8 + kRiverUtf8), 3, 2, "KOI8-R"},
        // As the game reads it: the blank line is question 2, the next one its number.
        TReadCase{"BlankLineBetween", kRiverUtf8 + "\n" + Times(14, kRiverUtf8), 16, 2,
                  "«Какая» — не число"},
        TReadCase{"NumberThatIsNoNumber",
                  "Какая река длиннее?\nдва\nДунай\nВолга\nДнепр\nРейн\n" + kRiverUtf8, 2, 0,
                  "«два» — не число"},
        // The game asks fifteen; the editor keeps the rest, for the author to move elsewhere.
        TReadCase{"SeventeenQuestions", Times(17, kRiverUtf8), 17, 2, ""},
        TReadCase{"EndsInsideAQuestion", kRiverUtf8 + "Вопрос без ответов?\n1\nДа\n", 2, 2, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// A plain test beside the table of the same name; the two do not clash, because the table's cases
// are registered under the prefix Sets/. Only the presence of a reason is checked, not its
// wording.
TEST(ReadForEditing, SaysWhyAFileIsNoSet) {
  EXPECT_NE(ReadSetForEditing("\x89PNG\r\n\x1a\n\0\0\0\rIHDR").Problem, "");
  EXPECT_NE(ReadSetForEditing(std::string("%PDF-1.4\n")).Problem, "");
}

// The last answer ends with CR LF too, so a set's file is whole lines throughout.
TEST(WriteSet, Windows1251WithCrLfSixLinesAQuestion) {
  const TWrittenSet written = WriteSet({Question("Какая река длиннее?", 2)});
  EXPECT_FALSE(written.Utf8);
  EXPECT_EQ(written.Bytes,
            Cp1251("Какая река длиннее?\r\n2\r\nДунай\r\nВолга\r\nДнепр\r\nРейн\r\n"));
}

// The minus sign U+2212 and ≈ are not in Windows-1251, and one such character is enough to turn
// the whole set to UTF-8. Missing lists them in file order and counts questions from zero, so 1 is
// the second question, which PlaceName shows to people as «вопроса 2».
TEST(WriteSet, NamesWhatWindows1251LacksAndFallsBackToUtf8) {
  TQuestion q = Question("Сколько будет 2 − 3?", 1);
  q.Answers[2] = "≈ 1";
  const TWrittenSet written = WriteSet({Question("Первый", 1), q});
  EXPECT_TRUE(written.Utf8);
  ASSERT_EQ(written.Missing.size(), 2u);
  EXPECT_EQ(written.Missing[0].Question, 1);
  EXPECT_EQ(written.Missing[0].Field, TField::Question);
  EXPECT_EQ(written.Missing[0].Character, U'−');
  EXPECT_EQ(written.Missing[1].Field, TField::AnswerC);
  EXPECT_EQ(PlaceName(1, TField::AnswerC), "ответ c вопроса 2");
  // No byte-order mark, and it reads back to the same questions.
  EXPECT_EQ(written.Bytes.rfind("Первый\r\n", 0), 0u);
  EXPECT_EQ(ReadSetForEditing(written.Bytes).Questions, (TQuestions{Question("Первый", 1), q}));
}

// Every set the game's tests feed the loader: what the editor reads, it writes back so that it
// reads the same; a set written as the editor writes keeps its very bytes.
TEST(RoundTrip, EverySetKeepsItsQuestionsAndAWrittenSetItsBytes) {
  // Counts the sets that were really compared, for the check after the loop.
  int sets = 0;
  for (const auto& entry : fs::directory_iterator(SOTNELOV_SET_CORPUS)) {
    const TReadSet read = ReadSetForEditing(Bytes(entry.path()));
    // A file the reader refuses has no questions to write back.
    if (!read.Problem.empty()) continue;
    // Bytes the code-page guess takes for KOI8-R or CP866 are guessed again once written as
    // Windows-1251 where they are no Russian text (the fuzzer's inventions); real ones are the
    // table's case.
    const auto guessed = [](const std::string& note) {
      return note.find("KOI8-R") != std::string::npos || note.find("CP866") != std::string::npos;
    };
    if (std::any_of(read.Notes.begin(), read.Notes.end(), guessed)) continue;
    const TWrittenSet written = WriteSet(read.Questions);
    const TReadSet again = ReadSetForEditing(written.Bytes);
    EXPECT_EQ(again.Questions, read.Questions) << entry.path();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list of notes.
    EXPECT_TRUE(again.Notes.empty()) << entry.path() << ": " << again.Notes.front();
    // Writing what was read back must change nothing more: the first writing already gives the
    // final form.
    EXPECT_EQ(WriteSet(again.Questions).Bytes, written.Bytes) << entry.path();
    ++sets;
  }
  // Without this, an empty folder, or one whose files were all skipped above, would pass with
  // nothing compared.
  EXPECT_GT(sets, 100);
  // These six are held to more than the corpus: the first writing must already return the bytes of
  // the file, not merely the same questions.
  for (int n = 1; n <= 6; ++n) {
    const std::string shipped = Bytes(fs::path(SOTNELOV_RUN_DIR) / (std::to_string(n) + ".txt"));
    EXPECT_EQ(WriteSet(ReadSetForEditing(shipped).Questions).Bytes, shipped) << n;
  }
}

TEST(Findings, StandOnTheFieldTheyConcern) {
  TQuestion q = Question("Какая река длиннее?", 0);
  q.Answers[1] = "";
  TQuestions questions(15, Question("Вопрос", 1));
  // The number at the end makes the texts differ, so that the filler questions are not found to
  // repeat one another.
  for (int i = 0; i < 15; ++i) questions[static_cast<std::size_t>(i)].Text += std::to_string(i);
  questions[3] = q;
  // With nullptr there are no earlier sets to compare with; what is found comes from these fifteen
  // questions alone.
  const TSetFindings found = FindingsOfQuestions(questions, TRoomyGauge(), nullptr, "1.txt");
  bool emptyAnswer = false, noRight = false;
  for (const TFinding& finding : found.Findings) {
    // A finding carries a line; PlaceOfLine turns it into a question, counted from zero, and a
    // field. The flags are gathered over the whole list, so other findings and their order do not
    // matter.
    const TPlace at = PlaceOfLine(finding.Line);
    emptyAnswer |=
        at.Question == 3 && at.Field == TField::AnswerB && finding.Severity == TSeverity::Warning;
    noRight |= at.Question == 3 && at.Field == TField::Number;
  }
  EXPECT_TRUE(emptyAnswer);
  EXPECT_TRUE(noRight);
  EXPECT_TRUE(found.HasAny(3));
  EXPECT_FALSE(found.HasAny(2));
}

// `met` carries the memory from call to call. The first call is made for what it leaves there, and
// its findings are dropped; the second, given the same questions under another name, must then
// name 1.txt. The order of the calls is the point.
TEST(Findings, AQuestionOfAnEarlierSetIsFoundInALaterOne) {
  TQuestionsMet met;
  const TQuestions first{Question("Какая река длиннее?", 2)};
  FindingsOfQuestions(first, TRoomyGauge(), &met, "1.txt");
  const TSetFindings second = FindingsOfQuestions(first, TRoomyGauge(), &met, "2.txt");
  bool found = false;
  for (const TFinding& finding : second.Findings) {
    found |= finding.Text.find("1.txt") != std::string::npos;
  }
  EXPECT_TRUE(found);
}

// Record takes the state before a change and a key for the field. q0 opens a step, q1 comes with
// the same key and joins it, q2 with an empty key opens another. Two undos therefore give q2 and
// then q0, and q1 is never seen.
TEST(History, TypingIntoOneFieldIsOneStep) {
  THistory history;
  TQuestions q0{Question("", 1)}, q1{Question("К", 1)}, q2{Question("Ка", 1)};
  history.Record({q0, 0}, "1:0:0");
  history.Record({q1, 0}, "1:0:0");
  history.Record({q2, 0}, "");
  TQuestions now{Question("Ка", 2)};
  EXPECT_EQ(history.Undo({now, 0}).Questions, q2);
  // The state passed in is the one being left; it is what Redo hands back below.
  EXPECT_EQ(history.Undo({q2, 0}).Questions, q0);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.Redo({q0, 0}).Questions, q2);
  // A new change after an undo drops what could have been redone.
  history.Record({q2, 0});
  EXPECT_FALSE(history.CanRedo());
}

class SetFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    // The address of the fixture makes the name. An address can come up again in a later run, so
    // anything left under that name is removed before the folder is made.
    folder_ = fs::temp_directory_path() /
              ("sotnelov-edit-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

// Sets count from zero while files count from one: Sets[1] is 2.txt, which does not exist at
// first. The two entries counted after opening show that opening did not create it.
TEST_F(SetFolderTest, OpensWithoutWritingAndSavesOnlyWhatChanged) {
  const std::string one = Cp1251("Какая река длиннее?\r\n2\r\nДунай\r\nВолга\r\nДнепр\r\nРейн\r\n");
  Put(folder_ / "1.txt", one);
  Put(folder_ / "3.TXT", kRiverUtf8);
  TSetFolder opened = OpenSetFolder(folder_.u8string());
  EXPECT_EQ(opened.Sets[0].Questions.size(), 1u);
  EXPECT_EQ(opened.Sets[2].Path, (folder_ / "3.TXT").u8string());
  EXPECT_FALSE(opened.Sets[1].OnDisk);
  EXPECT_FALSE(opened.AnyChanged());
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);

  // A reference, not a copy: the edit and the save must reach the set that AnyChanged looks at.
  TEditedSet& second = opened.Sets[1];
  second.Questions.push_back(Question("Новый вопрос?", 3));
  EXPECT_TRUE(opened.AnyChanged());
  // The file was absent at opening and is absent still, which is no change on disk.
  EXPECT_EQ(ChangedOnDisk(second), "");
  EXPECT_EQ(SaveSet(second, WriteSet(second.Questions).Bytes), "");
  EXPECT_FALSE(opened.AnyChanged());
  EXPECT_EQ(Bytes(folder_ / "2.txt"), WriteSet(second.Questions).Bytes);
  EXPECT_EQ(Bytes(folder_ / "1.txt"), one);
  // Still UTF-8 with LF. Had the save rewritten this set as well, it would now be Windows-1251
  // with CR LF.
  EXPECT_EQ(Bytes(folder_ / "3.TXT"), kRiverUtf8);
}

// Three ways a file can differ from what was opened: other contents, the file gone, and a file
// that has appeared where there was none.
TEST_F(SetFolderTest, AFileChangedOnDiskIsNoticed) {
  Put(folder_ / "1.txt", kRiverUtf8);
  TSetFolder opened = OpenSetFolder(folder_.u8string());
  EXPECT_EQ(ChangedOnDisk(opened.Sets[0]), "");
  Put(folder_ / "1.txt", kRiverUtf8 + kRiverUtf8);
  EXPECT_NE(ChangedOnDisk(opened.Sets[0]), "");
  fs::remove(folder_ / "1.txt");
  EXPECT_NE(ChangedOnDisk(opened.Sets[0]), "");
  Put(folder_ / "2.txt", kRiverUtf8);
  EXPECT_NE(ChangedOnDisk(opened.Sets[1]), "");
}

// The number in the name picks the set, counted from zero: 4.txt gives 3. A file that exists but
// is not named as a set is refused, and so is a path to nothing.
TEST_F(SetFolderTest, ASetFileStandsForItsFolder) {
  Put(folder_ / "4.txt", kRiverUtf8);
  const TFolderChoice chosen = ChooseFolder((folder_ / "4.txt").u8string());
  EXPECT_EQ(chosen.Problem, "");
  EXPECT_EQ(chosen.Set, 3);
  EXPECT_EQ(fs::u8path(chosen.Folder), folder_);
  Put(folder_ / "notes.txt", "x");
  EXPECT_NE(ChooseFolder((folder_ / "notes.txt").u8string()).Problem, "");
  EXPECT_NE(ChooseFolder((folder_ / "nothing").u8string()).Problem, "");
}

}  // namespace
