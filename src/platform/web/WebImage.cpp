#include "platform/Image.h"

#include "platform/web/Page.h"
#include "platform/web/WebControl.h"

namespace {

// A picture built into the page, stretched to the control.
class TWebImage : public TWebControl {
 public:
  explicit TWebImage(TImage& image) : TWebControl(image, kPageImage) {}

  void LoadPicture(const std::string& name) override { sotnelov_image_load(Id(), name.c_str()); }
};

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TImage& image) {
  return std::make_unique<TWebImage>(image);
}
