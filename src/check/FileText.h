#pragma once
#include <string>
#include <string_view>
#include <vector>

// The start of a set file as the checker looks at it beside the loader: what kind of file it is
// and its lines as bytes, numbered as the loader numbers them.
struct TFileText {
  // What the file is when it is no text ("картинка PNG", ...); empty for text.
  std::string NotText;
  // Each line without its LF and CRs, up to a Ctrl-Z; a UTF-16 file decoded into UTF-8. Only the
  // first kLookBytes of the file are looked at: far more than fifteen questions take.
  std::vector<std::string> Lines;
  // Whether the lines reach the file's end.
  bool Whole = true;
  // Whether anything but blanks and line breaks was seen.
  bool HasText = false;
};

constexpr std::size_t kLookBytes = 1 << 20;

TFileText FileTextOf(std::string_view bytes);
// The file's text as above; a file that cannot be read gives no lines (the loader reports why).
TFileText ReadFileText(const std::string& path);
// The file's first `limit` bytes at most, opened as the game opens a set (a file on a disk, never
// a pipe or a device); empty where it cannot be read.
std::string ReadFileBytes(const std::string& path, std::size_t limit);

// The line with number `line` (from 1), or an empty one past the end.
const std::string& LineAt(const TFileText& text, int line);
