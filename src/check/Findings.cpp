/*
 * Turns one loaded set, the loader's trace of how it read the lines and a gauge of the game's
 * screen into messages in Russian for the set's author, each with a line and a severity. A file
 * that holds no set gets one error and nothing more. Otherwise the passes run in a fixed order,
 * because the earlier ones leave marks (where a shift begins, whether the text is garbled) that
 * tell the later ones what to keep quiet about. The findings gather in one list, which is sorted
 * by line at the end, with a summary of the set put last.
 */
#include "check/Findings.h"

#include <algorithm>
#include <cstdint>

#include "check/Causes.h"
#include "check/EightBit.h"
#include "check/Shown.h"
#include "check/Wording.h"
#include "core/AccessKey.h"
#include "core/InOutError.h"
#include "core/SetBytes.h"
#include "core/TextEncoding.h"

namespace {

// Fits inside a longer sentence, so it has neither a capital nor a full stop. It stands for slots
// this set does not write, which keep what an earlier set put there.
constexpr const char* kEarlierSet = "из набора, сыгранного раньше";

// What the player meets in place of questions the set lacks when it is the first one played.
std::string FreshRunNote(bool oneQuestion) {
  // Both forms begin with "; " because they are appended to a finished clause. The flag picks
  // singular or plural to agree with the questions named before it.
  return oneQuestion
             ? "; если этот набор выбран в игре первым, он будет пустым, и любой ответ на него "
               "проиграет"
             : "; если этот набор выбран в игре первым, они будут пустыми, и любой ответ на них "
               "проиграет";
}

// A single "&" hides itself and underlines the next letter; "&&" shows one "&".
bool HasLoneAmpersand(const std::string& text) {
  // Pairs are taken from the left: in "a&&b" the second sign is skipped with the first and the
  // answer is false, while in "a&&&b" the third is left over and gives true. A sign at the very
  // end has no partner and counts as lone.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (i + 1 == text.size() || text[i + 1] != '&') return true;
    ++i;
  }
  return false;
}

// "сверху на 2 пикселя и справа на 21 пиксель"
std::string CutEdges(const TFit& fit) {
  // Each number is how far the text sticks out past that edge of the frame, so zero or less means
  // it fits there. With Top at -2 and Right 21 more than FrameWidth the result is the example
  // above; a text that fits gives an empty string.
  const std::pair<const char*, int> edges[] = {{"сверху", -fit.Top},
                                               {"снизу", fit.Bottom - fit.FrameHeight},
                                               {"слева", -fit.Left},
                                               {"справа", fit.Right - fit.FrameWidth}};
  std::string text;
  for (const auto& [edge, pixels] : edges) {
    if (pixels <= 0) continue;
    if (!text.empty()) text += " и ";
    text += std::string(edge) + " на " + std::to_string(pixels) + " " +
            Plural(pixels, "пиксель", "пикселя", "пикселей");
  }
  return text;
}

// An answer that labels itself ("б) Москва", "2. Москва") where the game writes "b: " before it.
// Only the label of the answer's own place counts: "А. С. Пушкин" as answer b is no label.
std::string OwnLabel(const std::string& answer, int position) {
  // `position` runs from 1 to 4 and picks the row; each row holds the Latin and the Cyrillic
  // letter in both cases. A letter counts only with ")" after it, since a letter with a dot may be
  // an initial. A digit may also have a dot, but only with a space after it, so "2.5" as answer b
  // is no label.
  const std::string text = Trimmed(answer);
  static const char* const kLetters[4][4] = {
      {"a", "A", "а", "А"}, {"b", "B", "б", "Б"}, {"c", "C", "в", "В"}, {"d", "D", "г", "Г"}};
  const std::string digit(1, static_cast<char>('0' + position));
  for (const char* letter : kLetters[position - 1]) {
    if (text.rfind(std::string(letter) + ")", 0) == 0) return std::string(letter) + ")";
  }
  if (text.rfind(digit + ")", 0) == 0) return digit + ")";
  if (text.rfind(digit + ". ", 0) == 0) return digit + ".";
  return {};
}

// Serves one set once: the passes add to the same list and Take empties it. It keeps references to
// the set and the gauge, so both must outlive it.
class TSetFindings {
 public:
  TSetFindings(const TLoadedSet& set, const TScreenGauge& gauge)
      : text_(set.Text),
        trace_(set.Trace),
        store_(set.Store),
        failed_(set.StoppedAtBadNumber),
        gauge_(gauge),
        records_(static_cast<int>(set.Trace.Records.size())),
        lines_(static_cast<int>(set.Text.Lines.size())),
        lastLine_(set.Text.Whole ? lines_ : 0) {}

