// Moodle's GIFT format, its multiple-choice questions: "::title:: text {=right ~wrong #feedback}".
#include <cctype>

#include "core/TextEncoding.h"
#include "edit/ImportLines.h"
#include "edit/ImportReaders.h"

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The characters a backslash escapes; "\n" is a line break.
constexpr std::string_view kEscaped = "~=#{}:\\";

// The format marks a text may begin with; the importer keeps the text alone.
constexpr std::string_view kFormatMarks[] = {"[html]", "[moodle]", "[plain]", "[markdown]"};

std::string_view FormatMark(std::string_view text) {
  for (const std::string_view mark : kFormatMarks) {
    if (text.substr(0, mark.size()) == mark) return mark;
  }
  return {};
}

// The first of `wanted` at or after `from` that no backslash escapes.
std::size_t FindUnescaped(std::string_view text, std::string_view wanted, std::size_t from = 0) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (wanted.find(text[i]) != kNone) {
      return i;
    }
  }
  return kNone;
}

// Where a title "::...::" that begins before `from` ends: its closing "::".
std::size_t FindTitleEnd(std::string_view text, std::size_t from) {
  for (std::size_t i = FindUnescaped(text, ":", from); i != kNone;
       i = FindUnescaped(text, ":", i + 1)) {
    if (i + 1 < text.size() && text[i + 1] == ':') return i;
  }
  return kNone;
}

std::string Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (kEscaped.find(next) != kNone) {
        plain += next;
        ++i;
        continue;
      }
      if (next == 'n') {
        plain += '\n';
        ++i;
        continue;
      }
    }
    plain += text[i];
  }
  return plain;
}

// The character an HTML entity stands for ("amp", "#171", "#xAB"), or 0.
char32_t EntityCharacter(std::string_view name) {
  struct TEntity {
    std::string_view Name;
    char32_t Character;
  };
  static constexpr TEntity kEntities[] = {
      {"amp", U'&'},   {"lt", U'<'},    {"gt", U'>'},     {"quot", U'"'},
      {"apos", U'\''}, {"nbsp", U' '},  {"laquo", U'«'},  {"raquo", U'»'},
      {"mdash", U'—'}, {"ndash", U'–'}, {"hellip", U'…'}, {"shy", 0},
  };
  for (const TEntity& entity : kEntities) {
    if (entity.Name == name) return entity.Character;
  }
  if (name.size() < 2 || name[0] != '#') return 0;
  const bool hex = name[1] == 'x' || name[1] == 'X';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  if (digits.empty() || digits.size() > 6) return 0;
  char32_t value = 0;
  for (const char c : digits) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return 0;
    value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
  }
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return value;
}

// The text of HTML as a player reads it: tags gone (those that break a line give a line break),
// entities decoded. Markup never reaches a set.
std::string PlainOfHtml(std::string_view html) {
  static constexpr std::string_view kBreaking[] = {"br", "p",  "div", "li", "tr", "ul", "ol",
                                                   "h1", "h2", "h3",  "h4", "h5", "h6"};
  std::string plain;
  std::size_t close = 0;  // the first ">" after i, looked for once for all the "<" before it
  for (std::size_t i = 0; i < html.size(); ++i) {
    const bool opens = html[i] == '<' && i + 1 < html.size() &&
                       (std::isalpha(static_cast<unsigned char>(html[i + 1])) ||
                        html[i + 1] == '/' || html[i + 1] == '!');
    if (opens && close != kNone && close <= i) close = html.find('>', i);
    if (opens && close != kNone) {
      std::size_t name = i + 1;
      if (html[name] == '/') ++name;
      std::size_t nameEnd = name;
      while (nameEnd < close && std::isalnum(static_cast<unsigned char>(html[nameEnd]))) ++nameEnd;
      const std::string tag = Lowered(html.substr(name, nameEnd - name));
      for (const std::string_view breaking : kBreaking) {
        if (tag == breaking) plain += '\n';
      }
      i = close;
      continue;
    }
    if (html[i] == '&') {
      const std::size_t semicolon = html.substr(i, 12).find(';');
      const std::size_t end = semicolon == kNone ? kNone : i + semicolon;
      if (end != kNone) {
        const std::string_view name = html.substr(i + 1, end - i - 1);
        const char32_t c = EntityCharacter(name);
        if (c != 0 || name == "shy") {
          if (c != 0) AppendUtf8(plain, c);
          i = end;
          continue;
        }
      }
    }
    plain += html[i];
  }
  return plain;
}

