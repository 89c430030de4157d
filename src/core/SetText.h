#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// A set file's text as the loader reads it: a file that begins with a UTF-16 byte-order mark is
// decoded into UTF-8; the text ends at its first Ctrl-Z; a byte-order mark at its start (UTF-8's,
// or UTF-16's once decoded) is left out. Line ends stay as they are. The checker and its --fix read
// sets through this, on the loader's own decoder.
struct TSetText {
  std::string Text;
  char Utf16 = 0;  // 'L' or 'B' for a UTF-16 file, else 0
  bool Bom = false;
  bool CtrlZ = false;
  std::uint64_t BytesAfterCtrlZ = 0;  // of the file's own bytes
};

// The text of a set file's bytes (all of them, or as many as were read).
TSetText SetTextOf(std::string_view bytes);
