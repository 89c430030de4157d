#include "check/SetFix.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "check/EightBit.h"
#include "check/Shown.h"
#include "check/Wording.h"
#include "core/InOutError.h"
#include "core/QuestionStore.h"
#include "core/SetFile.h"
#include "core/SetText.h"
#include "core/TextEncoding.h"

namespace {

constexpr int kRecordLines = 6;

// Cp1251 is a line of 8-bit text: in Windows-1251, or in KOI8-R or CP866 where the file is.
enum class TCodec { Ascii, Utf8, Cp1251 };
enum class TEnd { None, CrLf, Lf, CrCrLf, Cr };

std::string ToUtf8(const std::u32string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) AppendUtf8(out, c);
  return out;
}

std::u32string FromCp1251(std::string_view bytes) {
  std::u32string out;
  out.reserve(bytes.size());
  for (const char b : bytes) out += Cp1251Character(static_cast<unsigned char>(b));
  return out;
}

// Whether UTF-8 reads as a Russian set's text: letters, digits and common punctuation.
bool LooksLikeSetText(std::string_view utf8) {
  const std::u32string text = CodePoints(utf8);
  return std::all_of(text.begin(), text.end(), [](char32_t c) {
    return c < 0x80 || (c >= 0xA0 && c <= 0x24F) || (c >= 0x400 && c <= 0x4FF) ||
           (c >= 0x2000 && c <= 0x206F) || c == 0x20AC || c == 0x2116 || c == 0x2122;
  });
}

// A line of 8-bit text can happen to be valid UTF-8: in CP866, "сон" is E1 AE AD, which UTF-8
// reads as U+1BAD. In a file of KOI8-R or CP866, such a line is taken as UTF-8 only where it
// reads as a set's text.
TCodec Classify(std::string_view bytes, TCodePage page = TCodePage::Windows1251) {
  if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; })) {
    return TCodec::Ascii;
  }
  if (!IsValidUtf8(bytes)) return TCodec::Cp1251;
  return page == TCodePage::Windows1251 || LooksLikeSetText(bytes) ? TCodec::Utf8 : TCodec::Cp1251;
}

const char* CodecName(TCodec codec) {
  return codec == TCodec::Utf8 ? "UTF-8" : "Windows-1251";
}

// What shows as empty space, the invisible zero-width characters included.
bool IsBlank(char32_t c) {
  return c <= 32 || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F ||
         c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

bool IsBlankLine(const std::u32string& text) {
  return std::all_of(text.begin(), text.end(), IsBlank);
}

std::u32string Trimmed(const std::u32string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
  return first < last ? std::u32string(first, last) : std::u32string();
}

// The right answer a word names (1..4), or 0. Only a number whose whole value is 1..4 counts,
// not one whose low bits the game happens to read as such ("257", "-254").
int RightAnswerOf(const std::u32string& word) {
  std::string ascii;
  for (const char32_t c : word) {
    if (c >= 0x80) return 0;
    ascii += static_cast<char>(c);
  }
  const TRightAnswerText number = ParseRightAnswer(ascii);
  if (!number.IsWholeNumber || number.LowBits < 1 || number.LowBits > 4) return 0;
  std::string_view digits = ascii;
  if (!digits.empty() && digits[0] == '-') return 0;
  if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
  if (!digits.empty() && (digits[0] == '$' || digits[0] == 'x' || digits[0] == 'X')) {
    digits.remove_prefix(1);
  } else if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    digits.remove_prefix(2);
  }
  while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
  return digits.size() == 1 ? number.LowBits : 0;
}

// The right-answer word as the game takes it: the first run of characters above blank.
int RightAnswerOfLine(const std::u32string& text) {
  const auto begin = std::find_if(text.begin(), text.end(), [](char32_t c) { return c > 32; });
  const auto end = std::find_if(begin, text.end(), [](char32_t c) { return c <= 32; });
  return RightAnswerOf(std::u32string(begin, end));
}

