/*
 * Builds the game's main window in code and ties it to the clock and to the end of the program.
 * The constructor sets the window's properties, creates the controls and then calls FormCreate,
 * which adapts them to the screen, gives them their opening state and starts the clock. Clock
 * ticks write to the labels through Form1, so the global and the labels must exist before the
 * clock starts and outlast it.
 */
#include "core/Ladder.h"
#include "main/ClockThread.h"
#include "main/Game.h"
#include "main/ScreenAdaptation.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/SysUtils.h"
#include "platform/Toolkit.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int kRungs = 15;
// The top of rung k is 512 - 32 * k: 480 for rung 1 and 32 for rung 15, so higher rungs stand
// higher in the window.
constexpr int kTopOfRung1 = 512;
constexpr int kRungPitch = 32;

}  // namespace

TForm1::TForm1() {
  // As the form library has it: the global names the window before its creation handler runs.
  Form1 = this;
  Caption = "Игра \"Сотнелов\"";
  BorderStyle = bsSingle;
  BorderIcons = biSystemMenu | biMinimize;
  Position = poScreenCenter;
  WindowState = wsMaximized;
  Color = clBackground;
  Font.Name = "MS Sans Serif";
  Font.Height = -11;
  Font.Color = clWindowText;
  // The coordinates in CreateControls are laid out for this client size: the prize labels, for
  // instance, end at 656 + 113 = 769 of the 772 pixels.
  ClientHeight = 567;
  ClientWidth = 772;
  UseProgramIcon();
  // FormCreate reads and changes the labels and buttons, so they have to be created first.
  CreateControls();
  FormCreate();
}

TForm1::~TForm1() {
  // Stopping may still serve a last tick, which writes through Form1, so this comes before the
  // pointer is cleared. After FormClose has stopped the clock, the call does nothing.
  StopClock();
  // A window created later has put itself into Form1, and that pointer must survive this one's
  // end.
  if (Form1 == this) Form1 = nullptr;
}

TShape* TForm1::NewShape(int left, int top, int width, int height) {
  auto* shape = new TShape(this);
  shape->SetBounds(left, top, width, height);
  return shape;
}

TLabel* TForm1::NewLabel(int left, int top, int width, int height, const char* caption,
                         int fontHeight, bool bold, TAlignment alignment) {
  auto* label = new TLabel(this);
  label->SetBounds(left, top, width, height);
  // Text starts black; callers that want another colour set Font.Color afterwards.
  label->Font.Set("Arial", fontHeight, bold, clBlack);
  label->Alignment = alignment;
  label->Caption = caption;
  return label;
}

TButton* TForm1::NewButton(int left, int top, const char* caption) {
  auto* button = new TButton(this);
  // The constructor has set the window's font by now; buttons created before that would miss it.
  button->Font.Assign(Font);
  button->SetBounds(left, top, 113, 25);
  button->Caption = caption;
  return button;
}

