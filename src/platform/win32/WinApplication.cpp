#include "platform/Application.h"

#include "core/FileAccess.h"
#include "platform/Driver.h"
#include "platform/ModalEnd.h"
#include "platform/Toolkit.h"
#include "platform/win32/WinForm.h"

#include <commctrl.h>

#include <deque>
#include <utility>

const char* const ToolkitName = "WinAPI";

namespace {

void ReadScreen(TScreen& screen) {
  screen.Width = GetSystemMetrics(SM_CXSCREEN);
  screen.Height = GetSystemMetrics(SM_CYSCREEN);
  // The program is aware of the display's scaling and works in the screen's own pixels; the
  // layout is scaled to the screen's size, fonts with it, so the display's 125 % or 150 % would
  // count twice if it entered as pixels per inch. (Qt on Linux reports the same 96 and scales by
  // the device pixel ratio.)
  screen.PixelsPerInch = 96;
  RECT work{0, 0, screen.Width, screen.Height};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  screen.WorkAreaLeft = work.left;
  screen.WorkAreaTop = work.top;
  screen.WorkAreaWidth = work.right - work.left;
  screen.WorkAreaHeight = work.bottom - work.top;
}

// Calls posted to the message loop, made one a message by a window of their own, so that a modal
// loop (a message box's) makes them too, in order.
class TPostedCalls {
 public:
  TPostedCalls() {
    window_ = MakeMessageWindow(L"SotnelovPostedCalls", &TPostedCalls::Procedure);
    if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~TPostedCalls() {
    if (window_) DestroyWindow(window_);
  }
  TPostedCalls(const TPostedCalls&) = delete;
  TPostedCalls& operator=(const TPostedCalls&) = delete;

  void Post(std::function<void()> call) {
    // Without the window (the system refused it) the call is made at once, as before it had one.
    if (!window_) return call();
    calls_.push_back(std::move(call));
    if (!PostMessageW(window_, kRunCall, 0, 0)) {
      std::function<void()> unposted = std::move(calls_.back());
      calls_.pop_back();
      unposted();
    }
  }

 private:
  static constexpr UINT kRunCall = WM_APP;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* posted = reinterpret_cast<TPostedCalls*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message != kRunCall || !posted || posted->calls_.empty()) {
      return DefWindowProcW(window, message, wParam, lParam);
    }
    std::function<void()> call = std::move(posted->calls_.front());
    posted->calls_.pop_front();
    call();
    return 0;
  }

  HWND window_ = nullptr;
  std::deque<std::function<void()>> calls_;
};

class TWinApplication : public TApplicationDriver {
 public:
  explicit TWinApplication(TApplication& application) : application_(application) {}

  void Run() override {
    MSG message;
    while (!application_.Terminated && GetMessageW(&message, nullptr, 0, 0) > 0) {
      HandleMessage(message);
    }
    application_.Terminated = true;
  }
  void ProcessMessages() override {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        application_.Terminated = true;
        return;
      }
      HandleMessage(message);
    }
  }
  void Quit() override { PostQuitMessage(0); }
  void Post(std::function<void()> call) override { posted_.Post(std::move(call)); }

 private:
  TApplication& application_;
  TPostedCalls posted_;
};

}  // namespace

std::unique_ptr<TApplicationDriver> MakeDriver(TApplication& application, int& /*argc*/,
                                               char** /*argv*/) {
  // The system's own buttons in the look of the running Windows (the manifest asks for
  // version 6 of the common controls).
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  application.Title = TitleFromProgramPath(ProgramPath());
  ReadScreen(*Screen);
  return std::make_unique<TWinApplication>(application);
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
    // repeats: a held Enter after a reveal would otherwise press one button after another. A
    // field or a list takes them as its own (a held Backspace), never as the window's keys.
    const bool keyDown = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    TWinForm* form = TWinForm::FromHandle(window);
    if (keyDown && (message.lParam & (1 << 30))) {
      if (!form || !form->TakesHeldKeys(message.hwnd)) return;
    } else if (form && form->PreTranslate(message)) {
      return;
    }
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}