struct TRawLine {
  std::string_view Bytes;
  TEnd End = TEnd::None;
  int Number = 0;
};

// The lines of a text one by one, as an editor splits them.
class TLineCursor {
 public:
  explicit TLineCursor(std::string_view text) : text_(text) {}

  bool Next(TRawLine& line) {
    if (pos_ >= text_.size()) return false;
    const std::size_t end = text_.find_first_of("\r\n", pos_);
    line.Number = ++number_;
    if (end == std::string_view::npos) {
      line.Bytes = text_.substr(pos_);
      line.End = TEnd::None;
      pos_ = text_.size();
      return true;
    }
    line.Bytes = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    line.End = TEnd::Lf;
    if (text_[end] == '\n') return true;
    line.End = TEnd::Cr;
    // A run of CRs is looked at once, so that a long one costs no more than its length.
    if (end >= loneCrsUntil_) {
      std::size_t after = end;
      while (after < text_.size() && text_[after] == '\r') ++after;
      if (after < text_.size() && text_[after] == '\n') {
        line.End = after - end == 1 ? TEnd::CrLf : TEnd::CrCrLf;
        pos_ = after + 1;
      } else {
        loneCrsUntil_ = after;
      }
    }
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t loneCrsUntil_ = 0;
  int number_ = 0;
};

struct TLine {
  std::u32string Text;
  TEnd End = TEnd::None;
  int Number = 0;
  TCodec Codec = TCodec::Ascii;
};

struct TItem {
  int Line;
  int Order;  // within a line: what the line is made of before what was done to it
  std::string Text;
  bool Note;  // says why, and changes nothing by itself
};

class TFixer {
 public:
  TFixer(std::string_view file, bool editing) : file_(file), editing_(editing) {}

  TSetFix Run() {
    if (!Decode() || !Survey() || !Parse()) return Refusal();
    const std::string bytes = Build();
    if (!bytes.empty()) return Fixed(bytes);
    return Refusal();
  }

 private:
  bool Refuse(std::string reason) {
    reason_ = std::move(reason);
    return false;
  }

  TSetFix Refusal() const {
    TSetFix fix;
    fix.Refused = true;
    fix.Reason = reason_;
    return fix;
  }

  void Add(int line, int order, std::string text, bool note = false) {
    items_.push_back({line, order, std::move(text), note});
  }

  bool Decode() {
    if (file_.size() > kMaxFixBytes) {
      return Refuse("файл слишком велик для набора: больше " + std::to_string(kMaxFixBytes >> 20) +
                    " МиБ, а 15 вопросов занимают много меньше");
    }
    TSetText set = SetTextOf(file_);
    utf16_ = set.Utf16;
    bom_ = set.Bom && !utf16_;  // UTF-16's own mark goes with the encoding
    hasCtrlZ_ = set.CtrlZ;
    bytesAfterCtrlZ_ = static_cast<std::size_t>(set.BytesAfterCtrlZ);
    decoded_ = std::move(set.Text);
    text_ = decoded_;
    return true;
  }

