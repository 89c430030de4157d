#include "platform/Application.h"

#include "core/FileAccess.h"
#include "platform/Form.h"
#include "platform/Toolkit.h"

#include "WinApi.h"

#include <commctrl.h>

const char* const ToolkitName = "WinAPI";
TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {

TScreen TheScreen;

void ReadScreen() {
  TheScreen.Width = GetSystemMetrics(SM_CXSCREEN);
  TheScreen.Height = GetSystemMetrics(SM_CYSCREEN);
  // The program is aware of the display's scaling and works in the screen's own pixels; the
  // layout is scaled to the screen's size, fonts with it, so the display's 125 % or 150 % would
  // count twice if it entered as pixels per inch. (Qt on Linux reports the same 96 and scales by
  // the device pixel ratio.)
  TheScreen.PixelsPerInch = 96;
  RECT work{0, 0, TheScreen.Width, TheScreen.Height};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  TheScreen.WorkAreaLeft = work.left;
  TheScreen.WorkAreaTop = work.top;
  TheScreen.WorkAreaWidth = work.right - work.left;
  TheScreen.WorkAreaHeight = work.bottom - work.top;
}

}  // namespace

TApplication::TApplication(int& /*argc*/, char** /*argv*/) {
  // The system's own buttons in the look of the running Windows (the manifest asks for
  // version 6 of the common controls).
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  Title = TitleFromProgramPath(ProgramPath());
  ReadScreen();
  Screen = &TheScreen;
  Application = this;
}

TApplication::~TApplication() {
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
  Application = nullptr;
}

void TApplication::Adopt(TForm* form) {
  forms_.push_back(form);
  if (!MainForm) MainForm = form;
}

void TApplication::Run() {
  if (Terminated || !MainForm) return;
  MainForm->Show();
  MSG message;
  while (!Terminated && GetMessageW(&message, nullptr, 0, 0) > 0) HandleMessage(message);
  Terminated = true;
}

void TApplication::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      Terminated = true;
      return;
    }
    HandleMessage(message);
  }
}

void TApplication::Terminate() {
  if (!Terminated) PostQuitMessage(0);
  Terminated = true;
}

bool IsPlayerInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEMOVE) ||
         (message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONDBLCLK);
}

void HandleMessage(MSG& message) {
  if (IsPlayerInput(message.message)) {
    if (InputHeld()) return;
    HWND window = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // Input already on its way to a window that a modal one has disabled since is not taken.
    if (window && (!IsWindowEnabled(window) || InputBlockedFor(window))) return;
    // A held key repeats its press many times a second. Nothing in the game acts on those
    // repeats: a held Enter after a reveal would otherwise press one button after another.
    const bool keyDown = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    if (keyDown && (message.lParam & (1 << 30))) return;
    if (TForm* form = TForm::FromHandle(window); form && form->PreTranslate(message)) return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}
