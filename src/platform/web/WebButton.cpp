#include "platform/Button.h"

#include "platform/web/Page.h"
#include "platform/web/WebControl.h"

namespace {

// A button of the page's own, which a click, Space, Enter or a screen reader press.
class TWebButton : public TWebControl {
 public:
  explicit TWebButton(TButton& button) : TWebControl(button, kPageButton), button_(button) {}

 protected:
  void SyncLook() override {
    const TFont& font = button_.Font;
    sotnelov_button_sync(Id(), button_.Caption.Get().c_str(), font.Name.Get().c_str(),
                         font.PixelSize(), font.Bold, CssColor(font.Color).c_str(),
                         button_.FocusFrameWidth());
  }

 private:
  TButton& button_;
};

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TButton& button) {
  return std::make_unique<TWebButton>(button);
}