  // The first look at every line: which encodings the file mixes, and whether it is text at all.
  bool Survey() {
    TLineCursor lines(text_);
    std::vector<std::string> eightBit;
    int utf8Lines = 0;
    int cp1251Lines = 0;
    TRawLine raw;
    TRawLine last;
    while (lines.Next(raw)) {
      if (raw.Bytes.find('\0') != std::string_view::npos) {
        return Refuse("строка " + std::to_string(raw.Number) +
                      ": в ней байт NUL, какого в тексте не бывает: это не текстовый файл");
      }
      last = raw;
    }
    if (hasCtrlZ_) ctrlZLine_ = last.End == TEnd::None ? std::max(last.Number, 1) : last.Number + 1;
    // Counted once as the findings count, then again in the code page the 8-bit lines are in.
    auto count = [&](TCodePage page) {
      eightBit.clear();
      utf8Lines = cp1251Lines = 0;
      TLineCursor again(text_);
      while (again.Next(raw)) {
        const TCodec codec = utf16_ ? TCodec::Utf8 : Classify(raw.Bytes, page);
        if (codec == TCodec::Utf8) ++utf8Lines;
        if (codec == TCodec::Cp1251) {
          ++cp1251Lines;
          eightBit.emplace_back(raw.Bytes);
        }
      }
    };
    count(TCodePage::Windows1251);
    const TCodePage page = GuessCodePage(eightBit);
    if (page != TCodePage::Windows1251) count(page);
    if (utf8Lines > cp1251Lines) {
      main_ = TCodec::Utf8;
    } else if (cp1251Lines > 0) {
      main_ = TCodec::Cp1251;
    }
    mixed_ = utf8Lines > 0 && cp1251Lines > 0;
    // The page is named where the 8-bit lines are most of the file. Fewer than the lines in
    // UTF-8, they leave in doubt how they were written.
    if (page != TCodePage::Windows1251 && cp1251Lines > utf8Lines) {
      page_ = page;
    } else if (page != TCodePage::Windows1251) {
      return Refuse(std::string("файл, похоже, записан в ") + CodePageName(page) +
                    ": игра такой кодировки не знает и покажет вместо букв чужие знаки; "
                    "сохраните его в Windows-1251 или UTF-8");
    }
    return true;
  }

  bool NextLine() {
    TRawLine raw;
    have_ = lines_.Next(raw);
    if (!have_) return false;
    line_.End = raw.End;
    line_.Number = raw.Number;
    line_.Codec = utf16_ ? TCodec::Utf8 : Classify(raw.Bytes, page_);
    if (line_.Codec != TCodec::Cp1251) {
      line_.Text = CodePoints(raw.Bytes);
    } else {
      line_.Text =
          page_ == TCodePage::Windows1251 ? FromCp1251(raw.Bytes) : CodePageText(page_, raw.Bytes);
    }
    return true;
  }

  // Removes the blank lines from here on, as one change.
  void SkipBlankLines(const std::string& where) {
    if (!have_ || !IsBlankLine(line_.Text)) return;
    const int first = line_.Number;
    int last = first;
    do {
      last = line_.Number;
    } while (NextLine() && IsBlankLine(line_.Text));
    Add(first, 1,
        first == last ? "удалена пустая строка " + where
                      : "удалены пустые строки " + std::to_string(first) + "–" +
                            std::to_string(last) + " " + where);
  }

  void Keep(std::u32string text) {
    kept_.push_back(line_);
    kept_.back().Text = std::move(text);
    NextLine();
  }

  bool Parse() {
    lines_ = TLineCursor(text_);
    NextLine();
    int records = 0;
    // The editor takes every question there is: a set still being written, or one with more
    // than the game asks, whose questions the author may move to other sets.
    while (records < QuestionCount || editing_) {
      // For the editor a blank line where a question begins is that question's text, as the
      // game reads it (the editor writes a question not yet typed so), and the checker's
      // finding says what follows from it.
      if (!editing_) SkipBlankLines(records == 0 ? "перед первым вопросом" : "между вопросами");
      if (!have_) break;
      const int questionLine = line_.Number;
      const std::string where =
          "строка " + std::to_string(questionLine) + ": вопрос " + std::to_string(records + 1);
      Keep(line_.Text);
      SkipBlankLines("перед номером правильного ответа");
      // The editor shows a question still being written as far as it goes.
      if (!have_ && editing_) return true;
      if (!have_) {
        return Refuse(where +
                      " не дописан: после него файл кончается, нет ни номера правильного "
                      "ответа, ни ответов");
      }
      if (!RightAnswer(records + 1, questionLine)) return false;
      for (int answer = 0; answer < 4; ++answer) {
        if (!have_ && editing_) return true;
        if (!have_) {
          return Refuse(where + " не дописан: ответов " + std::to_string(answer) +
                        " из 4, дальше файл кончается");
        }
        Keep(line_.Text);
      }
      ++records;
    }
    if (editing_) return true;
    if (records < QuestionCount) {
      return Refuse("вопросов в наборе: " + std::to_string(records) +
                    ", а игре нужно 15: недостающие за автора не написать");
    }
    SkipBlankLines("в конце файла");
    if (have_) {
      return Refuse("строка " + std::to_string(line_.Number) +
                    ": после вопроса 15 ещё есть текст, а в игре 15 вопросов: что из этого "
                    "лишнее, не угадать");
    }
    return true;
  }

