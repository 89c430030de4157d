#include "check/Findings.h"

#include <algorithm>
#include <cstdint>

#include "core/AccessKey.h"
#include "core/InOutError.h"
#include "core/SetBytes.h"
#include "core/TextEncoding.h"

namespace {

constexpr const char* kAnswerLetters = "abcd";
constexpr const char* kEarlierSet = "из набора, сыгранного раньше";

std::string Quoted(const std::string& text) {
  return "«" + text + "»";
}

std::string Questions(int first, int last) {
  if (first == last) return "вопрос " + std::to_string(first);
  return "вопросы " + std::to_string(first) + "–" + std::to_string(last);
}

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

std::string Trimmed(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
  return first < last ? std::string(first, last) : std::string();
}

// A single "&" hides itself and underlines the next letter; "&&" shows one "&".
bool HasLoneAmpersand(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (i + 1 == text.size() || text[i + 1] != '&') return true;
    ++i;
  }
  return false;
}

// The shown text with blanks collapsed and Latin and Russian letters in lower case, so that
// answers that read the same compare equal.
std::string ReadingOf(const std::string& text) {
  const std::string shown = WithoutAccessKeys(text);
  std::string out;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto c = static_cast<unsigned char>(shown[i]);
    if (IsBlank(shown[i])) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xD0 && i + 1 < shown.size()) {
      // U+0400..U+043F: Ѐ..Я become ѐ..я, а..п stay.
      const auto next = static_cast<unsigned char>(shown[++i]);
      if (next >= 0x80 && next <= 0x8F) {
        out += "\xD1";
        out += static_cast<char>(next + 0x10);
      } else if (next >= 0x90 && next <= 0x9F) {
        out += "\xD0";
        out += static_cast<char>(next + 0x20);
      } else if (next >= 0xA0 && next <= 0xAF) {
        out += "\xD1";
        out += static_cast<char>(next - 0x20);
      } else {
        out += "\xD0";
        out += static_cast<char>(next);
      }
    } else {
      out += shown[i];
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

class TSetFindings {
 public:
  TSetFindings(const TSetTrace& trace, const TQuestionStore& store, const TMeasure& measure)
      : trace_(trace), store_(store), measure_(measure) {}

  std::vector<TFinding> Take() {
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const TFinding& a, const TFinding& b) { return a.Line < b.Line; });
    return std::move(findings_);
  }

  void Add(int line, TSeverity severity, std::string text) {
    findings_.push_back({line, severity, std::move(text)});
  }

  void Encoding() {
    if (!trace_.Utf8) {
      Add(1, TSeverity::Note, "кодировка Windows-1251");
      if (trace_.Utf8BrokenLine > 0) {
        Add(trace_.Utf8BrokenLine, TSeverity::Warning,
            "здесь байты не UTF-8, хотя выше файл записан в UTF-8: игра прочтёт весь файл как "
            "Windows-1251, и русские буквы станут чужими знаками; сохраните файл целиком в UTF-8");
      }
    } else if (trace_.Utf16) {
      Add(1, TSeverity::Note,
          std::string("кодировка UTF-16") + (trace_.Utf16 == 'L' ? "LE" : "BE") +
              " с меткой порядка байтов (так Блокнот сохраняет «Юникод»); игра её читает");
    } else if (trace_.ByteOrderMark) {
      Add(1, TSeverity::Note, "кодировка UTF-8 с меткой порядка байтов (BOM); игра её пропускает");
    } else {
      Add(1, TSeverity::Note, "кодировка UTF-8");
    }
  }

  void LineEnds() {
    const int crlf = trace_.CrLfEnds;
    const int lf = trace_.LfEnds;
    if (crlf > 0 && lf == 0) Add(1, TSeverity::Note, "концы строк CRLF");
    if (lf > 0 && crlf == 0) Add(1, TSeverity::Note, "концы строк LF");
    if (crlf > 0 && lf > 0) {
      Add(1, TSeverity::Note,
          "концы строк смешанные: CRLF — " + std::to_string(crlf) + ", LF — " + std::to_string(lf) +
              "; игра читает и те и другие");
    }
    if (trace_.JoiningCrs == 0) return;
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
    if (trace_.CtrlZLine == 0 || trace_.BytesAfterCtrlZ == 0) return;
    Add(trace_.CtrlZLine, TSeverity::Note,
        "символ Ctrl-Z: игра считает его концом файла и не читает " +
            std::to_string(trace_.BytesAfterCtrlZ) + " байт после него");
  }

  void CutLines() {
    for (int line : trace_.CutLines) {
      Add(line, TSeverity::Warning,
          "строка длиннее " + std::to_string(kMaxLineBytes) +
              " байт: игра сохранит только её начало, и ни одна рамка не покажет её целиком");
    }
  }

  void Record(int i, const TRecordTrace& record, bool failed) {
    if (record.NumberLine == 0) {
      EndsAfterQuestion(i, record);
      return;
    }
    if (record.NumberLine > record.QuestionLine + 1) {
      Add(record.QuestionLine + 1, TSeverity::Warning,
          "пустая строка там, где игра ждёт номер правильного ответа вопроса " + std::to_string(i) +
              ": номер она возьмёт из строки " + std::to_string(record.NumberLine) + " (" +
              Quoted(Shown(record.NumberWord)) + "), и всё, что ниже, прочтёт со сдвигом");
    }
    if (failed) {
      BadNumber(i, record);
      return;
    }
    RightAnswer(i, record);
    Text(record.QuestionLine, "вопроса " + std::to_string(i), store_.Questions[i],
         TFrame::Question);
    for (int answer = 1; answer <= 4; ++answer) {
      const char letter = kAnswerLetters[answer - 1];
      Text(record.AnswerLines[answer - 1],
           std::string("ответа ") + letter + " вопроса " + std::to_string(i),
           store_.Answers(answer)[i], TFrame::Answer, std::string(1, letter) + ": ");
    }
    SameAnswers(i, record);
  }

  void Count(int records, int full, bool failed) {
    if (failed) return;
    if (records < QuestionCount) {
      std::string text = "вопросов в наборе: " + std::to_string(full) +
                         " из 15: " + Questions(records + 1, QuestionCount) + " игрок получит " +
                         kEarlierSet;
      if (records == 0) text += " (или пустыми, если до этого набора не играли никакой)";
      Add(trace_.StopLine, TSeverity::Warning, text);
    } else if (trace_.TextLeftUnread) {
      Add(trace_.StopLine, TSeverity::Note,
          "отсюда до конца файла игра ничего не читает: в игре 15 вопросов");
    }
  }

 private:
  // A text from the file as the game shows it.
  std::string Shown(const std::string& bytes) const {
    return trace_.Utf8 ? bytes : Cp1251ToUtf8(bytes);
  }

  void EndsAfterQuestion(int i, const TRecordTrace& record) {
    if (Trimmed(store_.Questions[i]).empty()) {
      Add(record.QuestionLine, TSeverity::Warning,
          "пустые строки в конце файла игра прочтёт как вопрос " + std::to_string(i) +
              ": без текста, без ответов и без правильного ответа; удалите их");
    } else {
      Add(record.QuestionLine, TSeverity::Warning,
          "после текста вопроса " + std::to_string(i) +
              " файл кончается: у вопроса нет номера правильного ответа и ответов, и любой "
              "ответ проиграет");
    }
  }

  void BadNumber(int i, const TRecordTrace& record) {
    std::string text = Quoted(Shown(record.NumberWord)) +
                       " — не целое число, а здесь нужен номер правильного ответа: игра прервёт "
                       "загрузку с ошибкой «Invalid numeric input»; ";
    if (i > 1) text += Questions(1, i - 1) + " игрок получит из этого набора, ";
    text += "у вопроса " + std::to_string(i) + " будет текст отсюда и ответы " + kEarlierSet;
    if (i < QuestionCount) text += ", " + Questions(i + 1, QuestionCount) + " — " + kEarlierSet;
    Add(record.NumberLine, TSeverity::Error, text);
  }

  void RightAnswer(int i, const TRecordTrace& record) {
    const int stored = record.Number.LowBits;
    const std::string written = Quoted(Shown(Trimmed(record.NumberLineText)));
    if (stored < 1 || stored > 4) {
      Add(record.NumberLine, TSeverity::Warning,
          "номер правильного ответа " + written + " игра хранит как " + std::to_string(stored) +
              ", а это не 1..4: у вопроса " + std::to_string(i) +
              " нет правильного ответа, и любой ответ проиграет");
    } else if (Trimmed(record.NumberLineText) != std::to_string(stored)) {
      Add(record.NumberLine, TSeverity::Note,
          "номер правильного ответа записан как " + written + "; игра читает его как " +
              std::to_string(stored) + ": правильный ответ " + kAnswerLetters[stored - 1]);
    }
  }

  void Text(int line, const std::string& whose, const std::string& text, TFrame frame,
            const std::string& prefix = "") {
    if (Trimmed(text).empty()) {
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
    const TFit fit = measure_(frame, prefix + text);
    if (!fit.Fits()) {
      Add(line, TSeverity::Warning,
          "текст " + whose + " не помещается в рамку и будет обрезан: ему нужно " +
              std::to_string(fit.Right - std::min(fit.Left, 0)) + " × " +
              std::to_string(fit.Bottom - std::min(fit.Top, 0)) + " пикселей, а в рамке " +
              std::to_string(fit.FrameWidth) + " × " + std::to_string(fit.FrameHeight));
    }
  }

  void SameAnswers(int i, const TRecordTrace& record) {
    for (int second = 2; second <= 4; ++second) {
      const std::string reading = ReadingOf(store_.Answers(second)[i]);
      if (reading.empty()) continue;
      for (int first = 1; first < second; ++first) {
        if (ReadingOf(store_.Answers(first)[i]) != reading) continue;
        Add(record.AnswerLines[second - 1], TSeverity::Warning,
            std::string("ответы ") + kAnswerLetters[first - 1] + " и " +
                kAnswerLetters[second - 1] + " вопроса " + std::to_string(i) +
                " читаются одинаково: " + Quoted(Trimmed(store_.Answers(second)[i])));
        break;
      }
    }
  }

  const TSetTrace& trace_;
  const TQuestionStore& store_;
  const TMeasure& measure_;
  std::vector<TFinding> findings_;
};

}  // namespace

