// The game's windows as laid out on the design screen and adapted to others.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "LayoutMath.h"
#include "Unit3/Unit3.h"
#include "WinTest.h"
#include "main/ClockThread.h"
#include "main/main.h"
#include "platform/LayoutTable.h"

// Internal to the back end: the fonts its controls draw with.
#include "platform/win32/WinApi.h"
#include "platform/win32/WinForm.h"

namespace {

// The font GDI draws with: its character height (negative) and weight.
std::string Look(HFONT font) {
  LOGFONTW look{};
  GetObjectW(font, sizeof look, &look);
  return std::to_string(look.lfHeight) + (look.lfWeight >= FW_BOLD ? " bold " : " ") +
         Utf8(look.lfFaceName);
}

std::string Look(int height, bool bold, const char* face) {
  return std::to_string(height) + (bold ? " bold " : " ") + face;
}

// A button's own window, in the client coordinates of its form.
TBox WindowPlace(const TButton& button) {
  RECT box;
  GetWindowRect(WindowOf(&button), &box);
  MapWindowPoints(nullptr, WindowOf(button.Form()), reinterpret_cast<POINT*>(&box), 2);
  return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

TBox Place(const TControl& control) {
  return {control.Left, control.Top, control.Width, control.Height};
}

std::string Text(const TBox& b) {
  return std::to_string(b.Left) + ", " + std::to_string(b.Top) + ", " + std::to_string(b.Width) +
         " x " + std::to_string(b.Height);
}

// Makes the main window for a screen of the given size; the screen the program sees is put back.
class MainWindowLayout : public testing::Test {
 protected:
  void TearDown() override {
    Discard();
    *Screen = saved_;
  }
  void MakeFor(int width, int height) {
    Discard();
    Screen->Assume(width, height);
    Screen->PixelsPerInch = 96;
    Form1 = new TForm1();
  }
  static void Discard() {
    StopClock();
    delete Form1;
    Form1 = nullptr;
    Application->ProcessMessages();
  }
  TScreen saved_ = *Screen;
};

TEST_F(MainWindowLayout, ControlsStandWhereTheLayoutPutsThem) {
  MakeFor(800, 600);
  for (const TPlace& p : kLayout) {
    SCOPED_TRACE(p.Name);
    TControl* control = p.Control();
    EXPECT_EQ(control->Top.Get(), p.Top);
    if (p.Fit != RightEdgeFixed) {
      EXPECT_EQ(control->Left.Get(), p.Left);
    }
    if (p.Fit != LeftEdgeFixed) {
      EXPECT_EQ(control->Left + control->Width, p.Left + p.Width);
    }
    if (p.Fit == Fixed) {
      EXPECT_EQ(control->Width.Get(), p.Width);
      EXPECT_EQ(control->Height.Get(), p.Height);
    } else {
      EXPECT_GT(control->Width.Get(), 0) << "sized to its caption";
    }
    if (p.FontPixels) {
      EXPECT_EQ(control->Font.Height.Get(), -p.FontPixels);
      EXPECT_EQ(control->Font.Bold.Get(), p.Bold);
      if (p.FontColor) {
        EXPECT_EQ(control->Font.Color.Get(), p.FontColor);
      }
    }
    if (p.FontPixels && !dynamic_cast<TButton*>(control)) {
      EXPECT_EQ(Look(FontHandle(control->Font)), Look(-p.FontPixels, p.Bold, "Arial"))
          << "as it is drawn";
    }
  }
  EXPECT_EQ(Form1->ClientWidth.Get(), 772);
  EXPECT_EQ(Form1->ClientHeight.Get(), 567);
}

TEST_F(MainWindowLayout, WindowIsTheGamesOwnAndOnlyStartGameIsUsable) {
  MakeFor(800, 600);
  Form1->Show();
  ASSERT_TRUE(PumpUntil([] { return GetActiveWindow() == WindowOf(Form1); }));
  EXPECT_EQ(WindowText(WindowOf(Form1)), L"Игра \"Сотнелов\"");
  const LONG style = GetWindowLongW(WindowOf(Form1), GWL_STYLE);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_TRUE(IsZoomed(WindowOf(Form1)));
  for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4}) {
    EXPECT_FALSE(IsWindowEnabled(WindowOf(button))) << Utf8(WindowText(WindowOf(button)));
  }
  EXPECT_TRUE(IsWindowEnabled(WindowOf(Form1->ButtonStartGame)));
  EXPECT_EQ(WindowText(WindowOf(Form1->ButtonStartGame)), L"Начать Игру");
  for (TButton* button : {Form1->Button1, Form1->ButtonStartGame, Form1->Button4}) {
    SCOPED_TRACE(Utf8(WindowText(WindowOf(button))));
    EXPECT_TRUE(IsWindowVisible(WindowOf(button)));
    EXPECT_EQ(Text(WindowPlace(*button)), Text(Place(*button))) << "its own window";
    const auto font = reinterpret_cast<HFONT>(SendMessageW(WindowOf(button), WM_GETFONT, 0, 0));
    EXPECT_EQ(Look(font), Look(-11, false, "MS Sans Serif"));
  }
  EXPECT_EQ(GetFocus(), WindowOf(Form1->ButtonStartGame))
      << "Space or Enter starts a game from the first";
}

