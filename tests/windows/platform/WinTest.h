#pragma once
// What the back end's tests share: pumping the main thread's loop, keys as the system posts them,
// the pixels a window shows, and acts run from inside whatever modal loop is running.
// The form layer's headers come before windows.h, whose RGB macro would hide the colours' RGB.
#include "platform/Application.h"
#include "platform/Form.h"

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Serves the main thread's messages for about this long.
void Pump(int milliseconds);
// Serves them until the condition holds; false if it did not within the time.
bool PumpUntil(const std::function<bool()>& done, int milliseconds = 2000);

// What a key press means, in words, for a test's message: "letter A, Shift".
std::string Describe(const TKeyPress& key);

// The lParam of a key message: one press, the key's set-1 scan code, and the flags.
struct TKeyFlags {
  bool Extended = false;
  bool Repeat = false;  // the key was down already: an auto-repeat
};
LPARAM KeyDownParam(unsigned scanCode, TKeyFlags flags = {});
// The set-1 scan code of a key on a US keyboard.
unsigned ScanCodeOf(unsigned virtualKey);
// Posts a key's press and release to a window as the keyboard sends them: to its control with the
// focus, or to the window itself when none of its controls has it.
void PostKey(HWND window, unsigned virtualKey, unsigned scanCode, TKeyFlags flags = {});
void PostKey(HWND window, unsigned virtualKey);

// Holds Ctrl, Alt or Shift down for this thread's GetKeyState while it lives.
class THeldKeys {
 public:
  explicit THeldKeys(std::vector<int> virtualKeys);
  ~THeldKeys();
  THeldKeys(const THeldKeys&) = delete;
  THeldKeys& operator=(const THeldKeys&) = delete;

 private:
  BYTE saved_[256];
};

// The client area of a window as it shows now, read back from the window's own pixels; what is
// still to be painted is not painted first.
class TShot {
 public:
  explicit TShot(HWND window);
  int Width() const { return width_; }
  int Height() const { return height_; }
  COLORREF At(int x, int y) const;
  // How many pixels of the rectangle differ from the colour.
  int CountNot(COLORREF colour, const RECT& area) const;
  int Count(COLORREF colour, const RECT& area) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;  // 0x00RRGGBB, top-down
};

std::string ColorName(COLORREF colour);

// A visible top-level window of this thread with this class and title, or nullptr.
HWND FindShown(const wchar_t* windowClass, const std::wstring& title);
// A message box's message and a dialog item's text.
std::wstring BoxMessage(HWND box);
std::wstring ItemText(HWND dialog, int id);
std::wstring WindowText(HWND window);

// Acts on windows as they open, from a timer of the main thread: each step waits until its window
// is found, then acts on it from inside the loop that is running then (a modal window's, a message
// box's). Steps run in order.
class TScript {
 public:
  using Find = std::function<HWND()>;
  using Act = std::function<void(HWND)>;
  TScript();
  ~TScript();
  TScript(const TScript&) = delete;
  TScript& operator=(const TScript&) = delete;
  TScript& Then(Find find, Act act);
  bool Done() const { return steps_.empty(); }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void Poll();
  struct TStep {
    Find Find;
    Act Act;
  };
  std::deque<TStep> steps_;
  UINT_PTR timer_ = 0;
};
