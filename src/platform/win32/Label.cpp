#include "platform/Label.h"

#include "core/AccessKey.h"
#include "platform/Form.h"
#include "platform/Guard.h"

#include "WinApi.h"

TLabel::TLabel(TForm* form) : TControl(form) {
  Font.Color = clBlack;
}

TLabel::~TLabel() = default;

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
  if (Focused()) {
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

void TLabel::MouseDown() {
  if (Visible && Enabled) RunGuarded(OnMouseDown);
}

bool TLabel::Pressable() const {
  return OnMouseDown && Visible && Enabled && !Caption.Get().empty();
}

void TLabel::Press() {
  if (Pressable()) RunGuarded(OnMouseDown);
}