  bool RightAnswer(int question, int questionLine) {
    const std::u32string original = line_.Text;
    const int number = line_.Number;
    std::u32string text = Trimmed(original);
    if (!text.empty() && text.back() == U'.') text = Trimmed(text.substr(0, text.size() - 1));
    const bool plain = text.size() == 1 && text[0] >= U'1' && text[0] <= U'4';
    if (!plain) text = original;
    if (plain && text != original) {
      Add(number, 1,
          "номер правильного ответа " + Quoted(ToUtf8(original)) + " записан как " +
              Quoted(ToUtf8(text)));
    }
    const int right = RightAnswerOfLine(text);
    Keep(std::move(text));
    if (right == 0) {
      std::string reason =
          "строка " + std::to_string(number) + ": вместо номера правильного ответа вопроса " +
          std::to_string(question) + " (1, 2, 3 или 4) здесь " + Quoted(ToUtf8(Trimmed(original)));
      // The commonest cause: a heading above the first question shifts every line by one.
      if (question == 1 && have_ && RightAnswerOfLine(line_.Text) != 0) {
        reason += "; если строка " + std::to_string(questionLine) +
                  " — заголовок, удалите её: места для заголовка в наборе нет";
      }
      return Refuse(reason);
    }
    rights_.push_back(right);
    return true;
  }

  // The first character that Windows-1251 cannot hold, as the reason to stay in UTF-8.
  std::string NotInCp1251() const {
    for (const TLine& line : kept_) {
      for (const char32_t c : line.Text) {
        if (ToCp1251(c) >= 0) continue;
        std::string text;
        AppendUtf8(text, c);
        return "в строке " + std::to_string(line.Number) + " знак " + Quoted(text) + " (" +
               CodeOf(c) + "), которого в Windows-1251 нет";
      }
    }
    return "";
  }

  std::string Encoded(TCodec out) const {
    std::string bytes;
    for (std::size_t i = 0; i < kept_.size(); ++i) {
      for (const char32_t c : kept_[i].Text) {
        if (out == TCodec::Utf8) {
          AppendUtf8(bytes, c);
        } else {
          bytes += static_cast<char>(ToCp1251(c));
        }
      }
      if (i + 1 < kept_.size() || kept_[i].End != TEnd::None) bytes += "\r\n";
    }
    return bytes;
  }

