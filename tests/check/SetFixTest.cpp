// The corrected copy of a set file: each fault an author's editor leaves, what the copy changes,
// what it refuses to guess, and that the game reads the copy as the set the author meant.
#include "check/SetFix.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "core/QuestionStore.h"
#include "core/SetFile.h"
#include "core/TextEncoding.h"

// Stands outside the unnamed namespace because std::vector's own comparison finds it by
// argument-dependent lookup, in the namespace of TFixChange. Without it, EXPECT_EQ on two lists of
// changes would not compile.
bool operator==(const TFixChange& a, const TFixChange& b) {
  return a.Line == b.Line && a.Text == b.Text;
}

// The printing hook that gtest looks for by this name, again through argument-dependent lookup. A
// failed comparison of change lists then shows "25: text" for each change, not the raw bytes of
// the struct.
void PrintTo(const TFixChange& change, std::ostream* out) {
  *out << change.Line << ": " << change.Text;
}

namespace {

// One question as the tests state it, in UTF-8 whatever encoding a fixture is later written in.
// The field order is also the order of the lines in a set file, which Lines relies on.
struct TRecord {
  std::string Question;
  // Counts from 1, so 1 means Answers[0] and 4 means Answers[3].
  int Right;
  std::array<std::string, 4> Answers;
};
using TSet = std::vector<TRecord>;
using TLines = std::vector<std::string>;

// A teacher's set. Record k stands on lines 6k-5 (question) to 6k (answer d).
const TSet kSet = {
    {"Столица России?", 2, {"Казань", "Москва", "Тверь", "Омск"}},
    {"Сколько дней в високосном году?", 3, {"364", "365", "366", "367"}},
    {"Самая длинная река Европы?", 1, {"Волга", "Дунай", "Днепр", "Урал"}},
    {"Кто написал «Евгения Онегина»?", 4, {"Лермонтов", "Гоголь", "Толстой", "Пушкин"}},
    {"Сколько будет семью восемь?", 2, {"54", "56", "58", "64"}},
    {"Какая планета ближе всех к Солнцу?", 1, {"Меркурий", "Венера", "Марс", "Земля"}},
    {"Из чего делают бумагу?", 3, {"Из глины", "Из песка", "Из древесины", "Из шерсти"}},
    {"Самое большое животное на Земле?", 4, {"Слон", "Жираф", "Кашалот", "Синий кит"}},
    {"Сколько материков на Земле?", 2, {"5", "6", "7", "8"}},
    {"Как называют детёныша коровы?", 1, {"Телёнок", "Жеребёнок", "Ягнёнок", "Козлёнок"}},
    {"Какой газ нужен для дыхания?", 3, {"Азот", "Гелий", "Кислород", "Водород"}},
    {"В каком году Гагарин полетел в космос?", 2, {"1957", "1961", "1965", "1969"}},
    {"Кто автор «Чебурашки»?", 4, {"Чуковский", "Маршак", "Михалков", "Успенский"}},
    {"Какой океан самый большой?",
     1,
     {"Тихий", "Атлантический", "Индийский", "Северный Ледовитый"}},
    {"Сколько сторон у шестиугольника — фигуры с шестью углами?", 3, {"4", "5", "6", "8"}},
};

TLines Lines(const TSet& set, int first = 1, int last = 15) {
  TLines lines;
  for (int k = first; k <= last; ++k) {
    const TRecord& record = set[static_cast<std::size_t>(k - 1)];
    lines.push_back(record.Question);
    lines.push_back(std::to_string(record.Right));
    lines.insert(lines.end(), record.Answers.begin(), record.Answers.end());
  }
  return lines;
}

// The six lines of one record of kSet: question at index 0, right-answer number at 1, answers at 2
// to 5.
TLines Record(int k) {
  return Lines(kSet, k, k);
}

// Here `from` counts from 0, unlike the record numbers. Slice(Record(5), 1, 5) drops the question
// and keeps the number and the four answers. The range must lie within the lines, as nothing clips
// it.
TLines Slice(const TLines& lines, std::size_t from, std::size_t count) {
  return TLines(lines.begin() + static_cast<std::ptrdiff_t>(from),
                lines.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// Takes the left side by value, so a chain of sums builds up in a copy and the shared constants
// stay as they are.
TLines operator+(TLines a, const TLines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string Ended(const TLines& lines, const std::string& end) {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

std::string Crlf(const TLines& lines) {
  return Ended(lines, "\r\n");
}

std::string Lf(const TLines& lines) {
  return Ended(lines, "\n");
}

// Decodes UTF-8 into code points, so that the encoders below can work on one character at a time.
// It does not check its input: a truncated or malformed sequence would give wrong characters or
// read past the end, so pass it only valid UTF-8, never the output of an encoder.
std::u32string Chars(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    // The lead byte tells how many bytes follow: none below 0x80, one below 0xE0, two below 0xF0,
    // otherwise three.
    const int trail = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The shift leaves just the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
    // three trailing bytes. For D0 A1 that is 0x10, and the trailing byte then makes it 0x10 << 6
    // | 0x21 = U+0421, the letter С.
    char32_t c = trail == 0 ? lead : lead & (0x3Fu >> trail);
    for (int t = 0; t < trail; ++t) c = c << 6 | (static_cast<unsigned char>(utf8[i++]) & 0x3Fu);
    out += c;
  }
  return out;
}

// The 8-bit Cyrillic code pages, as far as the sets here need them.
char Cp1251Byte(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  // А to я run without a gap in both Unicode and Windows-1251, so an offset is enough: Я is
  // U+042F, 0x1F past А, and becomes 0xDF. Ё and ё lie outside that run in both and need cases of
  // their own.
  if (c >= U'А' && c <= U'я') return static_cast<char>(0xC0 + (c - U'А'));
  switch (c) {
    case U'Ё':
      return '\xA8';
    case U'ё':
      return '\xB8';
    case U'«':
      return '\xAB';
    case U'»':
      return '\xBB';
    case U'—':
      return '\x97';
    case 0xA0:
      return '\xA0';
  }
  // A character without a byte here turns into a question mark with no warning, and the fixture
  // then no longer holds the text it seems to hold. Add a case above before using a new character
  // in a set.
  return '?';
}

// KOI8-R does not keep the letters in alphabetical order, so the position in these strings serves
// as the offset: small letters from 0xC0, capitals from 0xE0. For example, а stands at index 1 and
// becomes 0xC1. The order of the 32 letters in each string must not change.
char Koi8rByte(char32_t c) {
  static const std::u32string kSmall = U"юабцдефгхийклмнопярстужвьызшэщчъ";
  static const std::u32string kCapital = U"ЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧЪ";
  if (c < 0x80) return static_cast<char>(c);
  if (kSmall.find(c) != std::u32string::npos) return static_cast<char>(0xC0 + kSmall.find(c));
  if (kCapital.find(c) != std::u32string::npos) return static_cast<char>(0xE0 + kCapital.find(c));
  if (c == U'ё') return '\xA3';
  return '?';
}

// CP866 splits the small letters: А to п fill 0x80 to 0xAF, and р to я start again at 0xE0. So о
// (U+043E) becomes 0xAE, while с (U+0441) becomes 0xE1.
char Cp866Byte(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  if (c >= U'А' && c <= U'п') return static_cast<char>(0x80 + (c - U'А'));
  if (c >= U'р' && c <= U'я') return static_cast<char>(0xE0 + (c - U'р'));
  if (c == U'ё') return '\xF1';
  return '?';
}

// Encodes character by character with the given table function, one byte for each character. Line
// ends and digits are ASCII and pass through unchanged, so whole files can be encoded at once.
std::string EightBit(const std::string& utf8, char (*byteOf)(char32_t)) {
  std::string out;
  for (const char32_t c : Chars(utf8)) out += byteOf(c);
  return out;
}

// Fixtures in mixed encodings are made by joining the result of this with plain Crlf text, which
// stays in UTF-8.
std::string Cp1251(const std::string& utf8) {
  return EightBit(utf8, Cp1251Byte);
}

// As Notepad saves "Unicode": a byte-order mark, then UTF-16.
std::string Utf16(const std::string& utf8, bool littleEndian, bool mark = true) {
  std::string out;
  // Writes one 16-bit unit in the chosen byte order. The mark goes through it as well, so it comes
  // out as FF FE in little-endian files and FE FF in big-endian ones.
  const auto unit = [&](char32_t u) {
    const char high = static_cast<char>(u >> 8);
    const char low = static_cast<char>(u & 0xFF);
    out += littleEndian ? std::string{low, high} : std::string{high, low};
  };
  // Left out for the refusal case of UTF-16 without a mark, where nothing at the start of the file
  // announces the encoding.
  if (mark) unit(0xFEFF);
  for (const char32_t c : Chars(utf8)) {
    if (c < 0x10000) {
      unit(c);
    } else {
      // Characters above U+FFFF take two units, a surrogate pair. The whale, U+1F40B, leaves
      // 0xF40B after the subtraction: the upper ten bits 0x3D give D83D and the lower ten 0x00B
      // give DC0B.
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

// Returns a changed copy of the set, with record and answer both counted from 1. Calls can be
// nested to replace several answers.
TSet With(TSet set, int record, int answer, const std::string& text) {
  set[static_cast<std::size_t>(record - 1)].Answers[static_cast<std::size_t>(answer - 1)] = text;
  return set;
}

// Record k with its right-answer line written otherwise.
TLines Numbered(int k, const std::string& number) {
  TLines lines = Record(k);
  lines[1] = number;
  return lines;
}

// The copy most cases expect: 90 lines in Windows-1251, each ended by CRLF. The constants here
// build on one another and are initialised in the order they are defined, so kSet has to stay
// above this and kPlain above kPlainClean.
const std::string kClean = Cp1251(Crlf(Lines(kSet)));
// This and the other message constants are compared as whole strings with what FixSet reports, so
// a change of wording in the fixer must be repeated here.
const std::string kUtf8ToCp1251 = "перекодировано из UTF-8 в Windows-1251";
const std::string kLfToCrlf = "концы строк LF заменены на CRLF";
const std::string kBetween = "удалена пустая строка между вопросами";

// The set as KOI8-R and CP866 can hold it: they have no «», no dash.
TSet Plain(TSet set) {
  const auto plain = [](std::string text) {
    // Lengths are in bytes of UTF-8: « takes two and — takes three, each replaced by one ASCII
    // character.
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"«", "\""}, {"»", "\""}, {"—", "-"}}) {
      // Searches from the start again after each replacement. The loop ends because no replacement
      // contains the text being looked for.
      for (std::size_t at; (at = text.find(from)) != std::string::npos;)
        text.replace(at, from.size(), to);
    }
    return text;
  };
  for (TRecord& record : set) {
    record.Question = plain(record.Question);
    for (std::string& answer : record.Answers) answer = plain(answer);
  }
  return set;
}

// The meant set for the KOI8-R and CP866 cases. Encoding kSet itself would put question marks
// where its quotation marks and dash stand.
const TSet kPlain = Plain(kSet);
const std::string kPlainClean = Cp1251(Crlf(Lines(kPlain)));

// Answers of question 2 that CP866 writes as bytes which are also valid UTF-8.
const TSet kCp866Words =
    With(With(With(With(kPlain, 2, 1, "сон"), 2, 2, "сок"), 2, 3, "рак"), 2, 4, "тип");

// The lines in KOI8-R, but for those in UTF-8 from line `utf8From` to `utf8To`.
std::string Koi8rBut(const TLines& lines, int utf8From, int utf8To) {
  // Line numbers count from 1 and both ends are included. A range of 3 to 3 leaves a single line
  // in UTF-8, while 13 to 90 leaves only the first two records in KOI8-R.
  std::string out;
  for (int line = 1; line <= static_cast<int>(lines.size()); ++line) {
    const std::string text = lines[static_cast<std::size_t>(line - 1)] + "\r\n";
    out += line >= utf8From && line <= utf8To ? text : EightBit(text, Koi8rByte);
  }
  return out;
}

// A whale no 8-bit code page has, in answer d of question 8 (line 48).
const TSet kWithWhale = With(kSet, 8, 4, "Синий кит 🐋");
const std::string kWhaleKept =
    "в Windows-1251: в строке 48 знак «🐋» (U+1F40B), которого в Windows-1251 нет";

// A set in English whose one Cyrillic answer, with its en dash, is two bytes in Windows-1251 that
// also make a character of UTF-8.
TSet EnglishSet() {
  // The answer Т–34 is what matters. In Windows-1251, Т and the en dash are D2 96, which UTF-8
  // reads as the single character U+0496. The rest of the set is ASCII, so a copy in Windows-1251
  // would be valid UTF-8 throughout and be read with the wrong character.
  TSet set;
  set.push_back({"Which tank fought at Kursk?", 1, {"Т–34", "Tiger", "Panther", "Sherman"}});
  for (int k = 2; k <= 15; ++k) {
    // Keeps the right-answer number within 1 to 4 and varies it from question to question: k = 2
    // gives 3, k = 3 gives 4, k = 4 gives 1.
    set.push_back({std::to_string(k) + " + " + std::to_string(k) + " = ?",
                   k % 4 + 1,
                   {std::to_string(2 * k - 1), std::to_string(2 * k), std::to_string(2 * k + 1),
                    std::to_string(2 * k + 2)}});
  }
  return set;
}

// One file that FixSet accepts, together with all it should report and write. A case whose text
// differs from kSet must also give Meant, or the reading test compares against the wrong set.
struct TFixCase {
  const char* Name;
  std::string File;
  std::vector<TFixChange> Changes;
  std::string Copy;   // the corrected file; empty when there is nothing to fix
  TSet Meant = kSet;  // what the author meant: what the copy, or the file left as it is, reads as
};

// gtest numbers the cases of a suite, since no name generator is given. Printing the name shows
// which case failed, in place of a dump of the file's bytes.
std::ostream& operator<<(std::ostream& out, const TFixCase& fixture) {
  return out << fixture.Name;
}

class Fixes : public testing::TestWithParam<TFixCase> {};

// Compares the changes and the bytes exactly. For a clean file both are expected to be empty:
// FixSet hands back no copy when it has nothing to change.
TEST_P(Fixes, ReportsEveryChangeAndWritesTheCopy) {
  const TSetFix fix = FixSet(GetParam().File);
  EXPECT_FALSE(fix.Refused) << fix.Reason;
  EXPECT_EQ(fix.Changes, GetParam().Changes);
  EXPECT_EQ(fix.Bytes, GetParam().Copy);
}

// Checks the result with the reader from core/SetFile.h and not with the fixer's own view of the
// file. This catches a copy that matches its expected bytes but reads as a different set.
TEST_P(Fixes, GameReadsTheSetAsMeant) {
  const TSetFix fix = FixSet(GetParam().File);
  // With no copy expected, the file itself is read. This proves that a file reported as clean does
  // read as meant, including one with a comment after the number.
  const std::string& bytes = GetParam().Copy.empty() ? GetParam().File : fix.Bytes;
  TQuestionStore store;
  TSetTrace trace;
  ASSERT_NO_THROW(ReadQuestionSet(store, bytes, &trace));
  // An assertion that stops the test, so the loop below does not compare questions that were never
  // read.
  ASSERT_EQ(trace.Records.size(), 15u);
  for (int i = 1; i <= 15; ++i) {
    const TRecord& meant = GetParam().Meant[static_cast<std::size_t>(i - 1)];
    // The store counts questions from 1, while Meant is a vector counted from 0. The expected
    // strings are UTF-8, so the reader must have converted text from a Windows-1251 file by this
    // point.
    EXPECT_EQ(store.Questions[i], meant.Question) << "question " << i;
    EXPECT_EQ(store.RightAnswers[i], meant.Right) << "question " << i;
    for (int a = 1; a <= 4; ++a) {
      EXPECT_EQ(store.Answers(a)[i], meant.Answers[static_cast<std::size_t>(a - 1)])
          << "question " << i << ", answer " << a;
    }
  }
}

// Fixing must settle in one pass: the copy, given to FixSet again, is neither refused nor changed.
// This would expose a fix that leaves behind, or brings in, something another rule reacts to.
TEST_P(Fixes, CopyNeedsNoMoreFixing) {
  const TSetFix fix = FixSet(GetParam().File);
  // No copy was written, so there is nothing to run a second time.
  if (fix.Bytes.empty()) return;
  const TSetFix again = FixSet(fix.Bytes);
  EXPECT_FALSE(again.Refused) << again.Reason;
  EXPECT_EQ(again.Changes, std::vector<TFixChange>{});
}

INSTANTIATE_TEST_SUITE_P(
    Sets, Fixes,
    testing::Values(
        TFixCase{"Cp1251CrlfIsClean", kClean, {}, ""},
        TFixCase{"NoEndAfterLastLineIsClean", kClean.substr(0, kClean.size() - 2), {}, ""},
        TFixCase{"Utf8Lf", Lf(Lines(kSet)), {{0, kUtf8ToCp1251}, {0, kLfToCrlf}}, kClean},
        TFixCase{"Utf8WithMark",
                 "\xEF\xBB\xBF" + Crlf(Lines(kSet)),
                 {{0, "перекодировано из UTF-8 с меткой порядка байтов (BOM) в Windows-1251"}},
                 kClean},
        TFixCase{"Utf16LeFromNotepad",
                 Utf16(Crlf(Lines(kSet)), true),
                 {{0, "перекодировано из UTF-16LE в Windows-1251"}},
                 kClean},
        TFixCase{"Utf16BeLf",
                 Utf16(Lf(Lines(kSet)), false),
                 {{0, "перекодировано из UTF-16BE в Windows-1251"}, {0, kLfToCrlf}},
                 kClean},
        // Lines 1, 8, 15-16, 24 and 96-97 are blank.
        TFixCase{"BlankLinesAroundRecords",
                 Cp1251(Crlf(TLines{""} + Record(1) + TLines{""} + Record(2) + TLines{"", " \t"} +
                             Record(3) + TLines{kSet[3].Question, "", "4"} +
                             Slice(Record(4), 2, 4) + Lines(kSet, 5, 15) + TLines{"", ""})),
                 {{1, "удалена пустая строка перед первым вопросом"},
                  {8, kBetween},
                  {15, "удалены пустые строки 15–16 между вопросами"},
                  {24, "удалена пустая строка перед номером правильного ответа"},
                  {96, "удалены пустые строки 96–97 в конце файла"}},
                 kClean},
        // Answer d of question 6 (line 36) is empty; line 37 parts the records.
        TFixCase{"EmptyAnswerStaysBlankLineAfterGoes",
                 Cp1251(Crlf(Lines(With(kSet, 6, 4, ""), 1, 6) + TLines{""} + Lines(kSet, 7, 15))),
                 {{37, kBetween}},
                 Cp1251(Crlf(Lines(With(kSet, 6, 4, "")))),
                 With(kSet, 6, 4, "")},
        TFixCase{"EmptyAnswerIsClean",
                 Cp1251(Crlf(Lines(With(kSet, 6, 4, "")))),
                 {},
                 "",
                 With(kSet, 6, 4, "")},
        TFixCase{"NumbersWithFullStopsAndBlanks",
                 Cp1251(Crlf(Numbered(1, "2.") + Numbered(2, " 3 ") + Numbered(3, "\t1") +
                             Numbered(4, "4\u00A0") + Numbered(5, "2 .") + Lines(kSet, 6, 15))),
                 {{2, "номер правильного ответа «2.» записан как «2»"},
                  {8, "номер правильного ответа « 3 » записан как «3»"},
                  {14, "номер правильного ответа «⟨табуляция⟩1» записан как «1»"},
                  {20, "номер правильного ответа «4⟨неразрывный пробел⟩» записан как «4»"},
                  {26, "номер правильного ответа «2 .» записан как «2»"}},
                 kClean},
        TFixCase{"InvisibleCharactersAroundNumbers",
                 Crlf(Numbered(1, "\u200B2") + Numbered(2, "3\uFEFF") + Lines(kSet, 3, 15)),
                 {{0, kUtf8ToCp1251},
                  {2, "номер правильного ответа «⟨U+200B⟩2» записан как «2»"},
                  {8, "номер правильного ответа «3⟨U+FEFF⟩» записан как «3»"}},
                 kClean},
        TFixCase{"CommentAfterNumberStays",
                 Cp1251(Crlf(Numbered(1, "2 — Москва") + Lines(kSet, 2, 15))),
                 {},
                 ""},
        TFixCase{"LinesEndInCrAlone",
                 Cp1251(Ended(Lines(kSet), "\r")),
                 {{0,
                   "строки были разделены одним CR, и игра прочла бы весь файл как одну строку: "
                   "концы строк заменены на CRLF"}},
                 kClean},
        // Question 3 (line 13) ends in a CR alone.
        TFixCase{"CrAloneInCrlfFile",
                 Cp1251(Crlf(Lines(kSet, 1, 2)) + kSet[2].Question + "\r" +
                        Crlf(Slice(Record(3), 1, 5) + Lines(kSet, 4, 15))),
                 {{13,
                   "CR без LF стал концом строки: так её показывает редактор, а игра склеила "
                   "бы её со следующей"}},
                 kClean},
        TFixCase{"CrCrLfEnds",
                 Cp1251(Ended(Lines(kSet), "\r\r\n")),
                 {{0, "концы строк CR CR LF заменены на CRLF"}},
                 kClean},
        TFixCase{"CtrlZWithTail",
                 kClean + "\x1A" + std::string(20, '\0') + "мусор",
                 {{91,
                   "удалены Ctrl-Z и 30 байт после него: игра считает Ctrl-Z концом файла и "
                   "дальше не читает"}},
                 kClean},
        TFixCase{"CtrlZAtEnd",
                 kClean + "\x1A",
                 {{91, "удалён Ctrl-Z в конце файла: игра считает его концом файла"}},
                 kClean},
        // Question 5 (line 25) pasted in UTF-8.
        TFixCase{"Utf8LineInCp1251File",
                 Cp1251(Crlf(Lines(kSet, 1, 4))) + Crlf({kSet[4].Question}) +
                     Cp1251(Crlf(Slice(Record(5), 1, 5) + Lines(kSet, 6, 15))),
                 {{25, "строка была в UTF-8 среди Windows-1251: перекодирована"}},
                 kClean},
        TFixCase{"Cp1251LineInUtf8File",
                 Crlf(Lines(kSet, 1, 4)) + Cp1251(Crlf({kSet[4].Question})) +
                     Crlf(Slice(Record(5), 1, 5) + Lines(kSet, 6, 15)),
                 {{0, kUtf8ToCp1251},
                  {25, "строка была в Windows-1251 среди UTF-8: прочитана как Windows-1251"}},
                 kClean},
        TFixCase{"WhaleKeepsUtf8",
                 Lf(Lines(kWithWhale)),
                 {{0, "оставлено в UTF-8, а не перекодировано " + kWhaleKept}, {0, kLfToCrlf}},
                 Crlf(Lines(kWithWhale)),
                 kWithWhale},
        TFixCase{"WhaleInUtf8CrlfIsClean", Crlf(Lines(kWithWhale)), {}, "", kWithWhale},
        TFixCase{"WhaleLineInCp1251File",
                 Cp1251(Crlf(Lines(kWithWhale, 1, 7) + Slice(Record(8), 0, 5))) +
                     Crlf({"Синий кит 🐋"}) + Cp1251(Crlf(Lines(kSet, 9, 15))),
                 {{0, "перекодировано из Windows-1251 в UTF-8, а не " + kWhaleKept},
                  {48, "строка была в UTF-8 среди Windows-1251: прочитана как UTF-8"}},
                 Crlf(Lines(kWithWhale)),
                 kWithWhale},
        TFixCase{"WhaleInUtf16",
                 Utf16(Crlf(Lines(kWithWhale)), true),
                 {{0, "перекодировано из UTF-16LE в UTF-8, а не " + kWhaleKept}},
                 Crlf(Lines(kWithWhale)),
                 kWithWhale},
        TFixCase{"Koi8r",
                 EightBit(Crlf(Lines(kPlain)), Koi8rByte),
                 {{0, "перекодировано из KOI8-R в Windows-1251"}},
                 kPlainClean,
                 kPlain},
        TFixCase{"Cp866Lf",
                 EightBit(Lf(Lines(kPlain)), Cp866Byte),
                 {{0, "перекодировано из CP866 в Windows-1251"}, {0, kLfToCrlf}},
                 kPlainClean,
                 kPlain},
        // Lowercase CP866 words that happen to be valid UTF-8 ("сон" is E1 AE AD, U+1BAD).
        TFixCase{"Cp866WordsThatReadAsUtf8",
                 EightBit(Crlf(Lines(kCp866Words)), Cp866Byte),
                 {{0, "перекодировано из CP866 в Windows-1251"}},
                 Cp1251(Crlf(Lines(kCp866Words))),
                 kCp866Words},
        TFixCase{"Utf8LineInKoi8rFile",
                 Koi8rBut(Lines(kPlain), 3, 3),
                 {{0, "перекодировано из KOI8-R в Windows-1251"},
                  {3, "строка была в UTF-8 среди KOI8-R: перекодирована"}},
                 kPlainClean,
                 kPlain},
        TFixCase{"Cp1251CopyWouldReadAsUtf8",
                 Lf(Lines(EnglishSet())),
                 {{0,
                   "оставлено в UTF-8, а не перекодировано в Windows-1251: в Windows-1251 игра "
                   "прочла бы этот файл как UTF-8"},
                  {0, kLfToCrlf}},
                 Crlf(Lines(EnglishSet())),
                 EnglishSet()},
        // Blank lines up to the largest file taken, removed as one change.
        TFixCase{"BlankLinesUpToTheLimit",
                 kClean + std::string(kMaxFixBytes - kClean.size(), '\n'),
                 {{91, "удалены пустые строки 91–" +
                           std::to_string(kMaxFixBytes - kClean.size() + 90) + " в конце файла"}},
                 kClean}));

// One file that FixSet must turn down, with the full text of the reason it gives.
struct TRefusalCase {
  const char* Name;
  std::string File;
  std::string Reason;
};

// Names the failing case, as for TFixCase.
std::ostream& operator<<(std::ostream& out, const TRefusalCase& fixture) {
  return out << fixture.Name;
}

class Refusals : public testing::TestWithParam<TRefusalCase> {};

// A refusal is all or nothing. Even if some faults in the file could be mended, no changes are
// listed and no bytes are returned, so a caller cannot mistake a half-mended set for a finished
// one.
TEST_P(Refusals, SaysWhyAndWritesNoCopy) {
  const TSetFix fix = FixSet(GetParam().File);
  EXPECT_TRUE(fix.Refused);
  EXPECT_EQ(fix.Reason, GetParam().Reason);
  EXPECT_EQ(fix.Changes, std::vector<TFixChange>{});
  EXPECT_EQ(fix.Bytes, "");
}

// Expected only where a heading has pushed the set down, so that the text of question 1 stands
// where its number belongs. Other bad numbers in question 1, such as "-254" or "2. Москва", are
// refused without this hint.
const std::string kHeadingHint =
    "; если строка 1 — заголовок, удалите её: места для заголовка в "
    "наборе нет";

INSTANTIATE_TEST_SUITE_P(
    Sets, Refusals,
    testing::Values(
        TRefusalCase{"Heading",
                     Cp1251(Crlf(TLines{"Викторина «Знаешь ли ты?», 4 класс"} + Lines(kSet))),
                     "строка 2: вместо номера правильного ответа вопроса 1 (1, 2, 3 или 4) здесь "
                     "«Столица России?»" +
                         kHeadingHint},
        TRefusalCase{"HeadingAndBlankLine", Lf(TLines{"Викторина", ""} + Lines(kSet)),
                     "строка 3: вместо номера правильного ответа вопроса 1 (1, 2, 3 или 4) здесь "
                     "«Столица России?»" +
                         kHeadingHint},
        TRefusalCase{"WordForNumber",
                     Cp1251(Crlf(Record(1) + Numbered(2, "три") + Lines(kSet, 3, 15))),
                     "строка 8: вместо номера правильного ответа вопроса 2 (1, 2, 3 или 4) здесь "
                     "«три»"},
        TRefusalCase{"NumberFive",
                     Cp1251(Crlf(Lines(kSet, 1, 2) + Numbered(3, "5") + Lines(kSet, 4, 15))),
                     "строка 14: вместо номера правильного ответа вопроса 3 (1, 2, 3 или 4) здесь "
                     "«5»"},
        // The game reads the low bits as 2; the author hardly meant that.
        TRefusalCase{"NumberMinus254", Cp1251(Crlf(Numbered(1, "-254") + Lines(kSet, 2, 15))),
                     "строка 2: вместо номера правильного ответа вопроса 1 (1, 2, 3 или 4) здесь "
                     "«-254»"},
        TRefusalCase{"FullStopBeforeComment",
                     Cp1251(Crlf(Numbered(1, "2. Москва") + Lines(kSet, 2, 15))),
                     "строка 2: вместо номера правильного ответа вопроса 1 (1, 2, 3 или 4) здесь "
                     "«2. Москва»"},
        TRefusalCase{"FourteenQuestions", Cp1251(Crlf(Lines(kSet, 1, 14))),
                     "вопросов в наборе: 14, а игре нужно 15: недостающие за автора не написать"},
        TRefusalCase{"LastQuestionWithTwoAnswers",
                     Cp1251(Crlf(Lines(kSet, 1, 14) + Slice(Record(15), 0, 4))),
                     "строка 85: вопрос 15 не дописан: ответов 2 из 4, дальше файл кончается"},
        TRefusalCase{"LastQuestionWithoutNumber",
                     Cp1251(Crlf(Lines(kSet, 1, 14) + TLines{kSet[14].Question, "", " "})),
                     "строка 85: вопрос 15 не дописан: после него файл кончается, нет ни номера "
                     "правильного ответа, ни ответов"},
        TRefusalCase{"SixteenQuestions", Cp1251(Crlf(Lines(kSet) + Record(1))),
                     "строка 91: после вопроса 15 ещё есть текст, а в игре 15 вопросов: что из "
                     "этого лишнее, не угадать"},
        TRefusalCase{"Utf16WithoutMark", Utf16(Crlf(Lines(kSet)), true, false),
                     "строка 1: в ней байт NUL, какого в тексте не бывает: это не текстовый файл"},
        // The 8-bit lines are fewer than those in UTF-8: how they were written is in doubt.
        TRefusalCase{"Koi8rLinesAmongMoreUtf8", Koi8rBut(Lines(kPlain), 13, 90),
                     "файл, похоже, записан в KOI8-R: игра такой кодировки не знает и покажет "
                     "вместо букв чужие знаки; сохраните его в Windows-1251 или UTF-8"},
        // A frame-drawing line of KOI8-R (0xA5) that Windows-1251 has no byte for.
        TRefusalCase{"Koi8rWithAFrameLine",
                     EightBit(Crlf(Lines(kPlain, 1, 7) + Slice(Record(8), 0, 5)), Koi8rByte) +
                         EightBit("Синий кит ", Koi8rByte) + "\xA5\r\n" +
                         EightBit(Crlf(Lines(kPlain, 9, 15)), Koi8rByte),
                     "файл записан в KOI8-R, и в строке 48 знак «╔» (U+2554), которого в "
                     "Windows-1251 нет: перекодировать его без потерь нельзя; замените этот знак "
                     "или сохраните файл в UTF-8"},
        TRefusalCase{"Cp866WithASquareRoot",
                     EightBit(Crlf(Lines(kPlain, 1, 14)), Cp866Byte) +
                         EightBit("Сколько сторон у шестиугольника? ", Cp866Byte) + "\xFB\r\n" +
                         EightBit(Crlf(Slice(Record(15), 1, 5)), Cp866Byte),
                     "файл записан в CP866, и в строке 85 знак «√» (U+221A), которого в "
                     "Windows-1251 нет: перекодировать его без потерь нельзя; замените этот знак "
                     "или сохраните файл в UTF-8"},
        TRefusalCase{"TooBig", kClean + std::string(kMaxFixBytes, ' '),
                     "файл слишком велик для набора: больше 4 МиБ, а 15 вопросов занимают много "
                     "меньше"}));

}  // namespace
