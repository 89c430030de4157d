#include "platform/Image.h"

#include <cctype>
#include <string_view>

#include "platform/Form.h"

#include "WinApi.h"

namespace {

// Reads a binary PPM (P6, 8 bits a sample) as a top-down 24-bit DIB section.
HBITMAP BitmapFromPpm(std::string_view bytes, int& width, int& height) {
  std::size_t at = 0;
  auto skipBlanks = [&] {
    while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
  };
  auto number = [&] {
    skipBlanks();
    long value = 0;
    while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at])) &&
           value < 100000) {
      value = value * 10 + (bytes[at++] - '0');
    }
    return static_cast<int>(value);
  };
  if (bytes.substr(0, 2) != "P6") return nullptr;
  at = 2;
  width = number();
  height = number();
  const int maximum = number();
  ++at;  // the one blank before the samples
  const std::size_t samples = static_cast<std::size_t>(width) * height * 3;
  if (width <= 0 || height <= 0 || maximum != 255 || bytes.size() - at < samples) return nullptr;
  void* bits = nullptr;
  HBITMAP bitmap = TopDownBitmap(width, height, 24, &bits);
  if (!bitmap) return nullptr;
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  auto* rows = static_cast<unsigned char*>(bits);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const char* rgb = bytes.data() + at + (static_cast<std::size_t>(y) * width + x) * 3;
      unsigned char* bgr = rows + y * stride + x * 3;
      bgr[0] = static_cast<unsigned char>(rgb[2]);
      bgr[1] = static_cast<unsigned char>(rgb[1]);
      bgr[2] = static_cast<unsigned char>(rgb[0]);
    }
  }
  return bitmap;
}

}  // namespace

TImage::TImage(TForm* form) : TControl(form) {
  ParentFont = true;
}

TImage::~TImage() {
  if (picture_) DeleteObject(picture_);
}

void TImage::LoadPicture(const std::string& name) {
  // Built in as RCDATA named after the file: "title.ppm" is TITLE_PPM.
  std::wstring resource;
  for (char c : name) {
    resource += c == '.' ? L'_' : static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(c)));
  }
  HMODULE program = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(program, resource.c_str(), MAKEINTRESOURCEW(10));
  HGLOBAL loaded = found ? LoadResource(program, found) : nullptr;
  const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
  if (!bytes) return;
  if (picture_) DeleteObject(picture_);
  picture_ = BitmapFromPpm(std::string_view(bytes, SizeofResource(program, found)), pictureWidth_,
                           pictureHeight_);
  PropertyChanged();
}

void TImage::Paint(HDC dc) {
  if (!picture_) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, picture_);
  POINT origin;
  GetViewportOrgEx(dc, &origin);
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
  StretchBlt(dc, 0, 0, Width, Height, source, 0, 0, pictureWidth_, pictureHeight_, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}