  // Whether the game reads the copy into the records meant.
  bool ReadsAsMeant(const std::string& bytes, bool* readAsUtf8) const {
    TQuestionStore store;
    TSetTrace trace;
    try {
      ReadQuestionSet(store, bytes, &trace);
    } catch (const EInOutError&) {
      return false;
    }
    *readAsUtf8 = trace.Utf8;
    // For the editor the copy may hold fewer or more questions, the last one unfinished; the
    // game reads fifteen at most.
    const std::size_t records =
        editing_
            ? std::min<std::size_t>((kept_.size() + kRecordLines - 1) / kRecordLines, QuestionCount)
            : QuestionCount;
    if (trace.Records.size() != records || (!editing_ && trace.TextLeftUnread)) return false;
    const auto same = [&trace](const std::string& got, const TLine& meant, int line) {
      const std::string want = ToUtf8(meant.Text);
      if (got == want) return true;
      // A line longer than the game keeps is meant as far as the game reads it.
      const bool cut =
          std::find(trace.CutLines.begin(), trace.CutLines.end(), line) != trace.CutLines.end();
      return cut && want.compare(0, got.size(), got) == 0;
    };
    // The line of the record kept, or none past the end of an unfinished one.
    const auto kept = [this](std::size_t r, std::size_t k) -> const TLine* {
      const std::size_t at = r * kRecordLines + k;
      return at < kept_.size() ? &kept_[at] : nullptr;
    };
    for (std::size_t r = 0; r < records; ++r) {
      const TRecordTrace& record = trace.Records[r];
      if (!same(store.Questions[r + 1], *kept(r, 0), record.QuestionLine)) return false;
      if (r < rights_.size() && store.RightAnswers[r + 1] != rights_[r]) return false;
      for (int a = 0; a < 4; ++a) {
        const TLine* line = kept(r, static_cast<std::size_t>(a) + 2);
        const std::string& got = store.Answers(a + 1)[r + 1];
        if (line ? !same(got, *line, record.AnswerLines[static_cast<std::size_t>(a)])
                 : !got.empty()) {
          return false;
        }
      }
    }
    return true;
  }

  // The copy's bytes, with the notes on its encoding and line ends; empty when the game would
  // not read them as meant.
  std::string Build() {
    std::string why = NotInCp1251();
    // A file read in another code page is put into Windows-1251 whole, or not at all.
    if (!why.empty() && page_ != TCodePage::Windows1251) {
      reason_ = std::string("файл записан в ") + CodePageName(page_) + ", и " + why +
                ": перекодировать его без потерь нельзя; замените этот знак или сохраните файл в "
                "UTF-8";
      return "";
    }
    TCodec out = why.empty() ? TCodec::Cp1251 : TCodec::Utf8;
    std::string bytes = Encoded(out);
    bool readAsUtf8 = false;
    if (!ReadsAsMeant(bytes, &readAsUtf8)) {
      // Windows-1251 bytes that happen to be valid UTF-8 would be read as UTF-8.
      if (out == TCodec::Utf8 || !readAsUtf8) return Unreadable();
      out = TCodec::Utf8;
      why = "в Windows-1251 игра прочла бы этот файл как UTF-8";
      bytes = Encoded(out);
      if (!ReadsAsMeant(bytes, &readAsUtf8)) return Unreadable();
    }
    EncodingNote(out, why);
    LineEndNotes();
    return bytes;
  }

  std::string Unreadable() {
    reason_ =
        "исправленную копию игра прочла бы не так, как записано в файле; исправьте его вручную";
    return "";
  }

  void EncodingNote(TCodec out, const std::string& why) {
    const bool fromUtf8 = utf16_ || main_ == TCodec::Utf8 || (main_ == TCodec::Ascii && bom_);
    std::string from = utf16_ ? std::string("UTF-16") + (utf16_ == 'L' ? "LE" : "BE") : "UTF-8";
    if (bom_) from += " с меткой порядка байтов (BOM)";
    if (out == TCodec::Cp1251) {
      if (fromUtf8) {
        Add(0, 0, "перекодировано из " + from + " в Windows-1251");
      } else {
        if (page_ != TCodePage::Windows1251) {
          Add(0, 0, std::string("перекодировано из ") + CodePageName(page_) + " в Windows-1251");
        }
        if (bom_) Add(0, 0, "удалена метка порядка байтов UTF-8 (BOM) в начале файла");
      }
    } else if (utf16_ || main_ == TCodec::Cp1251) {
      Add(0, 0,
          "перекодировано из " + (utf16_ ? from : std::string(InputName(TCodec::Cp1251))) +
              " в UTF-8, а не в Windows-1251: " + why);
    } else if (bom_) {
      Add(0, 0,
          "удалена метка порядка байтов (BOM); файл оставлен в UTF-8, а не перекодирован в "
          "Windows-1251: " +
              why);
    } else {
      Add(0, 0, "оставлено в UTF-8, а не перекодировано в Windows-1251: " + why, true);
    }
    if (!mixed_) return;
    const char* among = InputName(main_);
    for (const TLine& line : kept_) {
      if (line.Codec == TCodec::Ascii || line.Codec == main_) continue;
      Add(line.Number, 0,
          std::string("строка была в ") + InputName(line.Codec) + " среди " + among + ": " +
              (line.Codec == out ? std::string("прочитана как ") + CodecName(out)
                                 : "перекодирована"));
    }
  }