// A text of the file as a player reads it: escapes resolved, HTML made text.
std::string Decoded(std::string_view raw, std::string_view format) {
  const std::string text = Unescaped(raw);
  return format == "[html]" ? PlainOfHtml(text) : text;
}

// A question as the file writes it: the lines from a blank line to the next, comments left out.
struct TBlock {
  int Line = 0;
  std::string Text;
};

int BraceBalance(std::string_view line) {
  int balance = 0;
  for (std::size_t i = FindUnescaped(line, "{}"); i != kNone;
       i = FindUnescaped(line, "{}", i + 1)) {
    balance += line[i] == '{' ? 1 : -1;
  }
  return balance;
}

bool IsCategory(std::string_view trimmed) {
  return Lowered(trimmed.substr(0, 10)) == "$category:";
}

// Blank lines inside "{ }" do not end a question; a title at a line's start after a blank line
// does, so that one missing "}" does not take the rest of the file with it.
std::vector<TBlock> BlocksOf(const std::vector<std::string>& lines) {
  std::vector<TBlock> blocks;
  TBlock current;
  int depth = 0;
  bool afterBlank = false;
  const auto end = [&] {
    if (!current.Text.empty()) blocks.push_back(std::move(current));
    current = TBlock();
    depth = 0;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view text = WithoutBlanks(lines[i]);
    if (text.substr(0, 2) == "//" || IsCategory(text)) continue;
    if (text.empty()) {
      if (depth <= 0) end();
      afterBlank = true;
      continue;
    }
    if (afterBlank && text.substr(0, 2) == "::") end();
    afterBlank = false;
    if (current.Text.empty()) current.Line = static_cast<int>(i) + 1;
    current.Text += lines[i];
    current.Text += '\n';
    depth += BraceBalance(lines[i]);
  }
  end();
  return blocks;
}

constexpr const char* kTrueFalse = "верно или неверно";

// The kind of a question that is not multiple choice, by what its braces hold; null for
// multiple choice.
const char* OtherKind(std::string_view answers) {
  if (answers.empty()) return "эссе";
  if (answers[0] == '#') return "числовой ответ";
  if (FindUnescaped(answers, "~") != kNone) return nullptr;
  const std::string word = Lowered(answers.substr(0, FindUnescaped(answers, "#")));
  const std::string_view trimmed = WithoutBlanks(word);
  if (trimmed == "t" || trimmed == "f" || trimmed == "true" || trimmed == "false") {
    return kTrueFalse;
  }
  if (answers.find("->") != kNone) return "на соответствие";
  return "ответ вписывается";
}

// "%50%", "%-33.3%": how much of the mark an answer gives; `weight` its whole percent,
// `positive` whether it gives anything.
bool ReadWeight(std::string_view text, std::size_t& end, int& weight, bool& positive) {
  if (text.empty() || text[0] != '%') return false;
  end = text.find('%', 1);
  if (end == kNone || end > 12) return false;
  std::string_view number = text.substr(1, end - 1);
  const bool negative = !number.empty() && number[0] == '-';
  if (negative) number.remove_prefix(1);
  const std::size_t point = number.find('.');
  const std::string_view whole = number.substr(0, point);
  const std::string_view part = point == kNone ? std::string_view() : number.substr(point + 1);
  if (whole.empty() && part.empty()) return false;
  bool fraction = false;
  weight = 0;
  for (const char c : whole) {
    if (c < '0' || c > '9') return false;
    weight = weight * 10 + (c - '0');
  }
  for (const char c : part) {
    if (c < '0' || c > '9') return false;
    fraction = fraction || c != '0';
  }
  positive = !negative && (weight > 0 || fraction);
  if (negative) weight = -weight;
  return true;
}

class TGiftQuestion {
 public:
  TGiftQuestion(const TBlock& block, int number) : Block(block) {
    Question.Line = block.Line;
    Question.Number = number;
  }

