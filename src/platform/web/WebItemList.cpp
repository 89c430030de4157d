#include <vector>

#include "platform/ItemList.h"
#include "platform/web/Page.h"
#include "platform/web/WebControl.h"

namespace {

// A list or a drop-down list as the page's own <select>: the browser's keys, type-ahead,
// pop-up and touch pickers choose in it, and screen readers know it as a list box or a combo
// box with its options.
class TWebItemList : public TWebControl {
 public:
  TWebItemList(TItemList& list, int kind) : TWebControl(list, kind), list_(list) {}

  void TakeChange() override { list_.Chosen(sotnelov_list_index(Id())); }

 protected:
  void SyncLook() override {
    const std::vector<std::string>& items = list_.Items.Get();
    std::vector<const char*> texts;
    texts.reserve(items.size());
    for (const std::string& item : items) texts.push_back(item.c_str());
    const TFont& font = list_.Font;
    sotnelov_list_sync(Id(), texts.data(), static_cast<int>(texts.size()), list_.ItemIndex,
                       list_.AccessibleName.Get().c_str(),
                       list_.AccessibleDescription.Get().c_str(), font.Name.Get().c_str(),
                       font.PixelSize(), font.Bold, CssColor(font.Color).c_str());
  }

 private:
  TItemList& list_;
};

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TListBox& list) {
  return std::make_unique<TWebItemList>(list, kPageList);
}

std::unique_ptr<TControlDriver> MakeDriver(TComboBox& combo) {
  return std::make_unique<TWebItemList>(combo, kPageCombo);
}
