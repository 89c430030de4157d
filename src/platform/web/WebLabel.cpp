#include "platform/Label.h"

#include "platform/web/Page.h"
#include "platform/web/WebControl.h"

namespace {

// A label's element: its caption as text, and for a screen reader what it speaks. A label that
// takes the focus is the window's panel, whose every new name the reader hears; a label that
// takes presses is a button to it.
class TWebLabel : public TWebControl {
 public:
  explicit TWebLabel(TLabel& label) : TWebControl(label, kPageLabel), label_(label) {}

  TExtent CaptionExtent() const override {
    int size[2] = {0, 0};
    sotnelov_measure(label_.Caption.Get().c_str(), label_.Font.Name.Get().c_str(),
                     label_.Font.PixelSize(), label_.Font.Bold, size);
    return {size[0], size[1]};
  }
  TInkBox InkBounds(const std::string& caption) const override {
    int box[4] = {0, 0, 0, 0};
    const TFont& font = label_.Font;
    sotnelov_label_ink(caption.c_str(), font.Name.Get().c_str(), font.PixelSize(), font.Bold,
                       label_.Alignment, label_.WordWrap, label_.Width, label_.Height, box);
    return {box[0], box[1], box[2], box[3]};
  }
  bool CanShow(char32_t character) const override {
    return sotnelov_label_shows(label_.Font.Name.Get().c_str(), label_.Font.Bold,
                                static_cast<int>(character)) != 0;
  }
  std::string FontFamily() const override {
    char family[256] = {};
    sotnelov_label_family(label_.Font.Name.Get().c_str(), label_.Font.Bold, family, sizeof family);
    return family;
  }

 protected:
  void SyncLook() override {
    const TFont& font = label_.Font;
    sotnelov_label_sync(
        Id(), label_.Caption.Get().c_str(), label_.SpokenName().c_str(), font.Name.Get().c_str(),
        font.PixelSize(), font.Bold, CssColor(font.Color).c_str(),
        label_.Transparent ? "transparent" : CssColor(label_.Color).c_str(), label_.Alignment,
        label_.WordWrap, label_.TabStop, label_.Pressable(), label_.FocusFrameWidth());
  }

 private:
  TLabel& label_;
};

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TLabel& label) {
  return std::make_unique<TWebLabel>(label);
}
