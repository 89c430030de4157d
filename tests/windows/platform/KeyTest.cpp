/*
 * Tests how a key press gets its meaning and then its effect, in two stages. The first runs a
 * table of virtual keys, scan codes and modifiers straight through ReadKey, with no window
 * involved. The second posts keys to a real window, whose form records what FormKeyDown was given,
 * which buttons were clicked and how often it was asked to close; the tests compare these records
 * and the focus with what they expect. Those tests need the window active with the focus on itself
 * before the first key, which the fixture waits for. The one state shared beyond a test is
 * Application->MainForm, so the fixture clears it at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WinTest.h"
#include "platform/Button.h"
#include "platform/Guard.h"
#include "platform/Label.h"
#include "platform/win32/Keyboard.h"
#include "platform/win32/WinForm.h"

namespace {

// Builds the expected press for a table row: the one field is set and the others keep their
// defaults, so a row also says that the key means nothing else.
TKeyPress Digit(char digit) {
  TKeyPress key;
  key.Digit = digit;
  return key;
}

TKeyPress Letter(char letter) {
  TKeyPress key;
  key.Latin = letter;
  return key;
}

TKeyPress Command(char letter) {
  TKeyPress key;
  key.Command = letter;
  return key;
}

// The step is -1 for Ctrl+Up and 1 for Ctrl+Down, as the CtrlUp and CtrlDown rows use it.
TKeyPress CommandArrow(int step) {
  TKeyPress key;
  key.CommandArrow = step;
  return key;
}

// One row for ReadKey: the key and modifiers that go in, and the press that should come out. The
// name becomes part of the test's name, so it has to be unique in the table and made of letters
// and digits.
struct TReadCase {
  std::string Name;
  unsigned VirtualKey;
  unsigned ScanCode;
  bool Control = false;
  bool Alt = false;
  TKeyPress Means;
  // Stands after Means so that the many rows without Shift can leave it out; the few with it end
  // in one more true.
  bool Shift = false;
};

// GoogleTest finds this by its name and argument types, and shows the row's name in a failure in
// place of the raw bytes of the struct.
void PrintTo(const TReadCase& c, std::ostream* out) {
  *out << c.Name;
}

// Makes the regular rows in loops, digits first and then letters, and appends the irregular ones
// from a written list. The rows hold the meaning a key should have and never ask ReadKey for it.
std::vector<TReadCase> ReadCases() {
  std::vector<TReadCase> cases;
  for (char digit = '0'; digit <= '9'; ++digit) {
    // The virtual key of a digit in the top row is the character's own code, so '3' goes in as
    // 0x33.
    cases.push_back({std::string("Row") + digit, static_cast<unsigned>(digit),
                     ScanCodeOf(static_cast<unsigned>(digit)), false, false, Digit(digit)});
    // The keypad's virtual keys run on from VK_NUMPAD0: '7' gives VK_NUMPAD0 + 7. Both keys for a
    // digit must read as the same Digit.
    const unsigned keypad = VK_NUMPAD0 + (digit - '0');
    cases.push_back(
        {std::string("Keypad") + digit, keypad, ScanCodeOf(keypad), false, false, Digit(digit)});
  }
  // The letter rows of a QWERTY keyboard and the set-1 scan codes of their first keys.
  const std::pair<const char*, unsigned> rows[] = {
      {"QWERTYUIOP", 0x10}, {"ASDFGHJKL", 0x1E}, {"ZXCVBNM", 0x2C}};
  for (const auto& [letters, first] : rows) {
    for (unsigned i = 0; letters[i]; ++i) {
      // Scan codes rise by one along a row, so the place in the string gives the code: D is third
      // in its row, 0x1E + 2 = 0x20. The virtual key of a Latin letter is its capital's character
      // code, which is why the rows are written in capitals.
      cases.push_back({std::string("Latin") + letters[i], static_cast<unsigned>(letters[i]),
                       first + i, false, false, Letter(letters[i])});
    }
  }
  TKeyPress enter, escape, quit, space, tab, shiftTab, shiftA = Letter('A'), shiftOnly;
  enter.Enter = true;
  escape.Escape = true;
  quit.Quit = true;
  space.Space = true;
  tab.Tab = true;
  // shiftOnly is what remains of Ctrl+Shift with a letter or an arrow: Shift is still reported,
  // but no command comes with it.
  shiftTab.Tab = shiftTab.Shift = shiftA.Shift = shiftOnly.Shift = true;
  const TReadCase others[] = {
      // A Russian layout gives a letter key the virtual key of its QWERTY place.
      {"RussianEfIsA", 'A', 0x1E, false, false, Letter('A')},
      {"RussianIIsB", 'B', 0x30, false, false, Letter('B')},
      {"RussianEsIsC", 'C', 0x2E, false, false, Letter('C')},
      {"RussianVeIsD", 'D', 0x20, false, false, Letter('D')},
      {"RussianAIsF", 'F', 0x21, false, false, Letter('F')},
      // Russian letters on the punctuation keys are no Latin letters.
      {"RussianBeOnTheComma", VK_OEM_COMMA, 0x33, false, false, {}},
      {"RussianHaOnTheBracket", VK_OEM_4, 0x1A, false, false, {}},
      // A key whose layout gives no letter key counts by its place.
      {"ImeKeyAtThePlaceOfA", VK_PROCESSKEY, 0x1E, false, false, Letter('A')},
      {"DigitRowByPlace", VK_OEM_7, 0x03, false, false, Digit('2')},
      // A Latin layout counts the letter the key shows: AZERTY's Q stands where QWERTY has A.
      {"AzertyQ", 'Q', 0x1E, false, false, Letter('Q')},
      {"Enter", VK_RETURN, 0x1C, false, false, enter},
      {"KeypadEnter", VK_RETURN, 0, false, false, enter},
      {"Escape", VK_ESCAPE, 0x01, false, false, escape},
      {"Space", VK_SPACE, 0x39, false, false, space},
      {"Tab", VK_TAB, 0x0F, false, false, tab},
      {"ShiftTab", VK_TAB, 0x0F, false, false, shiftTab, true},
      {"ShiftA", 'A', 0x1E, false, false, shiftA, true},
      {"CtrlTab", VK_TAB, 0x0F, true, false, {}},
      {"F1", VK_F1, 0x3B, false, false, {}},
      {"CtrlQ", 'Q', 0x10, true, false, quit},
      {"CtrlRussianShortI", 'Q', 0x10, true, false, quit},
      {"CtrlAtThePlaceOfQOnAzerty", 'A', 0x10, true, false, quit},
      {"CtrlAtThePlaceOfQWithoutALetter", VK_PROCESSKEY, 0x10, true, false, quit},
      {"AltQ", 'Q', 0x10, false, true, {}},
      {"CtrlAltQ", 'Q', 0x10, true, true, {}},
      // Ctrl alone with a letter is a command, by the key's place.
      {"CtrlA", 'A', 0x1E, true, false, Command('A')},
      {"CtrlS", 'S', 0x1F, true, false, Command('S')},
      {"CtrlAtThePlaceOfSWithoutALetter", VK_PROCESSKEY, 0x1F, true, false, Command('S')},
      {"CtrlAtThePlaceOfWOnAzerty", 'Z', 0x11, true, false, Command('W')},
      {"CtrlShiftS", 'S', 0x1F, true, false, shiftOnly, true},
      {"AltGrS", 'S', 0x1F, true, true, {}},
      {"CtrlUp", VK_UP, 0, true, false, CommandArrow(-1)},
      {"CtrlDown", VK_DOWN, 0, true, false, CommandArrow(1)},
      {"Down", VK_DOWN, 0, false, false, {}},
      {"CtrlShiftDown", VK_DOWN, 0, true, false, shiftOnly, true},
      {"Ctrl1", '1', 0x02, true, false, {}},
      {"Alt1", '1', 0x02, false, true, {}},
      {"AltKeypad4", VK_NUMPAD4, 0x4B, false, true, {}},
      {"CtrlEnter", VK_RETURN, 0x1C, true, false, {}},
      {"AltEnter", VK_RETURN, 0x1C, false, true, {}},
      {"CtrlEscape", VK_ESCAPE, 0x01, true, false, {}},
  };
  cases.insert(cases.end(), std::begin(others), std::end(others));
  return cases;
}

class ReadKeyMeans : public testing::TestWithParam<TReadCase> {};

TEST_P(ReadKeyMeans, WhatTheGameReads) {
  const TReadCase& c = GetParam();
  // Both sides are compared as Describe words them, so a failure shows readable text, and two
  // presses that it words alike count as equal.
  EXPECT_EQ(Describe(ReadKey(c.VirtualKey, c.ScanCode, c.Control, c.Alt, c.Shift)),
            Describe(c.Means));
}

INSTANTIATE_TEST_SUITE_P(Keys, ReadKeyMeans, testing::ValuesIn(ReadCases()),
                         [](const auto& info) { return info.param.Name; });

// A window with two labels that Tab stops at, one that it passes, a default and a cancel button,
// a disabled and a hidden one, in this creation order.
class TKeyForm : public TForm {
 public:
  // The order of creation is what the Tab tests check, and it differs from the layout on purpose
  // of the checks: Answer stands in the top row beside Question but is made after OK, so going by
  // position would give another order. Skip, Quiet and Hidden lie between the stops, so Tab has
  // something to pass over each time it goes from OK to Answer.
  TKeyForm() {
    Caption = "Keys";
    BorderStyle = bsSingle;
    BorderIcons = biSystemMenu;
    Position = poScreenCenter;
    ClientWidth = 360;
    ClientHeight = 120;
    Question = NewLabel(8, 8, "Question", true);
    Ok = NewButton(8, 80, "OK");
    Ok->Default = true;
    Skip = NewButton(96, 80, "Skip");
    Skip->Enabled = false;
    Quiet = NewLabel(8, 40, "Quiet", false);
    Hidden = NewButton(184, 80, "Hidden");
    Hidden->Visible = false;
    Answer = NewLabel(184, 8, "Answer", true);
    Cancel = NewButton(272, 80, "Cancel");
    // The first Cancel is this form's button, the second that button's own property, which makes
    // Esc press it.
    Cancel->Cancel = true;
  }

  TLabel *Question, *Quiet, *Answer;
  TButton *Ok, *Skip, *Hidden, *Cancel;
  std::vector<TKeyPress> Keys;  // as FormKeyDown had them
  // True tells the caller that the window has used the key; Enter then no longer presses the
  // default button.
  bool UseKeys = false;         // what FormKeyDown answers
  // Captions of the clicked buttons in order of clicking, so a double click or a wrong button
  // shows up as a different list.
  std::vector<std::string> Pressed;
  int CloseAsked = 0;

  // The name of the control with the focus: "" for the window itself, "elsewhere" for another.
  std::string FocusName() const {
    // No control with the focus gives null, which matches neither list below; the system's focus
    // then decides between "" and "elsewhere".
    TControl* control = WinFormOf(*this).ControlWithFocus();
    for (TLabel* label : {Question, Quiet, Answer}) {
      if (control == label) return label->Caption;
    }
    for (TButton* button : {Ok, Skip, Hidden, Cancel}) {
      if (control == button) return button->Caption;
    }
    return GetFocus() == WindowOf(this) ? "" : "elsewhere";
  }

 protected:
  bool FormKeyDown(const TKeyPress& key) override {
    Keys.push_back(key);
    return UseKeys;
  }
  // Counts the request and then refuses it, so the window stays open and the test can go on to
  // check that it is still visible.
  void FormClose() override {
    ++CloseAsked;
    Abort();  // as a No to the game's question
  }

 private:
  TLabel* NewLabel(int left, int top, const char* caption, bool tabStop) {
    auto* label = new TLabel(this);
    label->SetBounds(left, top, 160, 24);
    label->Caption = caption;
    label->TabStop = tabStop;
    return label;
  }
  TButton* NewButton(int left, int top, const char* caption) {
    auto* button = new TButton(this);
    button->SetBounds(left, top, 80, 25);
    button->Caption = caption;
    // The handler keeps the pointer, not a copy of the text, so the caption passed in must outlive
    // the button. The constructor passes string literals, which do.
    button->OnClick = [this, caption] { Pressed.push_back(caption); };
    return button;
  }
};

// Shows a fresh TKeyForm for each test and takes it down again, so focus, records and the state of
// the buttons never carry over from one case to the next.
class KeyPath : public testing::Test {
 protected:
  void SetUp() override {
    form_ = new TKeyForm();
    form_->Show();
    // Showing a window doesn't make it active at once. A key posted earlier could meet a focus
    // that is still moving, so the test stops here if activation never comes.
    ASSERT_TRUE(PumpUntil([this] { return GetActiveWindow() == WindowOf(form_); }));
    Pump(20);
    ASSERT_EQ(form_->FocusName(), "") << "the window itself has the focus at first";
  }
  void TearDown() override {
    // A test may have made this form the main one; left in place, the pointer would refer to a
    // deleted form in the tests that follow.
    if (Application->MainForm == form_) Application->MainForm = nullptr;
    delete form_;
    // Handles what the deleted window left in the queue, so that it doesn't run in the middle of
    // the next test.
    Application->ProcessMessages();
  }
  // Posts the key and handles the queue before returning, so the caller can look at the records at
  // once. The scan code is given separately for cases where the key's place and its virtual key
  // disagree.
  void Key(unsigned virtualKey, unsigned scanCode, TKeyFlags flags = {}) {
    PostKey(WindowOf(form_), virtualKey, scanCode, flags);
    Application->ProcessMessages();
  }
  void Key(unsigned virtualKey) { Key(virtualKey, ScanCodeOf(virtualKey)); }

  TKeyForm* form_ = nullptr;
};

struct TFormKeyCase {
  const char* Name;
  unsigned VirtualKey, ScanCode;
  bool FocusOnButton;
  // What FormKeyDown should find in the press; 0 stands for none, and each case sets just one of
  // the two.
  char Digit, Latin;
};

void PrintTo(const TFormKeyCase& c, std::ostream* out) {
  *out << c.Name;
}

class FormKeys : public KeyPath, public testing::WithParamInterface<TFormKeyCase> {};

// The window's own keys reach FormKeyDown by the key's place, also while a button has the focus.
TEST_P(FormKeys, ReachFormKeyDown) {
  const TFormKeyCase& c = GetParam();
  if (c.FocusOnButton) {
    form_->Cancel->SetFocus();
    ASSERT_EQ(form_->FocusName(), "Cancel");
  }
  Key(c.VirtualKey, c.ScanCode);
  // One press must arrive exactly once. The check has to be an ASSERT, since the next lines read
  // the first element.
  ASSERT_EQ(form_->Keys.size(), 1u);
  EXPECT_EQ(form_->Keys[0].Digit, c.Digit);
  EXPECT_EQ(form_->Keys[0].Latin, c.Latin);
  EXPECT_TRUE(form_->Pressed.empty());
}

// In the IME case the virtual key names no letter, so the place decides: 0x30 is 0x2C + 4, the
// fifth key of the row ZXCVBNM, which is B.
INSTANTIATE_TEST_SUITE_P(Keys, FormKeys,
                         testing::Values(TFormKeyCase{"Digit1", '1', 0x02, false, '1', 0},
                                         TFormKeyCase{"Digit4", '4', 0x05, false, '4', 0},
                                         TFormKeyCase{"Digit0", '0', 0x0B, false, '0', 0},
                                         TFormKeyCase{"Keypad3", VK_NUMPAD3, 0x51, false, '3', 0},
                                         TFormKeyCase{"Digit2OnAButton", '2', 0x03, true, '2', 0},
                                         TFormKeyCase{"LatinC", 'C', 0x2E, false, 0, 'C'},
                                         TFormKeyCase{"LatinDOnAButton", 'D', 0x20, true, 0, 'D'},
                                         TFormKeyCase{"ImeKeyAtThePlaceOfB", VK_PROCESSKEY, 0x30,
                                                      false, 0, 'B'}),
                         [](const auto& info) { return std::string(info.param.Name); });

enum TFocus { NoFocus, OnOk, OnCancel, OnAnswerLabel };

// One press and the buttons it should click. An empty Pressed means that the key must click
// nothing.
struct TPressCase {
  const char* Name;
  TFocus Focus;
  unsigned VirtualKey;
  // The first flag is set for the keypad's Enter, the second for the repeats of a held key.
  TKeyFlags Flags;
  bool WindowUsesKeys;
  bool OkDisabled;
  std::vector<std::string> Pressed;
};

void PrintTo(const TPressCase& c, std::ostream* out) {
  *out << c.Name;
}

class ButtonKeys : public KeyPath, public testing::WithParamInterface<TPressCase> {};

TEST_P(ButtonKeys, PressTheRightButton) {
  const TPressCase& c = GetParam();
  // Comes before the focus and the key, so that Enter meets a default button that is already
  // disabled. It must then press nothing, not pass on to some other button.
  if (c.OkDisabled) form_->Ok->Enabled = false;
  switch (c.Focus) {
    case NoFocus:
      break;
    case OnOk:
      form_->Ok->SetFocus();
      break;
    case OnCancel:
      form_->Cancel->SetFocus();
      break;
    case OnAnswerLabel:
      form_->Answer->SetFocus();
      break;
  }
  // Tells the form to claim the key; with Enter this must keep the default button from being
  // clicked.
  form_->UseKeys = c.WindowUsesKeys;
  Key(c.VirtualKey, ScanCodeOf(c.VirtualKey), c.Flags);
  Pump(20);  // a button's own key clicks on its release
  EXPECT_EQ(form_->Pressed, c.Pressed);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonKeys,
    testing::Values(
        TPressCase{"EnterPressesTheDefault", NoFocus, VK_RETURN, {}, false, false, {"OK"}},
        TPressCase{
            "KeypadEnterPressesTheDefault", NoFocus, VK_RETURN, {true}, false, false, {"OK"}},
        TPressCase{
            "EnterOnALabelPressesTheDefault", OnAnswerLabel, VK_RETURN, {}, false, false, {"OK"}},
        TPressCase{
            "EnterPressesTheFocusedButton", OnCancel, VK_RETURN, {}, false, false, {"Cancel"}},
        TPressCase{"EnterTheWindowUsesPressesNothing", NoFocus, VK_RETURN, {}, true, false, {}},
        TPressCase{"EnterWithTheDefaultDisabled", NoFocus, VK_RETURN, {}, false, true, {}},
        TPressCase{"EscapePressesCancel", NoFocus, VK_ESCAPE, {}, false, false, {"Cancel"}},
        TPressCase{
            "EscapeOnTheDefaultPressesCancel", OnOk, VK_ESCAPE, {}, false, false, {"Cancel"}},
        TPressCase{
            "SpacePressesTheFocusedButton", OnCancel, VK_SPACE, {}, false, false, {"Cancel"}},
        TPressCase{"SpaceWithoutAFocusedButton", NoFocus, VK_SPACE, {}, false, false, {}},
        TPressCase{"RepeatedEnterIsDropped", NoFocus, VK_RETURN, {false, true}, false, false, {}},
        TPressCase{"RepeatedEnterOnAButtonIsDropped",
                   OnCancel,
                   VK_RETURN,
                   {false, true},
                   false,
                   false,
                   {}},
        TPressCase{"RepeatedEscapeIsDropped", NoFocus, VK_ESCAPE, {false, true}, false, false, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(KeyPath, RepeatedDigitsAndTabsAreDropped) {
  Key('1', 0x02, {false, true});
  Key(VK_TAB, 0x0F, {false, true});
  EXPECT_TRUE(form_->Keys.empty());
  EXPECT_EQ(form_->FocusName(), "");
  // The same key without the repeat flag does arrive, which shows that the empty list above comes
  // from dropping repeats and not from a key that never reached the window.
  Key('1', 0x02);
  EXPECT_EQ(form_->Keys.size(), 1u) << "the first press counts";
}

// Tab stops at the enabled, visible buttons and at the labels that take the focus, in creation
// order, round and round; Shift+Tab goes back.
TEST_F(KeyPath, TabCyclesInCreationOrder) {
  std::vector<std::string> forward;
  // There are four stops, so the fifth Tab shows the way round the end, back to Question.
  for (int i = 0; i < 5; ++i) {
    Key(VK_TAB);
    forward.push_back(form_->FocusName());
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"Question", "OK", "Answer", "Cancel", "Question"}));
  std::vector<std::string> backward;
  {
    // Shift counts as held only while this object lives; the block ends it before the plain Tabs
    // further down. The walk starts from Question, where the first loop stopped, so the first step
    // back goes round to Cancel.
    THeldKeys shift({VK_SHIFT, VK_LSHIFT});
    for (int i = 0; i < 4; ++i) {
      Key(VK_TAB);
      backward.push_back(form_->FocusName());
    }
  }
  EXPECT_EQ(backward, (std::vector<std::string>{"Cancel", "Answer", "OK", "Question"}));
  EXPECT_TRUE(form_->Keys.empty()) << "Tab is no key of the window's";

  // Both become stops at once, at their places in the creation order. The focus is on Question
  // again, so the five presses run from OK to Cancel; Quiet is still passed over, being a label
  // without TabStop.
  form_->Skip->Enabled = true;
  form_->Hidden->Visible = true;
  std::vector<std::string> all;
  for (int i = 0; i < 5; ++i) {
    Key(VK_TAB);
    all.push_back(form_->FocusName());
  }
  EXPECT_EQ(all, (std::vector<std::string>{"OK", "Skip", "Hidden", "Answer", "Cancel"}));
}

struct TLoseCase {
  const char* Name;
  bool Label;  // the Answer label, else the Cancel button
  bool Hide;   // hidden, else disabled
};

void PrintTo(const TLoseCase& c, std::ostream* out) {
  *out << c.Name;
}

class FocusLost : public KeyPath, public testing::WithParamInterface<TLoseCase> {};

// A control that can no longer be used hands the focus to its window, not on to the next one:
// Enter then presses the default button, not the control that had the focus nor its neighbour.
TEST_P(FocusLost, GoesToTheWindow) {
  const TLoseCase& c = GetParam();
  // The cast gives both branches a common type: a TLabel* and a TButton* don't convert to each
  // other, but either converts to TControl*.
  TControl* control = c.Label ? static_cast<TControl*>(form_->Answer) : form_->Cancel;
  control->SetFocus();
  ASSERT_EQ(form_->FocusName(), c.Label ? "Answer" : "Cancel");
  if (c.Hide) {
    control->Visible = false;
  } else {
    control->Enabled = false;
  }
  Application->ProcessMessages();
  // Asks the system and the form separately, since both must agree that the window itself, and no
  // control, has the focus.
  EXPECT_EQ(GetFocus(), WindowOf(form_));
  EXPECT_EQ(WinFormOf(*form_).ControlWithFocus(), nullptr);
  // OK is the default button. Had Cancel kept the focus, Enter would have pressed it instead.
  Key(VK_RETURN);
  EXPECT_EQ(form_->Pressed, std::vector<std::string>{"OK"});
  // The label cases are the telling ones here: going on from Answer would reach Cancel, while
  // going on from Cancel reaches Question in any case.
  Key(VK_TAB);
  EXPECT_EQ(form_->FocusName(), "Question") << "Tab starts again from the first stop";
}

INSTANTIATE_TEST_SUITE_P(Keys, FocusLost,
                         testing::Values(TLoseCase{"DisabledButton", false, false},
                                         TLoseCase{"HiddenButton", false, true},
                                         TLoseCase{"DisabledLabel", true, false},
                                         TLoseCase{"HiddenLabel", true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TModifiedCase {
  const char* Name;
  // Keys that count as held during the press, each given by its neutral code and by the code of
  // its left or right side.
  std::vector<int> Held;
  unsigned VirtualKey, ScanCode;
  // Whether the form is made the application's main window first; Ctrl+Q on any other window must
  // ask nothing.
  bool MainWindow;
  int CloseAsked;
  const char* Reads = "";  // what FormKeyDown had of it
};

void PrintTo(const TModifiedCase& c, std::ostream* out) {
  *out << c.Name;
}

class ModifiedKeys : public KeyPath, public testing::WithParamInterface<TModifiedCase> {};

// With Ctrl or Alt held, keys are the system's and the buttons': the window reads none of them but
// Ctrl with a letter or an arrow, as a command. Ctrl+Q, by the key's place, asks the main window
// to close, as its close box does.
TEST_P(ModifiedKeys, MeanNothingButQuit) {
  const TModifiedCase& c = GetParam();
  if (c.MainWindow) Application->MainForm = form_;
  {
    // The modifiers are held only inside this block. Key handles the message before it returns, so
    // the press is read with them down, and they are up again before the Pump.
    THeldKeys held(c.Held);
    Key(c.VirtualKey, c.ScanCode);
  }
  Pump(20);
  std::string reads;
  // Joins the presses with "; ", so a command that arrived twice would read "command A; command A"
  // and fail. Ctrl+Q expects an empty text: it asks for the close without passing through
  // FormKeyDown.
  for (const TKeyPress& key : form_->Keys) reads += (reads.empty() ? "" : "; ") + Describe(key);
  EXPECT_EQ(reads, c.Reads);
  EXPECT_TRUE(form_->Pressed.empty());
  EXPECT_EQ(form_->CloseAsked, c.CloseAsked);
  EXPECT_TRUE(IsWindowVisible(WindowOf(form_)));
}

// Ctrl+Alt uses the right Alt, since that is how Windows reports AltGr. Such a press types
// characters on many layouts, so it must be neither a command nor a request to close.
const std::vector<int> kCtrl{VK_CONTROL, VK_LCONTROL}, kAlt{VK_MENU, VK_LMENU},
    kCtrlAlt{VK_CONTROL, VK_LCONTROL, VK_MENU, VK_RMENU};

INSTANTIATE_TEST_SUITE_P(
    Keys, ModifiedKeys,
    testing::Values(TModifiedCase{"CtrlQ", kCtrl, 'Q', 0x10, true, 1},
                    TModifiedCase{"CtrlAtThePlaceOfQ", kCtrl, 'A', 0x10, true, 1},
                    TModifiedCase{"CtrlQOnAnotherWindow", kCtrl, 'Q', 0x10, false, 0},
                    TModifiedCase{"AltQ", kAlt, 'Q', 0x10, true, 0},
                    TModifiedCase{"CtrlAltQ", kCtrlAlt, 'Q', 0x10, true, 0},
                    TModifiedCase{"Ctrl1", kCtrl, '1', 0x02, true, 0},
                    TModifiedCase{"Alt1", kAlt, '1', 0x02, true, 0},
                    TModifiedCase{"CtrlA", kCtrl, 'A', 0x1E, true, 0, "command A"},
                    TModifiedCase{"CtrlDown", kCtrl, VK_DOWN, 0, true, 0, "command down"},
                    TModifiedCase{"CtrlEnter", kCtrl, VK_RETURN, 0x1C, true, 0},
                    TModifiedCase{"CtrlEscape", kCtrl, VK_ESCAPE, 0x01, true, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