// Shown maximised, the window's client area is the screen's less Wine's title bar: the layout
// keeps its designed place across and is centred down to the page's edge, with the buttons'
// windows moved along.
TEST_F(MainWindowLayout, ShownLayoutStandsWhereItsPageLets) {
  MakeFor(800, 600);
  const TBox frame = Place(*Form1->Shape11), start = Place(*Form1->ButtonStartGame);
  Form1->Show();
  ASSERT_TRUE(PumpUntil([] { return Form1->ShownClientHeight() >= 600; }));
  Application->ProcessMessages();
  const int width = Form1->ShownClientWidth(), height = Form1->ShownClientHeight();
  const int left = LayoutOffset(width, 772, 800), top = LayoutOffset(height, 567, 600);
  EXPECT_EQ(Text(Place(*Form1->Shape11)),
            Text({frame.Left + left, frame.Top + top, frame.Width, frame.Height}));
  EXPECT_EQ(Text(WindowPlace(*Form1->ButtonStartGame)),
            Text({start.Left + left, start.Top + top, start.Width, start.Height}));
  EXPECT_LE(Form1->ButtonStartGame->Top + Form1->ButtonStartGame->Height, height);
  EXPECT_LE(Form1->Label43->Top + Form1->Label43->Height, height) << "the credits are whole";
}

struct TScreenCase {
  int Width, Height;
  TBox StartButton, QuestionFrame;
  int QuestionFont;
};

void PrintTo(const TScreenCase& c, std::ostream* out) {
  *out << c.Width << " x " << c.Height;
}

class AdaptedLayout : public MainWindowLayout, public testing::WithParamInterface<TScreenCase> {};

