/*
 * Drives a TImage with a widget that keeps one pixmap: loading replaces it and asks for a repaint,
 * and painting scales it to the widget's size at that moment.
 */
#include "platform/Image.h"

#include <QPainter>
#include <QPixmap>

#include "platform/qt/ControlWidget.h"

namespace {

// A picture built into the program as a Qt resource, stretched to the control.
class TImageWidget : public TControlWidget<QWidget> {
 public:
  explicit TImageWidget(TImage& image) : TControlWidget(image) {}

  void LoadPicture(const std::string& name) override {
    picture_.load(QStringLiteral(":/sotnelov/") + QString::fromStdString(name));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // A name that fails to load also leaves the pixmap null.
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
  }

 private:
  QPixmap picture_;
};

}  // namespace

std::unique_ptr<TControlDriver> MakeDriver(TImage& image) {
  return std::make_unique<TImageWidget>(image);
}
