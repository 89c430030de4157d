#pragma once
#include <map>
#include <string>
#include <vector>

#include "check/FileText.h"
#include "core/QuestionStore.h"
#include "core/SetFile.h"

// What the set authors' checker says about a set file: one finding per problem, tied to the
// line that causes it. Texts are in Russian, the authors' language.

enum class TSeverity { Error, Warning, Note };

struct TFinding {
  int Line;  // 0 for the file as a whole
  TSeverity Severity;
  std::string Text;
  // Said of the set as a whole, though it stands at a line (how many questions it has).
  bool WholeSet = false;
};

// The two frames a set's texts are shown in on the main window.
enum class TFrame { Question, Answer };

// Where the pixels of a caption lie in the label of its frame, and the label's size, in pixels;
// Right and Bottom are one past the last pixel.
struct TFit {
  int Left, Top, Right, Bottom;
  int FrameWidth, FrameHeight;
  bool Fits() const {
    return Left >= 0 && Top >= 0 && Right <= FrameWidth && Bottom <= FrameHeight;
  }
};

// The game's window on the screen the checker measures for.
class TScreenGauge {
 public:
  virtual ~TScreenGauge() = default;
  virtual TFit Measure(TFrame frame, const std::string& caption) const = 0;
  // Whether the game's font has a letter for the character.
  virtual bool CanShow(char32_t character) const = 0;
  // The screen's size as a finding names it: "800 × 600".
  virtual std::string ScreenName() const = 0;
};

// What the loader made of one set file.
struct TLoadedSet {
  const TFileText& Text;
  const TSetTrace& Trace;
  const TQuestionStore& Store;  // a store that was empty before
  bool StoppedAtBadNumber;      // at a right-answer word that is no whole number
};

// The questions of the sets checked so far in one folder, by what they read as, with the place
// ("2.txt:13") each was first met.
using TQuestionsMet = std::map<std::string, std::string>;

// The findings for a set file that the game cannot open or read.
TFinding UnreadableFinding(int errorCode);

// The findings for a set file the loader read; `met` (may be null) collects the questions of a
// folder's sets to find those asked twice, `place` is how this set is named there.
std::vector<TFinding> FindingsOfSet(const TLoadedSet& set, const TScreenGauge& gauge,
                                    TQuestionsMet* met = nullptr, const std::string& place = "");

// One line in the form compilers use: "FILE:LINE: error: text".
std::string FormatFinding(const std::string& file, const TFinding& finding);
