/*
 * Loads a bitmap from the program's own resources and paints it stretched over the control.
 * LoadPicture swaps the picture and reports the change, Paint draws it, and the destructor frees
 * it.
 */
#include "platform/Image.h"

#include <cctype>
#include <cstdlib>

#include "platform/Form.h"

#include "WinApi.h"

TImage::TImage(TForm* form) : TControl(form) {
  ParentFont = true;
}

TImage::~TImage() {
  if (picture_) DeleteObject(picture_);
}

void TImage::LoadPicture(const std::string& name) {
  // Built in as a bitmap named after the file's stem: "title.ppm" is TITLE.
  std::wstring resource;
  // Cuts at the first dot; a name without one is taken whole.
  for (char c : name.substr(0, name.find('.'))) {
    resource += static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(c)));
  }
  const HANDLE loaded = LoadImageW(GetModuleHandleW(nullptr), resource.c_str(), IMAGE_BITMAP, 0, 0,
                                   LR_CREATEDIBSECTION);
  BITMAP size{};
  if (!loaded || !GetObjectW(loaded, sizeof size, &size)) {
    if (loaded) DeleteObject(loaded);
    return;
  }
  // The former picture goes only after the new one has loaded and been measured, so a failed load
  // leaves it showing.
  if (picture_) DeleteObject(picture_);
  picture_ = static_cast<HBITMAP>(loaded);
  pictureWidth_ = size.bmWidth;
  pictureHeight_ = std::abs(size.bmHeight);
  PropertyChanged();
}

void TImage::Paint(HDC dc) {
  if (!picture_) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, picture_);
  POINT origin;
  GetViewportOrgEx(dc, &origin);
  SetStretchBltMode(dc, HALFTONE);
  // HALFTONE stretching needs the brush origin set again after the mode.
  SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
  StretchBlt(dc, 0, 0, Width, Height, source, 0, 0, pictureWidth_, pictureHeight_, SRCCOPY);
  // A bitmap still selected into a device context can't be deleted, so it is taken out here.
  SelectObject(source, old);
  DeleteDC(source);
}
