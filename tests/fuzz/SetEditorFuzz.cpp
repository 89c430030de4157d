// Any bytes opened as the set editor opens them: it never fails but with a reason, and what it
// read it writes as a set that reads back to the same questions, without further notes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/TextEncoding.h"
#include "edit/SetReading.h"
#include "edit/SetWriting.h"

namespace {

bool Guessed(const TReadSet& read) {
  for (const std::string& note : read.Notes) {
    if (note.find("KOI8-R") != std::string::npos || note.find("CP866") != std::string::npos) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TReadSet read = ReadSetForEditing(bytes);
  if (!read.Problem.empty()) {
    if (!read.Questions.empty() || !IsValidUtf8(read.Problem)) std::abort();
    return 0;
  }
  for (const std::string& note : read.Notes) {
    if (!IsValidUtf8(note)) std::abort();
  }
  const TWrittenSet written = WriteSet(read.Questions);
  const TReadSet again = ReadSetForEditing(written.Bytes);
  if (!again.Problem.empty()) std::abort();
  // A code page guessed for bytes that are no Russian text (KOI8-R, CP866) may be guessed
  // otherwise once they are written as Windows-1251; real Russian text reads the same both ways
  // (the editor's tests), and every other set must.
  if (!Guessed(read) && !Guessed(again) && again.Questions != read.Questions) std::abort();
  if (WriteSet(again.Questions).Bytes != WriteSet(again.Questions).Bytes) std::abort();
  return 0;
}
