#pragma once
#include <string>

#include "platform/win32/WinApi.h"

// What a child window of the system's shows: its text, place, enabled state and visibility.
struct TChildLook {
  std::wstring Text;
  RECT Place{0, 0, 0, 0};
  bool Enabled = true;
  bool Visible = false;
};

// A child window that remembers what it was last told to show, so that a control's sync makes
// only the calls that change something: each is a round trip to the window system, and under
// Wine the sixty labels' stand-ins made the start-up a tenth of a second slower.
class TChildWindow {
 public:
  TChildWindow() = default;
  ~TChildWindow() { Destroy(); }
  TChildWindow(const TChildWindow&) = delete;
  TChildWindow& operator=(const TChildWindow&) = delete;

  HWND Handle() const { return handle_; }
  // Makes the window with all of its look in one call.
  void Create(const wchar_t* type, DWORD style, HWND parent, const TChildLook& look,
              DWORD extendedStyle = 0);
  void Destroy();
  // Brings the window to the look.
  void Show(const TChildLook& look);

 private:
  HWND handle_ = nullptr;
  TChildLook shown_;
};
