#pragma once
#include <string>
#include <vector>

#include "edit/SetDocument.h"

// Undo and redo over a set's questions. Each step keeps the questions as they were and which
// question was chosen; typing into one field is one step until another field or action comes.
class THistory {
 public:
  struct TState {
    TQuestions Questions;
    int Chosen = 0;
  };

  // Before a change: keeps `before` to go back to. Changes with the same non-empty `merge` key
  // one after another (the letters typed into one field) make a single step.
  void Record(const TState& before, const std::string& merge = "");
  // Ends the current merge, so that the next typing is a step of its own.
  void Break() { merge_.clear(); }
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // Returns the state to go back to, given the state now; `now` goes on the other stack.
  TState Undo(const TState& now);
  TState Redo(const TState& now);

 private:
  std::vector<TState> undo_;
  std::vector<TState> redo_;
  std::string merge_;
};