  void LineEndNotes() {
    bool lf = false;
    bool crCrLf = false;
    bool cr = false;
    for (const TLine& line : kept_) {
      lf = lf || line.End == TEnd::Lf;
      crCrLf = crCrLf || line.End == TEnd::CrCrLf;
      cr = cr || line.End == TEnd::Cr;
    }
    const bool crOnly = cr && !lf && !crCrLf &&
                        std::none_of(kept_.begin(), kept_.end(),
                                     [](const TLine& line) { return line.End == TEnd::CrLf; });
    if (crOnly) {
      Add(0, 1,
          "строки были разделены одним CR, и игра прочла бы весь файл как одну строку: концы "
          "строк заменены на CRLF");
    } else if (lf || crCrLf) {
      Add(0, 1,
          std::string("концы строк ") + (lf ? "LF" : "") + (lf && crCrLf ? " и " : "") +
              (crCrLf ? "CR CR LF" : "") + " заменены на CRLF");
    }
    if (!crOnly) {
      for (const TLine& line : kept_) {
        if (line.End != TEnd::Cr) continue;
        Add(line.Number, 0,
            "CR без LF стал концом строки: так её показывает редактор, а игра склеила бы её со "
            "следующей");
      }
    }
    if (hasCtrlZ_) {
      Add(ctrlZLine_, 1,
          bytesAfterCtrlZ_ == 0
              ? std::string("удалён Ctrl-Z в конце файла: игра считает его концом файла")
              : "удалены Ctrl-Z и " + std::to_string(bytesAfterCtrlZ_) +
                    " байт после него: игра считает Ctrl-Z концом файла и дальше не читает");
    }
  }

  // The encoding a line of the file was read in.
  const char* InputName(TCodec codec) const {
    return codec == TCodec::Cp1251 ? CodePageName(page_) : CodecName(codec);
  }

  TSetFix Fixed(std::string bytes) {
    TSetFix fix;
    if (std::all_of(items_.begin(), items_.end(), [](const TItem& item) { return item.Note; })) {
      return fix;
    }
    std::stable_sort(items_.begin(), items_.end(), [](const TItem& a, const TItem& b) {
      return a.Line != b.Line ? a.Line < b.Line : a.Order < b.Order;
    });
    for (TItem& item : items_) fix.Changes.push_back({item.Line, std::move(item.Text)});
    fix.Bytes = std::move(bytes);
    return fix;
  }

  std::string_view file_;
  // For the editor: a set of any number of questions is put right, not refused.
  bool editing_;
  std::string decoded_;    // the file's text, decoded from UTF-16 where it was that
  std::string_view text_;  // what the game reads: up to a Ctrl-Z, without a byte-order mark
  char utf16_ = 0;
  bool bom_ = false;
  bool hasCtrlZ_ = false;
  std::size_t bytesAfterCtrlZ_ = 0;
  int ctrlZLine_ = 0;
  TCodec main_ = TCodec::Ascii;
  TCodePage page_ = TCodePage::Windows1251;  // of the 8-bit lines
  bool mixed_ = false;

  TLineCursor lines_{std::string_view()};
  TLine line_;  // the next line, while have_
  bool have_ = false;
  std::vector<TLine> kept_;
  std::vector<int> rights_;
  std::vector<TItem> items_;
  std::string reason_;
};

}  // namespace

TSetFix FixSet(std::string_view fileBytes, bool editing) {
  return TFixer(fileBytes, editing).Run();
}
