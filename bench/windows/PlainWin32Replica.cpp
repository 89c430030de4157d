// The game's three windows in plain Win32 calls, for the start-up benchmark: the same windows,
// captions, fonts, shapes, title picture, buttons and screen-reader stand-ins (a child window per
// label), built from the table the game's own windows print. It paints the main window once and
// calls back; what the game spends beyond this is the form layer's.
#include "PlainWin32Replica.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "ReplicaLayout.h"

namespace {

// Called after every paint of window 1, not just the first; a callback that must act once has to
// end the process, as the start-up probe's does, or keep count itself.
void (*PaintedCallback)() = nullptr;
HBITMAP Title = nullptr;
std::map<std::tuple<int, int, bool>, HFONT> Fonts;  // by window, height and weight

// Converts UTF-8 to UTF-16. The length of -1 makes the count include the closing zero, which the
// resize then cuts off: 7 characters are counted as 8 and come back as 7. A failed conversion
// counts 0 and yields an empty string.
std::wstring Wide(const char* text) {
  const int count = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(count > 0 ? count : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), count);
  wide.resize(wide.size() - 1);
  return wide;
}

// A set top bit marks a system colour whose index is in the low byte, so 0x8000000F looks up index
// 15. Other values are used as they are.
COLORREF ColorOf(unsigned color) {
  return (color & 0x80000000u) != 0 ? GetSysColor(static_cast<int>(color & 0xFF))
                                    : static_cast<COLORREF>(color);
}

HFONT FontFor(const TReplicaItem& item) {
  const bool button = item.Kind == kButton;
  // The first part of the key separates buttons from everything else because they use another
  // typeface. A missing entry starts as null, so each font is created on first use and shared from
  // then on.
  HFONT& font = Fonts[{button ? 0 : 1, item.FontHeight, item.Bold != 0}];
  if (font == nullptr) {
    font = CreateFontW(item.FontHeight, 0, 0, 0, item.Bold ? FW_BOLD : FW_NORMAL, 0, 0, 0,
                       RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH, button ? L"MS Sans Serif" : L"Arial");
  }
  return font;
}

// Redraws one window from the table. Items are drawn in table order, so a later one covers an
// earlier one. Buttons have no branch here, as they are child windows that draw themselves.
void Paint(HWND window, int number) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BACKGROUND));
  SetBkMode(dc, TRANSPARENT);
  for (const TReplicaItem& item : kReplicaItems) {
    if (item.Window != number) continue;
    RECT box{item.Left, item.Top, item.Left + item.Width, item.Top + item.Height};
    if (item.Kind == kShape) {
      // D carries two facts for a shape: its size is the pen width and a minus sign asks for round
      // corners, so -3 is a rounded shape with a pen of 3.
      const int width = item.D < 0 ? -item.D : item.D;
      HPEN pen = CreatePen(PS_SOLID, width, ColorOf(static_cast<unsigned>(item.B)));
      HBRUSH brush = CreateSolidBrush(ColorOf(static_cast<unsigned>(item.A)));
      HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush);
      if (item.D < 0) {
        const int corner = std::min(item.Width, item.Height) / 4;
        RoundRect(dc, box.left, box.top, box.right, box.bottom, corner, corner);
      } else {
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
      }
      // The old objects go back first, because GDI does not properly delete a pen or brush still
      // selected into a device context.
      SelectObject(dc, oldPen);
      SelectObject(dc, oldBrush);
      DeleteObject(pen);
      DeleteObject(brush);
    } else if (item.Kind == kLabel) {
      // A negative A, such as the -1 for a transparent label, leaves what lies beneath visible.
      if (item.A >= 0) {
        HBRUSH fill = CreateSolidBrush(ColorOf(static_cast<unsigned>(item.A)));
        FillRect(dc, &box, fill);
        DeleteObject(fill);
      }
      HGDIOBJ old = SelectObject(dc, FontFor(item));
      SetTextColor(dc, ColorOf(item.FontColor));
      const UINT align = item.B == 1 ? DT_RIGHT : item.B == 2 ? DT_CENTER : DT_LEFT;
      const std::wstring text = Wide(item.Text);
      DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
                align | DT_TOP | (item.D ? DT_WORDBREAK : DT_SINGLELINE));
      SelectObject(dc, old);
    } else if (item.Kind == kImage && Title != nullptr) {
      HDC picture = CreateCompatibleDC(dc);
      HGDIOBJ old = SelectObject(picture, Title);
      // The bitmap's own size is needed as the source area, so that the whole picture is stretched
      // into the item's box.
      BITMAP size{};
      GetObjectW(Title, sizeof size, &size);
      StretchBlt(dc, box.left, box.top, item.Width, item.Height, picture, 0, 0, size.bmWidth,
                 size.bmHeight, SRCCOPY);
      SelectObject(picture, old);
      DeleteDC(picture);
    }
  }
  EndPaint(window, &paint);
  if (number == 1 && PaintedCallback) {
    // GDI may hold drawing calls in a batch; flushing sends them out before the callback reports
    // the paint as done.
    GdiFlush();
    PaintedCallback();
  }
}

