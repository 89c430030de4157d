#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/QuestionStore.h"
#include "core/SetFile.h"

// What the set authors' checker says about a set file: one finding per problem, tied to the
// line where the game meets it. Texts are in Russian, the authors' language.

enum class TSeverity { Error, Warning, Note };

struct TFinding {
  int Line;  // 0 for the file as a whole
  TSeverity Severity;
  std::string Text;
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
using TMeasure = std::function<TFit(TFrame frame, const std::string& caption)>;

// The findings for a set file that the game cannot open or read.
TFinding UnreadableFinding(int errorCode);

// The findings for a set file that the loader read into `store` (a store that was empty before)
// and described in `trace`, having stopped at a right-answer word that is no whole number or not.
std::vector<TFinding> FindingsOfSet(const TSetTrace& trace, const TQuestionStore& store,
                                    bool stoppedAtBadNumber, const TMeasure& measure);

// One line in the form compilers use: "FILE:LINE: error: text".
std::string FormatFinding(const std::string& file, const TFinding& finding);
