// Any bytes as a set file: the loader stores or fails with "Invalid numeric input", and what it
// stores is UTF-8 within the line limit.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/InOutError.h"
#include "core/SetBytes.h"
#include "core/SetFile.h"
#include "core/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const bool traced : {false, true}) {
    TQuestionStore store;
    TSetTrace trace;
    try {
      ReadQuestionSet(store, bytes, traced ? &trace : nullptr);
    } catch (const EInOutError& error) {
      if (error.ErrorCode != ioInvalidNumber) std::abort();
    }
    for (int i = 1; i <= QuestionCount; ++i) {
      for (const auto* texts :
           {&store.Questions, &store.AnswersA, &store.AnswersB, &store.AnswersC, &store.AnswersD}) {
        const std::string& text = (*texts)[static_cast<std::size_t>(i)];
        // A Windows-1251 byte can grow to three bytes of UTF-8.
        if (!IsValidUtf8(text) || text.size() > 3 * kMaxLineBytes) std::abort();
      }
    }
    if (traced && trace.Records.size() > QuestionCount) std::abort();
  }
  return 0;
}
