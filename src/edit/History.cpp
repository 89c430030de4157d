/*
 * Moves whole states between two stacks; recording a change empties the redo stack, even when
 * typing merges.
 */
#include "edit/History.h"

namespace {
// An author's day of typing fits; the oldest steps go first.
constexpr std::size_t kMaxSteps = 1000;
}  // namespace

void THistory::Record(const TState& before, const std::string& merge) {
  redo_.clear();
  // Typing "abc" under one key calls this three times but keeps only the state before "a".
  if (!merge.empty() && merge == merge_ && !undo_.empty()) return;
  merge_ = merge;
  undo_.push_back(before);
  if (undo_.size() > kMaxSteps) undo_.erase(undo_.begin());
}

THistory::TState THistory::Undo(const TState& now) {
  merge_.clear();
  // Call only while CanUndo() holds: back() on an empty vector is undefined.
  TState back = std::move(undo_.back());
  undo_.pop_back();
  redo_.push_back(now);
  return back;
}

THistory::TState THistory::Redo(const TState& now) {
  merge_.clear();
  TState forward = std::move(redo_.back());
  redo_.pop_back();
  undo_.push_back(now);
  return forward;
}
