/*
 * Lists the windows whose player input HandleMessage drops while a block object lives.
 */
#include "platform/InputBlock.h"

#include <algorithm>
#include <vector>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/win32/WinForm.h"

#include "platform/win32/WinApi.h"

namespace {
std::vector<HWND> Blocked;
}

struct TWindowInputBlock::TFilter {
  HWND Window;
};

TWindowInputBlock::TWindowInputBlock(TForm* form)
    : filter_(std::make_unique<TFilter>(TFilter{WindowOf(form)})) {
  Blocked.push_back(filter_->Window);
}

TWindowInputBlock::~TWindowInputBlock() {
  // Queued input is drained while the window is still listed, so presses made during the block are
  // dropped, not acted on afterwards.
  if (Application && !Application->Terminated) Application->ProcessMessages();
  const auto found = std::find(Blocked.begin(), Blocked.end(), filter_->Window);
  // Removes one entry: a window blocked twice stays blocked until both blocks are gone.
  if (found != Blocked.end()) Blocked.erase(found);
}

bool TWindowInputBlock::Active() {
  return !Blocked.empty();
}

bool InputBlockedFor(HWND window) {
  return std::find(Blocked.begin(), Blocked.end(), window) != Blocked.end();
}