LRESULT CALLBACK ReplicaWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    Paint(window, static_cast<int>(GetWindowLongPtrW(window, GWLP_USERDATA)));
    return 0;
  }
  // Claims the background is already erased, since Paint fills the whole client area itself.
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProcW(window, message, wParam, lParam);
}

bool StandIns = true;

// Creates a window hidden, with its child windows. Its number is stored in the user data, where
// the paint handler reads it to pick the table's items, so it must be set before the window is
// shown.
HWND MakeWindow(int number, const wchar_t* caption, int width, int height, HWND owner) {
  const DWORD style = number == 1 ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX
                                  : WS_POPUP | WS_CAPTION | WS_SYSMENU;
  RECT frame{0, 0, width, height};
  // Width and height are for the client area, so the frame is added around them. With a border of
  // 3 on each side, 772 becomes left -3 and right 775, a width of 778.
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  HWND window = CreateWindowExW(0, L"SotnelovReplica", caption, style, CW_USEDEFAULT, CW_USEDEFAULT,
                                frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(window, GWLP_USERDATA, number);
  for (const TReplicaItem& item : kReplicaItems) {
    // Shapes and pictures exist only as painting and get no child window.
    if (item.Window != number || (item.Kind != kLabel && item.Kind != kButton)) continue;
    if (item.Kind == kLabel && !StandIns) continue;
    // A label that takes presses (the answers, the chooser's numbers) stands in as a button.
    const bool presses = item.Kind == kButton || number == 3 || (number == 1 && item.Width == 161);
    // Owner-draw keeps the system from drawing a button face over a label that Paint draws, and
    // SS_NOPREFIX keeps an ampersand in the text as a plain character.
    HWND child =
        CreateWindowExW(0, presses ? L"BUTTON" : L"STATIC", Wide(item.Text).c_str(),
                        WS_CHILD | (item.Kind == kButton ? WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON
                                                         : (presses ? BS_OWNERDRAW : SS_NOPREFIX)),
                        item.Left, item.Top, item.Width, item.Height, window, nullptr,
                        GetModuleHandleW(nullptr), nullptr);
    if (item.Kind == kButton) {
      // The button only borrows the font, so the handle in Fonts must outlive it.
      SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(item)), FALSE);
    } else {
      ShowWindow(child, SW_SHOWNA);
    }
  }
  return window;
}

}  // namespace

int RunPlainWin32Replica(void (*painted)(), bool standIns) {
  PaintedCallback = painted;
  StandIns = standIns;
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = ReplicaWindow;
  type.hInstance = GetModuleHandleW(nullptr);
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  type.lpszClassName = L"SotnelovReplica";
  RegisterClassExW(&type);
  Title = static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), L"TITLE", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  // Made first because its handle is the owner of the two dialogs, which are never shown here.
  HWND main = MakeWindow(1, L"Игра \"Сотнелов\"", 772, 567, nullptr);
  MakeWindow(2, L"Помощь зала", 170, 345, main);
  MakeWindow(3, L"Выбор вопросов", 792, 566, main);
  ShowWindow(main, SW_SHOWMAXIMIZED);
  MSG message;
  // A return of 0 means WM_QUIT and -1 an error; both end the loop. The start-up probe's callback
  // ends the process during the first paint, before that happens.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