  // Must come last, as it moves the list out. Lines are pulled back to the file's last line first,
  // because the loader may number an answer one past the end; where the file was not looked at
  // whole, the last line is unknown and nothing is moved.
  std::vector<TFinding> Take() {
    for (TFinding& finding : findings_) {
      if (lastLine_ > 0 && finding.Line > lastLine_) finding.Line = lastLine_;
    }
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const TFinding& a, const TFinding& b) { return a.Line < b.Line; });
    if (!summary_.Text.empty()) findings_.push_back(summary_);
    return std::move(findings_);
  }

  void Add(int line, TSeverity severity, std::string text) {
    findings_.push_back({line, severity, std::move(text)});
  }
  // Said of the file as a whole (its encoding, its line ends), at its first line.
  void AddAboutFile(TSeverity severity, std::string text) {
    findings_.push_back({1, severity, std::move(text), true});
  }

  // False for a file that holds no set at all; then nothing else is said.
  bool IsASet() {
    if (!text_.NotText.empty()) {
      Add(0, TSeverity::Error,
          "это не текст, а " + text_.NotText +
              ": игра прочтёт из него мусор; сохраните вопросы как обычный текст (в Блокноте — "
              "«Сохранить как», тип «Текстовые документы»)");
      return false;
    }
    // Questions are numbered from 1, so element 0 is skipped. Only the first records_ slots are
    // looked at: the ones this file filled. With no records the range is empty and the file counts
    // as no set.
    const bool anyQuestion =
        std::any_of(store_.Questions.begin() + 1, store_.Questions.begin() + 1 + records_,
                    [](const std::string& question) { return !IsBlankText(question); });
    if (!text_.HasText || !anyQuestion) {
      Add(0, TSeverity::Error,
          "в наборе нет ни одного вопроса: в игре с ним вопросы будут " + std::string(kEarlierSet) +
              ", или пустыми, и любой ответ на пустой вопрос проиграет");
      return false;
    }
    return true;
  }

  // Adds the note on the encoding and may set garbled_, so it has to run before CheckRecords.
  // UTF-16 and UTF-8 are taken from the trace as the loader found them; only 8-bit files need the
  // guess below.
  void Encoding() {
    if (trace_.Utf16) {
      AddAboutFile(TSeverity::Note,
                   std::string("кодировка UTF-16") + (trace_.Utf16 == 'L' ? "LE" : "BE") +
                       " с меткой порядка байтов (так Блокнот сохраняет «Юникод»); игра её читает");
      return;
    }
    if (trace_.Utf8) {
      AddAboutFile(TSeverity::Note,
                   trace_.ByteOrderMark
                       ? "кодировка UTF-8 с меткой порядка байтов (BOM); игра её пропускает"
                       : "кодировка UTF-8");
      return;
    }
    // Lines in UTF-8 among the others mean two encodings in one file; the rest alone tell
    // which 8-bit code page the author's editor used.
    std::vector<int> utf8, other;
    // Lines below the one where the loader stopped never reach the game, so they have no say.
    // Lines of pure ASCII are skipped because they read the same in every encoding considered
    // here.
    for (int line = 1; line <= std::min(LastReadLine(), lines_); ++line) {
      const std::string& bytes = LineAt(text_, line);
      if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; })) continue;
      (IsValidUtf8(bytes) ? utf8 : other).push_back(line);
    }
    // The guess is made only where UTF-8 lines are absent or the minority: with 3 of them against
    // 40 others the 40 are judged, with 5 against 5 none are. A foreign code page ends the pass,
    // since the whole file must be converted and remarks on single lines would add nothing.
    if (utf8.empty() || utf8.size() < other.size()) {
      std::vector<std::string> eightBit;
      for (int line : other) eightBit.push_back(LineAt(text_, line));
      const TCodePage page = GuessCodePage(eightBit);
      if (page != TCodePage::Windows1251) {
        WrongCodePage(page, other.front());
        return;
      }
    }
    AddAboutFile(TSeverity::Note, "кодировка Windows-1251");
    MixedLines(utf8, other);
  }

  // Needs FindCause to have run: when a stray CR was found to cause the shift, the error on the
  // shift already names it and the warning here is dropped.
  void LineEnds() {
    const int crlf = trace_.CrLfEnds;
    const int lf = trace_.LfEnds;
    if (crlf > 0 && lf == 0) AddAboutFile(TSeverity::Note, "концы строк CRLF");
    if (lf > 0 && crlf == 0) AddAboutFile(TSeverity::Note, "концы строк LF");
    if (crlf > 0 && lf > 0) {
      AddAboutFile(TSeverity::Note, "концы строк смешанные: CRLF — " + std::to_string(crlf) +
                                        ", LF — " + std::to_string(lf) +
                                        "; игра читает и те и другие");
    }
    if (trace_.JoiningCrs == 0 || crIsTheCause_) return;
    // With no LF anywhere the whole file is one line, so the only line to point at is the first.
    // FindCause leaves this case alone, as it asks for at least one real line end.
    if (crlf + lf == 0) {
      Add(1, TSeverity::Error,
          "строки разделены одним CR, без LF: игра прочтёт весь файл как одну строку, то есть "
          "как вопрос 1 без номера правильного ответа и без ответов; сохраните файл с концами "
          "строк CRLF или LF");
    } else {
      Add(trace_.FirstJoiningCrLine, TSeverity::Warning,
          "CR без LF за ним (всего таких в прочитанных строках: " +
              std::to_string(trace_.JoiningCrs) +
              "): игра не считает его концом строки, и текст по обе его стороны станет одной "
              "строкой");
    }
  }

  void CtrlZ() {
    // A Ctrl-Z with nothing after it loses no text and is not mentioned.
    if (trace_.CtrlZLine == 0 || trace_.BytesAfterCtrlZ == 0) return;
    // In a UTF-16 file the loader counts what follows in bytes of another size.
    const std::uint64_t after = trace_.BytesAfterCtrlZ;
    Add(trace_.CtrlZLine, TSeverity::Note,
        trace_.Utf16
            ? std::string("символ Ctrl-Z: игра считает его концом файла и не читает того, "
                          "что после него")
            : "символ Ctrl-Z: игра считает его концом файла и не читает " + std::to_string(after) +
                  " " + Plural(static_cast<long>(after % 1000), "байт", "байта", "байт") +
                  " после него");
  }

  void CutLines() {
    for (int line : trace_.CutLines) {
      Add(line, TSeverity::Warning,
          "строка длиннее " + std::to_string(kMaxLineBytes) +
              " байт: игра сохранит только её начало, и ни одна рамка не покажет её целиком");
    }
  }

  // Where the records begin to be read shifted, and why. A CR without an LF in an LF file joins
  // two lines into one, so the lines below stand one higher: where one comes first, it is the
  // cause.
  void FindCause() {
    shift_ = FindShift(text_, trace_, failed_);
    const bool crsJoin = trace_.JoiningCrs > 0 && trace_.CrLfEnds + trace_.LfEnds > 0;
    if (shift_.Record == 0 || !crsJoin || trace_.FirstJoiningCrLine > shift_.Line) return;
    shift_.Line = trace_.FirstJoiningCrLine;
    shift_.Cause = "в строке " + std::to_string(shift_.Line) +
                   " стоит CR без LF за ним: игра не считает его концом строки и соединяет текст "
                   "по обе его стороны в одну строку, так что всё ниже стоит на строку выше; "
                   "поставьте там настоящий конец строки";
    crIsTheCause_ = true;
  }

  // Goes through the records in order and says of each only what can be trusted: from the first
  // shifted record on, the texts belong to other places, and remarks on them would bury the one
  // real error. `met` may be null, and then questions are not compared with other sets.
  void CheckRecords(TQuestionsMet* met, const std::string& place) {
    const TShift& shift = shift_;
    // With no shift this is one past the last record, so the test in the loop below skips nothing.
    const int shifted = shift.Record != 0 ? shift.Record : records_ + 1;
    shiftLine_ = shift.Line;
    if (shift.Record != 0) {
      std::string consequence = "дальше игра читает всё со сдвигом";
      if (failed_) {
        consequence = BadNumberConsequence();
      } else {
        // The first question the game shows wrong: the first read from the shift on.
        for (int i = shift.Record; i <= records_; ++i) {
          // The shift may begin in the middle of a record whose question was still read from the
          // right line, so records that start above it are passed over until one starts at or
          // below it.
          if (trace_.Records[static_cast<std::size_t>(i - 1)].QuestionLine < shift.Line) continue;
          consequence +=
              ": вопрос " + std::to_string(i) + " в игре — " + Quoted(Trimmed(store_.Questions[i]));
          break;
        }
      }
      Add(shift.Line, TSeverity::Error, shift.Cause + "; " + consequence);
    }
    for (int i = 1; i <= records_; ++i) {
      const TRecordTrace& record = trace_.Records[static_cast<std::size_t>(i - 1)];
      // Comes before the test for the shift, so a file that ends right after a question is
      // reported even in the shifted part.
      if (record.NumberLine == 0) {
        EndsAfterQuestion(i, record);
        continue;
      }
      if (i >= shifted) continue;
      // The load stops at the number it cannot read, so the failed record is the last one. If it
      // lies in the shifted part it was skipped just above, because the shift's error already
      // tells how the load ends.
      const bool failed = failed_ && i == records_;
      if (failed) {
        BadNumber(i, record);
        continue;
      }
      if (record.NumberLine > record.QuestionLine + 1) {
        Add(record.QuestionLine + 1, TSeverity::Note,
            "пустая строка перед номером правильного ответа вопроса " + std::to_string(i) +
                ": игра её пропускает");
      }
      RightAnswer(i, record);
      MissingAnswers(i, record);
      // Letters read in the wrong code page would set off false remarks on fonts, widths and mixed
      // words. The two checks above still hold, since they rest on digits and line numbers.
      if (garbled_) continue;
      CheckText(record.QuestionLine, "вопроса " + std::to_string(i), store_.Questions[i],
                TFrame::Question);
      for (int answer = 1; answer <= 4; ++answer) {
        const int line = record.AnswerLines[static_cast<std::size_t>(answer - 1)];
        // A record may begin above the shift and end below it, so its answers are judged one by
        // one and those from the shift's line on are left out.
        if (line == 0 || (shiftLine_ != 0 && line >= shiftLine_)) continue;
        if (AnswerMissing(record, answer)) continue;
        const char letter = kAnswerLetters[answer - 1];
        const std::string& text = store_.Answers(answer)[i];
        CheckText(line, std::string("ответа ") + letter + " вопроса " + std::to_string(i), text,
                  TFrame::Answer, std::string(1, letter) + ": ");
        // Only a note: the game shows such an answer, just with two labels, as in "b: б) Москва".
        const std::string own = OwnLabel(text, answer);
        if (!own.empty()) {
          Add(line, TSeverity::Note,
              "ответ " + std::string(1, letter) + " вопроса " + std::to_string(i) +
                  " начинается с " + Quoted(own) + ", а игра сама пишет " +
                  Quoted(std::string(1, letter) + ": ") + ": на экране будет " +
                  Quoted(std::string(1, letter) + ": " + Trimmed(text)));
        }
      }
      SameAnswers(i, record);
      SameQuestion(i, record, met, place);
    }
  }

  // Runs after CheckRecords, which sets shiftLine_. A failed load is left out because its own
  // error already lists which questions come from where.
  void CheckCount() {
    if (failed_) return;
    const int full = FullRecords();
    // Blank lines at the end make the loader open one more record with an empty question and no
    // number. That record is counted in records_ but not in FullRecords.
    const bool blankTail = records_ > 0 && trace_.Records.back().NumberLine == 0 &&
                           IsBlankText(store_.Questions[records_]);
    if (full < QuestionCount) {
      // Slots the set leaves to other sets, and a blank question made of blank lines at the end;
      // a question the file ends after has an error of its own.
      std::string text;
      if (blankTail) {
        text += "пустые строки в конце файла игра прочтёт как вопрос " + std::to_string(records_) +
                " без текста и ответов, и любой ответ на него проиграет";
      }
      // The first slot this set never writes. With 12 whole questions and a blank 13th, the
      // message tells of 13 as blank and of 14 and 15 as left from before.
      const int absent = records_ + 1;
      if (absent <= QuestionCount) {
        text += std::string(text.empty() ? "" : "; ") + Questions(absent, QuestionCount) +
                " игрок получит " + kEarlierSet + FreshRunNote(absent == QuestionCount);
      }
      // Stays empty when the last question was begun and the file ended after it: no slot is left
      // unwritten, and EndsAfterQuestion has reported it.
      if (!text.empty()) {
        Add(LastTextLine(), TSeverity::Error,
            "вопросов в наборе: " + std::to_string(full) + " из 15: " + text);
        findings_.back().WholeSet = true;
      }
    } else if (trace_.TextLeftUnread && shiftLine_ == 0) {
      int more = 0, first = 0;
      for (int line = trace_.StopLine; line <= lines_; ++line) {
        if (IsBlankText(LineAt(text_, line))) continue;
        if (first == 0) first = line;
        ++more;
      }
      // A question takes six lines, so the count of nonblank lines is divided by six and rounded
      // up: 6 lines give 1, 7 give 2. At least 1 is kept for the case where the unread text lies
      // past the lines looked at; then nothing is quoted either.
      const int extra = std::max(1, (more + 5) / 6);
      const std::string quoted =
          first ? " (" + QuotedLine(trace_, LineAt(text_, first)) + ")" : std::string();
      Add(first ? first : trace_.StopLine, TSeverity::Warning,
          extra == 1 ? "здесь начинается вопрос 16" + quoted +
                           ": игра читает только 15 вопросов, и этот не прозвучит никогда"
                     : "здесь начинаются " + Questions(16, 15 + extra) + quoted +
                           ": игра читает только 15 вопросов, и эти не прозвучат никогда");
    }
  }

  // Its verdict leans on shiftLine_, so CheckRecords must come first. Any record with no usable
  // right answer makes the game impossible to finish, as do a failed load, a shift and too few
  // questions.
  void Summary() {
    int counts[4] = {0, 0, 0, 0};
    std::vector<int> without;
    const int played = FullRecords();
    for (int i = 1; i <= records_; ++i) {
      const int right = store_.RightAnswers[i];
      // The number of a failed record was never read, so whatever its slot holds is not counted as
      // this set's answer.
      if (right >= 1 && right <= 4 && !(failed_ && i == records_)) {
        ++counts[right - 1];
      } else {
        without.push_back(i);
      }
    }
    std::string text = "в игре из этого набора вопросов: " + std::to_string(played) +
                       "; правильные ответы: a — " + std::to_string(counts[0]) + ", b — " +
                       std::to_string(counts[1]) + ", c — " + std::to_string(counts[2]) + ", d — " +
                       std::to_string(counts[3]);
    const bool winnable = !failed_ && played == QuestionCount && without.empty() && shiftLine_ == 0;
    text += winnable ? "; игру можно пройти до конца" : "; пройти игру до конца нельзя";
    summary_ = {0, TSeverity::Note, text};
  }

 private:
  int LastReadLine() const { return std::max(trace_.StopLine, 1); }

  // The records the game takes whole from this set: their right-answer line was read, and the
  // load did not fail there.
  int FullRecords() const {
    // Missing answers do not matter here: a record with its number line read counts even if the
    // file ended before answer d. A load that fails at record 9 gives 8.
    int full = 0;
    for (int i = 1; i <= records_; ++i) {
      const TRecordTrace& record = trace_.Records[static_cast<std::size_t>(i - 1)];
      if (record.NumberLine != 0 && !(failed_ && i == records_)) ++full;
    }
    return full;
  }

  int LastTextLine() const {
    for (int line = std::min(trace_.StopLine, lines_); line > 1; --line) {
      if (!IsBlankText(LineAt(text_, line))) return line;
    }
    return 1;
  }

  void WrongCodePage(TCodePage page, int line) {
    // Makes CheckRecords leave the texts alone. The message shows the same bytes twice, as the
    // author meant them and as the game will draw them, so that the author can recognise the
    // trouble.
    garbled_ = true;
    const std::string name = CodePageName(page);
    const std::string& bytes = LineAt(text_, line);
    Add(line, TSeverity::Error,
        "файл, похоже, в кодировке " + name +
            ", а игра читает только Windows-1251 и UTF-8: вместо " +
            QuotedStart(CodePageToUtf8(page, bytes)) + " она покажет " + QuotedLine(trace_, bytes) +
            "; перекодируйте его: sotnelov-check --fix ФАЙЛ или iconv -f " + name +
            " -t WINDOWS-1251 ФАЙЛ > НОВЫЙ_ФАЙЛ");
  }

  // Lines in the other encoding: UTF-8 pasted into a Windows-1251 file, or the reverse.
  void MixedLines(const std::vector<int>& utf8, const std::vector<int>& other) {
    if (utf8.empty()) return;
    // The smaller group is what the author has to retype, so the errors go to its lines; a tie
    // counts as a UTF-8 file. In that branch most Russian text is read wrongly and the checks of
    // texts are turned off, while a few UTF-8 lines in a Windows-1251 file leave them on.
    if (utf8.size() >= other.size()) {
      garbled_ = true;
      for (int line : other) {
        Add(line, TSeverity::Error,
            "эта строка записана в Windows-1251, а остальные — в UTF-8: из-за неё игра читает "
            "весь файл как Windows-1251, и русские буквы в нём станут чужими знаками (" +
                QuotedLine(trace_, LineAt(text_, utf8.front())) +
                "); сохраните файл целиком в UTF-8");
      }
    } else {
      for (int line : utf8) {
        Add(line, TSeverity::Error,
            "эта строка записана в UTF-8, а файл — в Windows-1251: игра покажет её как " +
                QuotedLine(trace_, LineAt(text_, line)) + " вместо " +
                Quoted(Trimmed(LineAt(text_, line))) +
                "; наберите её заново или сохраните файл целиком в одной кодировке");
      }
    }
  }

  std::string BadNumberConsequence() const {
    // Meant only for a failed load, where the last record is the one that broke. If that is
    // question 9, the text says that 1 to 8 come from this set, 9 has its own text with old
    // answers, and 10 to 15 are old.
    const int i = records_;
    std::string text = "игра прервёт загрузку с ошибкой «Invalid numeric input»; ";
    if (i > 1) text += Questions(1, i - 1) + " игрок получит из этого набора, ";
    const std::string question = Trimmed(store_.Questions[i]);
    text += "у вопроса " + std::to_string(i) + " будет " +
            (question.empty() ? std::string("пустой текст") : "текст " + Quoted(question)) +
            " и ответы " + kEarlierSet;
    if (i < QuestionCount) text += ", " + Questions(i + 1, QuestionCount) + " — " + kEarlierSet;
    text += FreshRunNote(false);
    text +=
        "; окно выбора набора останется открытым: другой набор заменит эти вопросы своими, а Esc "
        "начнёт игру с ними";
    return text;
  }

  void BadNumber(int i, const TRecordTrace& record) {
    const int n = record.NumberLine;
    std::string what = Quoted(AsText(trace_, record.NumberWord)) +
                       " — не целое число, а здесь нужен номер правильного ответа: напишите 1, "
                       "2, 3 или 4";
    // Tells a forgotten number from a mistyped one. Without it line n holds answer a, so the next
    // question comes at n + 4 and its number at n + 5, each a line too early; either sign is
    // enough. Past the end of the file LineAt gives an empty line.
    if (IsQuestionLine(LineAt(text_, n + 4)) || IsNumberLine(LineAt(text_, n + 5))) {
      what = "в строке " + std::to_string(n) + " должен быть номер правильного ответа вопроса " +
             std::to_string(i) + ", а в ней " + QuotedLine(trace_, record.NumberLineText) +
             " — похоже, номер пропущен: вставьте после вопроса строку с номером 1, 2, 3 или 4";
    }
    Add(n, TSeverity::Error, what + "; " + BadNumberConsequence());
  }

  // "файл кончился на строке 89, а у вопроса 15 нет ответа d", at the file's last line.
  void EndedBefore(int i, const std::string& what, int fallbackLine) {
    // When the file was too long to look at whole, its last line is not known and the line of the
    // record at hand is named instead.
    const int last = lastLine_ ? lastLine_ : fallbackLine;
    Add(last, TSeverity::Error,
        "файл кончился на строке " + std::to_string(last) + ", а у вопроса " + std::to_string(i) +
            " нет " + what);
  }

  void EndsAfterQuestion(int i, const TRecordTrace& record) {
    // Blank lines at the end read as a blank question, which the count names; a file of CRs
    // alone has its own error.
    const bool onlyCrs = trace_.JoiningCrs > 0 && trace_.CrLfEnds + trace_.LfEnds == 0;
    if (!IsBlankText(store_.Questions[i]) && !onlyCrs) {
      EndedBefore(i, "номера правильного ответа и ответов: любой ответ на него проиграет",
                  record.QuestionLine);
    }
  }

  // Whether the file ended before the answer: the loader then gives it the line it stopped on,
  // the line of what came before it, or one past the last.
  bool AnswerMissing(const TRecordTrace& record, int answer) const {
    const int line = record.AnswerLines[static_cast<std::size_t>(answer - 1)];
    const int before =
        answer == 1 ? record.NumberLine : record.AnswerLines[static_cast<std::size_t>(answer - 2)];
    return line <= before || (lastLine_ != 0 && line > lastLine_);
  }

  void MissingAnswers(int i, const TRecordTrace& record) {
    std::vector<char> missing;
    for (int answer = 1; answer <= 4; ++answer) {
      if (AnswerMissing(record, answer)) missing.push_back(kAnswerLetters[answer - 1]);
    }
    if (missing.empty()) return;
    // "ответа d", "ответов c и d", "ответов b, c и d"
    std::string what = missing.size() == 1 ? "ответа " : "ответов ";
    // All missing answers go into one message: a comma between them and "и" before the last.
    for (std::size_t k = 0; k < missing.size(); ++k) {
      if (k > 0) what += k + 1 == missing.size() ? " и " : ", ";
      what += missing[k];
    }
    EndedBefore(i, what, record.NumberLine);
  }

  void RightAnswer(int i, const TRecordTrace& record) {
    // The range is checked on the value the game keeps, not on what is written, since the two may
    // differ for a large number.
    const int stored = record.Number.LowBits;
    const std::string written = Trimmed(AsText(trace_, record.NumberLineText));
    if (stored < 1 || stored > 4) {
      Add(record.NumberLine, TSeverity::Warning,
          "номер правильного ответа " + Quoted(written) + " игра хранит как " +
              std::to_string(stored) + ", а это не 1..4: у вопроса " + std::to_string(i) +
              " нет правильного ответа, и любой ответ проиграет; напишите 1, 2, 3 или 4");
      return;
    }
    // A bare number in range needs no remark. What follows deals with numbers that have something
    // else on the line or are written in an unusual way.
    if (written == std::to_string(stored)) return;
    // A comment after the number that is another answer ("3 (Москва)", "2 — Волга").
    const std::string comment = Reading(WithoutMarks(
        written.substr(std::min(written.size(), AsText(trace_, record.NumberWord).size()))));
    for (int answer = 1; answer <= 4; ++answer) {
      const std::string reading = Reading(store_.Answers(answer)[i]);
      if (answer == stored || reading.empty() || comment != reading) continue;
      Add(record.NumberLine, TSeverity::Warning,
          "после номера " + std::to_string(stored) + " написано " + Quoted(written) +
              ", а это ответ " + kAnswerLetters[answer - 1] + ": правильным игра считает ответ " +
              kAnswerLetters[stored - 1] + " " + Quoted(Trimmed(store_.Answers(stored)[i])));
      return;
    }
    Add(record.NumberLine, TSeverity::Note,
        "номер правильного ответа записан как " + Quoted(written) + "; игра читает его как " +
            std::to_string(stored) + ": правильный ответ " + kAnswerLetters[stored - 1]);
  }

  void CheckText(int line, const std::string& whose, const std::string& text, TFrame frame,
                 const std::string& prefix = "") {
    // An empty text ends the checks, as there is nothing to measure or spell out.
    if (IsBlankText(text)) {
      Add(line, TSeverity::Warning,
          frame == TFrame::Question
              ? "текст " + whose + " пуст: игрок увидит пустую рамку"
              : "текст " + whose + " пуст: на экране останется " + Quoted(prefix) +
                    ", и этот ответ всё равно можно выбрать");
      return;
    }
    if (HasLoneAmpersand(text)) {
      Add(line, TSeverity::Warning,
          "одиночный «&» в тексте " + whose +
              ": игра его не покажет и подчеркнёт следующую букву; чтобы показать «&», "
              "напишите «&&»");
    }
    const std::string mixed = MixedWord(text);
    if (!mixed.empty()) {
      Add(line, TSeverity::Note,
          "латинская буква внутри русского слова в тексте " + whose + ": «" + mixed +
              "»; на экране её не отличить, но экранный диктор прочтёт слово неверно");
    }
    // The two checks share one turn, so a character missing from the font is not reported again as
    // missing from Windows-1251.
    if (!Unshowable(line, whose, text)) NotInCp1251(line, whose, text);
    // The "b: " the game writes takes room in the frame too, so it is measured together with the
    // answer.
    const TFit fit = gauge_.Measure(frame, prefix + text);
    if (!fit.Fits()) {
      Add(line, TSeverity::Warning,
          "текст " + whose + " не помещается в рамку " + std::to_string(fit.FrameWidth) + " × " +
              std::to_string(fit.FrameHeight) + " на экране " + gauge_.ScreenName() +
              " и будет обрезан " + CutEdges(fit));
    }
  }

  // A UTF-8 set may hold what Windows-1251 has no byte for; the game shows it, but the set can
  // then be kept only in UTF-8, and an author who saves it as Windows-1251 should know where.
  void NotInCp1251(int line, const std::string& whose, const std::string& text) {
    if (!trace_.Utf8) return;
    for (const char32_t c : CodePoints(text)) {
      // A negative result means there is no byte for the character. One note at the first such
      // character is enough, as it already settles how the set can be kept.
      if (ToCp1251(c) >= 0) continue;
      std::string shown;
      AppendUtf8(shown, c);
      Add(line, TSeverity::Note,
          "знака " + Quoted(shown) + " (" + CodeOf(c) + ") в тексте " + whose +
              " нет в Windows-1251: набор с ним можно хранить только в UTF-8");
      return;
    }
  }

  // Returns whether it found a character the game cannot show.
  bool Unshowable(int line, const std::string& whose, const std::string& text) {
    for (const char32_t c : CodePoints(text)) {
      // The one Windows-1251 byte without a letter shows as U+FFFD, whatever the font holds.
      const bool undefined = c == 0xFFFD && !trace_.Utf8;
      if (c < 0x20 || (!undefined && gauge_.CanShow(c))) continue;
      std::string shown;
      AppendUtf8(shown, c);
      Add(line, TSeverity::Warning,
          undefined
              ? "в тексте " + whose +
                    " байт 0x98, которому в Windows-1251 нет знака: игра покажет вместо него «�»"
              : "знака " + Quoted(shown) + " (" + CodeOf(c) + ") в тексте " + whose +
                    " нет в шрифте игры: на экране вместо него будет пустой прямоугольник или "
                    "знак другого шрифта");
      return true;
    }
    return false;
  }

  void SameAnswers(int i, const TRecordTrace& record) {
    // Each answer is compared with those before it and reported once, against the earliest match:
    // if a, b and c read the same, b and c are each matched with a. Empty answers are skipped,
    // having their own warning.
    for (int second = 2; second <= 4; ++second) {
      const std::string reading = Reading(store_.Answers(second)[i]);
      if (reading.empty()) continue;
      for (int first = 1; first < second; ++first) {
        if (Reading(store_.Answers(first)[i]) != reading) continue;
        Add(record.AnswerLines[static_cast<std::size_t>(second - 1)], TSeverity::Warning,
            std::string("ответы ") + kAnswerLetters[first - 1] + " и " +
                kAnswerLetters[second - 1] + " вопроса " + std::to_string(i) +
                " читаются одинаково: " + Quoted(Trimmed(store_.Answers(second)[i])));
        break;
      }
    }
  }

  void SameQuestion(int i, const TRecordTrace& record, TQuestionsMet* met,
                    const std::string& place) {
    const std::string reading = Reading(store_.Questions[i]);
    if (reading.empty()) return;
    // emplace keeps the entry already there, so a third copy of a question still points at the
    // first. A repeat inside the set returns here and is not looked up among the other sets.
    const auto [here, fresh] = asked_.emplace(reading, i);
    if (!fresh) {
      Add(record.QuestionLine, TSeverity::Warning,
          "вопрос " + std::to_string(i) + " повторяет вопрос " + std::to_string(here->second) +
              " этого набора");
      return;
    }
    if (!met) return;
    const std::string where = place + ":" + std::to_string(record.QuestionLine);
    // The map outlives this set and passes from one set to the next, so the set checked first owns
    // the question and only later ones get the note.
    const auto [there, first] = met->emplace(reading, where);
    if (!first) {
      Add(record.QuestionLine, TSeverity::Note,
          "такой же вопрос есть в другом наборе этой папки: " + there->second);
    }
  }

  const TFileText& text_;
  const TSetTrace& trace_;
  const TQuestionStore& store_;
  const bool failed_;
  const TScreenGauge& gauge_;
  const int records_;
  const int lines_;
  const int lastLine_;  // the file's last line; 0 where the file is too long to look at whole
  // Set by FindCause; a Record of 0 means the records were read without a shift.
  TShift shift_;
  bool crIsTheCause_ = false;
  // Copied from shift_ by CheckRecords; 0 means no shift.
  int shiftLine_ = 0;     // where the lines begin to be read shifted
  bool garbled_ = false;  // read in the wrong code page: its texts say nothing
  // The questions of this set by their reading, each with the number of the record where it first
  // came.
  std::map<std::string, int> asked_;
  std::vector<TFinding> findings_;
  TFinding summary_{0, TSeverity::Note, ""};
};

}  // namespace

