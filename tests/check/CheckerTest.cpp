// The checker as an author runs it: fixture sets in a scratch folder, its printed lines and its
// exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

struct TRun {
  std::vector<std::string> Lines;
  int Status;
};

class Checker : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder_.empty()); }

  void Write(const std::string& name, const std::string& bytes) { scratch_.Write(name, bytes); }

  // Runs the checker in the scratch folder; `streams` adds a redirection such as "2>&1".
  TRun Run(const std::string& arguments, const std::string& streams = "2>/dev/null",
           const std::string& environment = "") {
    const std::string command = "cd '" + folder_ + "' && " + environment +
                                " '" SOTNELOV_CHECK "' " + arguments + " " + streams;
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      out.append(buffer, got);
    const int status = pclose(pipe);
    TRun run{{}, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) run.Lines.push_back(line);
    return run;
  }

  TTempFolder scratch_{"check"};
  const std::string& folder_ = scratch_.Path();
};

// Records the checker finds nothing wrong with, numbered from `first`.
// ASCII text as UTF-16LE with its byte-order mark, as Notepad saves "Unicode".
std::string Utf16Le(const std::string& ascii) {
  std::string bytes = "\xFF\xFE";
  for (const char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

std::string GoodRecords(int first, int last) {
  std::string records;
  for (int i = first; i <= last; ++i) {
    records += "Question " + std::to_string(i) + "?\n1\nOne\nTwo\nThree\nFour\n";
  }
  return records;
}

// A first record with the fault, then fourteen good ones.
std::string FirstOfFifteen(const std::string& record) {
  return record + GoodRecords(2, 15);
}

const std::string kUtf8 = "set.txt:1: note: кодировка UTF-8";
const std::string kLf = "set.txt:1: note: концы строк LF";
const std::string kClean = "итог: наборов 1, ошибок 0, предупреждений 0, замечаний 2";
const std::string kOneWarning = "итог: наборов 1, ошибок 0, предупреждений 1, замечаний 2";
const std::string kThreeNotes = "итог: наборов 1, ошибок 0, предупреждений 0, замечаний 3";

struct TFixture {
  const char* Name;
  std::string Bytes;
  std::vector<std::string> Lines;
  int Status;
};

std::ostream& operator<<(std::ostream& out, const TFixture& fixture) {
  return out << fixture.Name;
}

class Findings : public Checker, public testing::WithParamInterface<TFixture> {};

TEST_P(Findings, PrintsItsLinesAndStatus) {
  Write("set.txt", GetParam().Bytes);
  const TRun run = Run("set.txt");
  EXPECT_EQ(run.Lines, GetParam().Lines);
  EXPECT_EQ(run.Status, GetParam().Status);
}

const std::string kLastOfFifteen = "Question 15?\n1\nOne\nTwo\nThree\nFour\n";

INSTANTIATE_TEST_SUITE_P(
    Sets, Findings,
    testing::Values(
        TFixture{"Clean", GoodRecords(1, 15), {kUtf8, kLf, kClean}, 0},
        TFixture{"WordForNumber",
                 GoodRecords(1, 1) + "Столица России?\nдва\nМосква\nКазань\nТверь\nОмск\n" +
                     GoodRecords(3, 15),
                 {kUtf8, kLf,
                  "set.txt:8: error: «два» — не целое число, а здесь нужен номер правильного "
                  "ответа: игра прервёт загрузку с ошибкой «Invalid numeric input»; вопрос 1 "
                  "игрок получит из этого набора, у вопроса 2 будет текст отсюда и ответы из "
                  "набора, сыгранного раньше, вопросы 3–15 — из набора, сыгранного раньше",
                  "итог: наборов 1, ошибок 1, предупреждений 0, замечаний 2"},
                 1},
        TFixture{"NumberFive",
                 FirstOfFifteen("Q?\n5\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: warning: номер правильного ответа «5» игра хранит как 5, а это не "
                  "1..4: у вопроса 1 нет правильного ответа, и любой ответ проиграет",
                  kOneWarning},
                 0},
        TFixture{"NumberZero",
                 FirstOfFifteen("Q?\n0\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: warning: номер правильного ответа «0» игра хранит как 0, а это не "
                  "1..4: у вопроса 1 нет правильного ответа, и любой ответ проиграет",
                  kOneWarning},
                 0},
        TFixture{"NumberMinusOne",
                 FirstOfFifteen("Q?\n-1\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: warning: номер правильного ответа «-1» игра хранит как 255, а это "
                  "не 1..4: у вопроса 1 нет правильного ответа, и любой ответ проиграет",
                  kOneWarning},
                 0},
        TFixture{"Number257",
                 FirstOfFifteen("Q?\n257\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: note: номер правильного ответа записан как «257»; игра читает его "
                  "как 1: правильный ответ a",
                  kThreeNotes},
                 0},
        TFixture{"NumberHexDollar4",
                 FirstOfFifteen("Q?\n$4\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: note: номер правильного ответа записан как «$4»; игра читает его "
                  "как 4: правильный ответ d",
                  kThreeNotes},
                 0},
        TFixture{"NumberMinus254",
                 FirstOfFifteen("Q?\n-254\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: note: номер правильного ответа записан как «-254»; игра читает "
                  "его как 2: правильный ответ b",
                  kThreeNotes},
                 0},
        TFixture{"NumberWithComment",
                 FirstOfFifteen("Q?\n2 — Волга\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: note: номер правильного ответа записан как «2 — Волга»; игра "
                  "читает его как 2: правильный ответ b",
                  kThreeNotes},
                 0},
        TFixture{"ThreeQuestions",
                 GoodRecords(1, 3),
                 {kUtf8, kLf,
                  "set.txt:18: warning: вопросов в наборе: 3 из 15: вопросы 4–15 игрок получит "
                  "из набора, сыгранного раньше",
                  kOneWarning},
                 0},
        TFixture{"Empty",
                 "",
                 {"set.txt:1: note: кодировка UTF-8",
                  "set.txt:1: warning: вопросов в наборе: 0 из 15: вопросы 1–15 игрок получит "
                  "из набора, сыгранного раньше (или пустыми, если до этого набора не играли "
                  "никакой)",
                  "итог: наборов 1, ошибок 0, предупреждений 1, замечаний 1"},
                 0},
        TFixture{"SixteenQuestions",
                 GoodRecords(1, 16),
                 {kUtf8, kLf,
                  "set.txt:91: note: отсюда до конца файла игра ничего не читает: в игре 15 "
                  "вопросов",
                  kThreeNotes},
                 0},
        TFixture{"EmptyQuestion",
                 FirstOfFifteen("\n1\nA\nB\nC\nD\n"),
                 {kUtf8, kLf, "set.txt:1: warning: текст вопроса 1 пуст: игрок увидит пустую рамку",
                  kOneWarning},
                 0},
        TFixture{"EmptyAnswer",
                 FirstOfFifteen("Q?\n1\nA\nB\n \nD\n"),
                 {kUtf8, kLf,
                  "set.txt:5: warning: текст ответа c вопроса 1 пуст: на экране останется «c: », "
                  "и этот ответ всё равно можно выбрать",
                  kOneWarning},
                 0},
        TFixture{
            "AnswersThatReadTheSame",
            FirstOfFifteen("Q?\n1\nВолга\nДон\n ВОЛГА \nОка\n"),
            {kUtf8, kLf, "set.txt:5: warning: ответы a и c вопроса 1 читаются одинаково: «ВОЛГА»",
             kOneWarning},
            0},
        TFixture{"LoneAmpersand",
                 FirstOfFifteen("Q?\n1\nRock & Roll\nB && C\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:3: warning: одиночный «&» в тексте ответа a вопроса 1: игра его не "
                  "покажет и подчеркнёт следующую букву; чтобы показать «&», напишите «&&»",
                  kOneWarning},
                 0},
        TFixture{"WordWiderThanTheFrame",
                 FirstOfFifteen("Q?\n1\nДостопримечательность\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:3: warning: текст ответа a вопроса 1 не помещается в рамку и будет "
                  "обрезан: ему нужно 182 × 38 пикселей, а в рамке 161 × 33",
                  kOneWarning},
                 0},
        TFixture{"AnswerWrapsIntoACutLine",
                 FirstOfFifteen("Q?\n1\nA\nФёдор Достоевский\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:4: warning: текст ответа b вопроса 1 не помещается в рамку и будет "
                  "обрезан: ему нужно 93 × 37 пикселей, а в рамке 161 × 33",
                  kOneWarning},
                 0},
        TFixture{"QuestionTooLong",
                 FirstOfFifteen("Какой из перечисленных ниже городов России был основан "
                                "раньше всех остальных, если считать по первому упоминанию "
                                "в летописях, в грамотах, в записках путешественников и "
                                "прочих письменных источниках того времени?\n1\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:1: warning: текст вопроса 1 не помещается в рамку и будет обрезан: "
                  "ему нужно 350 × 131 пикселей, а в рамке 353 × 121",
                  kOneWarning},
                 0},
        TFixture{"LineLongerThanTheLoaderKeeps",
                 FirstOfFifteen(std::string(5000, 'x') + "\n1\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:1: warning: строка длиннее 4096 байт: игра сохранит только её начало, "
                  "и ни одна рамка не покажет её целиком",
                  "set.txt:1: warning: текст вопроса 1 не помещается в рамку и будет обрезан: "
                  "ему нужно 38913 × 22 пикселей, а в рамке 353 × 121",
                  "итог: наборов 1, ошибок 0, предупреждений 2, замечаний 2"},
                 0},
        TFixture{"BlankLineForNumber",
                 FirstOfFifteen("Q?\n\n2\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: warning: пустая строка там, где игра ждёт номер правильного ответа "
                  "вопроса 1: номер она возьмёт из строки 3 («2»), и всё, что ниже, прочтёт со "
                  "сдвигом",
                  kOneWarning},
                 0},
        TFixture{"TrailingBlankLines",
                 GoodRecords(1, 14) + "\n\n",
                 {kUtf8, kLf,
                  "set.txt:85: warning: пустые строки в конце файла игра прочтёт как вопрос 15: "
                  "без текста, без ответов и без правильного ответа; удалите их",
                  kOneWarning},
                 0},
        TFixture{"EndsAfterQuestion",
                 GoodRecords(1, 14) + "Last?",
                 {kUtf8, kLf,
                  "set.txt:85: warning: после текста вопроса 15 файл кончается: у вопроса нет "
                  "номера правильного ответа и ответов, и любой ответ проиграет",
                  kOneWarning},
                 0},
        TFixture{"ByteOrderMark",
                 "\xEF\xBB\xBF" + GoodRecords(1, 15),
                 {"set.txt:1: note: кодировка UTF-8 с меткой порядка байтов (BOM); игра её "
                  "пропускает",
                  kLf, kClean},
                 0},
        TFixture{"NotepadUnicode",
                 Utf16Le(GoodRecords(1, 15)),
                 {"set.txt:1: note: кодировка UTF-16LE с меткой порядка байтов (так Блокнот "
                  "сохраняет «Юникод»); игра её читает",
                  kLf, kClean},
                 0},
        TFixture{"Windows1251",
                 FirstOfFifteen("\xC2\xEE\xEF\xF0\xEE\xF1?\r\n1\r\nA\r\nB\r\nC\r\nD\r\n"),
                 {"set.txt:1: note: кодировка Windows-1251",
                  "set.txt:1: note: концы строк смешанные: CRLF — 6, LF — 84; игра читает и те и "
                  "другие",
                  kClean},
                 0},
        TFixture{"CarriageReturnsOnly",
                 "Q?\r1\rA\rB\rC\rD\r",
                 {kUtf8,
                  "set.txt:1: error: строки разделены одним CR, без LF: игра прочтёт весь файл "
                  "как одну строку, то есть как вопрос 1 без номера правильного ответа и без "
                  "ответов; сохраните файл с концами строк CRLF или LF",
                  "set.txt:1: warning: после текста вопроса 1 файл кончается: у вопроса нет "
                  "номера правильного ответа и ответов, и любой ответ проиграет",
                  "set.txt:1: warning: вопросов в наборе: 0 из 15: вопросы 2–15 игрок получит из "
                  "набора, сыгранного раньше",
                  "итог: наборов 1, ошибок 1, предупреждений 2, замечаний 1"},
                 1},
        TFixture{
            "CarriageReturnInsideALine",
            FirstOfFifteen("Q?\n1\nA\rB\nB\nC\nD\n"),
            {kUtf8, kLf,
             "set.txt:3: warning: CR без LF за ним (всего таких в прочитанных строках: 1): игра "
             "не считает "
             "его концом строки, и текст по обе его стороны станет одной строкой",
             kOneWarning},
            0},
        TFixture{"CtrlZBeforeTheEnd",
                 GoodRecords(1, 15) + "\x1A" + "old notes\n",
                 {kUtf8, kLf,
                  "set.txt:91: note: символ Ctrl-Z: игра считает его концом файла и не читает 10 "
                  "байт после него",
                  kThreeNotes},
                 0},
        TFixture{"Utf8BrokenLater",
                 FirstOfFifteen("Вопрос?\n1\nA\nB\nC\nD \xFF\n"),
                 {"set.txt:1: note: кодировка Windows-1251", kLf,
                  "set.txt:6: warning: здесь байты не UTF-8, хотя выше файл записан в UTF-8: игра "
                  "прочтёт весь файл как Windows-1251, и русские буквы станут чужими знаками; "
                  "сохраните файл целиком в UTF-8",
                  kOneWarning},
                 0}),
    [](const testing::TestParamInfo<TFixture>& info) { return info.param.Name; });

TEST_F(Checker, ReportsAFileTheGameCannotReadInTheGamesWords) {
  ASSERT_EQ(mkfifo((folder_ + "/pipe.txt").c_str(), 0600), 0);
  const TRun run = Run("missing.txt pipe.txt");
  EXPECT_EQ(run.Lines,
            (std::vector<std::string>{
                "missing.txt: error: игра не сможет прочитать этот набор: «File not found»",
                "pipe.txt: error: игра не сможет прочитать этот набор: «File access denied»",
                "итог: наборов 2, ошибок 2, предупреждений 0, замечаний 0"}));
  EXPECT_EQ(run.Status, 1);
}

TEST_F(Checker, WithoutArgumentsChecksTheSixSetsOfTheFolderInAnyLetterCase) {
  Write("1.TXT", GoodRecords(1, 15));
  ASSERT_EQ(mkdir((folder_ + "/more").c_str(), 0700), 0);
  Write("more/2.Txt", GoodRecords(1, 15));
  TRun run = Run("");
  ASSERT_EQ(run.Lines.size(), 8u);
  EXPECT_EQ(run.Lines[0], "1.TXT:1: note: кодировка UTF-8");
  EXPECT_EQ(run.Lines[2], "2.txt: error: игра не сможет прочитать этот набор: «File not found»");
  EXPECT_EQ(run.Lines[7], "итог: наборов 6, ошибок 5, предупреждений 0, замечаний 2");
  EXPECT_EQ(run.Status, 1);

  run = Run("more");
  ASSERT_EQ(run.Lines.size(), 8u);
  EXPECT_EQ(run.Lines[0],
            "more/1.txt: error: игра не сможет прочитать этот набор: «File not found»");
  EXPECT_EQ(run.Lines[1], "more/2.Txt:1: note: кодировка UTF-8");
}

TEST_F(Checker, UsageMistakesExitWithTwoAndHelpListsTheFindings) {
  for (const char* wrong : {"--bogus", "--render", "-x set.txt"}) {
    const TRun run = Run(wrong, "2>&1");
    EXPECT_EQ(run.Status, 2) << wrong;
    ASSERT_FALSE(run.Lines.empty());
    EXPECT_EQ(run.Lines[0].rfind("sotnelov-check: ", 0), 0u) << wrong;
  }
  const TRun help = Run("--help");
  EXPECT_EQ(help.Status, 0);
  ASSERT_FALSE(help.Lines.empty());
  EXPECT_EQ(help.Lines[0], "Использование: sotnelov-check [--render ПАПКА] [ФАЙЛ|ПАПКА]...");
  EXPECT_NE(std::find(help.Lines.begin(), help.Lines.end(),
                      "  warning  одиночный «&»: он пропадёт, а следующая буква будет "
                      "подчёркнута («&&» даёт «&»)"),
            help.Lines.end());
}

// Where neither Arial nor a font of its metrics is installed, the checker says which font it
// measured with: its verdicts hold for this machine only.
TEST_F(Checker, NamesTheFontItMeasuredWithWhenItIsNoTwinOfArial) {
  Write("set.txt", GoodRecords(1, 15));
  Write("fonts.conf",
        "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
        "<dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>" +
            folder_ + "/cache</cachedir></fontconfig>");
  const TRun run = Run("set.txt", "2>/dev/null", "FONTCONFIG_FILE=" + folder_ + "/fonts.conf");
  ASSERT_GE(run.Lines.size(), 2u);
  EXPECT_EQ(
      run.Lines[run.Lines.size() - 2].rfind("set.txt:1: note: текст измерен шрифтом «DejaVu", 0),
      0u)
      << run.Lines[run.Lines.size() - 2];
  EXPECT_EQ(Run("set.txt").Lines.size(), 3u) << "with Liberation Sans there is no such note";
}

TEST_F(Checker, ShippedSetsHoldNothingButNotes) {
  const TRun run = Run("'" SOTNELOV_RUN_DIR "'");
  ASSERT_EQ(run.Lines.size(), 13u);
  for (std::size_t i = 0; i + 1 < run.Lines.size(); ++i) {
    EXPECT_NE(run.Lines[i].find(": note: "), std::string::npos) << run.Lines[i];
  }
  EXPECT_EQ(run.Lines.back(), "итог: наборов 6, ошибок 0, предупреждений 0, замечаний 12");
  EXPECT_EQ(run.Status, 0);
}

TEST_F(Checker, RenderPicturesEveryQuestionOfASetWithTextInTheQuestionFrame) {
  const TRun run = Run("--render pictures '" SOTNELOV_RUN_DIR "/1.txt'");
  ASSERT_EQ(run.Status, 0);
  for (int i = 1; i <= 15; ++i) {
    const std::string name = std::string(i < 10 ? "1-0" : "1-") + std::to_string(i) + ".png";
    const QImage picture(QString::fromStdString(folder_ + "/pictures/" + name));
    ASSERT_EQ(picture.size(), QSize(800, 600)) << name;
    int textPixels = 0;
    for (int y = 168; y < 168 + 121; ++y) {
      for (int x = 224; x < 224 + 353; ++x) textPixels += picture.pixelColor(x, y) == Qt::white;
    }
    EXPECT_GT(textPixels, 50) << name;
  }
  struct stat st;
  EXPECT_NE(stat((folder_ + "/pictures/1-16.png").c_str(), &st), 0);
}

}  // namespace
