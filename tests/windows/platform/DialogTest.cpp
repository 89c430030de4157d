// The system's message boxes as the program asks its questions and reports its errors.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "WinTest.h"
#include "platform/Button.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"

// Internal to the back end: its conversions of texts.
#include "platform/win32/WinApi.h"
#include "platform/win32/WinForm.h"

namespace {

// A window for the boxes to stand over, active as the game's main window is when it asks.
class TOwner : public TForm {
 public:
  TOwner() {
    Caption = "Owner";
    BorderStyle = bsSingle;
    Position = poScreenCenter;
    ClientWidth = 300;
    ClientHeight = 100;
  }
};

class Boxes : public testing::Test {
 protected:
  void SetUp() override {
    owner_ = new TOwner();
    owner_->Show();
    ASSERT_TRUE(PumpUntil([this] { return GetActiveWindow() == WindowOf(owner_); }));
  }
  void TearDown() override {
    delete owner_;
    Application->ProcessMessages();
  }
  TOwner* owner_ = nullptr;
};

// What a box showed while it was open.
struct TSeen {
  std::wstring Message, Yes, No, Ok;
  bool OwnerEnabled = true;
  HWND Owner = nullptr;
};

TSeen Look(HWND box) {
  TSeen seen;
  seen.Message = BoxMessage(box);
  seen.Yes = ItemText(box, IDYES);
  seen.No = ItemText(box, IDNO);
  seen.Ok = ItemText(box, IDOK);
  seen.Owner = GetWindow(box, GW_OWNER);
  seen.OwnerEnabled = seen.Owner && IsWindowEnabled(seen.Owner);
  return seen;
}

// Presses keys in the box as a keyboard does: to its control with the focus.
void Keys(HWND box, const std::vector<unsigned>& keys) {
  for (unsigned key : keys) PostKey(box, key);
}

TScript::Find BoxTitled(const std::wstring& title) {
  return [title] { return FindShown(L"#32770", title); };
}

struct TAnswerCase {
  const char* Name;
  std::vector<unsigned> Keys;
  int Buttons;
  int Answer;
};

void PrintTo(const TAnswerCase& c, std::ostream* out) {
  *out << c.Name;
}

class Confirmation : public Boxes, public testing::WithParamInterface<TAnswerCase> {};

// The question is titled "Confirm", its buttons read "&Yes" and "&No" whatever the system's
// language, Yes is the default and Esc answers No.
TEST_P(Confirmation, AnsweredByKeys) {
  const TAnswerCase& c = GetParam();
  TSeen seen;
  TScript script;
  script.Then(BoxTitled(L"Confirm"), [&](HWND box) {
    seen = Look(box);
    Keys(box, c.Keys);
  });
  const int answer = MessageDlg("Вы выбрали вариант a. Вы уверены?", mtConfirmation, c.Buttons, 0);
  EXPECT_EQ(answer, c.Answer);
  EXPECT_EQ(Utf8(seen.Message), "Вы выбрали вариант a. Вы уверены?");
  EXPECT_EQ(Utf8(seen.Yes), "&Yes");
  EXPECT_EQ(Utf8(seen.No), "&No");
  EXPECT_EQ(seen.Owner, WindowOf(owner_)) << "it stands over the active window";
  EXPECT_FALSE(seen.OwnerEnabled) << "which takes no input meanwhile";
  EXPECT_TRUE(IsWindowEnabled(WindowOf(owner_))) << "and takes it again after";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, Confirmation,
    testing::Values(TAnswerCase{"EnterAnswersYes", {VK_RETURN}, mbYes | mbNo, mrYes},
                    TAnswerCase{"EscapeAnswersNo", {VK_ESCAPE}, mbYes | mbNo, mrNo},
                    TAnswerCase{"AccessKeyN", {'N'}, mbYes | mbNo, mrNo},
                    TAnswerCase{"AccessKeyY", {'Y'}, mbYes | mbNo, mrYes},
                    TAnswerCase{"TabThenEnterAnswersNo", {VK_TAB, VK_RETURN}, mbYes | mbNo, mrNo},
                    TAnswerCase{
                        "EscapeWithCancelCancels", {VK_ESCAPE}, mbYes | mbNo | mbCancel, mrCancel}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TTitleCase {
  TMsgDlgType Type;
  const wchar_t* Title;
};

class BoxTitles : public Boxes, public testing::WithParamInterface<TTitleCase> {};

TEST_P(BoxTitles, FollowTheType) {
  TSeen seen;
  TScript script;
  script.Then(BoxTitled(GetParam().Title), [&](HWND box) {
    seen = Look(box);
    Keys(box, {VK_RETURN});
  });
  EXPECT_EQ(MessageDlg("Готово", GetParam().Type, mbOK, 0), mrOk);
  EXPECT_EQ(Utf8(seen.Message), "Готово");
  EXPECT_EQ(Utf8(seen.Ok), "OK");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, BoxTitles,
                         testing::Values(TTitleCase{mtWarning, L"Warning"},
                                         TTitleCase{mtError, L"Error"},
                                         TTitleCase{mtInformation, L"Information"},
                                         TTitleCase{mtConfirmation, L"Confirm"}));

// The error box has the program's title as its caption and the message with a full stop.
TEST_F(Boxes, ErrorBoxHasTheProgramsTitleAndAFullStop) {
  ASSERT_EQ(Application->Title, "Win32_platform_tests");
  const std::pair<const char*, const char*> cases[] = {{"Файл не найден", "Файл не найден."},
                                                       {"I/O error 9", "I/O error 9."},
                                                       {"Готово.", "Готово."}};
  for (const auto& [message, shown] : cases) {
    TSeen seen;
    TScript script;
    script.Then(BoxTitled(Wide(Application->Title)), [&](HWND box) {
      seen = Look(box);
      Keys(box, {VK_RETURN});
    });
    ShowErrorBox(message);
    EXPECT_EQ(Utf8(seen.Message), shown);
    EXPECT_EQ(Utf8(seen.Ok), "OK");
  }
}

// An exception from a handler ends in the error box, and the window goes on working.
TEST_F(Boxes, AnExceptionFromAHandlerIsShownInTheErrorBox) {
  auto* button = new TButton(owner_);
  button->SetBounds(8, 8, 100, 25);
  button->Caption = "Go";
  button->Default = true;
  int clicks = 0;
  button->OnClick = [&] {
    if (++clicks == 1) throw std::runtime_error("Нет связи");
  };
  std::wstring shown;
  TScript script;
  script.Then(BoxTitled(Wide(Application->Title)), [&](HWND box) {
    shown = BoxMessage(box);
    Keys(box, {VK_RETURN});
  });
  PostKey(WindowOf(owner_), VK_RETURN);
  ASSERT_TRUE(
      PumpUntil([&] { return script.Done() && !FindShown(L"#32770", L"Win32_platform_tests"); }));
  EXPECT_EQ(Utf8(shown), "Нет связи.");
  PostKey(WindowOf(owner_), VK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return clicks == 2; }));
}

// A click that was on its way to the window when the question opened is not taken by the window
// while the question waits: it would ask a second question over the first.
TEST_F(Boxes, AClickQueuedForTheWindowBehindIsNotTaken) {
  auto* answer = new TLabel(owner_);
  answer->SetBounds(8, 8, 200, 40);
  answer->Caption = "a";
  int presses = 0;
  answer->OnMouseDown = [&] { ++presses; };
  ULONGLONG clicked = 0;
  TScript script;
  script
      .Then(BoxTitled(L"Confirm"),
            [&](HWND) {
              PostMessageW(WindowOf(owner_), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
              PostMessageW(WindowOf(owner_), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
              clicked = GetTickCount64();
            })
      .Then(
          [&] {
            return GetTickCount64() >= clicked + 100 ? FindShown(L"#32770", L"Confirm") : nullptr;
          },
          [](HWND box) { Keys(box, {VK_ESCAPE}); });
  EXPECT_EQ(MessageDlg("Вы уверены?", mtConfirmation, mbYes | mbNo, 0), mrNo);
  Pump(30);
  EXPECT_EQ(presses, 0);
}

// A box opened while another waits for its answer (an error from a tick under a question) leaves
// Esc answering No in the one beneath, and in the next one asked.
TEST_F(Boxes, ABoxOverABoxKeepsEscapeAnsweringNo) {
  int inner = -1;
  {
    TScript script;
    script
        .Then(BoxTitled(L"Confirm"),
              [&](HWND) { inner = MessageDlg("Внутри", mtWarning, mbOK, 0); })
        .Then(BoxTitled(L"Warning"), [](HWND box) { Keys(box, {VK_RETURN}); })
        .Then(
            [] {
              return FindShown(L"#32770", L"Warning") ? nullptr : FindShown(L"#32770", L"Confirm");
            },
            [](HWND box) { Keys(box, {VK_ESCAPE}); });
    EXPECT_EQ(MessageDlg("Снаружи", mtConfirmation, mbYes | mbNo, 0), mrNo);
  }
  EXPECT_EQ(inner, mrOk);
  TScript next;
  next.Then(BoxTitled(L"Confirm"), [](HWND box) { Keys(box, {VK_ESCAPE}); });
  EXPECT_EQ(MessageDlg("Ещё раз", mtConfirmation, mbYes | mbNo, 0), mrNo);
}

// The boxes' hooks go with their box, also when a box opens over another: Esc answering No is the
// program's own boxes' way, never that of a box the system shows for anyone else.
TEST_F(Boxes, NoHookOutlivesItsBox) {
  {
    TScript script;
    script.Then(BoxTitled(L"Confirm"), [](HWND) { MessageDlg("Внутри", mtWarning, mbOK, 0); })
        .Then(BoxTitled(L"Warning"), [](HWND box) { Keys(box, {VK_RETURN}); })
        .Then(
            [] {
              return FindShown(L"#32770", L"Warning") ? nullptr : FindShown(L"#32770", L"Confirm");
            },
            [](HWND box) { Keys(box, {VK_RETURN}); });
    MessageDlg("Снаружи", mtConfirmation, mbYes | mbNo, 0);
  }
  // Windows ignores Esc in its own Yes/No box, Wine cancels it: neither answers No.
  TScript script;
  script.Then([] { return FindShown(L"#32770", L"System"); },
              [](HWND box) {
                Keys(box, {VK_ESCAPE, VK_RETURN});
              });
  EXPECT_NE(MessageBoxW(WindowOf(owner_), L"Да или нет?", L"System", MB_YESNO), IDNO);
}

}  // namespace
