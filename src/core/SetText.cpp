#include "core/SetText.h"

#include "core/SetBytes.h"
#include "core/Utf16Source.h"

namespace {

constexpr char kCtrlZ = 26;

// The bytes after a UTF-16 file's first Ctrl-Z (the code unit 0x001A), counted in the file.
std::uint64_t BytesAfterUtf16CtrlZ(std::string_view bytes, char order) {
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const char low = order == 'L' ? bytes[i] : bytes[i + 1];
    const char high = order == 'L' ? bytes[i + 1] : bytes[i];
    if (low == kCtrlZ && high == 0) return bytes.size() - i - 2;
  }
  return 0;
}

}  // namespace

TSetText SetTextOf(std::string_view bytes) {
  TSetText text;
  TMemorySource raw(bytes);
  TUtf16Source decoded(raw);
  std::string block(64 * 1024, '\0');
  for (std::size_t got; (got = decoded.Read(block.data(), block.size())) > 0;) {
    text.Text.append(block, 0, got);
  }
  text.Utf16 = decoded.Order();
  // No byte of another character is a Ctrl-Z, in UTF-8 as in the 8-bit code pages.
  const std::size_t ctrlZ = text.Text.find(kCtrlZ);
  if (ctrlZ != std::string::npos) {
    text.CtrlZ = true;
    text.BytesAfterCtrlZ =
        text.Utf16 ? BytesAfterUtf16CtrlZ(bytes, text.Utf16) : bytes.size() - ctrlZ - 1;
    text.Text.resize(ctrlZ);
  }
  if (text.Text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    text.Bom = true;
    text.Text.erase(0, 3);
  }
  return text;
}