TFinding UnreadableFinding(int errorCode) {
  return {0, TSeverity::Error,
          "игра не сможет прочитать этот набор: " + Quoted(InOutErrorMessage(errorCode))};
}

std::vector<TFinding> FindingsOfSet(const TSetTrace& trace, const TQuestionStore& store,
                                    bool stoppedAtBadNumber, const TMeasure& measure) {
  TSetFindings findings(trace, store, measure);
  findings.Encoding();
  findings.LineEnds();
  findings.CtrlZ();
  findings.CutLines();
  const int records = static_cast<int>(trace.Records.size());
  int full = 0;
  for (int i = 1; i <= records; ++i) {
    const TRecordTrace& record = trace.Records[static_cast<std::size_t>(i - 1)];
    findings.Record(i, record, stoppedAtBadNumber && i == records);
    if (record.NumberLine != 0) ++full;
  }
  findings.Count(records, full, stoppedAtBadNumber);
  return findings.Take();
}

std::string FormatFinding(const std::string& file, const TFinding& finding) {
  static const char* const kSeverities[] = {"error", "warning", "note"};
  std::string line = file + ":";
  if (finding.Line > 0) line += std::to_string(finding.Line) + ":";
  return line + " " + kSeverities[static_cast<int>(finding.Severity)] + ": " + finding.Text;
}
