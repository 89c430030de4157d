#include "platform/Label.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/AccessKey.h"
#include "platform/Form.h"
#include "platform/Guard.h"

#include "WinApi.h"

#include <commctrl.h>

namespace {

// The stand-in shows nothing and lets every click through to the form beneath, which paints the
// label and handles its presses.
LRESULT CALLBACK SpeakerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
  switch (message) {
    case WM_PAINT:
      ValidateRect(window, nullptr);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    default:
      return DefSubclassProc(window, message, wParam, lParam);
  }
}

}  // namespace

TLabel::TLabel(TForm* form) : TControl(form) {
  Font.Color = clBlack;
}

TLabel::~TLabel() {
  if (speaker_) DestroyWindow(speaker_);
}

void TLabel::SyncSpeaker() {
  HWND form = Form()->Handle();
  if (!form || !Form()->Live()) return;
  const bool presses = static_cast<bool>(OnMouseDown);
  if (speaker_ && presses != speakerPresses_) {
    DestroyWindow(speaker_);
    speaker_ = nullptr;
  }
  if (!speaker_) {
    speaker_ = CreateWindowExW(0, presses ? L"BUTTON" : L"STATIC", L"",
                               WS_CHILD | (presses ? BS_OWNERDRAW : SS_NOPREFIX), 0, 0, 0, 0, form,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowSubclass(speaker_, SpeakerProc, 0, 0);
    speakerPresses_ = presses;
  }
  std::string name =
      AccessibleName.Get().empty() ? WithoutAccessKeys(Caption.Get()) : AccessibleName.Get();
  if (presses) {
    // A button's name loses its "&" marks; doubled, each stays.
    for (std::size_t at = name.find('&'); at != std::string::npos; at = name.find('&', at + 2)) {
      name.insert(at, 1, '&');
    }
  }
  const std::wstring text = Wide(name);
  std::wstring shown(static_cast<std::size_t>(GetWindowTextLengthW(speaker_)) + 1, L'\0');
  shown.resize(static_cast<std::size_t>(
      GetWindowTextW(speaker_, shown.data(), static_cast<int>(shown.size()))));
  // Setting the text tells screen readers that the name changed.
  if (text != shown) SetWindowTextW(speaker_, text.c_str());
  SetWindowPos(speaker_, nullptr, Left, Top, Width, Height, SWP_NOZORDER | SWP_NOACTIVATE);
  // An answer that 50 : 50 emptied, or a set already played, offers no press.
  EnableWindow(speaker_, presses ? Pressable() : Enabled.Get());
  ShowWindow(speaker_, Visible ? SW_SHOWNA : SW_HIDE);
}

unsigned TLabel::TextFormat() const {
  unsigned format = DT_TOP | DT_EXPANDTABS;
  switch (Alignment.Get()) {
    case taLeftJustify:
      format |= DT_LEFT;
      break;
    case taRightJustify:
      format |= DT_RIGHT;
      break;
    case taCenter:
      format |= DT_CENTER;
      break;
  }
  if (WordWrap) format |= DT_WORDBREAK;
  return format;
}

void TLabel::Sync() {
  // Before the stand-in is disabled or hidden: the system would drop the focus to no window.
  if ((!Visible || !Enabled) && Focused()) Form()->FocusControl(nullptr);
  if (AutoSize) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, FontHandle(Font));
    const std::wstring text = Wide(Caption);
    RECT fit{0, 0, 0, 0};
    DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &fit,
              (TextFormat() & ~DT_WORDBREAK) | DT_CALCRECT);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    if (Alignment == taRightJustify) Left = Left + Width - fit.right;
    Width = fit.right;
    Height = fit.bottom;
  }
  SyncSpeaker();
  TControl::Sync();
}

void TLabel::Paint(HDC dc) {
  RECT place{0, 0, Width, Height};
  if (!Transparent) {
    HBRUSH fill = CreateSolidBrush(ToColorRef(Color));
    FillRect(dc, &place, fill);
    DeleteObject(fill);
  }
  HGDIOBJ oldFont = SelectObject(dc, FontHandle(Font));
  SetTextColor(dc, ToColorRef(Font.Color));
  SetBkMode(dc, TRANSPARENT);
  const std::wstring text = Wide(Caption);
  // The label's own edges cut the text (the form clips to them); the rectangle only places it.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place, TextFormat() | DT_NOCLIP);
  SelectObject(dc, oldFont);
  if (TabStop && Focused()) {
    // Yellow shows on the black frames and on the desktop's teal alike.
    const int width = FocusFrameWidth();
    LOGBRUSH yellow{BS_SOLID, RGB(255, 255, 0), 0};
    HPEN frame = ExtCreatePen(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_SQUARE | PS_JOIN_MITER, width,
                              &yellow, 0, nullptr);
    HGDIOBJ oldPen = SelectObject(dc, frame);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const int half = width / 2;
    Rectangle(dc, half, half, Width - (width - half) + 1, Height - (width - half) + 1);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(frame);
  }
}

TInkBox TLabel::InkBounds(const std::string& caption) const {
  const std::wstring text = Wide(caption);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ oldFont = SelectObject(dc, FontHandle(Font));
  RECT layout{0, 0, Width, Height};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &layout, TextFormat() | DT_CALCRECT);
  // Drawn in a label of its width and any height, with room on every side: a word wider than
  // the label sticks out at its sides, and some letters reach past their cells.
  const int room = 8;
  const int side = std::max<int>(room, layout.right - layout.left);
  const int width = Width + 2 * side;
  const int height = std::max<int>(Height, layout.bottom) + 2 * room;
  void* bits = nullptr;
  HBITMAP canvas = TopDownBitmap(width, height, 32, &bits);
  TInkBox ink;
  if (canvas && bits) {
    HGDIOBJ oldCanvas = SelectObject(dc, canvas);
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::memset(bits, 0xFF, static_cast<std::size_t>(width) * height * 4);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    RECT place{side, room, side + Width, height - room};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place, TextFormat() | DT_NOCLIP);
    GdiFlush();
    bool any = false;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if ((pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF) == 0xFFFFFF) continue;
        if (!any) ink = {x, y, x + 1, y + 1};
        any = true;
        ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
               std::max(ink.Bottom, y + 1)};
      }
    }
    if (any) ink = {ink.Left - side, ink.Top - room, ink.Right - side, ink.Bottom - room};
    SelectObject(dc, oldCanvas);
    DeleteObject(canvas);
  }
  SelectObject(dc, oldFont);
  DeleteDC(dc);
  return ink;
}

void TLabel::MouseDown() {
  if (Visible && Enabled) RunGuarded(OnMouseDown);
}

bool TLabel::Pressable() const {
  return OnMouseDown && Visible && Enabled && !Caption.Get().empty();
}

void TLabel::Press() {
  if (Pressable()) RunGuarded(OnMouseDown);
}
