// What the checker says about sets with one fault each, and how it runs.
#include <sys/stat.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "CheckerRun.h"

namespace {

// The summary for fifteen sound records whose right answer is the first, as GoodRecords writes
// them. Fixtures that spoil only a text of question 1 reuse it, because its answer number stays 1;
// a fixture that puts 2 there has to spell out a — 14, b — 1 instead.
const std::string kGoodSummary =
    "set.txt: note: в игре из этого набора вопросов: 15; правильные ответы: a — 15, b — 0, c — 0, "
    "d — 0; игру можно пройти до конца";
// The three notes are the encoding, the line ends and the summary of right answers. A fixture that
// earns one note more, such as Number257, therefore ends with 4.
const std::string kClean = "итог: наборов 1, ошибок 0, предупреждений 0, замечаний 3";
// The warning comes on top of the same three notes. In these fixtures a warning leaves the exit
// status at 0, and an error makes it 1.
const std::string kOneWarning = "итог: наборов 1, ошибок 0, предупреждений 1, замечаний 3";

// Runs once for each fixture in the list below. The set is always saved as set.txt, because the
// expected lines begin with that name.
TEST_P(Findings, PrintsItsLinesAndStatus) {
  Write("set.txt", GetParam().Bytes);
  const TRun run = Run("set.txt");
  // The whole output is compared, order included, so an extra, missing or moved line fails the
  // fixture. A change of wording in the checker has to be made here too. Run drops stderr by
  // default, so only the findings on stdout count.
  EXPECT_EQ(run.Lines, GetParam().Lines);
  EXPECT_EQ(run.Status, GetParam().Status);
}

const std::string kLastOfFifteen = "Question 15?\n1\nOne\nTwo\nThree\nFour\n";

INSTANTIATE_TEST_SUITE_P(
    Sets, Findings,
    testing::Values(
        TFixture{"Clean", GoodRecords(1, 15), {kUtf8, kLf, kGoodSummary, kClean}, 0},
        TFixture{"WordForNumber",
                 GoodRecords(1, 1) + "Столица России?\nдва\nМосква\nКазань\nТверь\nОмск\n" +
                     GoodRecords(3, 15),
                 {kUtf8, kLf,
                  "set.txt:8: error: «два» — не целое число, а здесь нужен номер "
                  "правильного ответа: напишите 1, 2, 3 или 4; игра прервёт загрузку с "
                  "ошибкой «Invalid numeric input»; вопрос 1 игрок получит из этого "
                  "набора, у вопроса 2 будет текст «Столица России?» и ответы из набора, "
                  "сыгранного раньше, вопросы 3–15 — из набора, сыгранного раньше" +
                      kAfterBadNumber,
                  "set.txt: note: в игре из этого набора вопросов: 1; правильные ответы: "
                  "a — 1, b — 0, c — 0, d — 0; пройти игру до конца нельзя",
                  "итог: наборов 1, ошибок 1, предупреждений 0, замечаний 3"},
                 1},
        TFixture{"NumberFive",
                 FirstOfFifteen("Q?\n5\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: warning: номер правильного ответа «5» игра хранит как 5, а "
                  "это не 1..4: у вопроса 1 нет правильного ответа, и любой ответ "
                  "проиграет; напишите 1, 2, 3 или 4",
                  "set.txt: note: в игре из этого набора вопросов: 15; правильные ответы: "
                  "a — 14, b — 0, c — 0, d — 0; пройти игру до конца нельзя",
                  kOneWarning},
                 0},
        TFixture{"NumberZero",
                 FirstOfFifteen("Q?\n0\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: warning: номер правильного ответа «0» игра хранит как 0, а "
                  "это не 1..4: у вопроса 1 нет правильного ответа, и любой ответ "
                  "проиграет; напишите 1, 2, 3 или 4",
                  "set.txt: note: в игре из этого набора вопросов: 15; правильные ответы: "
                  "a — 14, b — 0, c — 0, d — 0; пройти игру до конца нельзя",
                  kOneWarning},
                 0},
        TFixture{"NumberMinusOne",
                 FirstOfFifteen("Q?\n-1\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: warning: номер правильного ответа «-1» игра хранит как 255, "
                  "а это не 1..4: у вопроса 1 нет правильного ответа, и любой ответ "
                  "проиграет; напишите 1, 2, 3 или 4",
                  "set.txt: note: в игре из этого набора вопросов: 15; правильные ответы: "
                  "a — 14, b — 0, c — 0, d — 0; пройти игру до конца нельзя",
                  kOneWarning},
                 0},
        TFixture{"Number257",
                 FirstOfFifteen("Q?\n257\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: note: номер правильного ответа записан как «257»; игра "
                  "читает его как 1: правильный ответ a",
                  kGoodSummary, "итог: наборов 1, ошибок 0, предупреждений 0, замечаний 4"},
                 0},
        TFixture{"NumberHexDollar4",
                 FirstOfFifteen("Q?\n$4\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: note: номер правильного ответа записан как «$4»; игра "
                  "читает его как 4: правильный ответ d",
                  "set.txt: note: в игре из этого набора вопросов: 15; правильные ответы: "
                  "a — 14, b — 0, c — 0, d — 1; игру можно пройти до конца",
                  "итог: наборов 1, ошибок 0, предупреждений 0, замечаний 4"},
                 0},
        TFixture{"NumberMinus254",
                 FirstOfFifteen("Q?\n-254\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: note: номер правильного ответа записан как «-254»; игра "
                  "читает его как 2: правильный ответ b",
                  "set.txt: note: в игре из этого набора вопросов: 15; правильные ответы: "
                  "a — 14, b — 1, c — 0, d — 0; игру можно пройти до конца",
                  "итог: наборов 1, ошибок 0, предупреждений 0, замечаний 4"},
                 0},
        TFixture{"NumberWithComment",
                 FirstOfFifteen("Q?\n2 — Волга\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: note: номер правильного ответа записан как «2 — Волга»; "
                  "игра читает его как 2: правильный ответ b",
                  "set.txt: note: в игре из этого набора вопросов: 15; правильные ответы: "
                  "a — 14, b — 1, c — 0, d — 0; игру можно пройти до конца",
                  "итог: наборов 1, ошибок 0, предупреждений 0, замечаний 4"},
                 0},
        TFixture{"ThreeQuestions",
                 GoodRecords(1, 3),
                 {kUtf8, kLf,
                  "set.txt:18: error: вопросов в наборе: 3 из 15: вопросы 4–15 игрок "
                  "получит из набора, сыгранного раньше; если этот набор выбран в игре "
                  "первым, они будут пустыми, и любой ответ на них проиграет",
                  "set.txt: note: в игре из этого набора вопросов: 3; правильные ответы: "
                  "a — 3, b — 0, c — 0, d — 0; пройти игру до конца нельзя",
                  "итог: наборов 1, ошибок 1, предупреждений 0, замечаний 3"},
                 1},
        TFixture{"Empty",
                 "",
                 {"set.txt: error: в наборе нет ни одного вопроса: в игре с ним вопросы "
                  "будут из набора, сыгранного раньше, или пустыми, и любой ответ на "
                  "пустой вопрос проиграет",
                  "итог: наборов 1, ошибок 1, предупреждений 0, замечаний 0"},
                 1},
        TFixture{"SixteenQuestions",
                 GoodRecords(1, 16),
                 {kUtf8, kLf,
                  "set.txt:91: warning: здесь начинается вопрос 16 («Question 16?»): игра "
                  "читает только 15 вопросов, и этот не прозвучит никогда",
                  kGoodSummary, kOneWarning},
                 0},
        TFixture{"EmptyQuestion",
                 FirstOfFifteen("\n1\nA\nB\nC\nD\n"),
                 {kUtf8, kLf, "set.txt:1: warning: текст вопроса 1 пуст: игрок увидит пустую рамку",
                  kGoodSummary, kOneWarning},
                 0},
        TFixture{"EmptyAnswer",
                 FirstOfFifteen("Q?\n1\nA\nB\n \nD\n"),
                 {kUtf8, kLf,
                  "set.txt:5: warning: текст ответа c вопроса 1 пуст: на экране останется "
                  "«c: », и этот ответ всё равно можно выбрать",
                  kGoodSummary, kOneWarning},
                 0},
        TFixture{
            "AnswersThatReadTheSame",
            FirstOfFifteen("Q?\n1\nВолга\nДон\n ВОЛГА \nОка\n"),
            {kUtf8, kLf, "set.txt:5: warning: ответы a и c вопроса 1 читаются одинаково: «ВОЛГА»",
             kGoodSummary, kOneWarning},
            0},
        TFixture{"LoneAmpersand",
                 FirstOfFifteen("Q?\n1\nRock & Roll\nB && C\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:3: warning: одиночный «&» в тексте ответа a вопроса 1: игра "
                  "его не покажет и подчеркнёт следующую букву; чтобы показать «&», "
                  "напишите «&&»",
                  kGoodSummary, kOneWarning},
                 0},
        TFixture{"WordWiderThanTheFrame",
                 FirstOfFifteen("Q?\n1\nДостопримечательность\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:3: warning: текст ответа a вопроса 1 не помещается в рамку 161 "
                  "× 33 на экране 800 × 600 и будет обрезан снизу на 5 пикселей и справа "
                  "на 21 пиксель",
                  kGoodSummary, kOneWarning},
                 0},
        TFixture{"AnswerWrapsIntoACutLine",
                 FirstOfFifteen("Q?\n1\nA\nФёдор Достоевский\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:4: warning: текст ответа b вопроса 1 не помещается в рамку 161 "
                  "× 33 на экране 800 × 600 и будет обрезан снизу на 4 пикселя",
                  kGoodSummary, kOneWarning},
                 0},
        TFixture{"QuestionTooLong",
                 FirstOfFifteen("Какой из перечисленных ниже городов России был основан "
                                "раньше всех остальных, если считать по первому упоминанию "
                                "в летописях, в грамотах, в записках путешественников и "
                                "прочих письменных источниках того времени?\n1\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:1: warning: текст вопроса 1 не помещается в рамку 353 × 121 на "
                  "экране 800 × 600 и будет обрезан снизу на 10 пикселей",
                  kGoodSummary, kOneWarning},
                 0},
        TFixture{"LineLongerThanTheLoaderKeeps",
                 FirstOfFifteen(std::string(5000, 'x') + "\n1\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:1: warning: строка длиннее 4096 байт: игра сохранит только её "
                  "начало, и ни одна рамка не покажет её целиком",
                  "set.txt:1: warning: текст вопроса 1 не помещается в рамку 353 × 121 на "
                  "экране 800 × 600 и будет обрезан слева на 19280 пикселей и справа на "
                  "19280 пикселей",
                  kGoodSummary, "итог: наборов 1, ошибок 0, предупреждений 2, замечаний 3"},
                 0},
        TFixture{"BlankLineForNumber",
                 FirstOfFifteen("Q?\n\n2\nA\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:2: note: пустая строка перед номером правильного ответа "
                  "вопроса 1: игра её пропускает",
                  "set.txt: note: в игре из этого набора вопросов: 15; правильные ответы: "
                  "a — 14, b — 1, c — 0, d — 0; игру можно пройти до конца",
                  "итог: наборов 1, ошибок 0, предупреждений 0, замечаний 4"},
                 0},
        TFixture{"TrailingBlankLines",
                 GoodRecords(1, 14) + "\n\n",
                 {kUtf8, kLf,
                  "set.txt:84: error: вопросов в наборе: 14 из 15: пустые строки в конце "
                  "файла игра прочтёт как вопрос 15 без текста и ответов, и любой ответ "
                  "на него проиграет",
                  "set.txt: note: в игре из этого набора вопросов: 14; правильные ответы: "
                  "a — 14, b — 0, c — 0, d — 0; пройти игру до конца нельзя",
                  "итог: наборов 1, ошибок 1, предупреждений 0, замечаний 3"},
                 1},
        TFixture{"EndsAfterQuestion",
                 GoodRecords(1, 14) + "Last?",
                 {kUtf8, kLf,
                  "set.txt:85: error: файл кончился на строке 85, а у вопроса 15 нет "
                  "номера правильного ответа и ответов: любой ответ на него проиграет",
                  "set.txt: note: в игре из этого набора вопросов: 14; правильные ответы: "
                  "a — 14, b — 0, c — 0, d — 0; пройти игру до конца нельзя",
                  "итог: наборов 1, ошибок 1, предупреждений 0, замечаний 3"},
                 1},
        TFixture{"ByteOrderMark",
                 "\xEF\xBB\xBF" + GoodRecords(1, 15),
                 {"set.txt:1: note: кодировка UTF-8 с меткой порядка байтов (BOM); игра "
                  "её пропускает",
                  kLf, kGoodSummary, kClean},
                 0},
        TFixture{"NotepadUnicode",
                 "\xFF\xFE" + Recode("UTF-16LE", GoodRecords(1, 15)),
                 {"set.txt:1: note: кодировка UTF-16LE с меткой порядка байтов (так "
                  "Блокнот сохраняет «Юникод»); игра её читает",
                  kLf, kGoodSummary, kClean},
                 0},
        TFixture{"Windows1251",
                 FirstOfFifteen("\xC2\xEE\xEF\xF0\xEE\xF1?\r\n1\r\nA\r\nB\r\nC\r\nD\r\n"),
                 {"set.txt:1: note: кодировка Windows-1251",
                  "set.txt:1: note: концы строк смешанные: CRLF — 6, LF — 84; игра читает "
                  "и те и другие",
                  kGoodSummary, kClean},
                 0},
        TFixture{"CarriageReturnsOnly",
                 "Q?\r1\rA\rB\rC\rD\r",
                 {kUtf8,
                  "set.txt:1: error: строки разделены одним CR, без LF: игра прочтёт весь "
                  "файл как одну строку, то есть как вопрос 1 без номера правильного "
                  "ответа и без ответов; сохраните файл с концами строк CRLF или LF",
                  "set.txt:1: error: вопросов в наборе: 0 из 15: вопросы 2–15 игрок "
                  "получит из набора, сыгранного раньше; если этот набор выбран в игре "
                  "первым, они будут пустыми, и любой ответ на них проиграет",
                  "set.txt: note: в игре из этого набора вопросов: 0; правильные ответы: "
                  "a — 0, b — 0, c — 0, d — 0; пройти игру до конца нельзя",
                  "итог: наборов 1, ошибок 2, предупреждений 0, замечаний 2"},
                 1},
        TFixture{"CarriageReturnInsideALine",
                 FirstOfFifteen("Q?\n1\nA\rB\nB\nC\nD\n"),
                 {kUtf8, kLf,
                  "set.txt:3: warning: CR без LF за ним (всего таких в прочитанных "
                  "строках: 1): игра не считает его концом строки, и текст по обе его "
                  "стороны станет одной строкой",
                  kGoodSummary, kOneWarning},
                 0},
        TFixture{"CtrlZBeforeTheEnd",
                 GoodRecords(1, 15) + "\x1A" + "old notes\n",
                 {kUtf8, kLf,
                  "set.txt:90: note: символ Ctrl-Z: игра считает его концом файла и не "
                  "читает 10 байт после него",
                  kGoodSummary, "итог: наборов 1, ошибок 0, предупреждений 0, замечаний 4"},
                 0},
        TFixture{"Utf8BrokenLater",
                 FirstOfFifteen("Вопрос?\n1\nA\nB\nC\nD \xFF\n"),
                 {"set.txt:1: note: кодировка Windows-1251", kLf,
                  "set.txt:6: error: эта строка записана в Windows-1251, а остальные — в "
                  "UTF-8: из-за неё игра читает весь файл как Windows-1251, и русские "
                  "буквы в нём станут чужими знаками («Р’РѕРїСЂРѕСЃ?»); сохраните файл "
                  "целиком в UTF-8",
                  kGoodSummary, "итог: наборов 1, ошибок 1, предупреждений 0, замечаний 3"},
                 1}),
    [](const testing::TestParamInfo<TFixture>& info) { return info.param.Name; });

// Two files that cannot be read, one absent and one of the wrong kind. Each gets its own error in
// the order of the arguments, so the first failure does not end the run, and neither gets notes on
// encoding or line ends: the total has 0 notes.
TEST_F(Checker, ReportsAFileTheGameCannotReadInTheGamesWords) {
  // A FIFO with no writer: a plain open for reading would wait for one for ever, and the test with
  // it, since Run reads until the checker closes its output. The checker has to turn the file down
  // without waiting.
  ASSERT_EQ(mkfifo((folder_ + "/pipe.txt").c_str(), 0600), 0);
  const TRun run = Run("missing.txt pipe.txt");
  EXPECT_EQ(run.Lines,
            (std::vector<std::string>{
                "missing.txt: error: игра не сможет прочитать этот набор: «File not found»",
                "pipe.txt: error: игра не сможет прочитать этот набор: «File access denied»",
                "итог: наборов 2, ошибок 2, предупреждений 0, замечаний 0"}));
  EXPECT_EQ(run.Status, 1);
}

// With no arguments the checker takes sets 1 to 6 of the working folder; with a folder as the
// argument, the six of that folder. A file found under another letter case is printed with the
// name it has on disk, a missing one with the plain lower-case name.
TEST_F(Checker, WithoutArgumentsChecksTheSixSetsOfTheFolderInAnyLetterCase) {
  Write("1.TXT", GoodRecords(1, 15));
  // The subfolder holds set 2 only. The first run must not look into it, which is why 2.txt is
  // still reported missing there.
  ASSERT_EQ(mkdir((folder_ + "/more").c_str(), 0700), 0);
  Write("more/2.Txt", GoodRecords(1, 15));
  TRun run = Run("");
  ASSERT_EQ(run.Lines.size(), 9u);
  EXPECT_EQ(run.Lines[0], "1.TXT:1: note: кодировка UTF-8");
  EXPECT_EQ(run.Lines[3], "2.txt: error: игра не сможет прочитать этот набор: «File not found»");
  EXPECT_EQ(run.Lines[8], "итог: наборов 6, ошибок 5, предупреждений 0, замечаний 3");
  EXPECT_EQ(run.Status, 1);

  // A folder named with its trailing slash is joined to its sets with one slash.
  run = Run("more/");
  ASSERT_EQ(run.Lines.size(), 9u);
  EXPECT_EQ(run.Lines[0],
            "more/1.txt: error: игра не сможет прочитать этот набор: «File not found»");
  EXPECT_EQ(run.Lines[1], "more/2.Txt:1: note: кодировка UTF-8");
}

// A mistake in the command line exits with 2, apart from the 1 that errors in a set give, so that
// a script can tell them from each other. Asking for help is no mistake and exits with 0.
TEST_F(Checker, UsageMistakesExitWithTwoAndHelpListsTheFindings) {
  // An unknown long and short option, --render without its folder, and --screen with a size that
  // is refused, with a word for a size and with nothing. The case "-x set.txt" shows that a file
  // beside the wrong option does not save the run.
  for (const char* wrong :
       {"--bogus", "--render", "-x set.txt", "--screen 100x100", "--screen=wide", "--screen"}) {
    // The streams are merged so that the complaint is seen on whichever of them it is printed.
    const TRun run = Run(wrong, "2>&1");
    EXPECT_EQ(run.Status, 2) << wrong;
    ASSERT_FALSE(run.Lines.empty());
    // rfind with position 0 can match only at the very start, so this tests for a prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(run.Lines[0].rfind("sotnelov-check: ", 0), 0u) << wrong;
  }
  // Run throws stderr away here, so the help has to come on stdout.
  const TRun help = Run("--help");
  EXPECT_EQ(help.Status, 0);
  ASSERT_FALSE(help.Lines.empty());
  EXPECT_EQ(help.Lines[0],
            "Использование: sotnelov-check [--screen ШxВ] [--render ПАПКА] [--fix] "
            "[ФАЙЛ|ПАПКА]...");
  EXPECT_NE(std::find(help.Lines.begin(), help.Lines.end(),
                      "  warning  одиночный «&»: он пропадёт, а следующая буква будет "
                      "подчёркнута («&&» даёт «&»)"),
            help.Lines.end());
}

// Where neither Arial nor a font of its metrics is installed, the checker says which font it
// measured with: its verdicts hold for this machine only.
TEST_F(Checker, NamesTheFontItMeasuredWithWhenItIsNoTwinOfArial) {
  // The set itself is sound, so that nothing but the font can add a line to the usual four.
  Write("set.txt", GoodRecords(1, 15));
  // A font configuration that knows the DejaVu folder alone, so neither Arial nor Liberation Sans
  // can be found. Its cache goes into the scratch folder and is removed with it, leaving the
  // user's own font cache untouched.
  Write("fonts.conf",
        "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
        "<dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>" +
            folder_ + "/cache</cachedir></fontconfig>");
  // FONTCONFIG_FILE stands before the program's name in the shell command and so holds for this
  // one run; the second run below uses the machine's usual fonts again.
  const TRun run = Run("set.txt", "2>/dev/null", "FONTCONFIG_FILE=" + folder_ + "/fonts.conf");
  // The size is unsigned: with fewer than two lines, size() - 2 would wrap to a huge index. The
  // font note is looked for just above the total, and only up to "DejaVu", since the exact face is
  // left open.
  ASSERT_GE(run.Lines.size(), 2u);
  EXPECT_EQ(
      run.Lines[run.Lines.size() - 2].rfind("set.txt:1: note: текст измерен шрифтом «DejaVu", 0),
      0u)
      << run.Lines[run.Lines.size() - 2];
  EXPECT_EQ(Run("set.txt").Lines.size(), 4u) << "with Liberation Sans there is no such note";
}

// Checks the sets in SOTNELOV_RUN_DIR. Six sets with three notes each and the total make the 19
// lines, and 6 × 3 the 18 notes; a new kind of note that fits one of these sets changes both
// numbers.
TEST_F(Checker, ShippedSetsHoldNothingButNotes) {
  const TRun run = Run("'" SOTNELOV_RUN_DIR "'");
  ASSERT_EQ(run.Lines.size(), 19u);
  // Stops before the last line, which is the total and no finding. Written as i + 1 < size, the
  // condition needs no subtraction from an unsigned size.
  for (std::size_t i = 0; i + 1 < run.Lines.size(); ++i) {
    EXPECT_NE(run.Lines[i].find(": note: "), std::string::npos) << run.Lines[i];
  }
  EXPECT_EQ(run.Lines.back(), "итог: наборов 6, ошибок 0, предупреждений 0, замечаний 18");
  EXPECT_EQ(run.Status, 0);
}

// Renders one set and looks into the pictures themselves: fifteen of them, of the layout's size,
// with something written where the question belongs. The folder is not made beforehand, so the
// checker has to create it.
TEST_F(Checker, RenderPicturesEveryQuestionOfASetWithTextInTheQuestionFrame) {
  const TRun run = Run("--render pictures '" SOTNELOV_RUN_DIR "/1.txt'");
  ASSERT_EQ(run.Status, 0);
  for (int i = 1; i <= 15; ++i) {
    // Numbers have two digits, 1-01.png to 1-15.png, so the pictures sort in the order of the
    // questions.
    const std::string name = std::string(i < 10 ? "1-0" : "1-") + std::to_string(i) + ".png";
    const QImage picture(QString::fromStdString(folder_ + "/pictures/" + name));
    // A picture that is missing or cannot be decoded loads as a null image of size 0 × 0, so this
    // line also catches a file that was never written.
    ASSERT_EQ(picture.size(), QSize(800, 600)) << name;
    int textPixels = 0;
    // The question frame is 353 × 121, as in the checker's warnings, with its top-left corner at
    // (224, 168). Only pure white pixels are counted, so the blended edges of letters add nothing;
    // more than 50 of them are taken as proof of text without tying the test to the exact shapes
    // of a font.
    for (int y = 168; y < 168 + 121; ++y) {
      for (int x = 224; x < 224 + 353; ++x) textPixels += picture.pixelColor(x, y) == Qt::white;
    }
    EXPECT_GT(textPixels, 50) << name;
  }
  struct stat st;
  // stat has to fail here: there is no sixteenth question and so no picture of one.
  EXPECT_NE(stat((folder_ + "/pictures/1-16.png").c_str(), &st), 0);
}

// A folder's sets are read as the game reads them: a twin in another letter case is never read,
// and a question asked in two of its sets is worth a note.
TEST_F(Checker, TellsOfTwinFilesAndQuestionsRepeatedAcrossAFoldersSets) {
  ASSERT_EQ(mkdir((folder_ + "/sets").c_str(), 0700), 0);
  // The two names differ only in letter case, so this test needs a file system that tells them
  // apart; elsewhere the second write would replace the first file and there would be no twin.
  Write("sets/1.txt", GoodRecords(1, 15));
  Write("sets/1.TXT", GoodRecords(1, 15));
  Write("sets/2.txt", GoodRecords(15, 29));
  const TRun run = Run("sets");
  EXPECT_EQ(run.Lines[0],
            "sets/1.txt: warning: рядом лежит «1.TXT»: игра его не читает, она берёт "
            "этот файл");
  // Searched for anywhere in the output, as the place of this note among the others does not
  // matter to the test.
  EXPECT_NE(std::find(run.Lines.begin(), run.Lines.end(),
                      "sets/2.txt:1: note: такой же вопрос есть в другом наборе этой папки: "
                      "1.txt:85"),
            run.Lines.end());
}

// Sets of one name from two folders give pictures of two names; a picture that cannot be
// written says why.
TEST_F(Checker, RenderNamesNeverCollideAndAFailedWriteSaysWhy) {
  for (const char* folder : {"/a", "/b"}) ASSERT_EQ(mkdir((folder_ + folder).c_str(), 0700), 0);
  Write("a/1.txt", GoodRecords(1, 15));
  Write("b/1.txt", GoodRecords(1, 15));
  // The status is 1 because each folder holds set 1 only. The pictures of the sets that are there
  // must be written all the same. "b/" has a trailing slash to show that the folder's name is
  // still found for the picture's name.
  ASSERT_EQ(Run("--render pictures a b/").Status, 1) << "sets 2..6 are missing";
  struct stat st;
  EXPECT_EQ(stat((folder_ + "/pictures/1-15.png").c_str(), &st), 0);
  // The first set keeps the plain name 1-15.png, and the second has its folder's name put in
  // front. Without that, b's pictures would overwrite a's.
  EXPECT_EQ(stat((folder_ + "/pictures/b-1-15.png").c_str(), &st), 0);

  ASSERT_EQ(mkdir((folder_ + "/taken").c_str(), 0700), 0);
  // A folder in the picture's place makes the write fail for root as well, which a read-only file
  // would not do.
  ASSERT_EQ(mkdir((folder_ + "/taken/1-01.png").c_str(), 0700), 0);
  const TRun run = Run("--render taken a/1.txt");
  EXPECT_NE(
      std::find(run.Lines.begin(), run.Lines.end(),
                "a/1.txt: error: не удалось записать картинку taken/1-01.png: Is a directory"),
      run.Lines.end());
  // The set has no fault of its own, so the picture that could not be saved is what turns the
  // status to 1.
  EXPECT_EQ(run.Status, 1);
}

// Qt's complaints about the environment (no runtime folder) never mix with the findings.
TEST_F(Checker, PrintsNothingButFindingsWithoutARuntimeFolder) {
  Write("set.txt", GoodRecords(1, 15));
  // env -u takes the variable away for this run alone. With stderr merged into the output, one
  // message from Qt would be an extra line and break the comparison below.
  const TRun run = Run("set.txt", "2>&1", "env -u XDG_RUNTIME_DIR");
  EXPECT_EQ(run.Lines, (std::vector<std::string>{kUtf8, kLf, kGoodSummary, kClean}));
}

// On a bigger screen the layout and its fonts grow, and so does what fits.
TEST_F(Checker, MeasuresForTheScreenItIsToldOf) {
  Write("set.txt", FirstOfFifteen("Q?\n1\nA\nФёдор Достоевский\nC\nD\n"));
  EXPECT_EQ(Run("set.txt").Lines[2],
            "set.txt:4: warning: текст ответа b вопроса 1 не помещается в рамку 161 × 33 на "
            "экране 800 × 600 и будет обрезан снизу на 4 пикселя");
  // Measures and draws in one run, so the findings and the picture are for the same screen. Only
  // the frame and the screen are compared, not by how many pixels the text is cut.
  const TRun wide = Run("--screen 1920x1080 --render wide set.txt");
  ASSERT_GE(wide.Lines.size(), 3u);
  EXPECT_NE(wide.Lines[2].find("в рамку 290 × 60 на экране 1920 × 1080"), std::string::npos)
      << wide.Lines[2];
  // The picture is the layout's page, without the margins the game leaves beside it.
  EXPECT_EQ(QImage(QString::fromStdString(folder_ + "/wide/set-01.png")).size(), QSize(1440, 1080));
}

// --fix writes a corrected copy beside the set and leaves the set as it was.
TEST_F(Checker, FixWritesACorrectedCopyBesideTheSet) {
  const std::string original = GoodRecords(1, 3) + "\n" + GoodRecords(4, 15);
  Write("1.txt", original);
  const TRun run = Run("--fix 1.txt");
  EXPECT_NE(std::find_if(run.Lines.begin(), run.Lines.end(),
                         [](const std::string& line) {
                           // Only the place and the word for a correction are compared; what the
                           // checker says it did is left open.
                           return line.rfind("1.txt:19: исправлено: ", 0) == 0;
                         }),
            run.Lines.end());
  EXPECT_EQ(run.Status, 1) << "the set itself still has its error";
  std::ifstream in(folder_ + "/1.txt", std::ios::binary);
  // Compared byte for byte, as the file is opened in binary mode: even changed line ends in the
  // author's own set would fail here.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original);
  // The copy is checked as a set in its own right, to show that the correction left no error or
  // warning and caused no new one.
  const TRun fixed = Run("1.fixed.txt");
  EXPECT_EQ(fixed.Status, 0);
  EXPECT_EQ(fixed.Lines.back(), "итог: наборов 1, ошибок 0, предупреждений 0, замечаний 3");
}

// Returns the bytes of the whole file, with nothing translated. A file that cannot be opened gives
// an empty string and no error, so a comparison with a text that is not empty also shows that the
// file is there.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in a folder, without those of its subfolders. Hidden names are included, so a
// temporary file left behind under a dotted name would show up too.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // The order in which a folder is listed is unspecified; sorting lets the result be compared with
  // a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

// A set with one blank line between questions: --fix has something to write.
const std::string kFixable = GoodRecords(1, 3) + "\n" + GoodRecords(4, 15);

// A link left where the copy or a picture goes is replaced by the new file; the file it led to,
// which may be anything of the author's, stays as it was.
TEST_F(Checker, ReplacesALinkWhereItSavesAndLeavesWhatItLedTo) {
  // The same set is saved twice, here over a link and in plain/ with nothing in the way. The copy
  // from plain/ is the model that the one saved over the link has to equal at the end.
  Write("1.txt", kFixable);
  ASSERT_EQ(mkdir((folder_ + "/plain").c_str(), 0700), 0);
  Write("plain/1.txt", kFixable);
  ASSERT_EQ(Run("--fix plain/1.txt").Status, 1);
  // Made beforehand, unlike in the other render tests, because the link has to lie inside it
  // before the checker runs.
  ASSERT_EQ(mkdir((folder_ + "/pictures").c_str(), 0700), 0);
  const struct {
    const char* Arguments;
    const char* Saved;
  } kSaves[] = {{"--fix 1.txt", "1.fixed.txt"}, {"--render pictures 1.txt", "pictures/1-01.png"}};
  for (const auto& save : kSaves) {
    const std::string notes = "заметки учителя\n";
    // Written anew for each save, so that damage done by the first could not pass over to the
    // second.
    Write("notes.txt", notes);
    const std::string saved = folder_ + "/" + save.Saved;
    // The link leads to the notes by their full path, so it works from the pictures folder as
    // well. A checker that opened the name and wrote would write through it into the notes.
    ASSERT_EQ(symlink((folder_ + "/notes.txt").c_str(), saved.c_str()), 0);
    Run(save.Arguments);
    EXPECT_EQ(ReadAll(folder_ + "/notes.txt"), notes) << save.Arguments;
    struct stat st;
    // lstat looks at the name itself. stat would follow a link to the notes, find a regular file
    // there and hide that the link was never replaced.
    ASSERT_EQ(lstat(saved.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << save.Saved << " is still a link";
  }
  EXPECT_EQ(ReadAll(folder_ + "/1.fixed.txt"), ReadAll(folder_ + "/plain/1.fixed.txt"));
  // Shows that a whole picture took the link's place, not just some regular file.
  EXPECT_EQ(QImage(QString::fromStdString(folder_ + "/pictures/1-01.png")).size(), QSize(800, 600));
}

// A save that fails says why and loses nothing: the old copy stays, and no file of the
// checker's own is left beside it.
TEST_F(Checker, AFailedSaveSaysWhyKeepsTheOldCopyAndLeavesNoFileBehind) {
  // Root writes into a read-only folder unless it gives up its power to override permissions.
  const std::string asUser =
      geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search" : "";
  const struct {
    const char* Name;
    mode_t FolderMode;
    // Put before the program's name in the shell command. It may be a program that starts the
    // checker, like setpriv, or shell commands ending in a semicolon; either way it holds for that
    // one run.
    std::string Environment;
    std::string Reason;
  } kFailures[] = {
      {"ReadOnlyFolder", 0555, asUser, "Permission denied"},
      // Writing stops at the first byte: the new file was made and must go again.
      {"NoRoomToWrite", 0700, "trap '' XFSZ; ulimit -f 0;", "File too large"},
  };
  // Going over the size limit sends SIGXFSZ, which would kill the checker. The trap makes the
  // signal ignored, the checker inherits that, and the write fails with "File too large" instead.
  // The limit is for regular files, so the findings still come through the pipe.
  for (const auto& failure : kFailures) {
    const std::string folder = std::string("sets-") + failure.Name;
    ASSERT_EQ(mkdir((folder_ + "/" + folder).c_str(), 0700), 0);
    Write(folder + "/1.txt", kFixable);
    Write(folder + "/1.fixed.txt", "old copy");
    // The mode changes only after both files are in place, as a folder of mode 0555 takes no new
    // ones.
    ASSERT_EQ(chmod((folder_ + "/" + folder).c_str(), failure.FolderMode), 0);
    const TRun run = Run("--fix " + folder + "/1.txt", "2>/dev/null", failure.Environment);
    // Given back at once, before any check: without write permission on the folder, an ordinary
    // user could not delete its files when the scratch folder is cleared away.
    chmod((folder_ + "/" + folder).c_str(), 0700);
    EXPECT_NE(std::find(run.Lines.begin(), run.Lines.end(),
                        folder + "/1.txt: error: не удалось записать " + folder +
                            "/1.fixed.txt: " + failure.Reason),
              run.Lines.end())
        << failure.Name;
    EXPECT_EQ(ReadAll(folder_ + "/" + folder + "/1.fixed.txt"), "old copy") << failure.Name;
    // The exact list of names shows that a new file begun for the save is gone again, whatever it
    // was called.
    EXPECT_EQ(Entries(folder_ + "/" + folder), (std::vector<std::string>{"1.fixed.txt", "1.txt"}))
        << failure.Name;
  }
}

// Names and texts that hold direction marks or other invisible characters are printed with
// those characters named, so that no line reads backwards or hides a part of itself.
struct TInvisibleCase {
  const char* Name;
  // The name holds the raw character; how it should be printed stands in Line.
  std::string File;  // written with a fixable set where not empty
  std::string Bytes;
  std::string Arguments;
  // One whole line of output, with each such character written as its code point in ⟨⟩. It may
  // stand anywhere in the output.
  std::string Line;
};

// Lets GoogleTest show the case by its name when it fails; without it the parameter would be
// printed as raw bytes. These tests are numbered, since their list has no naming lambda.
std::ostream& operator<<(std::ostream& out, const TInvisibleCase& fixture) {
  return out << fixture.Name;
}

// A fixture of its own because Findings is tied to TFixture as its parameter; the scratch folder
// and Run come from Checker as before.
class InvisibleCharacters : public Checker, public testing::WithParamInterface<TInvisibleCase> {};

// Two checks are needed: the expected line shows that the character is named, and the loop that it
// is not printed raw in some other line, such as the total or a second message on the same file.
TEST_P(InvisibleCharacters, AreNamedWhereverTheCheckerPrintsThem) {
  const TInvisibleCase& fixture = GetParam();
  if (!fixture.File.empty()) Write(fixture.File, fixture.Bytes);
  const TRun run = Run(fixture.Arguments, "2>&1");
  EXPECT_NE(std::find(run.Lines.begin(), run.Lines.end(), fixture.Line), run.Lines.end());
  for (const std::string& line : run.Lines) {
    // The four characters used in the cases below. A case with a new one needs it added here, or
    // its raw form would go unnoticed.
    for (const char* raw : {"\u202E", "\u2066", "\u2069", "\u200F"}) {
      EXPECT_EQ(line.find(raw), std::string::npos) << line;
    }
  }
}

// U+202E turns what follows it round, so "set", the mark and "txt.exe" would show on a screen as
// "setexe.txt". The single quotes in Arguments carry the characters through the shell unchanged.
// The first case also shows where the copy's name gets its "fixed": before the last extension.
INSTANTIATE_TEST_SUITE_P(
    Sets, InvisibleCharacters,
    testing::Values(
        TInvisibleCase{"OverrideInAFileName", "set\u202Etxt.exe", kFixable,
                       "--fix 'set\u202Etxt.exe'",
                       "set⟨U+202E⟩txt.exe: исправленная копия — set⟨U+202E⟩txt.fixed.exe"},
        TInvisibleCase{"OverrideInAFindingsFileName", "set\u202Etxt.exe", kFixable,
                       "'set\u202Etxt.exe'", "set⟨U+202E⟩txt.exe:1: note: кодировка UTF-8"},
        TInvisibleCase{
            "IsolateInAMissingFilesName", "", "", "'\u2066x\u2069.txt'",
            "⟨U+2066⟩x⟨U+2069⟩.txt: error: игра не сможет прочитать этот набор: «File not found»"},
        TInvisibleCase{"OverrideInAnUnknownOption", "", "", "'--x\u202E'",
                       "sotnelov-check: неизвестный ключ --x⟨U+202E⟩"},
        TInvisibleCase{"MarkInASetsText", "set.txt",
                       "Q?\n2 \u200Fb\nA\nB\nC\nD\n" + GoodRecords(2, 15), "set.txt",
                       "set.txt:2: note: номер правильного ответа записан как «2 ⟨U+200F⟩b»; игра "
                       "читает его как 2: правильный ответ b"}));

}  // namespace
