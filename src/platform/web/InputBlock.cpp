/*
 * Keeps the list of windows whose input is blocked, with one entry for the life of each
 * TWindowInputBlock. The message loop looks a window up here before it hands input on.
 */
#include "platform/InputBlock.h"

#include <algorithm>
#include <vector>

#include "platform/Application.h"
#include "platform/web/EventLoop.h"
#include "platform/web/InputHold.h"

namespace {
std::vector<const TForm*> Blocked;
}

struct TWindowInputBlock::TFilter {
  const TForm* Form;
};

TWindowInputBlock::TWindowInputBlock(TForm* form)
    : filter_(std::make_unique<TFilter>(TFilter{form})) {
  Blocked.push_back(form);
}

TWindowInputBlock::~TWindowInputBlock() {
  // What the player did meanwhile waits in the page's queue: it goes now, still blocked.
  if (!Application || !Application->Terminated) DispatchPendingEvents();
  // Removes one entry only, so a window blocked twice stays blocked until both blocks are gone.
  Blocked.erase(std::find(Blocked.begin(), Blocked.end(), filter_->Form));
}

bool TWindowInputBlock::Active() {
  return !Blocked.empty();
}

bool InputBlockedOn(const TForm* form) {
  return std::find(Blocked.begin(), Blocked.end(), form) != Blocked.end();
}
