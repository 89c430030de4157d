/*
 * Feeds question sets to the loader as bytes in memory, as a byte source and as files in a
 * temporary folder, then compares the store slot by slot. Reading writes into the store as it goes
 * and reports failure by throwing EInOutError, so whatever was read before a failure stays there.
 * Many tests therefore start from a store full of old values: a slot or a single field that the
 * loader did not reach still shows its old text. Record and Records build the input, and Read
 * gives the slot it should produce.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/InOutError.h"
#include "core/SetBytes.h"
#include "core/SetFile.h"
#include "support/TempFolder.h"
#include "support/ThisSystem.h"

namespace {

// One slot of the store gathered from its parallel arrays, so that a whole question can be written
// and compared as one value.
struct TRecord {
  std::string Question;
  int Right;
  std::string A, B, C, D;
};

// A store whose every slot holds recognisable old values, as after an earlier set.
TQuestionStore OldStore() {
  TQuestionStore store;
  for (int i = 1; i <= QuestionCount; ++i) {
    const std::string n = std::to_string(i);
    store.Questions[i] = "old q" + n;
    store.AnswersA[i] = "old a" + n;
    store.AnswersB[i] = "old b" + n;
    store.AnswersC[i] = "old c" + n;
    store.AnswersD[i] = "old d" + n;
    // 77 is no valid answer number and differs from every number the load cases store, so an
    // untouched slot cannot pass for one that was read.
    store.RightAnswers[i] = 77;
  }
  return store;
}

TRecord OldRecord(int i) {
  const std::string n = std::to_string(i);
  return {"old q" + n, 77, "old a" + n, "old b" + n, "old c" + n, "old d" + n};
}

TRecord SlotOf(const TQuestionStore& s, int i) {
  return {s.Questions[i], s.RightAnswers[i], s.AnswersA[i],
          s.AnswersB[i],  s.AnswersC[i],     s.AnswersD[i]};
}

// Fields are compared one by one, so that a failure names the slot and the field that differs.
void ExpectSlot(const TQuestionStore& store, int i, const TRecord& want) {
  const TRecord got = SlotOf(store, i);
  EXPECT_EQ(got.Question, want.Question) << "slot " << i;
  EXPECT_EQ(got.Right, want.Right) << "slot " << i;
  EXPECT_EQ(got.A, want.A) << "slot " << i;
  EXPECT_EQ(got.B, want.B) << "slot " << i;
  EXPECT_EQ(got.C, want.C) << "slot " << i;
  EXPECT_EQ(got.D, want.D) << "slot " << i;
}

// A record is six lines: question, number of the right answer, then the four answers. The number
// is passed as text so that malformed ones can be written too.
std::string Record(const std::string& q, const std::string& number,
                   const std::string& eol = "\r\n") {
  return q + eol + number + eol + "a " + q + eol + "b " + q + eol + "c " + q + eol + "d " + q + eol;
}

// The slot that Record(q, ...) must produce; its answer texts have to be kept in step with the
// ones built there.
TRecord Read(const std::string& q, int right) {
  return {q, right, "a " + q, "b " + q, "c " + q, "d " + q};
}

std::string Records(int count) {
  std::string bytes;
  // The numbers run 2, 3, 4, 1 and over again, so Q1 expects 2, Q3 expects 4 and Q4 expects 1.
  for (int i = 1; i <= count; ++i)
    bytes += Record("Q" + std::to_string(i), std::to_string(i % 4 + 1));
  return bytes;
}

struct TLoadCase {
  const char* Name;
  std::string Bytes;
  std::vector<TRecord> Expected;  // slots 1.. as they must be afterwards; later slots stay old
  int Error;                      // 0: none
};

// Inputs paired with the slots they must leave. The number is stored before it is judged: "2)"
// leaves 2 in the slot and then fails, which is why the answers of that slot are still old.
// 4294967297 is 2 to the power 32 plus 1, so it leaves 1 and fails, whereas 257 fits an int,
// leaves its low eight bits, 1, and reading goes on.
std::vector<TLoadCase> LoadCases() {
  const TRecord partial2 = {"Q2", 2, "old a2", "old b2", "old c2", "old d2"};
  std::vector<TRecord> fifteen;
  for (int i = 1; i <= 15; ++i) fifteen.push_back(Read("Q" + std::to_string(i), i % 4 + 1));
  return {
      {"ThreeRecordsLeaveLaterSlots", Records(3), {Read("Q1", 2), Read("Q2", 3), Read("Q3", 4)}, 0},
      {"LfLineEnds", Record("Q", "3", "\n"), {Read("Q", 3)}, 0},
      {"BlankLineAfterLastRecordFillsOneMoreSlot",
       Records(1) + "\r\n",
       {Read("Q1", 2), {"", 0, "", "", "", ""}},
       0},
      {"OnlyFifteenRecordsAreRead", Records(17), fifteen, 0},
      {"EmptyFileChangesNothing", "", {}, 0},
      {"CarriageReturnsAloneMakeOneLine", "Q\r1\ra\rb\rc\rd\r", {{"Q1abcd", 0, "", "", "", ""}}, 0},
      {"LoneCarriageReturnInsideLineIsLeftOut",
       "Wh\rat?\r\n1\r\nx\ry\r\nb\r\nc\r\nd\r\n",
       {{"What?", 1, "xy", "b", "c", "d"}},
       0},
      {"EmptyNumberLineTakesNumberFromNextLine",
       "Q\r\n\r\n1917\r\nB\r\nC\r\nD\r\nE\r\n",
       {{"Q", 1917 % 256, "B", "C", "D", "E"}},
       0},
      {"EmptyNumberLineBeforeWordFails",
       "Q\r\n\r\nParis\r\nB\r\nC\r\nD\r\n",
       {{"Q", 0, "old a1", "old b1", "old c1", "old d1"}},
       ioInvalidNumber},
      {"NumberFollowedByTextIsTaken", Record("Q", "2 is right"), {Read("Q", 2)}, 0},
      {"NumberWithTabsAround", Record("Q", "\t 4\t"), {Read("Q", 4)}, 0},
      {"BadNumberMidSetKeepsWhatWasRead",
       Records(1) + Record("Q2", "2)") + Records(3),
       {Read("Q1", 2), partial2},
       ioInvalidNumber},
      {"LowEightBitsAreStored", Record("Q", "257"), {Read("Q", 1)}, 0},
      {"NegativeNumberWraps", Record("Q", "-1"), {Read("Q", 255)}, 0},
      {"OverflowFails",
       Record("Q", "4294967297"),
       {{"Q", 1, "old a1", "old b1", "old c1", "old d1"}},
       ioInvalidNumber},
      {"CtrlZAtRecordStartEndsSet", Records(1) + "\x1A" + Records(2), {Read("Q1", 2)}, 0},
      {"CtrlZInsideLineEndsFile", "Que\x1Astion\r\n3\r\n", {{"Que", 0, "", "", "", ""}}, 0},
      {"FileEndingInQuestionGivesEmptyRest", "Last", {{"Last", 0, "", "", "", ""}}, 0},
      {"FileEndingInNumberWithoutBreak", "Q\r\n3", {{"Q", 3, "", "", "", ""}}, 0},
      {"NumberWordOfMoreThan32Characters",
       Record("Q", std::string(32, '0') + "3"),
       {Read("Q", 0)},
       0},
      {"Utf8WithByteOrderMark", "\xEF\xBB\xBF" + Record("Вопрос", "1"), {Read("Вопрос", 1)}, 0},
      {"Utf8WithoutByteOrderMark", Record("Ёж", "4"), {Read("Ёж", 4)}, 0},
      {"Windows1251", Record("\xC2\xEE\xEF\xF0\xEE\xF1 \xB9\xA8", "2"), {Read("Вопрос №Ё", 2)}, 0},
  };
}

void PrintTo(const TLoadCase& c, std::ostream* out) {
  *out << c.Name;
}

class LoadCase : public testing::TestWithParam<TLoadCase> {};

TEST_P(LoadCase, StoreAndErrorAreAsExpected) {
  const TLoadCase& c = GetParam();
  TQuestionStore store = OldStore();
  // Stays 0 when nothing is thrown, matching the table's value for no error.
  int error = 0;
  try {
    ReadQuestionSet(store, c.Bytes);
  } catch (const EInOutError& e) {
    error = e.ErrorCode;
  }
  EXPECT_EQ(error, c.Error);
  for (int i = 1; i <= QuestionCount; ++i) {
    const std::size_t slot = static_cast<std::size_t>(i);
    // Slot i is entry i - 1 of Expected; slots past its end must still hold the old values, which
    // catches a loader that clears or overruns the store.
    ExpectSlot(store, i, slot <= c.Expected.size() ? c.Expected[slot - 1] : OldRecord(i));
  }
}

INSTANTIATE_TEST_SUITE_P(SetFile, LoadCase, testing::ValuesIn(LoadCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// LowBits is the value modulo 256, with the sign applied only to a whole number: "-3" gives 256 -
// 3 = 253, but "-12a" gives 12. Decimal words must fit a signed 32-bit integer, while hexadecimal
// ones may use all 32 bits, so "$FFFFFFFF" is whole and "2147483648" is not. When the word fails,
// the digits before the offending character still count, as in "$1G" with 1.
struct TNumberCase {
  const char* Word;
  bool Whole;
  int LowBits;
};

void PrintTo(const TNumberCase& c, std::ostream* out) {
  *out << '"' << c.Word << '"';
}

// "0x1F" gives "Hex0x1F", "-$1" gives "MinusHexDollar1", "2)" gives "2Paren".
std::string WordName(const std::string& word) {
  std::string name;
  if (word.find_first_of("$xX") != std::string::npos) name = "Hex";
  for (const char c : word) {
    // The cast matters because isalnum is undefined for negative values, which a plain char may
    // hold. Signs are spelled out since GoogleTest accepts only letters, digits and underscores in
    // a test name.
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else {
      name += c == '+'   ? "Plus"
              : c == '-' ? "Minus"
              : c == '$' ? "Dollar"
              : c == '.' ? "Dot"
                         : "Paren";
    }
  }
  return name;
}

class RightAnswerWord : public testing::TestWithParam<TNumberCase> {};

TEST_P(RightAnswerWord, ReadsAsAWholeNumberOrNot) {
  const TNumberCase& c = GetParam();
  const TRightAnswerText got = ParseRightAnswer(c.Word);
  EXPECT_EQ(got.IsWholeNumber, c.Whole) << c.Word;
  EXPECT_EQ(got.LowBits, c.LowBits) << c.Word;
}

INSTANTIATE_TEST_SUITE_P(
    SetFile, RightAnswerWord,
    testing::Values(
        TNumberCase{"3", true, 3}, TNumberCase{"+3", true, 3}, TNumberCase{"-3", true, 253},
        TNumberCase{"0004", true, 4}, TNumberCase{"2147483647", true, 255},
        TNumberCase{"-2147483648", true, 0}, TNumberCase{"2147483648", false, 0},
        TNumberCase{"-2147483649", false, 1}, TNumberCase{"$10", true, 16},
        TNumberCase{"x1f", true, 31}, TNumberCase{"X1F", true, 31}, TNumberCase{"0x102", true, 2},
        TNumberCase{"0X3", true, 3}, TNumberCase{"-$1", true, 255},
        TNumberCase{"$FFFFFFFF", true, 255}, TNumberCase{"$100000001", false, 1},
        TNumberCase{"$", false, 0}, TNumberCase{"0x", false, 0}, TNumberCase{"+", false, 0},
        TNumberCase{"2)", false, 2}, TNumberCase{"-12a", false, 12}, TNumberCase{"a", false, 0},
        TNumberCase{"1.0", false, 1}, TNumberCase{"--1", false, 0}, TNumberCase{"$1G", false, 1}),
    [](const testing::TestParamInfo<TNumberCase>& info) { return WordName(info.param.Word); });

TEST(SetFile, AnyBytesLoadOrFailWithTheirMessage) {
  // The fixed seed makes the sequence of inputs the same on each run, so a failing round can be
  // repeated.
  std::mt19937 random(20261216);
  // Bytes that mean something to the reader: line ends, Ctrl-Z, blanks, parts of numbers, and
  // pieces of byte-order marks and UTF-8 characters. About two thirds of the input comes from
  // here, because evenly spread bytes would seldom form a line or a number. The array has no
  // closing zero, so sizeof is exactly the number of choices.
  const char alphabet[] = {'\r', '\n', '\x1A', ' ',    '\t',   '1',    '4',    '-',
                           '$',  'x',  'Q',    '\xC0', '\xEF', '\xBB', '\xBF', '\xD0'};
  for (int round = 0; round < 3000; ++round) {
    std::string bytes(random() % 200, '\0');
    for (char& b : bytes)
      b = random() % 3 ? alphabet[random() % sizeof alphabet] : static_cast<char>(random());
    TQuestionStore store;
    try {
      ReadQuestionSet(store, bytes);
    } catch (const EInOutError& e) {
      // Bad content may fail only as a bad number; another error code, or an exception of another
      // type, fails the test.
      ASSERT_EQ(e.ErrorCode, ioInvalidNumber);
      ASSERT_STREQ(e.what(), "Invalid numeric input");
    }
  }
}

TEST(SetFile, LineLongerThanAnyLabelKeepsItsFirst4KiBAndWholeCharacters) {
  // 4095 bytes of "x", then "Ж" (two bytes) across the limit, then a megabyte more.
  const std::string question =
      std::string(kMaxLineBytes - 1, 'x') + "Ж" + std::string(1 << 20, 'y');
  TQuestionStore store;
  ReadQuestionSet(store, question + "\r\n1\r\na\r\nb\r\nc\r\nd\r\n");
  // The character across the limit is dropped whole, because keeping its first byte would leave
  // broken UTF-8. The rest of the line is passed over, so the number and the answers are still
  // read from the lines that follow.
  EXPECT_EQ(store.Questions[1].size(), kMaxLineBytes - 1);
  EXPECT_EQ(store.Questions[1].find_first_not_of('x'), std::string::npos);
  EXPECT_EQ(store.RightAnswers[1], 1);
  EXPECT_EQ(store.AnswersD[1], "d");
}

// Fifteen records, then bytes without end: reading must stop on its own.
class TEndlessSource : public TByteSource {
 public:
  explicit TEndlessSource(std::string start) : start_(std::move(start)) {}
  // Fills the whole buffer on every call and never reports an end. The filler holds no line feed,
  // so a loader that looked for one more line would not return.
  std::size_t Read(char* buffer, std::size_t size) override {
    for (std::size_t i = 0; i < size; ++i, ++given_) {
      buffer[i] = given_ < start_.size() ? start_[given_] : 'z';
    }
    return size;
  }
  std::uint64_t Size() const override { return UINT64_MAX; }
  std::uint64_t Given() const { return given_; }

 private:
  std::string start_;
  std::uint64_t given_ = 0;
};

TEST(SetFile, ReadingStopsAfterTheFifteenthRecordWhateverFollows) {
  TEndlessSource source(Records(15));
  TQuestionStore store;
  ReadQuestionSet(store, source);
  EXPECT_EQ(store.Questions[15], "Q15");
  EXPECT_EQ(store.AnswersD[15], "d Q15");
  // The fifteen records are far shorter than this, so the limit leaves room for reading in blocks
  // but not for a second large one.
  EXPECT_LE(source.Given(), 64u * 1024) << "one block at most";
}

// UTF-16 as Notepad writes "Unicode": the text's UTF-8 turned into code units of either order,
// after the byte-order mark.
std::string Utf16(const std::u16string& text, bool littleEndian) {
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  // Works on code units, not characters, so a surrogate pair comes out as two units in their order
  // and a lone surrogate can be written as it is.
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += littleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

TEST(SetFile, Utf16WithAByteOrderMarkReadsAsItsText) {
  const std::u16string set = u"Столица России?\r\n2\r\nКиев\r\nМосква\r\nМинск 😀\r\nРига\r\n";
  for (const bool littleEndian : {true, false}) {
    TQuestionStore store = OldStore();
    ReadQuestionSet(store, Utf16(set, littleEndian));
    ExpectSlot(store, 1, {"Столица России?", 2, "Киев", "Москва", "Минск 😀", "Рига"});
    ExpectSlot(store, 2, OldRecord(2));
  }
  // A lone surrogate and an odd last byte are no characters; the rest reads.
  TQuestionStore store;
  // The added "x" is half a code unit. Like the lone surrogate it becomes U+FFFD, here at the end
  // of the last answer.
  ReadQuestionSet(store, Utf16(u"Q\xD800?\n1\na\nb\nc\nd", true) + "x");
  EXPECT_EQ(store.Questions[1], "Q\uFFFD?");
  EXPECT_EQ(store.AnswersD[1], "d\uFFFD");
  TSetTrace trace;
  ReadQuestionSet(store, Utf16(u"Q\n1\n", false), &trace);
  EXPECT_EQ(trace.Utf16, 'B');
  EXPECT_TRUE(trace.ByteOrderMark);
}

TEST(SetFile, OnlyTheStoredTextsDecideTheEncoding) {
  // A Windows-1251 "ё" after the fifteenth record is never read, so the texts stay UTF-8.
  TQuestionStore store;
  // One record and fourteen more make fifteen, so the stray byte lies just past the last one. If
  // it counted, the bytes would no longer be valid UTF-8, and "Ёж" would come out as Windows-1251
  // characters.
  ReadQuestionSet(store, Record("Ёж", "1") + Records(14) + "\xB8");
  EXPECT_EQ(store.Questions[1], "Ёж");
}

// A fresh folder for set files, removed afterwards.
class SetFolder : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder_.empty()); }
  std::string Write(const std::string& name, const std::string& bytes) {
    return scratch_.Write(name, bytes);
  }
  // Gives the error code of a load, or 0 for success. The text goes to message_, which keeps its
  // former value when a load succeeds.
  int LoadError(TQuestionStore& store, std::uint8_t n) {
    try {
      LoadQuestionSet(store, n, folder_);
    } catch (const EInOutError& e) {
      message_ = e.what();
      return e.ErrorCode;
    }
    return 0;
  }
  TTempFolder scratch_{"sets"};
  // Must be declared after scratch_, since members are initialised in order of declaration and
  // this one is taken from it.
  const std::string& folder_ = scratch_.Path();
  std::string message_;
};

TEST_F(SetFolder, MissingFileLeavesStoreUnchanged) {
  TQuestionStore store = OldStore();
  EXPECT_EQ(LoadError(store, 1), ioFileNotFound);
  EXPECT_EQ(message_, "File not found");
  ExpectSlot(store, 1, OldRecord(1));
}

TEST_F(SetFolder, DirectoryIsNoSetFile) {
  ASSERT_TRUE(std::filesystem::create_directory(std::filesystem::u8path(folder_ + "/2.txt")));
  TQuestionStore store = OldStore();
  // A directory does exist under the set's name, so the error is denied access and not a missing
  // file.
  EXPECT_EQ(LoadError(store, 2), ioAccessDenied);
  EXPECT_EQ(message_, "File access denied");
  ExpectSlot(store, 1, OldRecord(1));
}

TEST_F(SetFolder, NameInOtherLetterCaseIsFound) {
  Write("3.TXT", Record("Upper", "2"));
  TQuestionStore store;
  EXPECT_EQ(LoadError(store, 3), 0);
  ExpectSlot(store, 1, Read("Upper", 2));
}

TEST_F(SetFolder, ExactNameWinsOverOtherCase) {
  Write("4.TXT", Record("Upper", "2"));
  Write("4.txt", Record("Exact", "3"));
  const std::filesystem::directory_iterator files(std::filesystem::u8path(folder_));
  // Where letter case is ignored, both writes go to one file and there is no choice to test.
  if (std::distance(files, {}) < 2) GTEST_SKIP() << "the file system keeps one file for both names";
  TQuestionStore store;
  EXPECT_EQ(LoadError(store, 4), 0);
  ExpectSlot(store, 1, Read("Exact", 3));
}

// A sparse file's terabyte of zeros, in a cut line or before a number, is passed without being
// read: without that, picking it would take an hour (the test's time limit catches it).
TEST_F(SetFolder, HolesOfASparseFileAreSkippedNotRead) {
  if (const char* why = WhyHolesAreRead()) GTEST_SKIP() << why;
  struct TSparseCase {
    std::string Before, After;
  };
  constexpr std::uintmax_t kTerabyte = std::uintmax_t{1} << 40;
  // The zeros fall inside the question line in the first case and in front of the number in the
  // second, so skipping is tested both while a line is cut and while blanks are passed.
  const TSparseCase cases[] = {{"Вопрос?", "\n2\na\nb\nc\nd\n"}, {"Вопрос?\n", "3\na\nb\nc\nd\n"}};
  for (const TSparseCase& c : cases) {
    const std::string path = Write("1.txt", c.Before);
    // Lengthening a file leaves a hole, where the file system keeps holes at all.
    std::error_code error;
    std::filesystem::resize_file(std::filesystem::u8path(path), kTerabyte, error);
    // Append mode puts the closing lines after the hole, at the terabyte mark.
    std::ofstream after(std::filesystem::u8path(path), std::ios::binary | std::ios::app);
    after << c.After;
    after.close();
    if (error || !after) GTEST_SKIP() << "no sparse files of a terabyte here";
    TQuestionStore store;
    ASSERT_EQ(LoadError(store, 1), 0) << message_;
    // The question is 13 bytes long in UTF-8, six letters of two bytes and a question mark. Only
    // these are compared, because zeros from the hole may follow them within the line's limit.
    EXPECT_EQ(store.Questions[1].substr(0, 13), "Вопрос?");
    EXPECT_EQ(store.RightAnswers[1], c.Before.back() == '\n' ? 3 : 2);
    EXPECT_EQ(store.AnswersA[1], "a");
    EXPECT_EQ(store.AnswersD[1], "d");
  }
}

TEST_F(SetFolder, FileIsClosedOnEveryPath) {
  Write("5.txt", Records(2));
  Write("6.txt", Records(1) + Record("Bad", "two"));
  TQuestionStore store;
  // A process's first exception sets up for good what unwinding needs, which on Windows takes a
  // few handles; the count begins after one.
  EXPECT_EQ(LoadError(store, 1), ioFileNotFound);
  const int before = OpenFileCount();
  ASSERT_GT(before, 0);
  // The three loads leave by different ways: a full read, an exception halfway through the second
  // record, and a file that cannot be opened.
  EXPECT_EQ(LoadError(store, 5), 0);
  EXPECT_EQ(LoadError(store, 6), ioInvalidNumber);
  EXPECT_EQ(LoadError(store, 1), ioFileNotFound);
  EXPECT_EQ(OpenFileCount(), before);
}

// A code without a text of its own, negative ones included, gives "I/O error" and the number.
TEST(InOutError, MessagesFollowTheCode) {
  const std::pair<int, const char*> cases[] = {{2, "File not found"},
                                               {3, "Invalid filename"},
                                               {4, "Too many open files"},
                                               {5, "File access denied"},
                                               {100, "Read beyond end of file"},
                                               {101, "Disk full"},
                                               {106, "Invalid numeric input"},
                                               {9, "I/O error 9"},
                                               {-1, "I/O error -1"}};
  for (const auto& [code, message] : cases) EXPECT_EQ(InOutErrorMessage(code), message);
}

}  // namespace
