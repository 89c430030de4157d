#include "platform/ItemList.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/win32/NamedWindow.h"
#include "platform/win32/WinForm.h"

namespace {

// The messages of one kind of the system's lists: LISTBOX and COMBOBOX ask the same in other
// words.
struct TListKind {
  const wchar_t* Type;
  DWORD Style;
  DWORD ExtendedStyle;
  UINT Reset, Add, GetChosen, SetChosen;
  // Sent on the user's choice only, never on the program's: a choice, and one taken back (a
  // dropped list closed by Esc shows the choice it had again).
  WORD ChoiceChanged, ChoiceUndone;
};

constexpr TListKind kListBox{
    L"LISTBOX",
    WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,  // in the order given, scrolled
    WS_EX_CLIENTEDGE,
    LB_RESETCONTENT,
    LB_ADDSTRING,
    LB_GETCURSEL,
    LB_SETCURSEL,
    LBN_SELCHANGE,
    LBN_SELCHANGE,
};
constexpr TListKind kComboBox{
    L"COMBOBOX",
    WS_VSCROLL | CBS_DROPDOWNLIST,  // a choice among the items only
    0,
    CB_RESETCONTENT,
    CB_ADDSTRING,
    CB_GETCURSEL,
    CB_SETCURSEL,
    CBN_SELCHANGE,
    CBN_SELENDCANCEL,
};

// How many items a dropped list shows before it scrolls.
constexpr int kDroppedRows = 8;

// A list box or a drop-down list: the system's own, a child window of its form's.
class TWinItemList : public TWinControl {
 public:
  TWinItemList(TItemList& list, const TListKind& kind);
  HWND Window() const override { return window_.Handle(); }
  bool ShowsItself() const override { return true; }
  void Sync() override;
  void Notified(WORD code) override;
  bool TakesAllKeys() const override;

 private:
  // Where the window lies: a drop-down list's takes the room of its dropped list below too.
  RECT Place() const;
  // Makes the closed drop-down list as tall as the control.
  void FitClosedHeight();

  TItemList& list_;
  const TListKind& kind_;
  TNamedWindow window_;
  std::vector<std::string> shownItems_;
  int fittedHeight_ = -1;
};

TWinItemList::TWinItemList(TItemList& list, const TListKind& kind)
    : TWinControl(list), list_(list), kind_(kind) {
  window_.Create(list, kind.Type, kind.Style, kind.ExtendedStyle);
}

void TWinItemList::Sync() {
  if (!Form().Live()) return;
  HWND window = window_.Handle();
  const std::vector<std::string>& items = list_.Items;
  if (items != shownItems_) {
    SendMessageW(window, kind_.Reset, 0, 0);
    for (const std::string& item : items) {
      const std::wstring text = Wide(item);
      SendMessageW(window, kind_.Add, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    shownItems_ = items;
  }
  const int chosen = list_.ItemIndex;
  if (SendMessageW(window, kind_.GetChosen, 0, 0) != chosen) {
    SendMessageW(window, kind_.SetChosen, static_cast<WPARAM>(chosen), 0);
  }
  if (window_.Show(list_, Place())) {
    // A new font brings new heights of the items.
    fittedHeight_ = -1;
    window_.Show(list_, Place());
  }
  if (&kind_ == &kComboBox) FitClosedHeight();
}

RECT TWinItemList::Place() const {
  RECT place{list_.Left, list_.Top, list_.Left + list_.Width, list_.Top + list_.Height};
  if (&kind_ == &kComboBox) {
    const int rows = std::clamp(static_cast<int>(list_.Items.Get().size()), 1, kDroppedRows);
    const auto itemHeight =
        static_cast<int>(SendMessageW(window_.Handle(), CB_GETITEMHEIGHT, 0, 0));
    place.bottom += rows * std::max(itemHeight, 1) + 2;
  }
  return place;
}

void TWinItemList::FitClosedHeight() {
  HWND window = window_.Handle();
  const int wanted = list_.Height;
  if (wanted == fittedHeight_) return;
  fittedHeight_ = wanted;
  // The closed box is its field with a frame of the system's around it: the field grows or
  // shrinks by what the box lacks or has over. Wine adds to the height it is given, so the box
  // is measured again.
  auto field = static_cast<int>(SendMessageW(window, CB_GETITEMHEIGHT, WPARAM(-1), 0));
  for (int tries = 0; tries < 3; ++tries) {
    RECT closed;
    GetWindowRect(window, &closed);
    const int over = closed.bottom - closed.top - wanted;
    if (over == 0 || field - over < 1) return;
    field -= over;
    SendMessageW(window, CB_SETITEMHEIGHT, WPARAM(-1), field);
  }
}

bool TWinItemList::TakesAllKeys() const {
  return &kind_ == &kComboBox && SendMessageW(window_.Handle(), CB_GETDROPPEDSTATE, 0, 0);
}

void TWinItemList::Notified(WORD code) {
  if (code != kind_.ChoiceChanged && code != kind_.ChoiceUndone) return;
  list_.Chosen(static_cast<int>(SendMessageW(window_.Handle(), kind_.GetChosen, 0, 0)));
}

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TListBox& list) {
  return std::make_unique<TWinItemList>(list, kListBox);
}

std::unique_ptr<TControlDriver> MakeDriver(TComboBox& combo) {
  return std::make_unique<TWinItemList>(combo, kComboBox);
}