  TImportedQuestion Read() {
    const std::string_view text = Block.Text;
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    if (text.substr(start, 2) == "::") {
      const std::size_t end = FindTitleEnd(text, start + 2);
      if (end != kNone) start = end + 2;
    }
    const std::size_t open = FindUnescaped(text, "{", start);
    if (open == kNone) {
      Question.Text = Unescaped(text.substr(start));
      return LeftOut("не вопрос с выбором ответа: ответов в «{ }» нет");
    }
    const std::size_t close = FindUnescaped(text, "}", open + 1);
    std::string_view before = WithoutBlanks(text.substr(start, open - start));
    Format = FormatMark(before);
    before.remove_prefix(Format.size());
    Question.Text = Decoded(before, Format);
    if (close == kNone) return LeftOut("нет закрывающей «}»");
    const std::string_view after = WithoutBlanks(text.substr(close + 1));
    if (FindUnescaped(after, "{") != kNone) {
      return LeftOut("не вопрос с выбором ответа: ответы в нём в нескольких местах");
    }
    if (!after.empty()) {
      Question.Text += " _____ " + Decoded(after, Format);
      Question.Notes.push_back(Place() +
                               ": ответы стояли внутри текста; их место отмечено «_____»");
    }
    const std::string_view answers = WithoutBlanks(text.substr(open + 1, close - open - 1));
    if (const char* kind = OtherKind(answers)) {
      return LeftOut(std::string("не вопрос с выбором ответа (") + kind + ")");
    }
    ReadAnswers(answers);
    FinishQuestion(Question, Place());
    return std::move(Question);
  }

 private:
  std::string Place() const { return QuestionPlace(Question.Number); }

  TImportedQuestion LeftOut(const std::string& reason) {
    Question.LeftOut = Place() + ": " + reason;
    FinishQuestion(Question, Place());
    return std::move(Question);
  }

  // Right are those "=" and "~%100%" mark; where none is, those that give part of the mark.
  void ReadAnswers(std::string_view answers) {
    std::vector<int> partly;
    for (std::size_t i = FindUnescaped(answers, "=~"); i != kNone;) {
      const std::size_t next = FindUnescaped(answers, "=~", i + 1);
      std::string_view answer = answers.substr(i + 1, next == kNone ? kNone : next - i - 1);
      answer = WithoutBlanks(answer.substr(0, FindUnescaped(answer, "#")));
      bool right = answers[i] == '=';
      bool partial = false;
      std::size_t end = 0;
      int weight = 0;
      bool positive = false;
      if (ReadWeight(answer, end, weight, positive)) {
        right = weight >= 100;
        partial = positive && !right;
        answer = WithoutBlanks(answer.substr(end + 1));
      }
      const std::string_view own = FormatMark(answer);
      answer.remove_prefix(own.size());
      const int index = static_cast<int>(Question.Answers.size());
      Question.Answers.push_back(Decoded(answer, own.empty() ? Format : own));
      if (right) Question.RightOnes.push_back(index);
      if (partial) partly.push_back(index);
      i = next;
    }
    if (Question.RightOnes.empty()) Question.RightOnes = partly;
  }

  const TBlock& Block;
  TImportedQuestion Question;
  std::string_view Format;
};

}  // namespace

bool LooksLikeGift(const std::vector<std::string>& lines) {
  for (const TBlock& block : BlocksOf(lines)) {
    const std::string_view text = WithoutBlanks(block.Text);
    if (text.substr(0, 2) == "::" && FindTitleEnd(text, 2) != kNone) return true;
    const std::size_t open = FindUnescaped(text, "{");
    const std::size_t close = open == kNone ? kNone : FindUnescaped(text, "}", open + 1);
    if (close == kNone) continue;
    const std::string_view answers = WithoutBlanks(text.substr(open + 1, close - open - 1));
    const char* kind = OtherKind(answers);
    if (!answers.empty() && (std::string_view("=~#").find(answers[0]) != kNone ||
                             (kind != nullptr && std::string_view(kind) == kTrueFalse))) {
      return true;
    }
  }
  for (const std::string& line : lines) {
    if (IsCategory(WithoutBlanks(line))) return true;
  }
  return false;
}

void ReadGift(const std::vector<std::string>& lines, TImport& import) {
  for (const TBlock& block : BlocksOf(lines)) {
    const int number = static_cast<int>(import.Questions.size()) + 1;
    import.Questions.push_back(TGiftQuestion(block, number).Read());
  }
}

std::string GiftEscaped(std::string_view text) {
  std::string escaped;
  // A text that begins like a format mark or a weight keeps it as text behind a mark of its own.
  const std::string_view trimmed = WithoutBlanks(text);
  if (!FormatMark(trimmed).empty() || (!trimmed.empty() && trimmed[0] == '%')) escaped = "[plain]";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (kEscaped.find(c) != kNone) {
      escaped += '\\';
      escaped += c;
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      escaped += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      escaped += ' ';
    } else {
      escaped += c;
    }
  }
  return escaped;
}
