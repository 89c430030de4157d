#include "platform/MainThread.h"

#include "platform/win32/WinApi.h"

namespace {

// Set while the program starts, on its main thread.
const DWORD MainThreadId = GetCurrentThreadId();
// A message-only window: every loop of the main thread dispatches its messages, also the
// system's message boxes, so the clock ticks while a question waits for its answer.
HWND Waker = nullptr;
constexpr UINT kServe = WM_APP;

LRESULT CALLBACK WakerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kServe) {
    ServeSyncCalls();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void InstallMainThreadWaker() {
  if (!Waker) Waker = MakeMessageWindow(L"SotnelovWaker", WakerProc);
}

HWND MakeMessageWindow(const wchar_t* className, WNDPROC procedure) {
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = procedure;
  type.hInstance = GetModuleHandleW(nullptr);
  type.lpszClassName = className;
  RegisterClassExW(&type);
  return CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, type.hInstance,
                         nullptr);
}

void WakeMainThread() {
  PostMessageW(Waker, kServe, 0, 0);
}

bool OnMainThread() {
  return GetCurrentThreadId() == MainThreadId;
}
