// The text field, the list box and the drop-down list as the system's own child windows: what the
// user types and chooses reaches the program, what the window's keys are stays the window's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "WinTest.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/ItemList.h"
#include "platform/Label.h"
#include "platform/win32/WinApi.h"
#include "platform/win32/WinForm.h"

#include <shlobj.h>

namespace {

// A label that Tab stops at, a field, a list, the default button and a drop-down list, in this
// creation order.
class TFieldForm : public TForm {
 public:
  TFieldForm() {
    Caption = "Fields";
    BorderStyle = bsSingle;
    BorderIcons = biSystemMenu;
    Position = poScreenCenter;
    ClientWidth = 400;
    ClientHeight = 240;
    Question = new TLabel(this);
    Question->SetBounds(8, 8, 160, 24);
    Question->Caption = "Вопрос";
    Question->TabStop = true;
    Field = new TEdit(this);
    Field->SetBounds(8, 40, 240, 24);
    Field->AccessibleName = "Текст вопроса";
    Field->OnChange = [this] { FieldChanges.push_back(Field->Text); };
    List = new TListBox(this);
    List->SetBounds(8, 72, 160, 80);
    List->Items = {"Первый", "Второй", "Третий", "Четвёртый"};
    List->AccessibleName = "Вопросы";
    List->OnChange = [this] { ListChoices.push_back(List->ItemIndex); };
    Ok = new TButton(this);
    Ok->SetBounds(8, 160, 80, 25);
    Ok->Caption = "OK";
    Ok->Default = true;
    Ok->OnClick = [this] { ++OkPressed; };
    Combo = new TComboBox(this);
    Combo->SetBounds(200, 160, 160, 24);
    Combo->Items = {"100", "200", "300", "500"};
    Combo->AccessibleName = "Сумма & ставка";
    Combo->OnChange = [this] { ComboChoices.push_back(Combo->ItemIndex); };
  }

  TLabel* Question;
  TEdit* Field;
  TListBox* List;
  TButton* Ok;
  TComboBox* Combo;
  std::vector<std::string> FieldChanges;
  std::vector<int> ListChoices, ComboChoices;
  int OkPressed = 0;
  std::vector<std::string> Keys;  // as FormKeyDown had them

  std::string FocusName() const {
    const TControl* focused = FocusedControl();
    if (focused == Question) return "label";
    if (focused == Field) return "field";
    if (focused == List) return "list";
    if (focused == Ok) return "button";
    if (focused == Combo) return "combo";
    return GetFocus() == WindowOf(this) ? "" : "elsewhere";
  }

