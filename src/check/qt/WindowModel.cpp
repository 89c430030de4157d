/*
 * Runs the game's window on Qt without a display, to measure texts in the answers' font and to
 * picture questions. StartOffscreen has to come first, since the window needs the application and
 * the assumed screen size. The constructor then makes the global Form1, from which the other
 * methods take their font or picture.
 */
#include "check/WindowModel.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageWriter>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "core/FileAccess.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/qt/Widgets.h"

namespace {

// Qt's own complaints (a missing runtime folder, a font cache) are no findings.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::cerr << "sotnelov-check: " << message.toStdString() << '\n';
  }
}

}  // namespace

std::unique_ptr<TApplication> StartOffscreen(int& argc, char** argv, int width, int height) {
  // Qt picks its platform plugin as the application is constructed, so the variable and the
  // message handler are set before that.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(QuietQt);
  auto application = std::make_unique<TApplication>(argc, argv);
  Screen->Assume(width, height);
  return application;
}

struct TWindowModel::TState {
  std::unique_ptr<QFontMetrics> Metrics;  // of the answers' font
};

TWindowModel::TWindowModel() : state_(std::make_unique<TState>()) {
  MakeGameWindow();
  // The font is read from the label itself, so the form must be made by now.
  state_->Metrics = std::make_unique<QFontMetrics>(WidgetOf(Form1->LabelAnswerA)->font());
}

TWindowModel::~TWindowModel() {
  delete Form1;
  Form1 = nullptr;
}

bool TWindowModel::CanShow(char32_t character) const {
  // ASCII is taken as present without asking the font.
  return character < 0x80 || state_->Metrics->inFontUcs4(static_cast<uint>(character));
}

std::string TWindowModel::MeasuredFamily() const {
  // QFontInfo tells the family really in use, which differs from the one asked for when that is
  // not installed.
  return QFontInfo(WidgetOf(Form1->LabelAnswerA)->font()).family().toStdString();
}

std::string TWindowModel::SaveQuestion(const TQuestionStore& store, int number,
                                       const std::string& path) {
  const TPageSize size = ShowQuestion(store, number);
  const QRect page(0, 0, size.Width, size.Height);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // The PNG is encoded in memory first, so a failed encoding returns before the file at path is
  // touched.
  if (!writer.write(WidgetOf(Form1)->grab(page).toImage()))
    return writer.errorString().toStdString();
  return SaveFileByRename(path,
                          std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}
