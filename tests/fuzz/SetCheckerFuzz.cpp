// Any bytes as a set file handed to the authors' checker: its findings point at lines of the file
// and read as UTF-8, and a corrected copy, where it writes one, loads without a bad number and
// needs no further fixing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "check/FileText.h"
#include "check/Findings.h"
#include "check/SetFix.h"
#include "core/InOutError.h"
#include "core/SetFile.h"
#include "core/TextEncoding.h"

namespace {

// A screen where a text fits while it is short, so that both verdicts are reached.
class TTextLengthGauge : public TScreenGauge {
 public:
  TFit Measure(TFrame frame, const std::string& caption) const override {
    const int width = frame == TFrame::Question ? 353 : 161;
    return {0, 0, static_cast<int>(caption.size()) * 7, 18, width, 33};
  }
  bool CanShow(char32_t character) const override { return character < 0x2000; }
  std::string ScreenName() const override { return "800 × 600"; }
};

bool Loads(std::string_view bytes, TQuestionStore& store, TSetTrace& trace) {
  try {
    ReadQuestionSet(store, bytes, &trace);
  } catch (const EInOutError& error) {
    if (error.ErrorCode != ioInvalidNumber) std::abort();
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TQuestionStore store;
  TSetTrace trace;
  const bool loaded = Loads(bytes, store, trace);
  const TFileText text = FileTextOf(bytes);
  const TTextLengthGauge gauge;
  TQuestionsMet met;
  for (const TFinding& finding :
       FindingsOfSet({text, trace, store, !loaded}, gauge, &met, "set.txt")) {
    if (finding.Line < 0 || !IsValidUtf8(finding.Text)) std::abort();
    if (text.Whole && finding.Line > std::max<int>(1, static_cast<int>(text.Lines.size()))) {
      std::abort();
    }
  }
  const TSetFix fix = FixSet(bytes);
  if (fix.Refused || fix.Changes.empty()) return 0;
  TQuestionStore fixedStore;
  TSetTrace fixedTrace;
  if (!Loads(fix.Bytes, fixedStore, fixedTrace)) std::abort();
  if (!FixSet(fix.Bytes).Changes.empty()) std::abort();
  return 0;
}
