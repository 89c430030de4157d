/*
 * Drives real windows from the thread that owns them and reads back what they show. Keys are
 * posted, not sent, so nothing reacts until a pump or a modal loop takes them off the queue, and
 * held modifier keys must stay held until then. Results come back as pixels copied from the window
 * or as window and dialog texts. A modal loop keeps the test's own code from going on, so steps
 * queued beforehand run from a timer which that loop dispatches.
 */
#include "WinTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

// Serves messages at least once, even for 0 ms, then sleeps between rounds until new input or for
// at most 5 ms.
void Pump(int milliseconds) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
  for (;;) {
    Application->ProcessMessages();
    const ULONGLONG now = GetTickCount64();
    if (now >= end) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE,
                              static_cast<DWORD>(std::min<ULONGLONG>(end - now, 5)), QS_ALLINPUT);
  }
}

// The condition is tested after each round of messages and before the clock, so one that comes
// true in the last round still counts.
bool PumpUntil(const std::function<bool()>& done, int milliseconds) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
  for (;;) {
    Application->ProcessMessages();
    if (done()) return true;
    if (GetTickCount64() >= end) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

std::string Describe(const TKeyPress& key) {
  std::string text;
  if (key.Digit) text += std::string("digit ") + key.Digit + ", ";
  if (key.Latin) text += std::string("letter ") + key.Latin + ", ";
  if (key.Enter) text += "Enter, ";
  if (key.Space) text += "Space, ";
  if (key.Escape) text += "Esc, ";
  if (key.Tab) text += "Tab, ";
  if (key.Shift) text += "Shift, ";
  if (key.Quit) text += "quit, ";
  if (key.Command) text += std::string("command ") + key.Command + ", ";
  if (key.CommandArrow) text += key.CommandArrow < 0 ? "command up, " : "command down, ";
  return text.empty() ? "nothing" : text.substr(0, text.size() - 2);
}

LPARAM KeyDownParam(unsigned scanCode, TKeyFlags flags) {
  // The low word is a repeat count of 1 and bits 16 to 23 are the scan code: Enter, 0x1C, gives
  // 0x001C0001.
  LPARAM lParam = 1 | static_cast<LPARAM>(scanCode & 0xFF) << 16;
  if (flags.Extended) lParam |= LPARAM{1} << 24;
  if (flags.Repeat) lParam |= LPARAM{1} << 30;
  return lParam;
}

unsigned ScanCodeOf(unsigned virtualKey) {
  switch (virtualKey) {
    case VK_RETURN:
      return 0x1C;
    case VK_ESCAPE:
      return 0x01;
    case VK_TAB:
      return 0x0F;
    case VK_SPACE:
      return 0x39;
  }
  if (virtualKey >= '1' && virtualKey <= '9') return 0x02 + (virtualKey - '1');
  if (virtualKey == '0') return 0x0B;
  // The keypad's digits: 7 8 9 / 4 5 6 / 1 2 3 / 0.
  static const unsigned kKeypad[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
  if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) return kKeypad[virtualKey - VK_NUMPAD0];
  return MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
}

// Alt and Ctrl are read at the moment of posting, so a THeldKeys has to be made before this call.
void PostKey(HWND window, unsigned virtualKey, unsigned scanCode, TKeyFlags flags) {
  HWND focus = GetFocus();
  HWND target = focus && (focus == window || IsChild(window, focus)) ? focus : window;
  const bool alt = GetKeyState(VK_MENU) < 0;
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  // Alt without Ctrl makes the system's keys, with the context bit.
  const UINT down = alt && !ctrl ? WM_SYSKEYDOWN : WM_KEYDOWN;
  const UINT up = alt && !ctrl ? WM_SYSKEYUP : WM_KEYUP;
  LPARAM press = KeyDownParam(scanCode, flags);
  if (alt) press |= LPARAM{1} << 29;
  PostMessageW(target, down, virtualKey, press);
  // A release says the key was down before (bit 30) and goes up now (bit 31): for Enter,
  // 0xC01C0001.
  PostMessageW(target, up, virtualKey, press | LPARAM{1} << 30 | LPARAM{1} << 31);
}

void PostKey(HWND window, unsigned virtualKey) {
  PostKey(window, virtualKey, ScanCodeOf(virtualKey));
}

THeldKeys::THeldKeys(std::vector<int> virtualKeys) {
  GetKeyboardState(saved_);
  BYTE held[256];
  GetKeyboardState(held);
  // The high bit marks a key as down. Only the codes listed are set, so callers pass VK_SHIFT
  // together with VK_LSHIFT.
  for (int key : virtualKeys) held[key] = 0x80;
  SetKeyboardState(held);
}

// Puts back the whole table, so nested holders must end in reverse order.
THeldKeys::~THeldKeys() {
  SetKeyboardState(saved_);
}

TShot::TShot(HWND window) {
  // No UpdateWindow here: a test of painting at once must not have the shot paint for it.
  GdiFlush();
  RECT client;
  GetClientRect(window, &client);
  width_ = client.right;
  height_ = client.bottom;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width_;
  // A negative height puts the top row first; 32-bit rows have no padding, so pixel (x, y) is at y
  // * width_ + x.
  info.bmiHeader.biHeight = -height_;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(window);
  HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC copy = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(copy, picture);
  BitBlt(copy, 0, 0, width_, height_, screen, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* from = static_cast<const std::uint32_t*>(bits);
  for (std::size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = from[i] & 0xFFFFFF;
  SelectObject(copy, old);
  DeleteDC(copy);
  DeleteObject(picture);
  ReleaseDC(window, screen);
}

COLORREF TShot::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  const std::uint32_t rgb = pixels_[static_cast<std::size_t>(y) * width_ + x];
  // Red and blue change places and green stays: 0x112233 becomes 0x332211.
  return static_cast<COLORREF>((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
}

// A point outside the shot reads as CLR_INVALID, so it counts as different from a real colour.
int TShot::CountNot(COLORREF colour, const RECT& area) const {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += At(x, y) != colour;
  }
  return count;
}

int TShot::Count(COLORREF colour, const RECT& area) const {
  return (area.right - area.left) * (area.bottom - area.top) - CountNot(colour, area);
}

std::string ColorName(COLORREF colour) {
  if (colour == CLR_INVALID) return "outside";
  char name[32];
  std::snprintf(name, sizeof name, "RGB(%u, %u, %u)", GetRValue(colour), GetGValue(colour),
                GetBValue(colour));
  return name;
}

HWND FindShown(const wchar_t* windowClass, const std::wstring& title) {
  HWND window = FindWindowW(windowClass, title.c_str());
  return window && IsWindowVisible(window) ? window : nullptr;
}

std::wstring WindowText(HWND window) {
  wchar_t text[1024] = {};
  GetWindowTextW(window, text, 1024);
  return text;
}

std::wstring BoxMessage(HWND box) {
  // The message is the box's one static control with text; the icon's has none.
  std::wstring message;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM found) {
        wchar_t type[32] = {};
        GetClassNameW(child, type, 32);
        const std::wstring text = WindowText(child);
        if (lstrcmpiW(type, L"Static") == 0 && !text.empty()) {
          *reinterpret_cast<std::wstring*>(found) = text;
          // Ends the enumeration, so a later child cannot overwrite the message.
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&message));
  return message;
}

std::wstring ItemText(HWND dialog, int id) {
  wchar_t text[256] = {};
  GetDlgItemTextW(dialog, id, text, 256);
  return text;
}

namespace {
// The timer's callback is given no pointer to its script and finds it here, so only one script may
// live at a time.
TScript* Running = nullptr;
}

TScript::TScript() {
  Running = this;
  timer_ = SetTimer(nullptr, 0, 10, Tick);
}

TScript::~TScript() {
  KillTimer(nullptr, timer_);
  // KillTimer does not take back a tick already queued; Tick does nothing once this is null.
  Running = nullptr;
  EXPECT_TRUE(steps_.empty()) << "a window never opened";
}

TScript& TScript::Then(Find find, Act act) {
  steps_.push_back({std::move(find), std::move(act)});
  return *this;
}

void CALLBACK TScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (Running) Running->Poll();
}

// Runs at most one step a tick. The front step's Find is asked again each tick until it gives a
// window, and the steps behind it wait.
void TScript::Poll() {
  if (steps_.empty()) return;
  HWND window = steps_.front().Find();
  if (!window) return;
  // Taken off first: the act may run a loop of its own, in which this timer ticks again.
  const Act act = std::move(steps_.front().Act);
  // This destroys the step, hence the move into a local; a nested tick then meets the next step,
  // not this one again.
  steps_.pop_front();
  act(window);
}
