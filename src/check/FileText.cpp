#include "check/FileText.h"

#include <algorithm>
#include <cstring>

#include "core/InOutError.h"
#include "core/SetBytes.h"
#include "core/Utf16Source.h"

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

std::string ReadLooked(TByteSource& source) {
  std::string bytes(kLookBytes, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const std::size_t count = source.Read(&bytes[got], bytes.size() - got);
    if (count == 0) break;
    got += count;
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace

TFileText FileTextOf(std::string_view bytes) {
  TFileText text;
  text.NotText = KindBySignature(bytes);
  if (!text.NotText.empty()) return text;

  TMemorySource raw(bytes);
  TUtf16Source source(raw);
  const std::string decoded = ReadLooked(source);
  if (source.Order() == 0 && decoded.find('\0') != std::string::npos) {
    text.NotText = "двоичный файл (в нём есть нулевые байты)";
    return text;
  }
  text.Whole = decoded.size() < kLookBytes;
  std::string_view rest(decoded);
  rest = rest.substr(0, rest.find('\x1A'));
  if (StartsWith(rest, "\xEF\xBB\xBF")) rest.remove_prefix(3);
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

TFileText ReadFileText(const std::string& path) {
  try {
    TFileSource file(path);
    return FileTextOf(ReadLooked(file));
  } catch (const EInOutError&) {
    return {};
  }
}

const std::string& LineAt(const TFileText& text, int line) {
  static const std::string kNone;
  if (line < 1 || line > static_cast<int>(text.Lines.size())) return kNone;
  return text.Lines[static_cast<std::size_t>(line - 1)];
}
