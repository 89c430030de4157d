// What a screen reader finds in a window of another program, the way the system's accessibility
// proxies read it: each child window's class and text.
//   window_texts TITLE            prints "CLASS<TAB>TEXT" per visible child, UTF-8
//   window_texts TITLE press TEXT  presses the child button of that text, as a screen reader does
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, narrow.data(), length, nullptr, nullptr);
  narrow.resize(narrow.size() - 1);
  return narrow;
}

std::wstring Text(HWND window, bool className) {
  wchar_t text[1024] = {};
  if (className) {
    GetClassNameW(window, text, 1024);
  } else {
    GetWindowTextW(window, text, 1024);
  }
  return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  HWND top = FindWindowW(nullptr, argv[1]);
  if (!top) {
    std::fprintf(stderr, "no window\n");
    return 1;
  }
  std::vector<HWND> children;
  EnumChildWindows(
      top,
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  const bool press = argc == 4 && std::wstring(argv[2]) == L"press";
  for (HWND child : children) {
    if (!IsWindowVisible(child)) continue;
    if (press) {
      if (Text(child, false) == argv[3] && Text(child, true) == L"Button") {
        PostMessageW(child, BM_CLICK, 0, 0);
        return 0;
      }
      continue;
    }
    std::printf("%s\t%s\n", Utf8(Text(child, true)).c_str(), Utf8(Text(child, false)).c_str());
  }
  return press ? 1 : 0;
}
