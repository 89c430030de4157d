/*
 * Loads a bitmap resource by name, keeps its handle and pixel size, and stretches it over the
 * control at each paint; until a load succeeds, nothing is drawn.
 */
#include "platform/Image.h"

#include <cctype>
#include <cstdlib>

#include "platform/win32/WinForm.h"

namespace {

// A picture built into the program as a bitmap resource, stretched to the control.
class TWinImage : public TWinControl {
 public:
  explicit TWinImage(TImage& image) : TWinControl(image), image_(image) {}
  ~TWinImage() override {
    if (picture_) DeleteObject(picture_);
  }
  TWinImage(const TWinImage&) = delete;
  TWinImage& operator=(const TWinImage&) = delete;

  void LoadPicture(const std::string& name) override;
  void Paint(HDC dc) override;

 private:
  const TImage& image_;
  HBITMAP picture_ = nullptr;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
};

void TWinImage::LoadPicture(const std::string& name) {
  // Built in as a bitmap named after the file's stem: "title.ppm" is TITLE.
  std::wstring resource;
  // The cut is at the first dot: "a.b.ppm" gives A, and a name without a dot is taken whole.
  for (char c : name.substr(0, name.find('.'))) {
    resource += static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(c)));
  }
  const HANDLE loaded = LoadImageW(GetModuleHandleW(nullptr), resource.c_str(), IMAGE_BITMAP, 0, 0,
                                   LR_CREATEDIBSECTION);
  BITMAP size{};
  // On failure the earlier picture and its size stay, as the old bitmap is deleted only after this
  // check.
  if (!loaded || !GetObjectW(loaded, sizeof size, &size)) {
    if (loaded) DeleteObject(loaded);
    return;
  }
  if (picture_) DeleteObject(picture_);
  picture_ = static_cast<HBITMAP>(loaded);
  pictureWidth_ = size.bmWidth;
  pictureHeight_ = std::abs(size.bmHeight);
  Sync();
}

void TWinImage::Paint(HDC dc) {
  if (!picture_) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, picture_);
  POINT origin;
  GetViewportOrgEx(dc, &origin);
  SetStretchBltMode(dc, HALFTONE);
  // HALFTONE requires the brush origin to be set after it; brush origins are in device units,
  // hence the viewport's origin.
  SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
  StretchBlt(dc, 0, 0, image_.Width, image_.Height, source, 0, 0, pictureWidth_, pictureHeight_,
             SRCCOPY);
  // GDI cannot delete a bitmap still selected into a device context, so picture_ is released here.
  SelectObject(source, old);
  DeleteDC(source);
}

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TImage& image) {
  return std::make_unique<TWinImage>(image);
}
