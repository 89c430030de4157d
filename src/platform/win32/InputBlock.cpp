#include "platform/InputBlock.h"

#include <algorithm>
#include <vector>

#include "platform/Application.h"
#include "platform/Form.h"

#include "WinApi.h"

namespace {
std::vector<HWND> Blocked;
}

struct TWindowInputBlock::TFilter {
  HWND Window;
};

TWindowInputBlock::TWindowInputBlock(TForm* form)
    : filter_(std::make_unique<TFilter>(TFilter{form->Handle()})) {
  Blocked.push_back(filter_->Window);
}

TWindowInputBlock::~TWindowInputBlock() {
  if (Application && !Application->Terminated) Application->ProcessMessages();
  const auto found = std::find(Blocked.begin(), Blocked.end(), filter_->Window);
  if (found != Blocked.end()) Blocked.erase(found);
}

bool TWindowInputBlock::Active() {
  return !Blocked.empty();
}

bool InputBlockedFor(HWND window) {
  return std::find(Blocked.begin(), Blocked.end(), window) != Blocked.end();
}
