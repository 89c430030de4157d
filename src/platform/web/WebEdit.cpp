#include "platform/Edit.h"

#include "platform/web/Page.h"
#include "platform/web/WebControl.h"

namespace {

// A text field of the page's own: a <textarea> where the text wraps, an <input> where it stays
// on one line. The browser types, pastes, selects and undoes in it; what the user left there is
// read when the message loop takes the change.
class TWebEdit : public TWebControl {
 public:
  explicit TWebEdit(TEdit& edit) : TWebControl(edit, kPageEdit), edit_(edit) {}

  void TakeChange() override { edit_.Typed(ShownText()); }

 protected:
  void SyncLook() override {
    const TFont& font = edit_.Font;
    sotnelov_edit_sync(Id(), edit_.Text.Get().c_str(), edit_.WordWrap, edit_.ReadOnly,
                       edit_.AccessibleName.Get().c_str(),
                       edit_.AccessibleDescription.Get().c_str(), font.Name.Get().c_str(),
                       font.PixelSize(), font.Bold, CssColor(font.Color).c_str());
  }

 private:
  // The text in the element now, which may be newer than the change being taken.
  std::string ShownText() const {
    std::string text(256, '\0');
    const int needed = sotnelov_edit_text(Id(), text.data(), static_cast<int>(text.size()));
    if (needed > static_cast<int>(text.size())) {
      text.assign(static_cast<std::size_t>(needed), '\0');
      sotnelov_edit_text(Id(), text.data(), needed);
    }
    text.resize(needed > 0 ? static_cast<std::size_t>(needed) - 1 : 0);
    return text;
  }

  TEdit& edit_;
};

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TEdit& edit) {
  return std::make_unique<TWebEdit>(edit);
}
