// Modal windows and the input of the windows behind them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WinTest.h"
#include "platform/Button.h"
#include "platform/Guard.h"
#include "platform/InputBlock.h"
#include "platform/Label.h"
#include "platform/win32/WinForm.h"

namespace {

// The main window as the game has it: keys of its own, an answer label taking presses and a
// button.
class TBehind : public TForm {
 public:
  TBehind() {
    Caption = "Behind";
    BorderStyle = bsSingle;
    ClientWidth = 400;
    ClientHeight = 200;
    Answer = new TLabel(this);
    Answer->SetBounds(20, 20, 200, 60);
    Answer->Caption = "a";
    Answer->OnMouseDown = [this] { ++AnswerPresses; };
    Start = new TButton(this);
    Start->SetBounds(20, 120, 120, 30);
    Start->Caption = "Start";
    Start->Default = true;
    Start->OnClick = [this] { ++StartClicks; };
  }
  TLabel* Answer;
  TButton* Start;
  std::vector<char> Digits;
  int AnswerPresses = 0, StartClicks = 0;
  int Delivered() const { return static_cast<int>(Digits.size()) + AnswerPresses + StartClicks; }

 protected:
  bool FormKeyDown(const TKeyPress& key) override {
    if (!key.Digit) return false;
    Digits.push_back(key.Digit);
    return true;
  }
};

// A dialog: OK is the default and answers mrOk, No answers mrNo, Cancel (Esc) closes without an
// answer.
class TDialog : public TForm {
 public:
  TDialog() {
    Caption = "Dialog";
    BorderStyle = bsSingle;
    BorderIcons = biSystemMenu;
    ClientWidth = 300;
    ClientHeight = 80;
    Ok = NewButton(8, "OK", [this] {
      ModalResult = mrOk;
      Close();
    });
    Ok->Default = true;
    No = NewButton(104, "No", [this] {
      ModalResult = mrNo;
      Close();
    });
    Cancel = NewButton(200, "Cancel", [this] { Close(); });
    Cancel->Cancel = true;
  }
  TButton *Ok, *No, *Cancel;
  int KeepOpen = 0;  // how many more closes FormClose refuses
  int CloseAsked = 0;

 protected:
  void FormClose() override {
    ++CloseAsked;
    if (KeepOpen > 0) {
      --KeepOpen;
      Abort();
    }
  }

