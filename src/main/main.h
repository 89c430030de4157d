#pragma once
#include <array>

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

// The main window, on which the whole game is played.
class TForm1 : public TForm {
 public:
  TForm1();
  // Stops the clock thread where closing the window has not.
  ~TForm1() override;

  TShape *Shape1, *Shape2, *Shape3, *Shape4, *Shape5, *Shape6, *Shape7, *Shape8, *Shape9;
  TLabel *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
  TShape* Shape10;
  TShape* Shape11;  // question frame
  TLabel* LabelQuestion;
  // Over the question, where the focus rests during a game: Enter and Space press nothing here,
  // and a screen reader hears from here what happens (its name is what was last announced).
  TLabel* QuestionPanel;
  TShape *Shape12, *Shape13, *Shape14, *Shape15;  // answer frames a..d
  TLabel *LabelAnswerA, *LabelAnswerB, *LabelAnswerC, *LabelAnswerD;
  TLabel *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18,
      *Label19, *Label20, *Label21, *Label22, *Label23, *Label24;  // rung numbers
  TLabel *Label25, *Label26, *Label27, *Label28, *Label29, *Label30, *Label31, *Label32, *Label33,
      *Label34, *Label35, *Label36, *Label37, *Label38, *Label39;  // prizes
  TLabel *Label1, *Label2, *Label40;  // clock, time since the start, its caption
  TImage* Image1;
  TLabel *Label41, *Label42, *Label43, *Label44;  // credits
  TButton *Button1, *Button2, *Button3, *ButtonStartGame, *Button4;

  // The prize label of rung 1..15.
  TLabel* PrizeLabel(int rung) const { return prizeLabels_[rung]; }
  // The answer label of answer 1..4 (a..d).
  TLabel* AnswerLabel(int answer) const { return answerLabels_[answer]; }

  void FormCreate();
  void ButtonStartGameClick();
  void Button4Click();
  void Button1Click();  // 50 : 50
  void Button2Click();  // the audience poll
  void Button3Click();  // the telephone
  void LabelAnswerAMouseDown() { ChooseAnswer(1); }
  void LabelAnswerBMouseDown() { ChooseAnswer(2); }
  void LabelAnswerCMouseDown() { ChooseAnswer(3); }
  void LabelAnswerDMouseDown() { ChooseAnswer(4); }
  // The frame behind answer 1..4.
  TShape* AnswerFrame(int answer) const { return answerFrames_[answer]; }
  // A screen reader reads each sum with its caption.
  void NameSums();

 protected:
  void FormClose() override;
  // Keeps the layout within the client area as the window system sizes the window.
  void FormResize() override;
  // 1..4 and the keys of a..d choose an answer, as a click on it does.
  bool FormKeyDown(const TKeyPress& key) override;

 private:
  // Asks to confirm answer 1..4 and judges it on Yes; an empty answer cannot be chosen.
  void ChooseAnswer(std::uint8_t answer);
  void CreateControls();
  void CreateLadder();
  void CreateCredits();
  void CreateButtons();
  TShape* NewShape(int left, int top, int width, int height);
  TLabel* NewLabel(int left, int top, int width, int height, const char* caption, int fontHeight,
                   bool bold, TAlignment alignment);
  TButton* NewButton(int left, int top, const char* caption);

  std::array<TLabel*, 16> prizeLabels_{};
  std::array<TLabel*, 5> answerLabels_{};
  std::array<TShape*, 5> answerFrames_{};
};

extern TForm1* Form1;
