// Starts like sotnelov.exe, or with "bare" as a minimal Win32 window that draws one line of text,
// prints "painted" once the main window's first paint is done, and ends the process.
// bench/windows/startup.py drives it under Wine.
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "core/DataFolder.h"
#include "main/main.h"
#include "platform/Application.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

void Painted() {
  std::printf("painted\n");
  std::fflush(stdout);
  ExitProcess(0);
}

// Sees every message the main thread's windows have handled.
LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && call->message == WM_PAINT && Application && Application->MainForm &&
      call->hwnd == Application->MainForm->Handle()) {
    GdiFlush();
    Painted();
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK BareWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    TextOutW(dc, 8, 8, L"Игра \"Сотнелов\"", 15);
    EndPaint(window, &paint);
    GdiFlush();
    Painted();
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

int RunBare() {
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = BareWindow;
  type.hInstance = GetModuleHandleW(nullptr);
  type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  type.lpszClassName = L"Bare";
  RegisterClassExW(&type);
  HWND window = CreateWindowExW(0, type.lpszClassName, L"Bare", WS_OVERLAPPEDWINDOW, 0, 0, 772, 567,
                                nullptr, nullptr, type.hInstance, nullptr);
  ShowWindow(window, SW_SHOWMAXIMIZED);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "bare") == 0) return RunBare();
  SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId());
  UseInstalledDataUnlessSetsAreHere(".");
  TApplication application(argc, argv);
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  Application->Run();
  return 0;
}
