#pragma once
#include <map>
#include <string>
#include <utility>

#include "check/Findings.h"

// The gauge's answers kept: a key changes one text, and the other texts of a folder's sets need
// not be measured again for every key.
class TMeasureCache : public TScreenGauge {
 public:
  explicit TMeasureCache(const TScreenGauge& gauge) : gauge_(gauge) {}

  TFit Measure(TFrame frame, const std::string& caption) const override {
    // Far more than six sets hold; an author who types all day only measures again.
    if (fits_.size() > kMaxKept) fits_.clear();
    const auto key = std::make_pair(frame, caption);
    const auto found = fits_.find(key);
    if (found != fits_.end()) return found->second;
    return fits_.emplace(key, gauge_.Measure(frame, caption)).first->second;
  }
  bool CanShow(char32_t character) const override {
    const auto found = shown_.find(character);
    if (found != shown_.end()) return found->second;
    return shown_.emplace(character, gauge_.CanShow(character)).first->second;
  }
  std::string ScreenName() const override { return gauge_.ScreenName(); }

 private:
  static constexpr std::size_t kMaxKept = 20000;
  const TScreenGauge& gauge_;
  mutable std::map<std::pair<TFrame, std::string>, TFit> fits_;
  mutable std::map<char32_t, bool> shown_;
};
