#include "platform/Dialogs.h"
#include "platform/Driver.h"

#include "platform/win32/WinApi.h"

namespace {

struct TBoxButton {
  int Id;
  const wchar_t* Caption;
  TModalResult Result;
};

// The captions the program's boxes always had, whatever the system's language.
constexpr TBoxButton kBoxButtons[] = {
    {IDYES, L"&Yes", mrYes},
    {IDNO, L"&No", mrNo},
    {IDOK, L"OK", mrOk},
    {IDCANCEL, L"Cancel", mrCancel},
};

// Names the buttons of a message box whenever one is activated.
LRESULT CALLBACK OnBoxActivated(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND box = reinterpret_cast<HWND>(wParam);
    wchar_t type[16] = {};
    GetClassNameW(box, type, 16);
    if (std::wstring(type) == L"#32770") {
      for (const TBoxButton& button : kBoxButtons) {
        if (HWND item = GetDlgItem(box, button.Id)) SetWindowTextW(item, button.Caption);
      }
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Esc answers No: the system's Yes/No box has no Cancel button and would ignore it.
LRESULT CALLBACK OnBoxMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE) {
    HWND box = GetAncestor(message->hwnd, GA_ROOT);
    HWND no = GetDlgItem(box, IDNO);
    if (no && !GetDlgItem(box, IDCANCEL)) {
      SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), reinterpret_cast<LPARAM>(no));
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

UINT ButtonsFor(int buttons) {
  if ((buttons & mbYes) && (buttons & mbNo)) return buttons & mbCancel ? MB_YESNOCANCEL : MB_YESNO;
  if (buttons & mbCancel) return MB_OKCANCEL;
  return MB_OK;
}

UINT IconFor(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return MB_ICONWARNING;
    case mtError:
      return MB_ICONSTOP;
    case mtInformation:
      return MB_ICONINFORMATION;
    case mtConfirmation:
      return MB_ICONQUESTION;
  }
  return 0;
}

int ShowBox(const std::string& title, const std::string& message, UINT icon, int buttons) {
  // Each box has hooks of its own, also one opened over another.
  const DWORD thread = GetCurrentThreadId();
  HHOOK captionHook = SetWindowsHookExW(WH_CBT, OnBoxActivated, nullptr, thread);
  HHOOK escapeHook = SetWindowsHookExW(WH_MSGFILTER, OnBoxMessage, nullptr, thread);
  // Owned by the active window, which it disables while it waits; the first button is the
  // default.
  const int answer = MessageBoxW(GetActiveWindow(), Wide(message).c_str(), Wide(title).c_str(),
                                 ButtonsFor(buttons) | icon | MB_DEFBUTTON1 | MB_SETFOREGROUND);
  UnhookWindowsHookEx(captionHook);
  UnhookWindowsHookEx(escapeHook);
  for (const TBoxButton& button : kBoxButtons) {
    if (button.Id == answer) return button.Result;
  }
  return mrCancel;
}

}  // namespace

int RunMessageBox(const std::string& title, const std::string& message, TMsgDlgType type,
                  int buttons) {
  return ShowBox(title, message, IconFor(type), buttons);
}
