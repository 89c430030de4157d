#include "SetFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iterator>

#include "InOutError.h"
#include "PathCase.h"
#include "TextEncoding.h"

namespace {

constexpr char kCtrlZ = 26;
constexpr std::size_t kMaxNumberWord = 32;

bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text of a set file, read line by line.
class TSetText {
 public:
  explicit TSetText(std::string_view bytes) : text_(bytes.substr(0, bytes.find(kCtrlZ))) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  std::string_view Whole() const { return text_; }
  void Skip(std::size_t count) { pos_ += count; }
  // The number of the line the next character is on.
  int Line() const { return line_; }

  // The rest of the line without its CRs; moves past the line's LF.
  std::string ReadLine() {
    const std::string_view line = RestOfLine();
    std::string out;
    out.reserve(line.size());
    std::remove_copy(line.begin(), line.end(), std::back_inserter(out), '\r');
    return out;
  }

  void SkipLine() { RestOfLine(); }

  // Skips blanks, control characters and line breaks, then takes the next word.
  std::string_view ReadNumberWord() {
    while (!AtEnd() && IsBlankOrControl(text_[pos_])) {
      if (text_[pos_++] == '\n') ++line_;
    }
    const std::size_t start = pos_;
    while (!AtEnd() && pos_ - start < kMaxNumberWord && !IsBlankOrControl(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  // The whole line that the character at the given place stands on, without its CRs.
  std::string LineAround(std::size_t place) const {
    const std::size_t lf = place == 0 ? std::string_view::npos : text_.rfind('\n', place - 1);
    const std::size_t start = lf == std::string_view::npos ? 0 : lf + 1;
    std::string line(text_.substr(start, text_.find('\n', start) - start));
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    return line;
  }
  std::size_t Place() const { return pos_; }

  // Whether anything but blanks and line breaks is left.
  bool OnlyBlanksLeft() const {
    return std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(pos_), text_.end(),
                       IsBlankOrControl);
  }

 private:
  std::string_view RestOfLine() {
    const std::size_t lf = text_.find('\n', pos_);
    const std::size_t stop = lf == std::string_view::npos ? text_.size() : lf;
    const std::string_view line = text_.substr(pos_, stop - pos_);
    if (lf == std::string_view::npos) {
      pos_ = text_.size();
    } else {
      pos_ = lf + 1;
      ++line_;
    }
    return line;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// Closes the descriptor on every path out of the loader.
class TFileHandle {
 public:
  explicit TFileHandle(int fd) : fd_(fd) {}
  ~TFileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  int Get() const { return fd_; }
  // Closes now and reports a failed close like any other failed step.
  void Close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) throw EInOutError(InOutCodeFromErrno(errno));
  }

 private:
  int fd_;
};

[[noreturn]] void ThrowFromErrno() {
  throw EInOutError(InOutCodeFromErrno(errno));
}

std::string ReadWholeFile(const std::string& path) {
  // Non-blocking, so that a FIFO without a writer cannot hang the game at open.
  TFileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) ThrowFromErrno();
  struct stat st;
  if (::fstat(file.Get(), &st) != 0) ThrowFromErrno();
  // Only a regular file has an end; a directory or a device is no set file.
  if (!S_ISREG(st.st_mode)) throw EInOutError(ioAccessDenied);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowFromErrno();
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  file.Close();
  return bytes;
}

}  // namespace

TRightAnswerText ParseRightAnswer(std::string_view word) {
  std::size_t i = 0;
  bool negative = false;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';
  bool hex = false;
  if (i < word.size() && (word[i] == '$' || word[i] == 'x' || word[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < word.size() && word[i] == '0' && (word[i + 1] == 'x' || word[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  const std::uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
  std::uint64_t value = 0;
  std::uint32_t wrapped = 0;  // the digits' value modulo 2^32, for the low 8 bits of a bad word
  bool overflow = false;
  const std::size_t firstDigit = i;
  for (; i < word.size(); ++i) {
    const int digit =
        hex ? HexDigit(word[i]) : (word[i] >= '0' && word[i] <= '9' ? word[i] - '0' : -1);
    if (digit < 0) break;
    const unsigned base = hex ? 16 : 10;
    wrapped = wrapped * base + static_cast<unsigned>(digit);
    if (!overflow) {
      value = value * base + static_cast<unsigned>(digit);
      overflow = value > limit;
    }
  }
  const bool whole = i > firstDigit && i == word.size() && !overflow;
  if (!whole) return {false, static_cast<std::uint8_t>(wrapped)};
  const auto magnitude = static_cast<std::uint32_t>(value);
  return {true, static_cast<std::uint8_t>(negative ? 0u - magnitude : magnitude)};
}

void ReadQuestionSet(TQuestionStore& store, std::string_view fileBytes, TSetTrace* trace) {
  TSetText text(fileBytes);
  const bool utf8 = IsValidUtf8(text.Whole());
  const bool byteOrderMark = utf8 && text.Whole().substr(0, 3) == "\xEF\xBB\xBF";
  if (byteOrderMark) text.Skip(3);
  auto readText = [&] { return utf8 ? text.ReadLine() : Cp1251ToUtf8(text.ReadLine()); };
  if (trace) {
    *trace = TSetTrace();
    trace->Utf8 = utf8;
    trace->ByteOrderMark = byteOrderMark;
    trace->Text = std::string(text.Whole());
    trace->CtrlZ = text.Whole().size() < fileBytes.size();
    if (trace->CtrlZ) trace->BytesAfterCtrlZ = fileBytes.size() - text.Whole().size() - 1;
  }
  TRecordTrace untraced;

  for (int i = 1; i <= QuestionCount && !text.AtEnd(); ++i) {
    TRecordTrace& record = trace ? trace->Records.emplace_back() : untraced;
    record.QuestionLine = text.Line();
    store.Questions[i] = readText();
    // No word before the end of the file reads as 0 without an error.
    const std::string_view word = text.ReadNumberWord();
    const TRightAnswerText number =
        word.empty() ? TRightAnswerText{true, 0} : ParseRightAnswer(word);
    if (trace && !word.empty()) {
      record.NumberLine = text.Line();
      record.NumberWord = std::string(word);
      record.NumberLineText = text.LineAround(text.Place() - word.size());
    }
    record.Number = number;
    store.RightAnswers[i] = number.LowBits;
    text.SkipLine();
    if (!number.IsWholeNumber) {
      if (trace) trace->StopLine = record.NumberLine;
      throw EInOutError(ioInvalidNumber);
    }
    for (int answer = 1; answer <= 4; ++answer) {
      record.AnswerLines[answer - 1] = text.Line();
      store.Answers(answer)[i] = readText();
    }
  }
  if (trace) {
    trace->StopLine = text.Line();
    trace->TextLeftUnread = !text.OnlyBlanksLeft();
  }
}

std::string SetFileName(std::uint8_t n) {
  return std::to_string(n) + ".txt";
}

void LoadQuestionSet(TQuestionStore& store, std::uint8_t n, const std::string& folder) {
  LoadQuestionSetFile(store, ResolvePathIgnoringCase(folder + "/" + SetFileName(n)));
}

void LoadQuestionSetFile(TQuestionStore& store, const std::string& path, TSetTrace* trace) {
  ReadQuestionSet(store, ReadWholeFile(path), trace);
}
