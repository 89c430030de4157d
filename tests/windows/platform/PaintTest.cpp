// What the windows show, read back from their pixels.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "WinTest.h"
#include "main/ClockThread.h"
#include "main/main.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

// Internal to the back end: the fonts its labels draw with.
#include "platform/win32/WinApi.h"
#include "platform/win32/WinForm.h"

namespace {

const COLORREF kTeal = RGB(0, 128, 128), kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

// An empty window of the desktop's colour that each test puts its controls on.
class TCanvas : public TForm {
 public:
  TCanvas() {
    Caption = "Canvas";
    BorderStyle = bsSingle;
    BorderIcons = biSystemMenu;
    Position = poScreenCenter;
    ClientWidth = 400;
    ClientHeight = 300;
  }
  template <class T>
  T* Add(int left, int top, int width, int height) {
    auto* control = new T(this);
    control->SetBounds(left, top, width, height);
    return control;
  }
  TShape* AddShape(int left, int top, int width, int height, TColor fill, TColor pen = clBlack,
                   int penWidth = 1) {
    auto* shape = Add<TShape>(left, top, width, height);
    shape->Brush.Color = fill;
    shape->Pen.Color = pen;
    shape->Pen.Width = penWidth;
    return shape;
  }
  TLabel* AddLabel(int left, int top, int width, int height, const char* caption,
                   int fontHeight = -16) {
    auto* label = Add<TLabel>(left, top, width, height);
    label->Font.Set("Arial", fontHeight, true, clBlack);
    label->Caption = caption;
    return label;
  }
};

class Painting : public testing::Test {
 protected:
  void SetUp() override { canvas_ = new TCanvas(); }
  void TearDown() override {
    delete canvas_;
    Application->ProcessMessages();
  }
  TShot Show() {
    canvas_->Show();
    Application->ProcessMessages();
    return TShot(WindowOf(canvas_));
  }
  static RECT Box(const TControl& c) { return {c.Left, c.Top, c.Left + c.Width, c.Top + c.Height}; }

