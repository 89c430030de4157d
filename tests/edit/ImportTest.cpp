// Questions from other formats (spreadsheets, Aiken, GIFT, pasted text) and sets exported to
// Aiken and GIFT, without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "check/Shown.h"
#include "core/TextEncoding.h"
#include "edit/Import.h"
#include "edit/SetReading.h"

namespace fs = std::filesystem;

// A question as a failure shows it.
static void PrintTo(const TQuestion& question, std::ostream* out) {
  *out << "{«" << question.Text << "»";
  // All four answers are printed, empty ones too, so an answer that slipped to another place shows
  // at once.
  for (const std::string& answer : question.Answers) *out << " | " << answer;
  *out << ", " << question.Right << "}";
}

namespace {

// Reads in binary mode, so line ends, a Ctrl-Z and a byte order mark reach the importer untouched.
// A file that cannot be opened gives an empty string, which then fails the fixture test at its
// check of Problem.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string Fixture(const char* name) {
  return Bytes(fs::path(SOTNELOV_IMPORT_FIXTURES) / name);
}

// Turns each character into its one byte of Windows-1251. The text must hold only characters which
// that code page has, as the Cyrillic and ASCII of the sample question do.
std::string Cp1251(const std::string& utf8) {
  std::string out;
  for (const char32_t c : CodePoints(utf8)) out += static_cast<char>(ToCp1251(c));
  return out;
}

// Writes the byte order mark and then two bytes for each character: "В", U+0412, becomes 12 04 in
// little-endian order and 04 12 in big-endian order. No surrogate pairs are made, so the text must
// stay within U+FFFF.
std::string Utf16(const std::string& utf8, bool littleEndian) {
  std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char32_t c : CodePoints(utf8)) {
    const char low = static_cast<char>(c & 0xFF);
    const char high = static_cast<char>(c >> 8);
    out += littleEndian ? low : high;
    out += littleEndian ? high : low;
  }
  return out;
}

// Puts the separator between texts, not after the last. An empty list gives "", which is how the
// tests below compare a list of notes with "none at all".
std::string Joined(const std::vector<std::string>& texts, const char* between) {
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) joined += (i > 0 ? between : "") + texts[i];
  return joined;
}

// Right counts from 1, as in the sets; 0 stands for a question whose right answer is not chosen.
TQuestion Question(std::string text, std::array<std::string, 4> answers, int right) {
  TQuestion question;
  question.Text = std::move(text);
  question.Answers = std::move(answers);
  question.Right = right;
  return question;
}

// Keeps only the questions the import accepted, in their order. Comparing this list with the
// expected one therefore says nothing of how many were left out; tests that care compare the size
// of import.Questions as well.
TQuestions Taken(const TImport& import) {
  TQuestions taken;
  for (const TImportedQuestion& question : import.Questions) {
    if (question.Taken()) taken.push_back(question.Question);
  }
  return taken;
}

// A question as a fixture must give it.
struct TExpected {
  // Counted from 1, at the place where the question begins. For a spreadsheet it is the row, not
  // the line of the text.
  int Line;
  const char* Text;
  const char* Answers;  // every answer the file gives, joined with " | "
  int Right;            // 1..4 when taken; 0 when left out
  const char* Says;     // in the reason it was left out, or in its notes ("": none at all)
};

// One fixture file with what its import must give: the format and its shown name, the notes on the
// whole file, and each question, including those that were left out.
struct TFixtureCase {
  const char* File;
  TImportFormat Format;
  const char* FormatName;
  const char* ImportNote;  // in the notes of the whole file ("": none at all)
  std::vector<TExpected> Questions;
};

class ImportFixture : public testing::TestWithParam<TFixtureCase> {};