TFinding UnreadableFinding(int errorCode) {
  return {0, TSeverity::Error,
          "игра не сможет прочитать этот набор: " + Quoted(InOutErrorMessage(errorCode))};
}

// FindCause goes first because LineEnds and CheckRecords use what it finds, Encoding goes before
// CheckRecords because of garbled_, and CheckCount and Summary need the shift's line from
// CheckRecords. Moving a pass would bring back remarks that another finding already covers.
std::vector<TFinding> FindingsOfSet(const TLoadedSet& set, const TScreenGauge& gauge,
                                    TQuestionsMet* met, const std::string& place) {
  TSetFindings findings(set, gauge);
  if (!findings.IsASet()) return findings.Take();
  findings.FindCause();
  findings.Encoding();
  findings.LineEnds();
  findings.CtrlZ();
  findings.CutLines();
  findings.CheckRecords(met, place);
  findings.CheckCount();
  findings.Summary();
  return findings.Take();
}

std::string FormatFinding(const std::string& file, const TFinding& finding) {
  static const char* const kSeverities[] = {"error", "warning", "note"};
  std::string line = ShownName(file) + ":";
  if (finding.Line > 0) line += std::to_string(finding.Line) + ":";
  return line + " " + kSeverities[static_cast<int>(finding.Severity)] + ": " + finding.Text;
}
