#include <map>
#include <tuple>

#include "platform/win32/WinApi.h"

COLORREF ToColorRef(TColor color) {
  switch (color) {
    // The desktop's own colour is black behind a wallpaper on Windows 10 and 11, and blue under
    // Wine: the black captions would vanish on one and lose contrast on the other. The classic
    // teal that the layout was drawn on is taken everywhere, as on Linux.
    case clBackground:
      return RGB(0, 128, 128);
    case clWindowText:
      return GetSysColor(COLOR_WINDOWTEXT);
    case clGradientActiveCaption:
      return GetSysColor(COLOR_GRADIENTACTIVECAPTION);
    default:
      return static_cast<COLORREF>(color & 0xFFFFFF);
  }
}

namespace {

HFONT FontHandle(const std::string& name, int sizeHeight, bool bold) {
  using TKey = std::tuple<std::string, int, bool>;
  static std::map<TKey, HFONT> fonts;
  // 0 is the default size, taken as 13 pixels as on Linux.
  const int height = sizeHeight == 0 ? -13 : sizeHeight;
  const TKey key{name, height, bold};
  const auto found = fonts.find(key);
  if (found != fonts.end()) return found->second;
  LOGFONTW look{};
  // As GDI takes it: a negative height is the character height, a positive one the cell's.
  look.lfHeight = height;
  look.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  look.lfCharSet = DEFAULT_CHARSET;
  look.lfQuality = DEFAULT_QUALITY;
  wcsncpy(look.lfFaceName, Wide(name).c_str(), LF_FACESIZE - 1);
  HFONT handle = CreateFontIndirectW(&look);
  fonts.emplace(key, handle);
  return handle;
}

}  // namespace

HFONT FontHandle(const TFont& font) {
  return FontHandle(font.Name, font.Height, font.Bold);
}

HFONT SystemControlFontHandle(const TFont& font) {
  // Wine 8's edit control crashes laying out a run of Cyrillic that begins with a small д, е, ж
  // or з in the fonts that stand for Arial and the like there (its GPOS mark-to-mark code reads
  // before the run); DejaVu Sans it lays out safely. Windows itself has no such fault.
  static const bool wine =
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  return FontHandle(wine ? std::string("DejaVu Sans") : font.Name.Get(), font.Height, font.Bold);
}

HBITMAP TopDownBitmap(int width, int height, WORD bitsPerPixel, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // a negative height puts the first row at the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = bitsPerPixel;
  info.bmiHeader.biCompression = BI_RGB;
  *bits = nullptr;
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}
