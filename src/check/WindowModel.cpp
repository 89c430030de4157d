#include "check/WindowModel.h"

#include <QFontInfo>
#include <QImage>
#include <QImageWriter>

#include "main/ClockThread.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Application.h"

TWindowModel::TWindowModel() {
  Form1 = new TForm1();
  // The pictures show a game just begun at that question; no clock ticks in them.
  StopClock();
  // The window as it fills the screen when maximised.
  Form1->WindowState = wsNormal;
  Form1->ClientWidth = Screen->Width;
  Form1->ClientHeight = Screen->Height;
}

TWindowModel::~TWindowModel() {
  delete Form1;
  Form1 = nullptr;
}

TFit TWindowModel::Measure(TFrame frame, const std::string& caption) const {
  const TLabel* label = frame == TFrame::Question ? Form1->LabelQuestion : Form1->LabelAnswerA;
  const QRect ink = label->InkBounds(caption);
  return {ink.left(), ink.top(), ink.right() + 1, ink.bottom() + 1, label->Width, label->Height};
}

std::string TWindowModel::MeasuredFamily() const {
  return QFontInfo(Form1->LabelAnswerA->font()).family().toStdString();
}

bool TWindowModel::SaveQuestion(const TQuestionStore& store, int number, const std::string& path) {
  QuestionStore = store;
  BeginGame();
  while (QuestionNo < number) NextQuestion();
  QImageWriter writer(QString::fromStdString(path), "png");
  return writer.write(Form1->grab().toImage());
}