void TForm1::CreateControls() {
  // The uprights at 200 and 600 part the window into three columns: sums and clock on the left,
  // question and answers in the middle, ladder on the right.
  Shape1 = NewShape(200, 0, 3, 569);
  Shape2 = NewShape(600, -3, 3, 569);
  Shape3 = NewShape(0, 300, 600, 3);
  Shape4 = NewShape(0, 50, 200, 3);
  Shape5 = NewShape(0, 130, 200, 3);
  Shape6 = NewShape(0, 210, 200, 3);
  Shape7 = NewShape(0, 450, 600, 3);
  Shape8 = NewShape(0, 522, 200, 3);
  Shape9 = NewShape(203, 522, 397, 3);

  Label3 = NewLabel(176, 88, 15, 32, "0", -27, true, taRightJustify);
  Label3->AutoSize = true;
  Label4 = NewLabel(8, 56, 153, 22, "Вы заработали:", -19, true, taLeftJustify);
  Label4->AutoSize = true;
  Label5 =
      NewLabel(8, 136, 185, 41, "При неверном ответе у вас останется:", -16, true, taLeftJustify);
  Label5->WordWrap = true;
  Label6 = NewLabel(182, 184, 12, 24, "0", -21, true, taRightJustify);
  Label6->AutoSize = true;
  Label7 = NewLabel(8, 216, 185, 41, "При неверном ответе вы потеряете:", -16, true, taLeftJustify);
  Label7->WordWrap = true;
  Label8 = NewLabel(179, 264, 15, 32, "0", -27, true, taRightJustify);
  Label8->AutoSize = true;
  Label9 = NewLabel(208, 456, 385, 19, "Доступные подсказки:", -16, true, taCenter);
  Shape10 = NewShape(203, 150, 397, 3);

  Shape11 = NewShape(208, 160, 385, 137);
  LabelQuestion = NewLabel(224, 168, 353, 121, "", -19, false, taCenter);
  LabelQuestion->WordWrap = true;
  // Lies exactly over LabelQuestion and has no caption of its own. Announce puts the spoken text
  // into its AccessibleName and moves the focus to it, so it has to remain a control that can take
  // the focus.
  QuestionPanel = NewLabel(224, 168, 353, 121, "", -19, false, taCenter);
  QuestionPanel->TabStop = true;

  Shape12 = NewShape(216, 312, 177, 57);
  Shape13 = NewShape(408, 312, 177, 57);
  Shape14 = NewShape(216, 384, 177, 57);
  Shape15 = NewShape(408, 384, 177, 57);
  for (TShape* frame : {Shape11, Shape12, Shape13, Shape14, Shape15}) {
    frame->Shape = stRoundRect;
    frame->Brush.Color = clBlack;
    frame->Pen.Color = clWhite;
    frame->Pen.Width = 3;
  }
  LabelAnswerA = NewLabel(224, 328, 161, 33, "", -16, false, taLeftJustify);
  LabelAnswerB = NewLabel(416, 328, 161, 33, "", -16, false, taLeftJustify);
  LabelAnswerC = NewLabel(224, 400, 161, 33, "", -16, false, taLeftJustify);
  LabelAnswerD = NewLabel(416, 400, 161, 33, "", -16, false, taLeftJustify);
  // Index 0 is left empty so that an answer's number is its index in both arrays. The two must
  // keep the same order, as Flash colours label and frame together: answer 3 is LabelAnswerC
  // inside Shape14.
  answerLabels_ = {nullptr, LabelAnswerA, LabelAnswerB, LabelAnswerC, LabelAnswerD};
  answerFrames_ = {nullptr, Shape12, Shape13, Shape14, Shape15};
  LabelAnswerA->OnMouseDown = [this] { LabelAnswerAMouseDown(); };
  LabelAnswerB->OnMouseDown = [this] { LabelAnswerBMouseDown(); };
  LabelAnswerC->OnMouseDown = [this] { LabelAnswerCMouseDown(); };
  LabelAnswerD->OnMouseDown = [this] { LabelAnswerDMouseDown(); };
  // The labels' background matches the black of their frames. Flash turns both green and back to
  // black, so another colour here would be lost after the first reveal.
  for (TLabel* text : {LabelQuestion, LabelAnswerA, LabelAnswerB, LabelAnswerC, LabelAnswerD}) {
    text->Font.Color = clWhite;
    text->Color = clBlack;
  }
  for (int answer = 1; answer <= 4; ++answer) {
    answerLabels_[answer]->WordWrap = true;
    answerLabels_[answer]->Cursor = crHandPoint;
  }

  CreateLadder();

  Label1 = NewLabel(8, 8, 185, 33, "", -32, true, taCenter);
  Label1->Font.Color = clWindowText;
  // ShowClock rewrites this label just while a game runs: it shows zero until the first game, and
  // between games the time the last one took.
  Label2 = NewLabel(8, 488, 185, 33, "0:00:00", -32, false, taCenter);
  Label2->Font.Color = clWindowText;
  Label40 = NewLabel(8, 461, 185, 20, "Время с начала игры:", -16, true, taCenter);
  Label40->Font.Color = clWindowText;

  Image1 = new TImage(this);
  Image1->SetBounds(208, 8, 385, 137);
  Image1->LoadPicture("title.ppm");

  CreateCredits();
  CreateButtons();
}

