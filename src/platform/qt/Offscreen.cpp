// Qt's side of a program that shows no window: the offscreen platform, and pictures grabbed
// from the widgets.
#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <QWidget>
#include <cstdlib>
#include <iostream>

#include "core/FileAccess.h"
#include "platform/Driver.h"
#include "platform/qt/Widgets.h"

namespace {

std::string& ProgramName() {
  static std::string name;
  return name;
}

// Qt's own complaints (a missing runtime folder, a font cache) are none of the program's output.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    if (!ProgramName().empty()) std::cerr << ProgramName() << ": ";
    std::cerr << message.toStdString() << '\n';
  }
}

}  // namespace

void PrepareOffscreen(const std::string& program) {
  ProgramName() = program.substr(program.find_last_of('/') + 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(QuietQt);
}

std::string SaveFormPicture(TForm& form, const std::string& path, int width, int height) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(WidgetOf(&form)->grab(QRect(0, 0, width, height)).toImage())) {
    return writer.errorString().toStdString();
  }
  return SaveFileByRename(path,
                          std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}
