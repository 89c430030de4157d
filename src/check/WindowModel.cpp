#include "check/WindowModel.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageWriter>
#include <algorithm>

#include "core/ScreenMath.h"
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
  metrics_ = std::make_unique<QFontMetrics>(Form1->LabelAnswerA->font());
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

bool TWindowModel::CanShow(char32_t character) const {
  return character < 0x80 || metrics_->inFontUcs4(static_cast<uint>(character));
}

std::string TWindowModel::ScreenName() const {
  return std::to_string(Screen->Width) + " × " + std::to_string(Screen->Height);
}

std::string TWindowModel::MeasuredFamily() const {
  return QFontInfo(Form1->LabelAnswerA->font()).family().toStdString();
}

std::string TWindowModel::SaveQuestion(const TQuestionStore& store, int number,
                                       const std::string& path) {
  QuestionStore = store;
  BeginGame();
  while (QuestionNo < number) NextQuestion();
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return file.errorString().toStdString();
  }
  // The layout's page: on a screen of another shape the game centres it between margins, which
  // the picture leaves out.
  const TAdaptation plan = PlanAdaptation(Screen->WorkAreaWidth, Screen->WorkAreaHeight,
                                          Screen->PixelsPerInch, DesignWidth, DesignHeight);
  const QRect page(0, 0, std::min(plan.PageWidth, Screen->Width),
                   std::min(plan.PageHeight, Screen->Height));
  QImageWriter writer(&file, "png");
  if (!writer.write(Form1->grab(page).toImage())) return writer.errorString().toStdString();
  return {};
}
