#pragma once
#include <memory>

class TForm;

// While it lives, the player's presses on one window (keys, mouse buttons, the wheel) are dropped,
// not queued; other windows work as always. Before it lets go, it drains the input that arrived
// meanwhile, so that none of it acts late.
class TWindowInputBlock {
 public:
  explicit TWindowInputBlock(TForm* form);
  ~TWindowInputBlock();
  TWindowInputBlock(const TWindowInputBlock&) = delete;
  TWindowInputBlock& operator=(const TWindowInputBlock&) = delete;

  // Whether a block lives, until its drain has ended.
  static bool Active();

 private:
  struct TFilter;
  std::unique_ptr<TFilter> filter_;
};