 protected:
  bool FormKeyDown(const TKeyPress& key) override {
    Keys.push_back(Describe(key));
    return false;
  }
};

void PutOnClipboard(const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  ASSERT_NE(memory, nullptr);
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// Wine 8 crashes shaping a run of Cyrillic that starts with a small д, е, ж or з in a field (its
// mark-to-mark positioning reads before the run): the texts here start otherwise.
class Fields : public testing::Test {
 protected:
  void SetUp() override {
    form_ = new TFieldForm();
    form_->Show();
    ASSERT_TRUE(PumpUntil([this] { return GetActiveWindow() == WindowOf(form_); }));
    Pump(20);
  }
  void TearDown() override {
    delete form_;
    Application->ProcessMessages();
  }
  // A key as the keyboard sends it to the window with the focus.
  void Key(unsigned virtualKey, TKeyFlags flags = {}) {
    PostKey(WindowOf(form_), virtualKey, ScanCodeOf(virtualKey), flags);
    Pump(20);
  }
  void Type(const std::wstring& text) {
    for (wchar_t c : text) PostMessageW(GetFocus(), WM_CHAR, c, 1);
    Pump(20);
  }
  HWND FieldWindow() const { return WindowOf(form_->Field); }

  TFieldForm* form_ = nullptr;
};

TEST_F(Fields, TypedCyrillicReachesTheTextAndOnChange) {
  form_->Field->SetFocus();
  ASSERT_EQ(form_->FocusName(), "field");
  Type(L"Ёж й");
  EXPECT_EQ(form_->Field->Text.Get(), "Ёж й");
  EXPECT_EQ(form_->FieldChanges, (std::vector<std::string>{"Ё", "Ёж", "Ёж ", "Ёж й"}));
  EXPECT_EQ(WindowText(FieldWindow()), L"Ёж й");
  EXPECT_TRUE(form_->Keys.empty());
}

TEST_F(Fields, TheProgramsTextFiresNoChange) {
  form_->Field->Text = "Столица Франции?";
  form_->List->ItemIndex = 2;
  form_->Combo->ItemIndex = 1;
  form_->List->Items = {"Один", "Два", "Три"};
  Pump(20);
  EXPECT_EQ(WindowText(FieldWindow()), L"Столица Франции?");
  EXPECT_EQ(SendMessageW(WindowOf(form_->List), LB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(SendMessageW(WindowOf(form_->List), LB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(WindowOf(form_->Combo), CB_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(form_->FieldChanges.empty());
  EXPECT_TRUE(form_->ListChoices.empty());
  EXPECT_TRUE(form_->ComboChoices.empty());
  // A break in the program's text is a blank too.
  form_->Field->Text = "вторая\nстрока";
  EXPECT_EQ(WindowText(FieldWindow()), L"вторая строка");
  EXPECT_TRUE(form_->FieldChanges.empty());
}

TEST_F(Fields, TypingKeepsTheCaretWhereTheUserPutIt) {
  form_->Field->Text = "ая";
  form_->Field->SetFocus();
  SendMessageW(FieldWindow(), EM_SETSEL, 1, 1);
  Type(L"б");
  EXPECT_EQ(form_->Field->Text.Get(), "абя");
  DWORD start = 0, end = 0;
  SendMessageW(FieldWindow(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 2u);
}

struct TPasteCase {
  const char* Name;
  bool WordWrap;
  std::wstring Pasted;
};

void PrintTo(const TPasteCase& c, std::ostream* out) {
  *out << c.Name;
}

class PastedBreaks : public Fields, public testing::WithParamInterface<TPasteCase> {};

// Ctrl+V is the field's own: the clipboard's lines come in as one, its breaks made blanks.
TEST_P(PastedBreaks, BecomeBlanks) {
  const TPasteCase& c = GetParam();
  form_->Field->WordWrap = c.WordWrap;
  form_->Field->Text = "Ответ: ";
  form_->Field->SetFocus();
  ASSERT_EQ(form_->FocusName(), "field");
  SendMessageW(FieldWindow(), EM_SETSEL, 7, 7);
  PutOnClipboard(c.Pasted);
  {
    THeldKeys ctrl({VK_CONTROL, VK_LCONTROL});
    PostKey(WindowOf(form_), 'V', 0x2F);
    Application->ProcessMessages();
  }
  Pump(20);
  EXPECT_EQ(form_->Field->Text.Get(), "Ответ: первая вторая третья");
  EXPECT_EQ(WindowText(FieldWindow()), L"Ответ: первая вторая третья");
  EXPECT_EQ(form_->FieldChanges, std::vector<std::string>{"Ответ: первая вторая третья"});
  EXPECT_TRUE(form_->Keys.empty()) << "Ctrl+V in a field is no command of the window's";
  EXPECT_EQ((GetWindowLongW(FieldWindow(), GWL_STYLE) & ES_MULTILINE) != 0, c.WordWrap);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PastedBreaks,
    testing::Values(TPasteCase{"CrLfOneLine", false, L"первая\r\nвторая\r\nтретья"},
                    TPasteCase{"LfOneLine", false, L"первая\nвторая\nтретья"},
                    TPasteCase{"CrLfWrapped", true, L"первая\r\nвторая\r\nтретья"},
                    TPasteCase{"CrWrapped", true, L"первая\rвторая\rтретья"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A text another program puts in the field (a screen reader's, an input tool's) is one line too.
TEST_F(Fields, ABreakPutInByAnotherProgramIsABlank) {
  for (int time = 0; time < 2; ++time) {
    SendMessageW(FieldWindow(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"ответ\r\nвторой"));
    Pump(20);
    EXPECT_EQ(WindowText(FieldWindow()), L"ответ второй");
  }
  EXPECT_EQ(form_->Field->Text.Get(), "ответ второй");
  EXPECT_EQ(form_->FieldChanges, std::vector<std::string>{"ответ второй"});
}

TEST_F(Fields, EnterInAWrappedFieldBreaksNoLine) {
  form_->Field->WordWrap = true;
  form_->Field->Text = "один";
  form_->Field->SetFocus();
  SendMessageW(FieldWindow(), EM_SETSEL, 4, 4);
  Key(VK_RETURN);
  THeldKeys ctrl({VK_CONTROL, VK_LCONTROL});
  Key(VK_RETURN);
  EXPECT_EQ(WindowText(FieldWindow()), L"один");
  EXPECT_TRUE(form_->FieldChanges.empty());
  EXPECT_EQ(form_->OkPressed, 0) << "Enter in a field is the field's";
}

// Tab goes through the controls that take the focus in creation order, round the end, the
// system's windows among them; Shift+Tab goes back.
TEST_F(Fields, TabGoesInCreationOrder) {
  std::vector<std::string> forward;
  for (int i = 0; i < 6; ++i) {
    Key(VK_TAB);
    forward.push_back(form_->FocusName());
  }
  EXPECT_EQ(forward,
            (std::vector<std::string>{"label", "field", "list", "button", "combo", "label"}));
  std::vector<std::string> backward;
  {
    THeldKeys shift({VK_SHIFT, VK_LSHIFT});
    for (int i = 0; i < 5; ++i) {
      Key(VK_TAB);
      backward.push_back(form_->FocusName());
    }
  }
  EXPECT_EQ(backward, (std::vector<std::string>{"combo", "button", "list", "field", "label"}));
  EXPECT_TRUE(form_->Keys.empty());
  EXPECT_TRUE(form_->FieldChanges.empty()) << "Tab types nothing";
}

struct TPlainKeyCase {
  const char* Name;
  bool OnButton;  // else in the field
  unsigned VirtualKey;
  std::vector<std::string> Reads;  // what FormKeyDown had
  std::string Typed;               // what the field took
  int Clicks;
};

void PrintTo(const TPlainKeyCase& c, std::ostream* out) {
  *out << c.Name;
}

class PlainKeys : public Fields, public testing::WithParamInterface<TPlainKeyCase> {};

// A letter, a digit, Enter or Space typed in a field is its text, never a key of the window's;
// the same key with the focus on a button is the window's, and Enter or Space click it once.
TEST_P(PlainKeys, GoToTheFieldOrTheWindow) {
  const TPlainKeyCase& c = GetParam();
  if (c.OnButton) {
    form_->Ok->SetFocus();
  } else {
    form_->Field->SetFocus();
  }
  Key(c.VirtualKey);
  EXPECT_EQ(form_->Keys, c.Reads);
  EXPECT_EQ(form_->Field->Text.Get(), c.Typed);
  EXPECT_EQ(form_->OkPressed, c.Clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PlainKeys,
    testing::Values(TPlainKeyCase{"LetterInTheField", false, 'D', {}, "d", 0},
                    TPlainKeyCase{"LetterOnTheButton", true, 'D', {"letter D"}, "", 0},
                    TPlainKeyCase{"DigitInTheField", false, '3', {}, "3", 0},
                    TPlainKeyCase{"DigitOnTheButton", true, '3', {"digit 3"}, "", 0},
                    TPlainKeyCase{"SpaceInTheField", false, VK_SPACE, {}, " ", 0},
                    TPlainKeyCase{"SpaceOnTheButton", true, VK_SPACE, {}, "", 1},
                    TPlainKeyCase{"EnterInTheField", false, VK_RETURN, {}, "", 0},
                    TPlainKeyCase{"EnterOnTheButton", true, VK_RETURN, {}, "", 1},
                    TPlainKeyCase{"EscapeInTheField", false, VK_ESCAPE, {"Esc"}, "", 0}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TCommandCase {
  const char* Name;
  bool InTheField;  // else on the button
  unsigned VirtualKey, ScanCode;
  std::vector<std::string> Reads;
};

void PrintTo(const TCommandCase& c, std::ostream* out) {
  *out << c.Name;
}

class CommandKeys : public Fields, public testing::WithParamInterface<TCommandCase> {};

// Ctrl with a letter or an arrow reaches the window as a command, also from a field; undo, the
// clipboard's keys and select-all stay the field's own there.
TEST_P(CommandKeys, ReachTheWindowButTheFieldsOwn) {
  const TCommandCase& c = GetParam();
  if (c.InTheField) {
    form_->Field->SetFocus();
  } else {
    form_->Ok->SetFocus();
  }
  {
    THeldKeys ctrl({VK_CONTROL, VK_LCONTROL});
    PostKey(WindowOf(form_), c.VirtualKey, c.ScanCode);
    Application->ProcessMessages();
  }
  Pump(20);
  EXPECT_EQ(form_->Keys, c.Reads);
  EXPECT_TRUE(form_->FieldChanges.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CommandKeys,
    testing::Values(TCommandCase{"CtrlSInTheField", true, 'S', 0x1F, {"command S"}},
                    TCommandCase{"CtrlDownInTheField", true, VK_DOWN, 0, {"command down"}},
                    TCommandCase{"CtrlZInTheField", true, 'Z', 0x2C, {}},
                    TCommandCase{"CtrlCInTheField", true, 'C', 0x2E, {}},
                    TCommandCase{"CtrlAInTheField", true, 'A', 0x1E, {}},
                    TCommandCase{"CtrlZOnTheButton", false, 'Z', 0x2C, {"command Z"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Fields, CtrlASelectsAllOfAWrappedField) {
  form_->Field->WordWrap = true;
  form_->Field->Text = "всё";
  form_->Field->SetFocus();
  PostMessageW(FieldWindow(), WM_CHAR, 1, 1);  // what Ctrl+A types
  Pump(20);
  DWORD start = 9, end = 0;
  SendMessageW(FieldWindow(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 3u);
}

// A held key's repeats are the field's: a held Backspace goes on deleting, a held letter is
// never the window's key.
TEST_F(Fields, HeldKeysRepeatInTheField) {
  form_->Field->Text = "абв";
  form_->Field->SetFocus();
  SendMessageW(FieldWindow(), EM_SETSEL, 3, 3);
  Key(VK_BACK);
  Key(VK_BACK, {false, true});
  EXPECT_EQ(form_->Field->Text.Get(), "а");
  Key('D', {false, true});
  EXPECT_TRUE(form_->Keys.empty());
}

TEST_F(Fields, ReadOnlyTakesNoTyping) {
  form_->Field->Text = "как есть";
  form_->Field->ReadOnly = true;
  form_->Field->SetFocus();
  Type(L"ы");
  PutOnClipboard(L"вставка");
  SendMessageW(FieldWindow(), WM_PASTE, 0, 0);
  Pump(20);
  EXPECT_EQ(form_->Field->Text.Get(), "как есть");
  EXPECT_TRUE(form_->FieldChanges.empty());
  EXPECT_NE(GetWindowLongW(FieldWindow(), GWL_STYLE) & ES_READONLY, 0);
}

TEST_F(Fields, AFieldMadeAnewForWrappingKeepsItsTextAndFocus) {
  form_->Field->Text = "текст";
  form_->Field->SetFocus();
  form_->Field->WordWrap = true;
  EXPECT_NE(GetWindowLongW(FieldWindow(), GWL_STYLE) & ES_MULTILINE, 0);
  EXPECT_EQ(WindowText(FieldWindow()), L"текст");
  EXPECT_EQ(form_->FocusName(), "field");
  SendMessageW(FieldWindow(), EM_SETSEL, 5, 5);
  Type(L"!");
  EXPECT_EQ(form_->FieldChanges, std::vector<std::string>{"текст!"});
}

struct TChoiceCase {
  const char* Name;
  bool Combo;  // else the list box
};

void PrintTo(const TChoiceCase& c, std::ostream* out) {
  *out << c.Name;
}

class Choices : public Fields, public testing::WithParamInterface<TChoiceCase> {};

// The arrows, Home and End choose in the list and in the drop-down list alike; each choice is
// reported once, with its index.
TEST_P(Choices, AreReportedWithTheIndex) {
  const TChoiceCase& c = GetParam();
  TItemList* list = c.Combo ? static_cast<TItemList*>(form_->Combo) : form_->List;
  const std::vector<int>& reported = c.Combo ? form_->ComboChoices : form_->ListChoices;
  list->SetFocus();
  ASSERT_EQ(form_->FocusName(), c.Combo ? "combo" : "list");
  Key(VK_HOME);
  Key(VK_DOWN);
  Key(VK_END);
  Key(VK_UP);
  EXPECT_EQ(reported, (std::vector<int>{0, 1, 3, 2}));
  EXPECT_EQ(list->ItemIndex.Get(), 2);
  EXPECT_EQ(form_->OkPressed, 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, Choices,
                         testing::Values(TChoiceCase{"ListBox", false},
                                         TChoiceCase{"ComboBox", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TDroppedCase {
  const char* Name;
  unsigned VirtualKey;
};

void PrintTo(const TDroppedCase& c, std::ostream* out) {
  *out << c.Name;
}

class DroppedList : public Fields, public testing::WithParamInterface<TDroppedCase> {};

// While the drop-down list is open, Enter chooses and Esc closes it: neither is the window's key,
// nor presses the default button; the control holds what the list shows when it closes.
TEST_P(DroppedList, TakesEnterAndEscape) {
  const TDroppedCase& c = GetParam();
  HWND combo = WindowOf(form_->Combo);
  form_->Combo->SetFocus();
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  ASSERT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(c.VirtualKey);
  EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(form_->OkPressed, 0);
  EXPECT_TRUE(form_->Keys.empty());
  EXPECT_EQ(form_->Combo->ItemIndex.Get(), SendMessageW(combo, CB_GETCURSEL, 0, 0));
  if (c.VirtualKey == VK_RETURN) {
    EXPECT_EQ(form_->Combo->ItemIndex.Get(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, DroppedList,
                         testing::Values(TDroppedCase{"Enter", VK_RETURN},
                                         TDroppedCase{"Escape", VK_ESCAPE}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Fields, AClickInTheListChoosesItsItem) {
  HWND list = WindowOf(form_->List);
  RECT item;
  SendMessageW(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(list, WM_LBUTTONUP, 0, at);
  Pump(20);
  EXPECT_EQ(form_->ListChoices, std::vector<int>{2});
  EXPECT_EQ(form_->List->ItemIndex.Get(), 2);
}

TEST_F(Fields, TheDropDownListIsAsTallAsTheControl) {
  for (int height : {24, 32}) {
    form_->Combo->Height = height;
    RECT closed;
    GetWindowRect(WindowOf(form_->Combo), &closed);
    EXPECT_EQ(closed.bottom - closed.top, height);
  }
}

// A picture of the window, as the checker and the tests take it, shows the system's fields and
// lists: white with their texts in them, in place of the form's colour.
TEST_F(Fields, APictureShowsTheFieldsAndLists) {
  form_->Field->Text = "Столица";
  form_->Color = clBlack;
  const int width = form_->ClientWidth, height = form_->ClientHeight;
  void* bits = nullptr;
  HBITMAP picture = TopDownBitmap(width, height, 32, &bits);
  ASSERT_NE(picture, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, picture);
  WinFormOf(*form_).PaintInto(dc, width, height);
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (TControl* control : std::vector<TControl*>{form_->Field, form_->List}) {
    int white = 0, dark = 0, all = 0;
    for (int y = control->Top + 3; y < control->Top + control->Height - 3; ++y) {
      for (int x = control->Left + 3; x < control->Left + control->Width - 3; ++x) {
        const std::uint32_t rgb = pixels[y * width + x] & 0xFFFFFF;
        white += rgb == 0xFFFFFF;
        dark += rgb == 0;
        ++all;
      }
    }
    EXPECT_GT(white, all / 2) << control->AccessibleName.Get();
    EXPECT_GT(dark, 0) << control->AccessibleName.Get() << ": its text";
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(picture);
}

// Screen readers name a field or a list by the static text just before it in z-order: a hidden
// one holds the control's accessible name.
TEST_F(Fields, EachIsNamedByAHiddenLabelBeforeIt) {
  form_->Field->WordWrap = true;  // made anew, its name stays before it
  const std::pair<TControl*, std::wstring> named[] = {{form_->Field, L"Текст вопроса"},
                                                      {form_->List, L"Вопросы"},
                                                      {form_->Combo, L"Сумма && ставка"}};
  for (const auto& [control, name] : named) {
    HWND label = GetWindow(WindowOf(control), GW_HWNDPREV);
    ASSERT_NE(label, nullptr);
    wchar_t type[16] = {};
    GetClassNameW(label, type, 16);
    EXPECT_EQ(_wcsicmp(type, L"static"), 0);
    EXPECT_EQ(WindowText(label), name);
    EXPECT_FALSE(IsWindowVisible(label));
  }
  form_->List->AccessibleName = "Список";
  EXPECT_EQ(WindowText(GetWindow(WindowOf(form_->List), GW_HWNDPREV)), L"Список");
}

// Files dropped from the file manager reach the form by their paths, Cyrillic names whole; a
// window with no use for them takes none.
TEST(Drops, DroppedFilesReachTheFormByTheirPaths) {
  auto* taking = new TFieldForm();
  std::vector<std::string> dropped;
  taking->OnDropFiles = [&](const std::vector<std::string>& paths) { dropped = paths; };
  taking->Show();
  auto* other = new TFieldForm();
  other->Show();
  Pump(20);
  EXPECT_TRUE(GetWindowLongW(WindowOf(taking), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  EXPECT_FALSE(GetWindowLongW(WindowOf(other), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);

  // As the shell hands them over: a DROPFILES header, then the names, each ended by a NUL, and
  // one more NUL.
  const std::wstring names = std::wstring(L"C:\\наборы\\1.txt") + L'\0' + L"C:\\Ёлка" + L'\0';
  const std::size_t size = sizeof(DROPFILES) + (names.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GHND, size);
  ASSERT_TRUE(memory);
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), names.c_str(),
              (names.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  PostMessageW(WindowOf(taking), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
  ASSERT_TRUE(PumpUntil([&] { return !dropped.empty(); }));
  EXPECT_EQ(dropped, (std::vector<std::string>{"C:\\наборы\\1.txt", "C:\\Ёлка"}));
  delete other;
  delete taking;
  Application->ProcessMessages();
}

}  // namespace
