// The game's tests' player on Windows: mouse and key messages as the system posts them, the
// system's own message boxes.
#include "game/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "WinTest.h"
#include "platform/Button.h"
#include "platform/Control.h"
#include "platform/ItemList.h"
#include "platform/win32/WinApi.h"
#include "platform/win32/WinForm.h"

namespace {

// A press and release of the button on the middle of the control: on its own window where it
// has one (a button), else on its form's, which finds the control there.
void PostClick(TControl* control, TMouseButton button) {
  HWND window = WindowOf(control);
  int x = 0, y = 0;
  if (dynamic_cast<const TButton*>(control)) {
    RECT place;
    GetClientRect(window, &place);
    x = place.right / 2;
    y = place.bottom / 2;
  } else {
    window = WindowOf(control->Form());
    x = control->Left + control->Width / 2;
    y = control->Top + control->Height / 2;
  }
  const bool right = button == TMouseButton::Right;
  PostMessageW(window, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON,
               MAKELPARAM(x, y));
  PostMessageW(window, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

bool IsBoxWindow(HWND window) {
  wchar_t type[16] = {};
  GetClassNameW(window, type, 16);
  return std::wstring(type) == L"#32770";
}

TModal ModalOf(HWND window) {
  TModal modal;
  modal.Window = window;
  modal.Title = Utf8(WindowText(window));
  if (IsBoxWindow(window)) {
    modal.Box = true;
    modal.Text = Utf8(BoxMessage(window));
  }
  return modal;
}

// The windows of the program that take input now: a modal one has the others disabled.
std::vector<HWND> WindowsTakingInput() {
  std::vector<HWND> found;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM list) {
        if (IsWindowVisible(window) && IsWindowEnabled(window) &&
            (IsBoxWindow(window) || TWinForm::FromHandle(window))) {
          reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

void Click(TControl* control, TMouseButton button) {
  PostClick(control, button);
  Application->ProcessMessages();
}

void QueuePresses(TControl* control) {
  PostClick(control, TMouseButton::Left);
  HWND window = WindowOf(control);
  PostKey(window ? window : WindowOf(control->Form()), VK_SPACE);
}

void QueueCloseRequest(TForm* form) {
  PostMessageW(WindowOf(form), WM_CLOSE, 0, 0);
}

void PressKey(TForm* form, char key) {
  const unsigned virtualKey = key == '\r' ? VK_RETURN : key == '\x1b' ? VK_ESCAPE : key;
  PostKey(WindowOf(form), virtualKey);
  Application->ProcessMessages();
}

namespace {

// The control's own window, focused as a click would focus it.
HWND FocusedWindowOf(TControl* control) {
  control->SetFocus();
  Application->ProcessMessages();
  return WindowOf(control);
}

// Characters as the keyboard's translation posts them: a WM_CHAR per UTF-16 unit.
void PostCharacters(HWND window, const std::string& utf8) {
  for (const wchar_t unit : Wide(utf8)) PostMessageW(window, WM_CHAR, unit, 1);
  Application->ProcessMessages();
}

}  // namespace

void TypeText(TControl* field, const std::string& utf8) {
  HWND window = FocusedWindowOf(field);
  // The caret at the end, as after a click past the text.
  SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(-1), -1);
  PostCharacters(window, utf8);
}

void ReplaceText(TControl* field, const std::string& utf8) {
  HWND window = FocusedWindowOf(field);
  SendMessageW(window, EM_SETSEL, 0, -1);
  PostCharacters(window, utf8);
}

void PasteText(TControl* field, const std::string& utf8) {
  HWND window = FocusedWindowOf(field);
  const std::wstring text = Wide(utf8);
  if (OpenClipboard(window)) {
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
      std::copy(text.c_str(), text.c_str() + text.size() + 1,
                static_cast<wchar_t*>(GlobalLock(memory)));
      GlobalUnlock(memory);
      if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
  }
  // What Ctrl+V does in an edit control.
  SendMessageW(window, WM_PASTE, 0, 0);
  Application->ProcessMessages();
}

void ChooseItem(TControl* list, int index) {
  HWND window = FocusedWindowOf(list);
  // Up to the first item (Wine's closed drop-down list passes over Home), then down to this one.
  const auto* items = dynamic_cast<const TItemList*>(list);
  const int count = items ? static_cast<int>(items->Items.Get().size()) : 0;
  for (int i = 0; i < count; ++i) PostKey(window, VK_UP);
  for (int i = 0; i < index; ++i) PostKey(window, VK_DOWN);
  Application->ProcessMessages();
}

void PressCommand(TForm* form, char letter) {
  const THeldKeys ctrl({VK_CONTROL, VK_LCONTROL});
  PostKey(WindowOf(form), static_cast<unsigned>(letter));
  Application->ProcessMessages();
}

void PressTab(TForm* form, bool backwards) {
  const THeldKeys shift(backwards ? std::vector<int>{VK_SHIFT, VK_LSHIFT} : std::vector<int>{});
  PostKey(WindowOf(form), VK_TAB);
  Application->ProcessMessages();
}

bool CloseByItsBox(TForm* form) {
  SendMessageW(WindowOf(form), WM_SYSCOMMAND, SC_CLOSE, 0);
  // The main window's close ends the program by a quit message, which no later test may meet.
  MSG quit;
  PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  return !form->Showing();
}

TColor PixelAt(TForm* form, int x, int y) {
  const int width = std::max(form->ShownClientWidth(), x + 1);
  const int height = std::max(form->ShownClientHeight(), y + 1);
  HDC dc = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  HBITMAP canvas = TopDownBitmap(width, height, 32, &bits);
  TColor color = clWhite;
  if (canvas && bits) {
    HGDIOBJ old = SelectObject(dc, canvas);
    WinFormOf(*form).PaintInto(dc, width, height);
    GdiFlush();
    const std::uint32_t pixel = static_cast<const std::uint32_t*>(bits)[y * width + x];
    color = RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
    SelectObject(dc, old);
  }
  if (canvas) DeleteObject(canvas);
  DeleteDC(dc);
  return color;
}

bool WaitUntilShown(TForm* form) {
  return PumpUntil([form] { return IsWindowVisible(WindowOf(form)) != FALSE; }, 5000);
}

bool IsMessageBox(const TModal& modal) {
  return modal.Box;
}

std::function<bool(const TModal&)> IsForm(TForm* form) {
  return [form](const TModal& modal) { return modal.Window == WindowOf(form); };
}

void PressBoxButton(const TModal& box, const char* caption) {
  HWND window = static_cast<HWND>(box.Window);
  for (int id : {IDYES, IDNO, IDOK, IDCANCEL}) {
    if (GetDlgItem(window, id) && ItemText(window, id) == Wide(caption)) {
      PostMessageW(GetDlgItem(window, id), BM_CLICK, 0, 0);
      return;
    }
  }
  ADD_FAILURE() << "no button " << caption;
}

void PressEscape(const TModal& modal) {
  PostKey(static_cast<HWND>(modal.Window), VK_ESCAPE);
}

struct TModalScript::TState {
  struct TStep {
    TModalScript::Match Matches;
    TModalScript::Act Acts;
  };
  std::deque<TStep> Steps;
  std::vector<TStep> Always;
  HWND LastActedOn = nullptr;
  UINT_PTR Timer = 0;

  // Every script that lives, polled by the main thread's timer.
  static std::vector<TState*>& Running() {
    static std::vector<TState*> running;
    return running;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    for (TState* state : Running()) {
      if (state->Timer == timer) {
        state->Poll();
        return;
      }
    }
  }
  void Poll() {
    const std::vector<HWND> windows = WindowsTakingInput();
    // A window acted on stays passed over while it is open.
    if (std::find(windows.begin(), windows.end(), LastActedOn) == windows.end()) {
      LastActedOn = nullptr;
    }
    for (HWND window : windows) {
      if (window == LastActedOn) continue;
      const TModal modal = ModalOf(window);
      for (const TStep& each : Always) {
        if (!each.Matches(modal)) continue;
        LastActedOn = window;
        const TModalScript::Act act = each.Acts;
        act(modal);
        return;
      }
      if (Steps.empty() || !Steps.front().Matches(modal)) continue;
      // Taken off first: the act may run a loop of its own, in which this timer ticks again.
      const TModalScript::Act act = std::move(Steps.front().Acts);
      Steps.pop_front();
      act(modal);
      return;
    }
  }
};

TModalScript::TModalScript() : state_(std::make_unique<TState>()) {
  state_->Timer = SetTimer(nullptr, 0, 10, TState::Tick);
  TState::Running().push_back(state_.get());
}

TModalScript::~TModalScript() {
  KillTimer(nullptr, state_->Timer);
  auto& running = TState::Running();
  running.erase(std::remove(running.begin(), running.end(), state_.get()), running.end());
  EXPECT_TRUE(state_->Steps.empty()) << "a modal window never opened";
}

TModalScript& TModalScript::Then(Match match, Act act) {
  state_->Steps.push_back({std::move(match), std::move(act)});
  return *this;
}

TModalScript& TModalScript::Every(Match match, Act act) {
  state_->Always.push_back({std::move(match), std::move(act)});
  return *this;
}