// On another screen every control moves to its place scaled by the screen's factor, its font
// with it, as on Linux.
TEST_P(AdaptedLayout, ControlsMoveToTheirScaledPlaces) {
  const TScreenCase& screen = GetParam();
  MakeFor(800, 600);
  std::vector<TBox> design;
  std::vector<bool> autoSized;
  for (TControl* control : Form1->Controls) {
    design.push_back(Place(*control));
    auto* label = dynamic_cast<TLabel*>(control);
    autoSized.push_back(label && label->AutoSize);
  }
  MakeFor(screen.Width, screen.Height);
  const TScreenScale plan = ScaleForScreen(screen.Width, screen.Height);
  ASSERT_EQ(Form1->Controls.size(), design.size());
  for (std::size_t i = 0; i < design.size(); ++i) {
    SCOPED_TRACE(i);
    TControl* control = Form1->Controls[i];
    const TBox want = ScaledBox(design[i], plan.M, plan.D);
    EXPECT_EQ(control->Top.Get(), want.Top);
    if (!autoSized[i]) {
      EXPECT_EQ(Text(Place(*control)), Text(want));
    }
    EXPECT_LE(control->Left + control->Width, screen.Width) << "on the screen";
    EXPECT_LE(control->Top + control->Height, screen.Height) << "on the screen";
  }
  EXPECT_EQ(Text(Place(*Form1->ButtonStartGame)), Text(screen.StartButton));
  EXPECT_EQ(Text(Place(*Form1->Shape11)), Text(screen.QuestionFrame));
  EXPECT_EQ(Form1->ClientHeight.Get(), plan.ClientHeight);
  EXPECT_EQ(Form1->LabelQuestion->Font.Height.Get(), screen.QuestionFont);
  EXPECT_EQ(Look(FontHandle(Form1->LabelQuestion->Font)),
            Look(screen.QuestionFont, false, "Arial"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AdaptedLayout,
    testing::Values(TScreenCase{800, 600, {344, 536, 113, 25}, {208, 160, 385, 137}, -19},
                    TScreenCase{1024, 768, {440, 686, 145, 32}, {266, 205, 493, 175}, -24},
                    TScreenCase{1280, 1024, {550, 858, 181, 40}, {333, 256, 616, 219}, -29},
                    TScreenCase{1366, 768, {440, 686, 145, 32}, {266, 205, 493, 175}, -24},
                    TScreenCase{1920, 1080, {619, 965, 204, 45}, {374, 288, 693, 247}, -33},
                    TScreenCase{640, 480, {275, 429, 91, 20}, {166, 128, 308, 110}, -15}),
    [](const testing::TestParamInfo<TScreenCase>& info) {
      return "Screen" + std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
    });

struct TChooserCase {
  int Width, Height;
  int ClientWidth, ClientHeight;  // 0 where it is scaled down
};

void PrintTo(const TChooserCase& c, std::ostream* out) {
  *out << c.Width << " x " << c.Height;
}

// The chooser shown on a screen of the given size; the screen the program sees is put back.
class Chooser : public testing::TestWithParam<TChooserCase> {
 protected:
  void SetUp() override {
    Screen->Assume(GetParam().Width, GetParam().Height);
    chooser_ = new TForm3();
    chooser_->Show();
    Application->ProcessMessages();
    GetWindowRect(WindowOf(chooser_), &outer_);
  }
  void TearDown() override {
    delete chooser_;
    *Screen = saved_;
    Application->ProcessMessages();
  }
  TScreen saved_ = *Screen;
  TForm3* chooser_ = nullptr;
  RECT outer_{};
};

// A chooser larger than the free area of a small screen is made small enough for it, frame and
// all, and keeps its layout in proportion; on the design screen it stands as designed.
TEST_P(Chooser, FitsTheFreeArea) {
  const TChooserCase& c = GetParam();
  EXPECT_LE(outer_.right - outer_.left, c.Width);
  EXPECT_LE(outer_.bottom - outer_.top, c.Height);
  EXPECT_EQ(chooser_->ShownClientWidth(), chooser_->ClientWidth.Get());
  EXPECT_EQ(chooser_->ShownClientHeight(), chooser_->ClientHeight.Get());
  EXPECT_LE(chooser_->Label5->Left + chooser_->Label5->Width, chooser_->ClientWidth.Get());
  EXPECT_LE(chooser_->Label5->Top + chooser_->Label5->Height, chooser_->ClientHeight.Get());
  EXPECT_LT(chooser_->Label5->Font.Height.Get(), -50);
  if (c.ClientWidth) {
    EXPECT_EQ(chooser_->ClientWidth.Get(), c.ClientWidth) << "as designed";
    EXPECT_EQ(chooser_->ClientHeight.Get(), c.ClientHeight);
  }
}

// Centred on the free area, frame and all: no edge beyond it, so that the bottom row and the
// frame are not under the task bar.
TEST_P(Chooser, StandsWithinTheFreeArea) {
  const TChooserCase& c = GetParam();
  EXPECT_GE(outer_.left, 0);
  EXPECT_GE(outer_.top, 0);
  EXPECT_LE(outer_.right, c.Width);
  EXPECT_LE(outer_.bottom, c.Height);
  const int leftMargin = outer_.left, rightMargin = c.Width - outer_.right;
  const int topMargin = outer_.top, bottomMargin = c.Height - outer_.bottom;
  EXPECT_LE(std::abs(leftMargin - rightMargin), 1);
  EXPECT_LE(std::abs(topMargin - bottomMargin), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, Chooser,
                         testing::Values(TChooserCase{640, 480, 0, 0},
                                         TChooserCase{800, 600, 792, 566}),
                         [](const testing::TestParamInfo<TChooserCase>& info) {
                           return "Screen" + std::to_string(info.param.Width) + "x" +
                                  std::to_string(info.param.Height);
                         });

}  // namespace