  TCanvas* canvas_ = nullptr;
};

TEST_F(Painting, TheWindowIsTheDesktopsTeal) {
  const TShot shot = Show();
  ASSERT_EQ(shot.Width(), 400);
  ASSERT_EQ(shot.Height(), 300);
  EXPECT_EQ(shot.CountNot(kTeal, {0, 0, 400, 300}), 0);
  canvas_->Color = clNavy;
  Application->ProcessMessages();
  EXPECT_EQ(ColorName(TShot(WindowOf(canvas_)).At(200, 150)), ColorName(RGB(0, 0, 128)));
}

// The title picture, built in as a bitmap that Windows reads itself, shows the pixels of the
// picture it was made from.
TEST_F(Painting, TitlePictureShowsItsOwnPixels) {
  std::ifstream file(SOTNELOV_TITLE_PPM, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  file >> magic >> width >> height >> maximum;
  file.get();
  const std::string samples{std::istreambuf_iterator<char>(file), {}};
  ASSERT_EQ(magic, "P6");
  ASSERT_EQ(samples.size(), static_cast<std::size_t>(width) * height * 3);
  auto* image = canvas_->Add<TImage>(0, 0, width, height);
  image->LoadPicture("title.ppm");
  const TShot shot = Show();
  for (const POINT at : {POINT{0, 0}, POINT{width - 1, 0}, POINT{width / 2, height / 2},
                         POINT{width / 4, height / 3}, POINT{width - 1, height - 1}}) {
    const auto* rgb =
        reinterpret_cast<const unsigned char*>(samples.data()) + (at.y * width + at.x) * 3;
    EXPECT_EQ(ColorName(shot.At(at.x, at.y)), ColorName(RGB(rgb[0], rgb[1], rgb[2])))
        << at.x << ", " << at.y;
  }
}

struct TFrameCase {
  const char* Name;
  TShapeType Type;
  int PenWidth;
};

void PrintTo(const TFrameCase& c, std::ostream* out) {
  *out << c.Name;
}

class ShapeFrames : public Painting, public testing::WithParamInterface<TFrameCase> {};

// The outline lies inside the shape's place, as many pixels wide as the pen at every edge, with
// the fill within; nothing is drawn outside.
TEST_P(ShapeFrames, OutlineFillsThePenWidthAtEachEdge) {
  const TFrameCase& c = GetParam();
  const int left = 40, top = 30, width = 177, height = 57, pen = c.PenWidth;
  TShape* shape = canvas_->AddShape(left, top, width, height, kBlack, clWhite, pen);
  shape->Shape = c.Type;
  const TShot shot = Show();
  const int midX = left + width / 2, midY = top + height / 2;
  struct {
    const char* What;
    int X, Y;
    COLORREF Colour;
  } const pixels[] = {
      {"left of the shape", left - 1, midY, kTeal},
      {"left edge", left, midY, kWhite},
      {"left outline's inner pixel", left + pen - 1, midY, kWhite},
      {"fill at the left", left + pen, midY, kBlack},
      {"fill at the right", left + width - pen - 1, midY, kBlack},
      {"right outline's inner pixel", left + width - pen, midY, kWhite},
      {"right edge", left + width - 1, midY, kWhite},
      {"right of the shape", left + width, midY, kTeal},
      {"above the shape", midX, top - 1, kTeal},
      {"top edge", midX, top, kWhite},
      {"top outline's inner pixel", midX, top + pen - 1, kWhite},
      {"fill at the top", midX, top + pen, kBlack},
      {"fill at the bottom", midX, top + height - pen - 1, kBlack},
      {"bottom outline's inner pixel", midX, top + height - pen, kWhite},
      {"bottom edge", midX, top + height - 1, kWhite},
      {"below the shape", midX, top + height, kTeal},
  };
  for (const auto& p : pixels)
    EXPECT_EQ(ColorName(shot.At(p.X, p.Y)), ColorName(p.Colour)) << p.What;
  const int corner = c.Type == stRoundRect ? 1 : 0;
  EXPECT_EQ(shot.At(left, top) == kTeal, corner == 1) << "the corner is rounded off or square";
  EXPECT_EQ(shot.CountNot(kTeal, {left - 10, top - 10, left, top + height + 10}), 0);
  EXPECT_EQ(shot.CountNot(kTeal, {left + width, top - 10, left + width + 10, top + height}), 0);
}

INSTANTIATE_TEST_SUITE_P(Paint, ShapeFrames,
                         testing::Values(TFrameCase{"Rectangle1", stRectangle, 1},
                                         TFrameCase{"Rectangle3", stRectangle, 3},
                                         TFrameCase{"Rectangle5", stRectangle, 5},
                                         TFrameCase{"RoundRect3", stRoundRect, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A transparent label draws only its text over what lies beneath; an opaque one fills its place.
TEST_F(Painting, TransparentAndOpaqueLabels) {
  canvas_->AddShape(20, 20, 300, 100, kBlack, clBlack);
  TLabel* clear = canvas_->AddLabel(30, 30, 120, 40, "ЖЖЖ", -24);
  clear->Font.Color = clWhite;
  TLabel* filled = canvas_->AddLabel(170, 30, 120, 40, "ЖЖЖ", -24);
  filled->Font.Color = clWhite;
  filled->Transparent = false;
  filled->Color = clBlue;
  const TShot shot = Show();
  const RECT clearBox = Box(*clear), filledBox = Box(*filled);
  const int area = 120 * 40;
  const int clearBlack = shot.Count(kBlack, clearBox), clearInk = shot.Count(kWhite, clearBox);
  EXPECT_GT(clearBlack, area / 2) << "the shape shows through";
  EXPECT_GT(clearInk, 50) << "the text is drawn";
  EXPECT_EQ(shot.Count(RGB(0, 0, 255), clearBox), 0);
  EXPECT_EQ(shot.Count(kBlack, filledBox), 0) << "nothing of the shape shows";
  EXPECT_GT(shot.Count(RGB(0, 0, 255), filledBox), area / 2);
  EXPECT_GT(shot.Count(kWhite, filledBox), 50);
  EXPECT_EQ(shot.At(filled->Left, filled->Top + 39), RGB(0, 0, 255)) << "filled to the corner";
}

// The label's edges cut its text: no ink beyond them, however long or tall the text.
TEST_F(Painting, LabelsCutTheirTextAtTheirEdges) {
  TLabel* wide = canvas_->AddLabel(20, 20, 50, 30, "ШШШШШШШШШШ", -24);
  TLabel* low = canvas_->AddLabel(20, 100, 200, 8, "ЖЖЖ", -24);
  TLabel* centred = canvas_->AddLabel(250, 20, 40, 30, "ШШШШШШШШ", -24);
  centred->Alignment = taCenter;
  const TShot shot = Show();
  EXPECT_GT(shot.CountNot(kTeal, {wide->Left + 45, 20, wide->Left + 50, 50}), 0)
      << "ink up to the right edge";
  EXPECT_EQ(shot.CountNot(kTeal, {wide->Left + 50, 0, 240, 95}), 0) << "none right of it";
  EXPECT_GT(shot.CountNot(kTeal, Box(*low)), 0);
  EXPECT_EQ(shot.CountNot(kTeal, {0, low->Top + low->Height, 400, 300}), 0)
      << "none below the low label";
  EXPECT_EQ(shot.CountNot(kTeal, {240, 0, 250, 100}), 0) << "none left of the centred label";
  EXPECT_EQ(shot.CountNot(kTeal, {290, 0, 400, 100}), 0) << "none right of the centred label";
}

struct TShownCase {
  const char* Caption;
  const wchar_t* Shown;
};

void PrintTo(const TShownCase& c, std::ostream* out) {
  *out << c.Caption;
}

class LabelText : public Painting, public testing::WithParamInterface<TShownCase> {};

// "&&" shows one ampersand: the label's pixels are those of the text as shown.
TEST_P(LabelText, ShowsDoubledAmpersandsOnce) {
  TLabel* label = canvas_->AddLabel(20, 20, 300, 40, GetParam().Caption, -24);
  const TShot shot = Show();
  // The text as shown, drawn with the label's own font into a picture of the desktop's colour.
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP picture = CreateCompatibleBitmap(screen, 300, 40);
  ReleaseDC(nullptr, screen);
  HGDIOBJ oldPicture = SelectObject(dc, picture);
  RECT all{0, 0, 300, 40};
  HBRUSH teal = CreateSolidBrush(kTeal);
  FillRect(dc, &all, teal);
  DeleteObject(teal);
  HGDIOBJ oldFont = SelectObject(dc, FontHandle(label->Font));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kBlack);
  DrawTextW(dc, GetParam().Shown, -1, &all, DT_TOP | DT_LEFT | DT_NOPREFIX);
  int differing = 0, ink = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 300; ++x) {
      const COLORREF want = GetPixel(dc, x, y);
      differing += shot.At(20 + x, 20 + y) != want;
      ink += want != kTeal;
    }
  }
  SelectObject(dc, oldFont);
  SelectObject(dc, oldPicture);
  DeleteObject(picture);
  DeleteDC(dc);
  EXPECT_GT(ink, 20);
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Paint, LabelText,
                         testing::Values(TShownCase{"&&", L"&"},
                                         TShownCase{"Tom && Jerry", L"Tom & Jerry"},
                                         TShownCase{"A&&&&B", L"A&&B"},
                                         TShownCase{"Ваш ход", L"Ваш ход"}));

// The row of the first ink below this height in the rectangle, or -1.
int FirstInkRowFrom(const TShot& shot, const RECT& area, int from) {
  for (int y = from; y < area.bottom; ++y) {
    if (shot.CountNot(kTeal, {area.left, y, area.right, y + 1}) > 0) return y;
  }
  return -1;
}

// WordWrap breaks a caption too long for the label onto the next lines; without it, the caption
// stays on one line and is cut at the edge.
TEST_F(Painting, WordWrapMakesASecondLine) {
  TLabel* wrapped = canvas_->AddLabel(20, 20, 120, 100, "один два три четыре", -16);
  wrapped->WordWrap = true;
  TLabel* single = canvas_->AddLabel(200, 20, 120, 100, "один два три четыре", -16);
  const TShot shot = Show();
  TEXTMETRICW metrics;
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, FontHandle(single->Font));
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  const int line = metrics.tmHeight;
  EXPECT_GE(FirstInkRowFrom(shot, Box(*wrapped), 20 + line), 20 + line);
  EXPECT_LT(FirstInkRowFrom(shot, Box(*wrapped), 20 + line), 20 + 2 * line);
  EXPECT_EQ(FirstInkRowFrom(shot, Box(*single), 20 + line), -1) << "one line only";
  EXPECT_GT(shot.CountNot(kTeal, {310, 20, 320, 20 + line}), 0) << "cut at the right edge";
}

// Controls made later lie over those made before, whatever they are.
TEST_F(Painting, LaterControlsLieOverEarlierOnes) {
  canvas_->AddShape(20, 20, 100, 60, RGB(255, 0, 0), RGB(255, 0, 0));
  canvas_->AddShape(70, 40, 100, 60, RGB(0, 0, 255), RGB(0, 0, 255));
  TLabel* under = canvas_->AddLabel(200, 20, 100, 60, "");
  under->Transparent = false;
  under->Color = clLime;
  canvas_->AddShape(220, 30, 40, 20, RGB(255, 0, 0), RGB(255, 0, 0));
  TLabel* over = canvas_->AddLabel(240, 40, 100, 60, "");
  over->Transparent = false;
  over->Color = clWhite;
  const TShot shot = Show();
  EXPECT_EQ(ColorName(shot.At(40, 30)), ColorName(RGB(255, 0, 0)));
  EXPECT_EQ(ColorName(shot.At(90, 60)), ColorName(RGB(0, 0, 255))) << "the second shape on top";
  EXPECT_EQ(ColorName(shot.At(150, 90)), ColorName(RGB(0, 0, 255)));
  EXPECT_EQ(ColorName(shot.At(225, 35)), ColorName(RGB(255, 0, 0))) << "a shape over a label";
  EXPECT_EQ(ColorName(shot.At(250, 45)), ColorName(kWhite)) << "a label over both";
  EXPECT_EQ(ColorName(shot.At(205, 70)), ColorName(RGB(0, 255, 0)));
}

// The reveal flashes a frame with Repaint and then sleeps: the new colour must be in the window's
// pixels at once, without a turn of the message loop.
TEST_F(Painting, RepaintShowsAChangeAtOnce) {
  TShape* frame = canvas_->AddShape(40, 40, 177, 57, kBlack, clWhite, 3);
  frame->Shape = stRoundRect;
  TLabel* answer = canvas_->AddLabel(48, 56, 161, 33, "Ответ");
  answer->Font.Color = clWhite;
  Show();
  for (TColor colour : {clGreen, clBlack, clGreen}) {
    frame->Brush.Color = colour;
    answer->Repaint();
    frame->Repaint();
    const TShot shot(WindowOf(canvas_));  // no messages served in between
    EXPECT_EQ(ColorName(shot.At(100, 50)), ColorName(static_cast<COLORREF>(colour)));
    EXPECT_EQ(ColorName(shot.At(150, 85)), ColorName(static_cast<COLORREF>(colour)))
        << "under the transparent label";
  }
  answer->Caption = "";
  answer->Repaint();
  EXPECT_EQ(TShot(WindowOf(canvas_)).CountNot(static_cast<COLORREF>(clGreen), Box(*answer)), 0)
      << "the caption is gone at once";
}

// The game's own window at the design's size, at the layout's pixels (those of the Linux window
// tests), wherever the layout stands in the client area.
class MainWindowPixels : public testing::Test {
 protected:
  void SetUp() override {
    Form1 = new TForm1();
    Form1->Show();
    ASSERT_TRUE(PumpUntil([] { return Form1->ShownClientHeight() >= 600; }));
    Application->ProcessMessages();
    // Shape4 stands at the layout's left edge, 50 pixels below its top.
    left_ = Form1->Shape4->Left;
    top_ = Form1->Shape4->Top - 50;
  }
  void TearDown() override {
    StopClock();
    delete Form1;
    Form1 = nullptr;
    Application->ProcessMessages();
  }
  COLORREF At(const TShot& shot, int x, int y) const { return shot.At(left_ + x, top_ + y); }
  int left_ = 0, top_ = 0;
};

TEST_F(MainWindowPixels, DividersFramesAndLadder) {
  struct {
    const char* What;
    int X, Y;
    COLORREF Colour;
  } const pixels[] = {
      {"divider's left black line", 200, 20, kBlack},
      {"divider's white middle", 201, 20, kWhite},
      {"divider's right black line", 202, 20, kBlack},
      {"horizontal divider drawn over the vertical one", 201, 451, kWhite},
      {"answer frame's rounded corner leaves the background", 216, 312, kTeal},
      {"answer frame's outline at the top edge", 300, 312, kWhite},
      {"answer frame's outline is three pixels wide", 300, 314, kWhite},
      {"answer frame's black inside", 300, 315, kBlack},
      {"question frame's black inside", 400, 297 - 5, kBlack},
      {"prize label is opaque", 659, 482, kBlack},
      {"rung number is transparent", 617, 482, kTeal},
      {"the desktop's colour", 608, 100, kTeal},
  };
  const TShot shot(WindowOf(Form1));
  for (const auto& p : pixels)
    EXPECT_EQ(ColorName(At(shot, p.X, p.Y)), ColorName(p.Colour)) << p.What;
}

// The reveal's flash, as the game makes it: the frame's brush and the transparent answer label
// over it, each repainted, then the main thread sleeps.
TEST_F(MainWindowPixels, TheFlashReachesThePixelsAtOnce) {
  for (TColor colour : {clGreen, clBlack}) {
    Form1->LabelAnswerC->Color = colour;
    Form1->Shape14->Brush.Color = colour;
    Form1->LabelAnswerC->Repaint();
    Form1->Shape14->Repaint();
    const TShot shot(WindowOf(Form1));
    EXPECT_EQ(ColorName(At(shot, 300, 435)), ColorName(static_cast<COLORREF>(colour)));
    EXPECT_EQ(ColorName(At(shot, 300, 390)), ColorName(static_cast<COLORREF>(colour)));
  }
}

}  // namespace