// Imports one fixture and compares it question by question. Every question of the file must
// appear, either taken with its right answer or left out with a reason, so nothing can be lost in
// silence.
TEST_P(ImportFixture, GivesEachQuestionOrSaysWhyNot) {
  const TFixtureCase& c = GetParam();
  const TImport import = ImportQuestions(Fixture(c.File));
  ASSERT_EQ(import.Problem, "");
  EXPECT_EQ(import.Format, c.Format);
  EXPECT_EQ(import.FormatName, c.FormatName);
  const std::string notes = Joined(import.Notes, "\n");
  // An empty expectation is strict: any note fails it. Any other expectation needs only to occur
  // somewhere in the joined notes, so a row can quote the telling part of a longer message.
  if (*c.ImportNote == '\0') {
    EXPECT_EQ(notes, "");
  } else {
    EXPECT_NE(notes.find(c.ImportNote), std::string::npos) << notes;
  }
  // Must stop the test on a mismatch, because the loop indexes both lists by the same i.
  ASSERT_EQ(import.Questions.size(), c.Questions.size());
  for (std::size_t i = 0; i < c.Questions.size(); ++i) {
    const TExpected& expected = c.Questions[i];
    const TImportedQuestion& got = import.Questions[i];
    SCOPED_TRACE(std::string(c.File) + ", question " + std::to_string(i + 1));
    // Numbers count all questions of the file, those left out too, so a later question keeps the
    // number the author would count.
    EXPECT_EQ(got.Number, static_cast<int>(i) + 1);
    EXPECT_EQ(got.Line, expected.Line);
    EXPECT_EQ(got.Text, expected.Text);
    // These are the answers as the file gives them, before any are fitted to the game's four. A
    // question with five answers is compared here with all five.
    EXPECT_EQ(Joined(got.Answers, " | "), expected.Answers);
    const std::string questionNotes = Joined(got.Notes, "\n");
    // Zero marks a question that must be left out. Its reason is searched for the expected words,
    // and the checks of the finished question below are skipped.
    if (expected.Right == 0) {
      EXPECT_FALSE(got.Taken());
      EXPECT_NE(got.LeftOut.find(expected.Says), std::string::npos) << got.LeftOut;
      continue;
    }
    ASSERT_TRUE(got.Taken()) << got.LeftOut;
    EXPECT_EQ(got.Question.Text, expected.Text);
    EXPECT_EQ(got.Question.Right, expected.Right);
    // Always compares four places. Where the file has fewer answers the rest must be empty:
    // "Байкал | Танганьика | Каспийское море" has three, so the fourth place is expected to be "".
    for (std::size_t a = 0; a < 4; ++a) {
      EXPECT_EQ(got.Question.Answers[a], a < got.Answers.size() ? got.Answers[a] : "");
    }
    // The same rule as for the notes of the file: "" allows no note at all, other words need only
    // be found.
    if (*expected.Says == '\0') {
      EXPECT_EQ(questionNotes, "");
    } else {
      EXPECT_NE(questionNotes.find(expected.Says), std::string::npos) << questionNotes;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Import, ImportFixture,
    testing::Values(
        TFixtureCase{
            "aiken.txt",
            TImportFormat::Aiken,
            "Aiken",
            "",
            {{1, "Какая река длиннее всех в Европе?", "Дунай | Волга | Днепр | Урал", 2, ""},
             {8, "Кто написал роман «Обломов»?",
              "Иван Гончаров | Иван Тургенев | Николай Лесков | Фёдор Достоевский", 1,
              "строка 13: «answer: a» — Moodle ждёт «ANSWER: A»"},
             {15, "Какой газ преобладает в атмосфере Земли?",
              "Кислород | Азот | Углекислый газ | Аргон", 0, "вопрос 3: верный ответ не отмечен"},
             {21, "Сколько планет в Солнечной системе?", "7 | 8 | 9 | 10 | 12", 0,
              "вопрос 4: 5 ответов, в игре их 4"},
             // No space after the colon, and three answers: taken, both said.
             {29, "Какое озеро самое глубокое в мире?", "Байкал | Танганьика | Каспийское море", 1,
              "строка 33: «ANSWER:A» — Moodle ждёт «ANSWER: A»\n"
              "вопрос 5: ответов 3, в игре их 4; ответ d пуст"},
             {35, "В каком городе стоит Исаакиевский собор?",
              "Москва | Санкт-Петербург | Казань | Великий Новгород", 2, ""}}},
        TFixtureCase{
            "gift.txt",
            TImportFormat::Gift,
            "GIFT",
            "",
            {// A title, answers on lines of their own, feedback; the comment and category skipped.
             {4, "Какая река длиннее всех в Европе?", "Дунай | Волга | Днепр | Урал", 2, ""},
             // Escaped "=", weights on one line.
             {11, "Что означает знак = в записи «x = 5»?",
              "равенство | сложение | деление | умножение", 1, ""},
             // [html]: tags gone, entities decoded.
             {13, "Какая формула у воды?", "H2O | CO2 | NaCl | O3", 1, ""},
             {20, "Какая дробь больше: 1/2 или 1/3?", "1/2 | 1/3 | Они равны", 1,
              "вопрос 4: ответов 3, в игре их 4; ответ d пуст"},
             {27, "Москва — столица России.", "", 0,
              "вопрос 5: не вопрос с выбором ответа (верно или неверно)"},
             {29, "Кто автор поэмы «Мёртвые души»? Назовите фамилию.",
              "Гоголь | Пушкин | Лермонтов | Некрасов", 0, "вопрос 6: верных ответов два"},
             {36, "Земля обходит вокруг _____ за год.", "Солнца | Луны | Марса | Юпитера", 1,
              "их место отмечено «_____»"},
             // Only parts of the mark: those that give one are the right ones.
             {39, "Какие города — столицы республик России?", "Казань | Уфа | Самара | Тольятти", 0,
              "вопрос 8: верных ответов два"}}},
        TFixtureCase{"pasted.txt",
                     TImportFormat::PastedText,
                     "текст",
                     "строка 1: «Тест по литературе и географии» — ответов нет: пропущено",
                     {// Cyrillic labels, "Ответ: б".
                      {3, "Кто написал «Капитанскую дочку»?",
                       "Лермонтов | Пушкин | Гоголь | Толстой", 2, ""},
                      // Four lines without labels, the right one starred.
                      {10, "Какой город стоит на Неве?",
                       "Москва | Санкт-Петербург | Казань | Самара", 2, ""},
                      {16, "Какой металл жидкий при комнатной температуре?",
                       "Железо | Ртуть | Медь | Олово", 2, ""},
                      // Latin labels, a Russian letter in the answer line.
                      {23, "Какая гора самая высокая в России?",
                       "Эльбрус | Казбек | Белуха | Народная", 1, ""},
                      {30, "Сколько материков на Земле?", "Пять | Шесть | Семь | Восемь", 0,
                       "вопрос 5: верный ответ не отмечен"},
                      {36, "Какая птица — символ мира?", "Голубь | Ворона | Сова | Орёл | Чайка", 0,
                       "вопрос 6: 5 ответов, в игре их 4"}}},
        TFixtureCase{
            "semicolon.csv",
            TImportFormat::Spreadsheet,
            "CSV, разделитель «;»",
            "строка 1: заголовок таблицы",
            {{2, "Какая река впадает в Каспийское море?", "Волга | Дон | Нева | Обь", 1, ""},
             {3, "Кто написал \"Евгения Онегина\"?", "Лермонтов | Пушкин | Гоголь | Чехов", 2, ""},
             // In quotes with a comma; the right answer by its text.
             {4, "Какой город стоит на Волге, а не на Оке?", "Рязань | Калуга | Ярославль | Орёл",
              3, ""},
             // A line break in quotes makes no row of its own: after the empty row 6, the next
             // question is row 7, as the spreadsheet numbers it (the text's line 8).
             {5, "Какая планета ближе всех к Солнцу?", "Венера | Меркурий | Марс | Земля", 2,
              "строка 5: текст вопроса в 2 строки соединён в одну"},
             {7, "Какие из чисел простые?", "2 | 4 | 3 | 9", 0, "строка 7: верных ответов два"},
             {8, "Какой океан самый большой?",
              "Тихий | Атлантический | Индийский | Северный Ледовитый", 0,
              "строка 8: верный ответ не отмечен"}}},
        TFixtureCase{
            "comma-1251.csv",
            TImportFormat::Spreadsheet,
            "CSV, разделитель «,»",
            "Windows-1251",
            {{1, "Какой город — столица Татарстана?", "Уфа | Казань | Самара | Пермь", 2, ""},
             {2, "Какое озеро больше: Ладожское, Онежское или Чудское?",
              "Онежское | Чудское | Ладожское | Псковское", 3, ""},
             {3, "Кто открыл периодический закон?", "Ломоносов | Менделеев | Павлов | Бутлеров", 2,
              ""}}},
        TFixtureCase{
            "quiz-template.csv",
            TImportFormat::Spreadsheet,
            "CSV, разделитель «,»",
            "строка 8: заголовок таблицы; строки выше него пропущены",
            {{9, "Какой город — столица Бурятии?", "Улан-Удэ | Чита | Иркутск | Абакан", 1, ""},
             {10, "Какие города стоят на Волге?", "Самара | Казань | Омск | Томск", 0,
              "строка 10: верных ответов два"},
             {11, "Сколько спутников у Марса?", "1 | 2 | 3", 2,
              "строка 11: ответов 3, в игре их 4; ответ d пуст"}}},
        TFixtureCase{"cells.tsv",
                     TImportFormat::Spreadsheet,
                     "ячейки таблицы",
                     "",
                     {{1, "Какой химический элемент обозначают буквой O?",
                       "Водород | Азот | Кислород | Углерод", 3, ""},
                      {2, "Какой поэт написал «Мцыри»?", "Пушкин | Лермонтов | Некрасов | Фет", 2,
                       "строка 2: текст вопроса в 2 строки соединён в одну"},
                      {3, "Какое море омывает Санкт-Петербург?",
                       "Белое | Чёрное | Балтийское | Баренцево", 3, ""}}}),
    [](const auto& info) {
      // GoogleTest does not accept dots and hyphens in the name of a case, so only letters and
      // digits are kept: "comma-1251.csv" becomes "comma1251csv". Names that differ only in other
      // characters would collide.
      std::string name;
      for (const char c : std::string(info.param.File)) {
        // isalnum is undefined for negative values, which a plain char may hold, hence the cast.
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      }
      return name;
    });

// One Aiken question in every encoding and with every line end the checker reads.
const std::string kRiver =
    "Какая река длиннее?\nA. Дунай\nB. Волга\nC. Днепр\nD. Рейн\nANSWER: B\n";

// Replaces each "\n" by the given line end. The source text must use "\n" alone, or a "\r" before
// it would be doubled.
std::string WithLineEnds(const std::string& text, const std::string& end) {
  std::string out;
  for (const char c : text) out += c == '\n' ? end : std::string(1, c);
  return out;
}

struct TEncodingCase {
  const char* Name;
  std::string Bytes;
  const char* NoteHas;  // "" where nothing need be said
};

class ImportEncoding : public testing::TestWithParam<TEncodingCase> {};

// The same question has to come out of every encoding, equal in text, answers and right answer.
// The notes differ: a Unicode text with any line end passes without a word, while a guessed code
// page or dropped bytes must be mentioned.
TEST_P(ImportEncoding, ReadsTheSameQuestion) {
  const TEncodingCase& c = GetParam();
  const TImport import = ImportQuestions(c.Bytes);
  ASSERT_EQ(import.Problem, "");
  EXPECT_EQ(import.Format, TImportFormat::Aiken);
  EXPECT_EQ(Taken(import),
            (TQuestions{Question("Какая река длиннее?", {"Дунай", "Волга", "Днепр", "Рейн"}, 2)}));
  const std::string notes = Joined(import.Notes, "\n");
  if (*c.NoteHas == '\0') {
    EXPECT_EQ(notes, "");
  } else {
    EXPECT_NE(notes.find(c.NoteHas), std::string::npos) << notes;
  }
}

// The Windows-1251 case has no mark to tell its encoding, so the import says which one it assumed.
// The CtrlZ case has rubbish after the 1A byte that must not reach the question. The Nul case puts
// one zero byte at the end of the first line; the comparison with the clean question shows that it
// is removed.
INSTANTIATE_TEST_SUITE_P(
    Import, ImportEncoding,
    testing::Values(
        TEncodingCase{"Utf8", kRiver, ""},
        TEncodingCase{"Utf8MarkCrLf", "\xEF\xBB\xBF" + WithLineEnds(kRiver, "\r\n"), ""},
        TEncodingCase{"OldMacCr", WithLineEnds(kRiver, "\r"), ""},
        TEncodingCase{"Utf16Le", Utf16(WithLineEnds(kRiver, "\r\n"), true), ""},
        TEncodingCase{"Utf16Be", Utf16(kRiver, false), ""},
        TEncodingCase{"Windows1251", Cp1251(kRiver), "Windows-1251"},
        TEncodingCase{"CtrlZ", kRiver + "\x1A\x01\x02мусор", "Ctrl-Z"},
        TEncodingCase{"Nul",
                      kRiver.substr(0, kRiver.find('\n')) + '\0' + kRiver.substr(kRiver.find('\n')),
                      "нулевые байты"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The format told from the content, where texts look alike.
struct TRecognitionCase {
  const char* Name;
  std::string Text;
  TImportFormat Format;
  // Its length counts too: an empty list demands that the import gives no questions.
  std::vector<int> Rights;  // of each question; 0 for one left out
};

class ImportRecognition : public testing::TestWithParam<TRecognitionCase> {};

// Compares the format and the right answer of each question. Reducing a question to one number
// keeps the table short, yet still shows a wrong split of the text, since the numbers or their
// count would change.
TEST_P(ImportRecognition, TellsTheFormatFromTheContent) {
  const TRecognitionCase& c = GetParam();
  const TImport import = ImportQuestions(c.Text);
  EXPECT_EQ(import.Format, c.Format) << import.FormatName;
  std::vector<int> rights;
  for (const TImportedQuestion& question : import.Questions) {
    rights.push_back(question.Taken() ? question.Question.Right : 0);
  }
  EXPECT_EQ(rights, c.Rights);
  // A set of the game is recognised but not turned into imported questions. It gives an empty list
  // without a Problem, which sets it apart from a text in which nothing was found.
  if (c.Format == TImportFormat::GameSet) {
    EXPECT_EQ(import.Problem, "");
  }
}

// A record of the game's own set: the question, the number of the right answer, then the four
// answers, six lines in all.
const std::string kSetRecord = "Какая река длиннее?\n2\nДунай\nВолга\nДнепр\nРейн\n";

// The cases lie close to the border between two formats. In PastedSixLinesWithANumber the second
// line could be the number of a set's record, but the sixth, "Ответ: а", makes it the first of the
// answers 2, 1, 3, 0, so the right one is 1. In PastedNumberedAnswersAndEnglishMark the answers
// are numbered while the mark is a letter: B means the second, "Кислород". In OneRowOfCells the
// last cell holds the number of the right answer.
INSTANTIATE_TEST_SUITE_P(
    Import, ImportRecognition,
    testing::Values(
        TRecognitionCase{"OwnSet", kSetRecord + kSetRecord, TImportFormat::GameSet, {}},
        TRecognitionCase{"OwnSetOfOneQuestion", kSetRecord, TImportFormat::GameSet, {}},
        // One broken number in three records: still a set, for the editor to mend.
        TRecognitionCase{"OwnSetWithABrokenNumber",
                         kSetRecord +
                             "Какой город на Неве?\nб\nМосква\nСанкт-Петербург\nКазань\n"
                             "Самара\n" +
                             kSetRecord,
                         TImportFormat::GameSet,
                         {}},
        // A set with blank lines between its records, which the game cannot read: its
        // questions.
        TRecognitionCase{"OwnSetWithBlankLines",
                         kSetRecord + "\n" + kSetRecord + "\n",
                         TImportFormat::PastedText,
                         {2, 2}},
        // Six lines, the second a number, but the sixth says which answer is right.
        TRecognitionCase{"PastedSixLinesWithANumber",
                         "Сколько лун у Марса?\n2\n1\n3\n0\nОтвет: а\n",
                         TImportFormat::PastedText,
                         {1}},
        // Questions of five lines with blank lines between them: no set.
        TRecognitionCase{
            "PastedFiveLinesEach",
            "Сколько лун у Марса?\n*2\n1\n3\n0\n\nСколько ног у паука?\n6\n*8\n4\n10\n",
            TImportFormat::PastedText,
            {1, 2}},
        // No blank lines, no labels: questions of five lines each.
        TRecognitionCase{"PastedWithoutBlankLines",
                         "Столица Бурятии?\nЧита\n*Улан-Удэ\nИркутск\nАбакан\n"
                         "Самое глубокое озеро?\n*Байкал\nЛадожское\nОнежское\nТелецкое\n"
                         "Автор «Шинели»?\nПушкин\nЛермонтов\nТургенев\n*Гоголь\n",
                         TImportFormat::PastedText,
                         {2, 1, 4}},
        // Initials are no labels; the answer named by its text.
        TRecognitionCase{"PastedInitials",
                         "Кто написал «Шинель»?\nА. С. Пушкин\nМ. Ю. Лермонтов\nН. В. Гоголь\n"
                         "Л. Н. Толстой\nОтвет: Н. В. Гоголь\n",
                         TImportFormat::PastedText,
                         {3}},
        TRecognitionCase{"PastedNumberedAnswersAndEnglishMark",
                         "Какой газ нужен для дыхания?\n1) Азот\n2) Кислород\n3) Гелий\n4) Неон\n"
                         "ANSWER: B\n",
                         TImportFormat::PastedText,
                         {2}},
        TRecognitionCase{"OneRowOfCells",
                         "Самая длинная река Европы?\tДунай\tВолга\tДнепр\tУрал\t2\n",
                         TImportFormat::Spreadsheet,
                         {2}},
        // A text that begins as a picture file does is still a text.
        TRecognitionCase{"BeginsLikeAPicture",
                         "GIF89a — формат картинок?\nA. Да\nB. Нет\nC. Звука\nD. Видео\n"
                         "ANSWER: A\n",
                         TImportFormat::Aiken,
                         {1}},
        // A pasted question that mentions braces is no GIFT.
        TRecognitionCase{"PastedWithBraces",
                         "Как называют знаки { и }?\nа) фигурные скобки\nб) кавычки\nв) тире\n"
                         "г) дефисы\nОтвет: а\n",
                         TImportFormat::PastedText,
                         {1}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A tab, which a set's line cannot hold, becomes a space; blanks around a text (a no-break space
// from a word processor among them) go; blanks inside stay as written.
TEST(ImportText, MakesEachTextALineOfASet) {
  // Holds four kinds of blanks: two spaces inside the question, a tab inside it, a no-break space
  // (C2 A0) after "Дунай" and a tab before "Волга".
  const TImport import = ImportQuestions(
      "Какая  река\tдлиннее?\nA. Дунай\xC2\xA0\nB.\tВолга\nC. Днепр\nD. Рейн\nANSWER: B\n");
  ASSERT_EQ(import.Questions.size(), 1u);
  EXPECT_EQ(import.Questions[0].Question,
            Question("Какая  река длиннее?", {"Дунай", "Волга", "Днепр", "Рейн"}, 2));
  // The list must be exactly this one note. The inner tab is reported because it was replaced; the
  // blanks trimmed from the ends of the answers are not worth a word.
  EXPECT_EQ(import.Questions[0].Notes,
            std::vector<std::string>{"вопрос 1: знак табуляции заменён пробелом"});
}

// Bytes that give no questions at all, and a part of the message that must say why.
struct TProblemCase {
  const char* Name;
  std::string Bytes;
  const char* ProblemHas;
};

class ImportProblem : public testing::TestWithParam<TProblemCase> {};

// Both halves matter: no question may come from such bytes, and the reason must be one a user can
// act on, such as saving a workbook as CSV.
TEST_P(ImportProblem, SaysWhyNothingWasRead) {
  const TImport import = ImportQuestions(GetParam().Bytes);
  EXPECT_TRUE(import.Questions.empty());
  EXPECT_NE(import.Problem.find(GetParam().ProblemHas), std::string::npos) << import.Problem;
}

// Picture and Workbook contain zero bytes, so their lengths, 16 and 8, are given; a plain literal
// would end at the first zero. Workbook starts with the signature of a ZIP archive, the container
// that modern spreadsheet files use.
INSTANTIATE_TEST_SUITE_P(
    Import, ImportProblem,
    testing::Values(
        TProblemCase{"Empty", "", "нет текста"},
        TProblemCase{"BlankLines", " \r\n\t\n", "нет текста"},
        TProblemCase{"Picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "PNG"},
        TProblemCase{"Workbook", std::string("PK\x03\x04\x14\0\0\0", 8), "сохраните как CSV"},
        TProblemCase{"Prose", "Здесь нет вопросов.\nИ ответов тоже.\n",
                     "не найдено ни одного вопроса: ожидались строки таблицы"}),
    [](const auto& info) { return std::string(info.param.Name); });

// KeepAnswers takes, for each of the game's four places, the index of an answer in the file, from
// 0, or -1 for an empty place. The last argument is the right place, counted from 1. The two
// counts differ in their base, which is easy to mix up.
TEST(ImportKeepAnswers, MakesALeftOutQuestionOneOfTheGame) {
  const TImport import = ImportQuestions(Fixture("aiken.txt"));
  TImportedQuestion five = import.Questions.at(3);  // 7 | 8 | 9 | 10 | 12
  ASSERT_FALSE(five.Taken());
  // A choice that names no answer, repeats one, or makes an empty answer right changes nothing.
  for (const auto& [keep, right] : std::vector<std::pair<std::array<int, 4>, int>>{
           {{0, 1, 2, 5}, 1}, {{0, 1, 1, 2}, 1}, {{0, 1, 2, 3}, 5}, {{0, 1, 2, -1}, 4}}) {
    // Each choice is tried on a fresh copy, so one that did change the question could not affect
    // the next. With five answers, index 5 is one too far; in the last choice place 4 is the empty
    // one and is also named as right.
    TImportedQuestion unchanged = five;
    EXPECT_FALSE(KeepAnswers(unchanged, keep, right));
    EXPECT_FALSE(unchanged.Taken());
    EXPECT_EQ(unchanged.Question, five.Question);
  }
  // From 7, 8, 9, 10, 12 the indexes 4, -1, 1, 0 pick "12", nothing, "8" and "7". Place 3 is then
  // right, which is "8". Answers may thus be reordered, and an empty place is allowed as long as
  // it is not the right one.
  ASSERT_TRUE(KeepAnswers(five, {4, -1, 1, 0}, 3));
  EXPECT_TRUE(five.Taken());
  EXPECT_EQ(five.Question,
            Question("Сколько планет в Солнечной системе?", {"12", "", "8", "7"}, 3));

  // This question has its four answers but no mark in the file. Keeping them in order and naming
  // place 2 supplies what was lacking.
  TImportedQuestion unmarked = import.Questions.at(2);
  ASSERT_TRUE(KeepAnswers(unmarked, {0, 1, 2, 3}, 2));
  EXPECT_EQ(unmarked.Question.Answers[1], "Азот");
}

// Compares the exported texts to the last character. Records are parted by a blank line, with none
// after the last one.
TEST(ImportExport, WritesAikenAndGiftAsMoodleReadsThem) {
  const TQuestions questions{
      Question("Какая река длиннее?", {"Дунай", "Волга", "Днепр", "Рейн"}, 2),
      Question("Что больше: {1} или 2#?", {"= 1", "~2", "\\", "//"}, 4)};
  // Aiken has no escapes, so the braces, "#" and "\" of the second question are written as they
  // are.
  EXPECT_EQ(ExportAiken(questions).Text,
            "Какая река длиннее?\nA. Дунай\nB. Волга\nC. Днепр\nD. Рейн\nANSWER: B\n\n"
            "Что больше: {1} или 2#?\nA. = 1\nB. ~2\nC. \\\nD. //\nANSWER: D\n");
  EXPECT_EQ(ExportGift(questions).Text,
            "::Вопрос 1::Какая река длиннее? {\n~Дунай\n=Волга\n~Днепр\n~Рейн\n}\n\n"
            "::Вопрос 2::Что больше\\: \\{1\\} или 2\\#? {\n~\\= 1\n~\\~2\n~\\\\\n=//\n}\n");
}

// Texts that look like the formats' own marks, and what each format cannot hold.
const TQuestions kNasty{
    Question("Что больше: {1} или {2}?", {"a = b", "~тильда", "#решётка", "\\обратная\\"}, 1),
    Question("A. Так начинается ответ", {"Обь", "Лена", "Енисей", "Амур"}, 2),
    Question("*Звёздочка",
             {"// не комментарий", "::не заголовок::", "[html]<b>не разметка</b>", "%100%не вес"},
             2),
    Question("ANSWER: B", {"A. Дунай", "B) Волга", "ANSWER: C", "$CATEGORY: x"}, 3),
    Question("Текст с \\n и \\= внутри", {"T", "->", "[plain]", "#"}, 4),
    Question("Пустой ответ", {"Обь", "", "Лена", "Енисей"}, 1),
    Question("Без верного ответа", {"Обь", "Лена", "Енисей", "Амур"}, 0),
    Question("", {"Обь", "Лена", "Енисей", "Амур"}, 2),
    Question("1", {"2", "3", "4", "5"}, 1),
    Question("Москва — столица?", {"{=да}", "~нет", "=", "~"}, 3)};

// Exports the difficult questions, checks that those Aiken cannot express are named with a reason,
// and reads the rest back. A question that would come back altered must be refused by the export,
// not written.
TEST(ImportRoundTrip, AikenGivesBackEveryQuestionItCanHold) {
  const TExport exported = ExportAiken(kNasty);
  TQuestions held;
  // Indexes count from 0, the notes from 1: these are questions 1, 3, 5, 9 and 10, and the five
  // notes below name the other five. A question added to kNasty needs an entry in one of the two.
  for (const std::size_t i : {0, 2, 4, 8, 9}) held.push_back(kNasty[i]);
  EXPECT_EQ(Joined(exported.Notes, "\n"),
            "вопрос 2: в Aiken не записан: текст вопроса начинается как строка ответа («A. », "
            "«ANSWER:»)\n"
            "вопрос 4: в Aiken не записан: текст вопроса начинается как строка ответа («A. », "
            "«ANSWER:»)\n"
            "вопрос 6: в Aiken не записан: ответ b пуст\n"
            "вопрос 7: в Aiken не записан: верный ответ не выбран\n"
            "вопрос 8: в Aiken не записан: текст вопроса пуст");
  const TImport back = ImportQuestions(exported.Text);
  EXPECT_EQ(back.Format, TImportFormat::Aiken);
  EXPECT_EQ(Taken(back), held);
  // The export's own text must not draw remarks from the import, such as the one about a missing
  // space after "ANSWER:".
  for (const TImportedQuestion& question : back.Questions) EXPECT_EQ(question.Notes.size(), 0u);
}

// GIFT can escape its marks, so it holds more than Aiken: the question with an empty answer and
// the one with an empty text come back too.
TEST(ImportRoundTrip, GiftGivesBackEveryQuestionWithARightAnswer) {
  const TExport exported = ExportGift(kNasty);
  TQuestions held = kNasty;
  // Removes question 7, the only one without a right answer, which the note below reports.
  held.erase(held.begin() + 6);
  EXPECT_EQ(Joined(exported.Notes, "\n"), "вопрос 7: в GIFT не записан: верный ответ не выбран");
  const TImport back = ImportQuestions(exported.Text);
  EXPECT_EQ(back.Format, TImportFormat::Gift);
  EXPECT_EQ(Taken(back), held);
  // Taken skips what was left out, so the sizes are compared as well: an extra, refused question
  // would show here.
  EXPECT_EQ(back.Questions.size(), held.size());
}

// The sets the game ships: each is told as a set, and goes to Aiken and GIFT and back whole.
TEST(ImportRoundTrip, ShippedSetsAreSetsAndComeBackFromBothFormats) {
  for (int n = 1; n <= 6; ++n) {
    // Adds the number of the set to every failure inside the loop.
    SCOPED_TRACE(n);
    const std::string bytes = Bytes(fs::path(SOTNELOV_RUN_DIR) / (std::to_string(n) + ".txt"));
    EXPECT_EQ(ImportQuestions(bytes).Format, TImportFormat::GameSet);
    // The questions come from the editor's reader, because the import only recognises a set and
    // gives no questions for it.
    const TQuestions set = ReadSetForEditing(bytes).Questions;
    // Without this check a set that was read as empty would pass both round trips, since an empty
    // list equals an empty list.
    ASSERT_EQ(set.size(), 15u);
    // Whole questions are compared, so a lost answer, a changed character or a shifted right
    // answer in any of the fifteen fails the test.
    EXPECT_EQ(Taken(ImportQuestions(ExportAiken(set).Text)), set);
    EXPECT_EQ(Taken(ImportQuestions(ExportGift(set).Text)), set);
  }
}

}  // namespace
