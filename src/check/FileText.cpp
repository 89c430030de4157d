#include "check/FileText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/InOutError.h"
#include "core/SetBytes.h"
#include "core/SetText.h"

namespace {

bool StartsWith(std::string_view bytes, std::string_view signature) {
  return bytes.substr(0, signature.size()) == signature;
}

// The kinds of file an author may pick by mistake instead of a text, by their first bytes.
std::string KindBySignature(std::string_view bytes) {
  struct TSignature {
    std::string_view Bytes;
    const char* Kind;
  };
  static constexpr TSignature kSignatures[] = {
      {"\x89PNG\r\n\x1A\n", "картинка PNG"},
      {"\xFF\xD8\xFF", "картинка JPEG"},
      {"GIF8", "картинка GIF"},
      {"PK\x03\x04", "архив ZIP (так устроены и документы Word .docx)"},
      {"%PDF", "документ PDF"},
      {"{\\rtf", "документ RTF (WordPad, Word)"},
      {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", "документ Word .doc или Excel .xls"},
  };
  for (const TSignature& signature : kSignatures) {
    if (StartsWith(bytes, signature.Bytes)) return signature.Kind;
  }
  return {};
}

// The source's first `limit` bytes at most; `ended` tells whether they were all of it. The
// buffer starts at the size the file claims and grows where that was too little (a file that
// grows while it is read).
std::string ReadLooked(TByteSource& source, bool& ended, std::size_t limit = kLookBytes) {
  const std::uint64_t claimed = source.Size() + 1;  // one more, to meet the end at once
  std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(claimed, limit)), '\0');
  std::size_t got = 0;
  ended = false;
  for (;;) {
    if (got == bytes.size()) {
      if (bytes.size() >= limit) break;
      bytes.resize(std::min(limit, bytes.size() * 2));
    }
    const std::size_t count = source.Read(&bytes[got], bytes.size() - got);
    if (count == 0) {
      ended = true;
      break;
    }
    got += count;
  }
  bytes.resize(got);
  return bytes;
}

// The text of the looked-at bytes; `whole` when they are all the file.
TFileText TextOf(std::string_view bytes, bool whole) {
  TFileText text;
  text.NotText = KindBySignature(bytes);
  if (!text.NotText.empty()) return text;

  // The game never reads past a Ctrl-Z, so what follows it says nothing of the file.
  const TSetText set = SetTextOf(bytes);
  std::string_view rest(set.Text);
  // A UTF-16 file grows by half as UTF-8: only as much is looked at as of any other file.
  text.Whole = whole && rest.size() <= kLookBytes;
  rest = rest.substr(0, kLookBytes);
  if (set.Utf16 == 0 && rest.find('\0') != std::string::npos) {
    text.NotText = "двоичный файл (в нём есть нулевые байты)";
    return text;
  }
  while (!rest.empty()) {
    const std::size_t lf = rest.find('\n');
    std::string line(rest.substr(0, lf));
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    text.HasText = text.HasText || std::any_of(line.begin(), line.end(), [](char c) {
                     return static_cast<unsigned char>(c) > 32;
                   });
    text.Lines.push_back(std::move(line));
    if (lf == std::string_view::npos) break;
    rest.remove_prefix(lf + 1);
  }
  return text;
}

}  // namespace

TFileText FileTextOf(std::string_view bytes) {
  return TextOf(bytes.substr(0, kLookBytes), bytes.size() <= kLookBytes);
}

TFileText ReadFileText(const std::string& path) {
  try {
    TFileSource file(path);
    bool ended = false;
    const std::string bytes = ReadLooked(file, ended);
    return TextOf(bytes, ended);
  } catch (const EInOutError&) {
    return {};
  }
}

std::string ReadFileBytes(const std::string& path, std::size_t limit) {
  try {
    TFileSource file(path);
    bool ended = false;
    return ReadLooked(file, ended, limit);
  } catch (const EInOutError&) {
    return {};
  }
}

const std::string& LineAt(const TFileText& text, int line) {
  static const std::string kNone;
  if (line < 1 || line > static_cast<int>(text.Lines.size())) return kNone;
  return text.Lines[static_cast<std::size_t>(line - 1)];
}
