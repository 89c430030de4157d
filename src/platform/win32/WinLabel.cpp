#include "platform/Label.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>

#include "platform/win32/ChildWindow.h"
#include "platform/win32/WinForm.h"

#include <commctrl.h>

namespace {

// A label is painted by its form. A child window stands in for it, which carries its name and
// place to screen readers.
class TWinLabel : public TWinControl {
 public:
  explicit TWinLabel(TLabel& label) : TWinControl(label), label_(label) {}
  ~TWinLabel() override;
  TWinLabel(const TWinLabel&) = delete;
  TWinLabel& operator=(const TWinLabel&) = delete;

  HWND Window() const override { return speaker_.Handle(); }
  void Paint(HDC dc) override;
  void Sync() override;
  TExtent CaptionExtent() const override;
  TInkBox InkBounds(const std::string& caption) const override;
  bool CanShow(char32_t character) const override;
  std::string FontFamily() const override;

 private:
  unsigned TextFormat() const;
  // A device context that holds the label's font, for asking about its letters.
  HDC FontGauge() const;
  // Brings the stand-in in line: a push button for a label that takes presses, so that a screen
  // reader can press it, else static text.
  void SyncSpeaker();

  const TLabel& label_;
  // It never paints or takes a click: the form does both for the label.
  TChildWindow speaker_;
  bool speakerPresses_ = false;
  // Made at the first question: the checker asks about every letter of a set.
  mutable HDC gauge_ = nullptr;
  mutable HGDIOBJ gaugeFontBefore_ = nullptr;
};

TWinLabel::~TWinLabel() {
  if (!gauge_) return;
  SelectObject(gauge_, gaugeFontBefore_);
  DeleteDC(gauge_);
}

HDC TWinLabel::FontGauge() const {
  HFONT font = FontHandle(label_.Font);
  if (!gauge_) {
    gauge_ = CreateCompatibleDC(nullptr);
    if (gauge_) gaugeFontBefore_ = SelectObject(gauge_, font);
  } else {
    SelectObject(gauge_, font);
  }
  return gauge_;
}

bool TWinLabel::CanShow(char32_t character) const {
  // Past the first 65 536 only a surrogate pair names it, which GDI's glyph look-up cannot
  // take; the game's fonts have none of those letters.
  if (character > 0xFFFF) return false;
  const wchar_t letter = static_cast<wchar_t>(character);
  WORD glyph = 0;
  HDC gauge = FontGauge();
  return gauge && GetGlyphIndicesW(gauge, &letter, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 &&
         glyph != 0xFFFF;
}

std::string TWinLabel::FontFamily() const {
  wchar_t face[LF_FACESIZE] = {};
  HDC gauge = FontGauge();
  const int length = gauge ? GetTextFaceW(gauge, LF_FACESIZE, face) : 0;
  return length > 0 ? Utf8(std::wstring(face, wcsnlen(face, LF_FACESIZE))) : std::string();
}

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

void TWinLabel::SyncSpeaker() {
  HWND form = Form().Handle();
  if (!form || !Form().Live()) return;
  const bool presses = static_cast<bool>(label_.OnMouseDown);
  std::string name = label_.SpokenName();
  if (presses) {
    // A button's name loses its "&" marks; doubled, each stays.
    for (std::size_t at = name.find('&'); at != std::string::npos; at = name.find('&', at + 2)) {
      name.insert(at, 1, '&');
    }
  }
  TChildLook look;
  look.Text = Wide(name);
  look.Place = {label_.Left, label_.Top, label_.Left + label_.Width, label_.Top + label_.Height};
  // An answer that 50 : 50 emptied, or a set already played, offers no press.
  look.Enabled = presses ? label_.Pressable() : label_.Enabled.Get();
  look.Visible = label_.Visible;
  if (speaker_.Handle() && presses == speakerPresses_) {
    speaker_.Show(look);
    return;
  }
  speaker_.Create(presses ? L"BUTTON" : L"STATIC", presses ? BS_OWNERDRAW : SS_NOPREFIX, form,
                  look);
  SetWindowSubclass(speaker_.Handle(), SpeakerProc, 0, 0);
  speakerPresses_ = presses;
}

unsigned TWinLabel::TextFormat() const {
  unsigned format = DT_TOP | DT_EXPANDTABS;
  switch (label_.Alignment.Get()) {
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
  if (label_.WordWrap) format |= DT_WORDBREAK;
  return format;
}

TControlDriver::TExtent TWinLabel::CaptionExtent() const {
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, FontHandle(label_.Font));
  const std::wstring text = Wide(label_.Caption);
  RECT fit{0, 0, 0, 0};
  DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &fit,
            (TextFormat() & ~DT_WORDBREAK) | DT_CALCRECT);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return {fit.right, fit.bottom};
}

void TWinLabel::Sync() {
  SyncSpeaker();
  TWinControl::Sync();
}

void TWinLabel::Paint(HDC dc) {
  const int width = label_.Width, height = label_.Height;
  RECT place{0, 0, width, height};
  if (!label_.Transparent) {
    HBRUSH fill = CreateSolidBrush(ToColorRef(label_.Color));
    FillRect(dc, &place, fill);
    DeleteObject(fill);
  }
  HGDIOBJ oldFont = SelectObject(dc, FontHandle(label_.Font));
  SetTextColor(dc, ToColorRef(label_.Font.Color));
  SetBkMode(dc, TRANSPARENT);
  const std::wstring text = Wide(label_.Caption);
  // The label's own edges cut the text (the form clips to them); the rectangle only places it.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place, TextFormat() | DT_NOCLIP);
  SelectObject(dc, oldFont);
  if (label_.TabStop && Focused()) {
    // Yellow shows on the black frames and on the desktop's teal alike.
    const int frameWidth = label_.FocusFrameWidth();
    LOGBRUSH yellow{BS_SOLID, RGB(255, 255, 0), 0};
    HPEN frame = ExtCreatePen(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_SQUARE | PS_JOIN_MITER, frameWidth,
                              &yellow, 0, nullptr);
    HGDIOBJ oldPen = SelectObject(dc, frame);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const int half = frameWidth / 2;
    Rectangle(dc, half, half, width - (frameWidth - half) + 1, height - (frameWidth - half) + 1);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(frame);
  }
}

TInkBox TWinLabel::InkBounds(const std::string& caption) const {
  const std::wstring text = Wide(caption);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ oldFont = SelectObject(dc, FontHandle(label_.Font));
  const int labelWidth = label_.Width, labelHeight = label_.Height;
  RECT layout{0, 0, labelWidth, labelHeight};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &layout, TextFormat() | DT_CALCRECT);
  // Drawn in a label of its width and any height, with room on every side: a word wider than
  // the label sticks out at its sides, and some letters reach past their cells.
  const int room = 8;
  const int side = std::max<int>(room, layout.right - layout.left);
  const int width = labelWidth + 2 * side;
  const int height = std::max<int>(labelHeight, layout.bottom) + 2 * room;
  void* bits = nullptr;
  HBITMAP canvas = TopDownBitmap(width, height, 32, &bits);
  TInkBox ink;
  if (canvas && bits) {
    HGDIOBJ oldCanvas = SelectObject(dc, canvas);
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::memset(bits, 0xFF, static_cast<std::size_t>(width) * height * 4);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    RECT place{side, room, side + labelWidth, height - room};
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

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TLabel& label) {
  return std::make_unique<TWinLabel>(label);
}