void TForm1::CreateLadder() {
  // Pointers to members let one loop fill the separately named fields. Index 0 is unused, so rung
  // k is entry k: rung 1 is Label10 and rung 15 is Label24.
  static TLabel* TForm1::*const kNumberLabels[kRungs + 1] = {
      nullptr,          &TForm1::Label10, &TForm1::Label11, &TForm1::Label12,
      &TForm1::Label13, &TForm1::Label14, &TForm1::Label15, &TForm1::Label16,
      &TForm1::Label17, &TForm1::Label18, &TForm1::Label19, &TForm1::Label20,
      &TForm1::Label21, &TForm1::Label22, &TForm1::Label23, &TForm1::Label24};
  static TLabel* TForm1::*const kPrizeLabels[kRungs + 1] = {
      nullptr,          &TForm1::Label25, &TForm1::Label26, &TForm1::Label27,
      &TForm1::Label28, &TForm1::Label29, &TForm1::Label30, &TForm1::Label31,
      &TForm1::Label32, &TForm1::Label33, &TForm1::Label34, &TForm1::Label35,
      &TForm1::Label36, &TForm1::Label37, &TForm1::Label38, &TForm1::Label39};
  for (int k = 1; k <= kRungs; ++k) {
    TLabel* number = NewLabel(616, kTopOfRung1 - kRungPitch * k, 25, 25, std::to_string(k).c_str(),
                              -16, false, taCenter);
    number->Font.Color = clWhite;
    number->Color = clBlack;
    number->WordWrap = true;
    this->*kNumberLabels[k] = number;
  }
  // Rung 6's prize label was added last.
  for (int k : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 6}) {
    // Milestone rungs stand out by a larger, bold font.
    TLabel* prize = NewLabel(656, kTopOfRung1 - kRungPitch * k, 113, 25, PrizeCaption(k),
                             IsMilestoneRung(k) ? -19 : -16, IsMilestoneRung(k), taCenter);
    prize->Font.Color = clWhite;
    prize->Color = clBlack;
    // UpdateLadder marks the current rung by changing Color, which shows only if the label paints
    // its background.
    prize->Transparent = false;
    this->*kPrizeLabels[k] = prize;
    prizeLabels_[k] = prize;
  }
}

void TForm1::CreateCredits() {
  Label41 = NewLabel(8, 312, 185, 22, "Сотнелов", -19, true, taCenter);
  Label42 = NewLabel(8, 344, 185, 97, "2026", -67, true, taCenter);
  Label42->Font.Color = clGradientActiveCaption;
  Label43 = NewLabel(8, 544, 185, 22, "", -13, true, taCenter);
  Label43->Caption = std::string("Сделано на ") + ToolkitName;
  Label43->Font.Color = clNavy;
  Label44 = NewLabel(8, 528, 185, 17, "Команда Сотнелова", -13, true, taCenter);
}

void TForm1::CreateButtons() {
  Button1 = NewButton(216, 488, "50 : 50");
  Button2 = NewButton(344, 488, "Помощь зала");
  Button3 = NewButton(472, 488, "Звонок другу");
  ButtonStartGame = NewButton(344, 536, "Начать Игру");
  Button4 = NewButton(640, 536, "Забрать деньги");
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button3->OnClick = [this] { Button3Click(); };
  ButtonStartGame->OnClick = [this] { ButtonStartGameClick(); };
  Button4->OnClick = [this] { Button4Click(); };
  // Button1..Button3 start disabled, so the focus falls to "Начать Игру": Space or Enter starts.
  ButtonStartGame->SetFocus();
}

// The wording comes from the heading above each number, so editing a heading's caption also
// changes what a screen reader says. The amounts come from the globals, which must be up to date
// before the call.
void TForm1::NameSums() {
  Label3->AccessibleName = SumSpoken(Label4->Caption, Winnings);
  Label6->AccessibleName = SumSpoken(Label5->Caption, Guaranteed);
  Label8->AccessibleName = SumSpoken(Label7->Caption, AtRisk);
}

void TForm1::FormCreate() {
  AdaptToScreen(this);

  // These replace the colours from CreateControls, where the sums and headings were left black and
  // Label1 had the system text colour.
  Label3->Font.Color = RGB(128, 255, 255);
  Label4->Font.Color = RGB(128, 255, 255);
  Label5->Font.Color = RGB(224, 224, 224);
  Label6->Font.Color = RGB(224, 224, 224);
  Label7->Font.Color = RGB(255, 255, 128);
  Label8->Font.Color = RGB(255, 255, 128);
  Label9->Font.Color = RGB(168, 192, 255);
  Label1->Font.Color = RGB(128, 255, 255);

  // Label1 was created empty; this gives it a time before the clock's first tick.
  Label1->Caption = TimeToStr(Time());
  NameSums();

  for (TLabel* answer : {LabelAnswerA, LabelAnswerB, LabelAnswerC, LabelAnswerD}) {
    answer->Caption = "";
  }

  // QuestionNo is still 0, so there is no question for a lifeline to work on and no money to take.
  // BeginGame enables all four.
  for (TButton* button : {Button1, Button2, Button3, Button4}) button->Enabled = false;

  // Comes last, when the labels that the ticks write to are ready.
  StartClock();
}

void TForm1::FormResize() {
  FitToClientArea(this);
}

void TForm1::FormClose() {
  if (MessageDlg("Вы уверены, что хотите выйти из игры?", mtConfirmation, mbYes | mbNo, 0) !=
      mrYes) {
    // A refusal has to leave the function here, because the lines below stop the clock and end the
    // program.
    Abort();
  }
  StopClock();
  Application->Terminate();
}
