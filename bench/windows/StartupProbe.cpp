// Starts like sotnelov.exe, with "replica" as the same windows in plain Win32 calls (and
// "replica-without-stand-ins" without the labels' child windows for screen readers), with
// "bare" as a minimal Win32 window that draws one line of text, or with "editor" as the set editor
// on the working folder; prints "painted" once the main window's first paint is done, and ends
// the process.
// bench/windows/startup.py drives it under Wine.
#include "PlainWin32Replica.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "core/DataFolder.h"
#include "edit/DesktopHost.h"
#include "edit/EditorForm.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/win32/WinForm.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void Painted() {
  std::printf("painted\n");
  std::fflush(stdout);
  ExitProcess(0);
}

WNDPROC MainWindowProc = nullptr;

// Stands in front of the main window's own procedure, as the replica's sees its own paint: a
// hook would take every message of the program through the window system's server.
LRESULT CALLBACK AfterMainWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallWindowProcW(MainWindowProc, window, message, wParam, lParam);
  if (message == WM_PAINT) {
    GdiFlush();
    Painted();
  }
  return result;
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

// Prints the three windows as the replica's table (bench/windows/ReplicaLayout.h), so that the
// replica shows what the game shows.
void Dump(TForm* form, int number) {
  std::printf("// window %d: \"%s\" %d x %d, colour 0x%06X\n", number, form->Caption.Get().c_str(),
              form->ClientWidth.Get(), form->ClientHeight.Get(), form->Color.Get());
  for (TControl* c : form->Controls) {
    const char* kind = "label";
    std::string text;
    int a = 0, b = 0, d = 0;
    if (auto* label = dynamic_cast<TLabel*>(c)) {
      text = label->Caption;
      a = label->Transparent ? -1 : static_cast<int>(label->Color.Get());
      b = label->Alignment;
      d = label->WordWrap;
    } else if (auto* shape = dynamic_cast<TShape*>(c)) {
      kind = "shape";
      a = static_cast<int>(shape->Brush.Color.Get());
      b = static_cast<int>(shape->Pen.Color.Get());
      d = shape->Pen.Width * (shape->Shape == stRoundRect ? -1 : 1);
    } else if (auto* button = dynamic_cast<TButton*>(c)) {
      kind = "button";
      text = button->Caption;
    } else {
      kind = "image";
    }
    std::printf("    {%d, k%c%s, %d, %d, %d, %d, %d, %d, 0x%06X, %d, %d, %d, \"", number,
                kind[0] - 32, kind + 1, c->Left.Get(), c->Top.Get(), c->Width.Get(),
                c->Height.Get(), c->Font.Height.Get(), c->Font.Bold.Get() ? 1 : 0,
                c->Font.Color.Get(), a, b, d);
    for (unsigned char ch : text) {
      if (ch == '"' || ch == '\\') std::printf("\\");
      if (ch < 32)
        std::printf("\\x%02X", ch);
      else
        std::putchar(ch);
    }
    std::printf("\"},\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "bare") == 0) return RunBare();
  if (argc > 1 && std::strcmp(argv[1], "replica") == 0) return RunPlainWin32Replica(Painted, true);
  if (argc > 1 && std::strcmp(argv[1], "replica-without-stand-ins") == 0) {
    return RunPlainWin32Replica(Painted, false);
  }
  if (argc > 1 && std::strcmp(argv[1], "dump") == 0) {
    UseInstalledDataUnlessSetsAreHere(".");
    TApplication application(argc, argv);
    Screen->Assume(800, 600);  // the screen the start-up is measured on
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Dump(Form1, 1);
    Dump(Form2, 2);
    Dump(Form3, 3);
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "editor") == 0) {
    TApplication application(argc, argv);
    TDesktopHost host;
    auto* editor = new TEditorForm(host);
    Application->AdoptForm(editor);
    editor->OpenFolder(".", 0);
    MainWindowProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        WindowOf(editor), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfterMainWindowMessage)));
    Application->Run();
    return 0;
  }
  UseInstalledDataUnlessSetsAreHere(".");
  TApplication application(argc, argv);
  Application->CreateForm(Form1);
  MainWindowProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      WindowOf(Form1), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfterMainWindowMessage)));
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  Application->Run();
  return 0;
}
