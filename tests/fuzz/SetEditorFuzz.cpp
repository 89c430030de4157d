// Any bytes opened as the set editor opens them: it never fails but with a reason, and a set it
// has saved once reads back to the same questions at every later save.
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
  // Mangled letters the game would show (a UTF-8 line in a Windows-1251 file that the fix does
  // not take) may read better once written; from the first save on, a set stays as it is. A code
  // page guessed for bytes that are no Russian text (KOI8-R, CP866) may be guessed otherwise.
  const TReadSet third = ReadSetForEditing(WriteSet(again.Questions).Bytes);
  if (!Guessed(again) && !Guessed(third) && third.Questions != again.Questions) std::abort();
  if (WriteSet(third.Questions).Bytes != WriteSet(third.Questions).Bytes) std::abort();
  return 0;
}