 private:
  TButton* NewButton(int left, const char* caption, std::function<void()> click) {
    auto* button = new TButton(this);
    button->SetBounds(left, 40, 88, 25);
    button->Caption = caption;
    button->OnClick = std::move(click);
    return button;
  }
};

class Modal : public testing::Test {
 protected:
  void SetUp() override {
    behind_ = new TBehind();
    Application->MainForm = behind_;
    dialog_ = new TDialog();  // owned by the main window, as the game's dialogs are
    SetWindowPos(WindowOf(behind_), nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    behind_->Show();
    dialog_->Position = poDesigned;
    SetWindowPos(WindowOf(dialog_), nullptr, 450, 300, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(PumpUntil([this] { return GetActiveWindow() == WindowOf(behind_); }));
  }
  void TearDown() override {
    delete dialog_;
    Application->MainForm = nullptr;
    delete behind_;
    Application->ProcessMessages();
  }
  HWND DialogShown() const {
    return IsWindowVisible(WindowOf(dialog_)) ? WindowOf(dialog_) : nullptr;
  }

  TBehind* behind_ = nullptr;
  TDialog* dialog_ = nullptr;
};

struct TAnswerCase {
  const char* Name;
  void (*Act)(TDialog*);
  int Result;
};

void PrintTo(const TAnswerCase& c, std::ostream* out) {
  *out << c.Name;
}

class ModalAnswers : public Modal, public testing::WithParamInterface<TAnswerCase> {};

// ShowModal returns the answer the window had when a handler closed it, and the window behind
// works again.
TEST_P(ModalAnswers, ShowModalReturnsTheModalResult) {
  TScript script;
  script.Then([this] { return DialogShown(); }, [this](HWND) { GetParam().Act(dialog_); });
  EXPECT_EQ(dialog_->ShowModal(), GetParam().Result);
  EXPECT_FALSE(IsWindowVisible(WindowOf(dialog_)));
  EXPECT_TRUE(IsWindowEnabled(WindowOf(behind_)));
  EXPECT_TRUE(PumpUntil([this] { return GetActiveWindow() == WindowOf(behind_); }))
      << "the window behind is active again";
  PostKey(WindowOf(behind_), '5');
  ASSERT_TRUE(PumpUntil([this] { return behind_->Digits.size() == 1; })) << "and takes keys";
}

INSTANTIATE_TEST_SUITE_P(
    Modal, ModalAnswers,
    testing::Values(
        TAnswerCase{"EnterPressesTheDefault", [](TDialog* d) { PostKey(WindowOf(d), VK_RETURN); },
                    mrOk},
        TAnswerCase{"EscapeCloses", [](TDialog* d) { PostKey(WindowOf(d), VK_ESCAPE); }, mrCancel},
        TAnswerCase{"ClickOnNo", [](TDialog* d) { PostMessageW(WindowOf(d->No), BM_CLICK, 0, 0); },
                    mrNo},
        TAnswerCase{"CloseBox",
                    [](TDialog* d) { PostMessageW(WindowOf(d), WM_SYSCOMMAND, SC_CLOSE, 0); },
                    mrCancel},
        TAnswerCase{"CloseFromCode", [](TDialog* d) { d->Close(); }, mrCancel}),
    [](const auto& info) { return std::string(info.param.Name); });

// FormClose may keep the window open; the next close then ends the loop.
TEST_F(Modal, AbortInFormCloseKeepsTheWindowOpen) {
  dialog_->KeepOpen = 1;
  bool openAfterFirst = false;
  TScript script;
  script
      .Then([this] { return DialogShown(); },
            [this, &openAfterFirst](HWND window) {
              SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
              openAfterFirst = IsWindowVisible(window);
            })
      .Then([this] { return DialogShown(); }, [](HWND window) { PostKey(window, VK_RETURN); });
  EXPECT_EQ(dialog_->ShowModal(), mrOk);
  EXPECT_TRUE(openAfterFirst);
  EXPECT_EQ(dialog_->CloseAsked, 2);
}

// What the player does to the window behind while the modal loop runs: keys and clicks that were
// already on their way to it, and presses on it through the window system.
struct TBehindCase {
  const char* Name;
  void (*Act)(TBehind*);
  bool Queued;  // already on its way to the window when the dialog opened
};

void PrintTo(const TBehindCase& c, std::ostream* out) {
  *out << c.Name;
}

void ClickAt(HWND window, int x, int y) {
  POINT at{x, y};
  ClientToScreen(window, &at);
  SetCursorPos(at.x, at.y);
  INPUT clicks[2] = {};
  clicks[0].type = clicks[1].type = INPUT_MOUSE;
  clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, clicks, sizeof(INPUT));
}

// Without a dialog, the same presses through the window system reach the window.
TEST_F(Modal, ClicksReachTheWindowWithoutADialog) {
  ClickAt(WindowOf(behind_), 40, 40);
  ASSERT_TRUE(PumpUntil([this] { return behind_->AnswerPresses == 1; }));
  ClickAt(WindowOf(behind_), 60, 135);
  ASSERT_TRUE(PumpUntil([this] { return behind_->StartClicks == 1; }));
}

class InputBehind : public Modal, public testing::WithParamInterface<TBehindCase> {};

TEST_P(InputBehind, IsNotDeliveredWhileTheModalLoopRuns) {
  ULONGLONG acted = 0;
  TScript script;
  script
      .Then([this] { return DialogShown(); },
            [this, &acted](HWND) {
              GetParam().Act(behind_);
              acted = GetTickCount64();
            })
      // Time for the input to arrive, then the dialog is closed.
      .Then([this, &acted] { return GetTickCount64() >= acted + 100 ? DialogShown() : nullptr; },
            [](HWND window) { PostKey(window, VK_ESCAPE); });
  EXPECT_EQ(dialog_->ShowModal(), mrCancel);
  Pump(50);
  EXPECT_EQ(behind_->Digits.size(), 0u);
  EXPECT_EQ(behind_->AnswerPresses, 0);
  EXPECT_EQ(behind_->StartClicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modal, InputBehind,
    testing::Values(
        TBehindCase{"QueuedDigit",
                    [](TBehind* b) {
                      PostMessageW(WindowOf(b), WM_KEYDOWN, '2', KeyDownParam(ScanCodeOf('2')));
                    },
                    true},
        TBehindCase{"QueuedEnter",
                    [](TBehind* b) {
                      PostMessageW(WindowOf(b), WM_KEYDOWN, VK_RETURN, KeyDownParam(0x1C));
                    },
                    true},
        TBehindCase{"QueuedClickOnTheAnswer",
                    [](TBehind* b) {
                      PostMessageW(WindowOf(b), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40));
                      PostMessageW(WindowOf(b), WM_LBUTTONUP, 0, MAKELPARAM(40, 40));
                    },
                    true},
        TBehindCase{"ClickOnTheAnswer", [](TBehind* b) { ClickAt(WindowOf(b), 40, 40); }, false},
        TBehindCase{"ClickOnTheButton", [](TBehind* b) { ClickAt(WindowOf(b), 60, 135); }, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Input that reaches the window behind after the dialog has its answer, while the loop has not
// yet returned, is dropped; once it has returned, input flows again.
TEST_F(Modal, InputBetweenTheAnswerAndTheLoopsEndIsDropped) {
  dialog_->Ok->OnClick = [this] {
    dialog_->ModalResult = mrOk;
    dialog_->Close();
    PostKey(WindowOf(behind_), '3');
    Application->ProcessMessages();  // a handler that serves messages after its answer
  };
  TScript script;
  script.Then([this] { return DialogShown(); }, [](HWND window) { PostKey(window, VK_RETURN); });
  EXPECT_EQ(dialog_->ShowModal(), mrOk);
  Pump(50);
  EXPECT_TRUE(behind_->Digits.empty());
  PostKey(WindowOf(behind_), '4');
  ASSERT_TRUE(PumpUntil([this] { return behind_->Digits.size() == 1; }));
  EXPECT_EQ(behind_->Digits[0], '4');
}

// While the reveal blocks the main window, its keys and presses are dropped, not queued, and
// those that came meanwhile never act late; other windows work meanwhile.
TEST_F(Modal, ABlockedWindowDropsItsInputAndDrainsIt) {
  dialog_->Show();
  Application->ProcessMessages();
  {
    TWindowInputBlock block(behind_);
    EXPECT_TRUE(TWindowInputBlock::Active());
    PostKey(WindowOf(behind_), '1');
    PostMessageW(WindowOf(behind_), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40));
    Application->ProcessMessages();
    EXPECT_EQ(behind_->Delivered(), 0);
    PostKey(WindowOf(dialog_), VK_RETURN);
    Application->ProcessMessages();
    EXPECT_EQ(dialog_->CloseAsked, 1) << "the other window takes its keys";
    PostKey(WindowOf(behind_), '2');  // still on its way when the block ends
  }
  EXPECT_FALSE(TWindowInputBlock::Active());
  Pump(30);
  EXPECT_EQ(behind_->Delivered(), 0);
  PostKey(WindowOf(behind_), '3');
  ASSERT_TRUE(PumpUntil([this] { return behind_->Digits.size() == 1; }));
}

// A posted call waits for the input already waiting, keeps its order with other posted calls,
// and is made by a dialog's modal loop too.
TEST_F(Modal, PostedCallsRunAfterWaitingInputInOrder) {
  std::vector<std::string> done;
  PostKey(WindowOf(behind_), '1');
  Application->Post(
      [&] { done.push_back("first, key " + std::string(behind_->Digits.size(), '1')); });
  Application->Post([&] { done.push_back("second"); });
  EXPECT_TRUE(done.empty()) << "made before the loop ran";
  ASSERT_TRUE(PumpUntil([&] { return done.size() == 2; }));
  EXPECT_EQ(done, (std::vector<std::string>{"first, key 1", "second"}));

  TScript script;
  script
      .Then([this] { return DialogShown(); },
            [&](HWND) { Application->Post([&] { done.push_back("in the dialog"); }); })
      .Then([&]() -> HWND { return done.size() == 3 ? DialogShown() : nullptr; },
            [](HWND window) { PostKey(window, VK_RETURN); });
  EXPECT_EQ(dialog_->ShowModal(), mrOk);
  EXPECT_EQ(done.back(), "in the dialog");
}

}  // namespace
