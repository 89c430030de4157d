#include "platform/web/EventLoop.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Guard.h"
#include "platform/InputBlock.h"
#include "platform/Label.h"
#include "platform/MainThread.h"
#include "platform/ModalEnd.h"
#include "platform/web/InputHold.h"
#include "platform/web/Keyboard.h"
#include "platform/web/Page.h"
#include "platform/web/WebControl.h"
#include "platform/web/WebForm.h"

namespace {

struct TPageEvent {
  int Kind = kEventNone;
  int Target = 0;
  int Flags = 0;
  std::string Code;
};

std::function<void(TForm&, const std::string&)> CommandHandler;
// Calls posted to the loop (TApplication::Post), in order.
std::deque<std::function<void()>> PostedCalls;

bool TakeEvent(TPageEvent& event) {
  constexpr int kRoom = 64;
  char code[kRoom];
  event.Kind = sotnelov_next_event(&event.Target, &event.Flags, code, kRoom);
  event.Code = code;
  return event.Kind != kEventNone;
}

// The element changed under the user's hands, which the browser has already shown. The control
// takes it: a change that waited in the queue while a modal window opened was made before, as
// on the desktop, where a field takes its keys at once. Only a window whose input is blocked
// drops it. Then the element shows what the control holds: the text with its line breaks made
// blanks, or the old text or choice where the change was dropped.
void Changed(const TPageEvent& event) {
  TControl* control = ControlWithId(event.Target);
  if (!control) return;
  if (!InputBlockedOn(control->Form())) WebControlOf(*control).TakeChange();
  // What the control's OnChange did may have destroyed it.
  if (TControl* still = ControlWithId(event.Target)) still->Driver().Sync();
}

void Dispatch(const TPageEvent& event) {
  if (event.Kind == kEventChange) {
    Changed(event);
    return;
  }
  if (InputHeld()) return;
  TWebForm* active = ActiveWebForm();
  if (event.Kind == kEventKey) {
    if (active && !InputBlockedOn(&active->Form())) {
      active->Form().KeyPressed(ReadKey(event.Code, event.Flags));
    }
    return;
  }
  if (event.Kind == kEventCommand) {
    // Meant for a window that no longer takes input (a modal one opened meanwhile), it goes
    // nowhere, as a press would.
    if (active && CommandHandler && (event.Target == 0 || event.Target == active->Id()) &&
        !InputBlockedOn(&active->Form())) {
      TForm& window = active->Form();
      RunGuarded([&] { CommandHandler(window, event.Code); });
    }
    return;
  }
  if (event.Kind == kEventClose) {
    if (active && active->Id() == event.Target && !InputBlockedOn(&active->Form())) {
      active->Close();
    }
    return;
  }
  // A press reaches only the window that takes input: a click already on its way when a modal
  // window opened goes nowhere.
  TControl* control = ControlWithId(event.Target);
  if (!control || !active || control->Form() != &active->Form()) return;
  if (InputBlockedOn(control->Form())) return;
  if (event.Kind == kEventMouseDown) {
    control->MouseDown();
  } else if (auto* button = dynamic_cast<TButton*>(control)) {
    button->Click();
  } else if (auto* label = dynamic_cast<TLabel*>(control)) {
    label->Press();
  }
}

}  // namespace

void OnPageCommand(std::function<void(TForm& window, const std::string& command)> handler) {
  CommandHandler = std::move(handler);
}

void PostCall(std::function<void()> call) {
  PostedCalls.push_back(std::move(call));
}

bool RunPostedCall() {
  if (PostedCalls.empty()) return false;
  const std::function<void()> call = std::move(PostedCalls.front());
  PostedCalls.pop_front();
  call();
  return true;
}

void DispatchPendingEvents() {
  TPageEvent event;
  while (TakeEvent(event)) Dispatch(event);
  // The calls posted before now, not those they post in turn.
  for (std::size_t waiting = PostedCalls.size(); waiting > 0 && RunPostedCall(); --waiting) {
  }
}

void RunLoopUntil(const bool& done) {
  while (!done) {
    TPageEvent event;
    if (TakeEvent(event)) {
      Dispatch(event);
      continue;
    }
    ServeSyncCalls();
    if (done) break;
    // A posted call runs once the page has painted what came before it, one a frame, and
    // events first.
    if (!PostedCalls.empty()) {
      if (sotnelov_wait(kUntilPainted)) RunPostedCall();
      continue;
    }
    constexpr int kLongestWait = 60000;
    sotnelov_wait(std::min(MillisecondsToNextThreadTurn(), kLongestWait));
  }
}
