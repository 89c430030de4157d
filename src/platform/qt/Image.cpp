/*
 * Shows a named picture from the program's resources, stretched over the whole control; while no
 * picture is loaded, painting returns early and draws nothing.
 */
#include "platform/Image.h"

#include "platform/Form.h"

#include <QPainter>

TImage::TImage(TForm* form) : QWidget(form), TControl(form) {
  ParentFont = true;
}

void TImage::LoadPicture(const std::string& name) {
  picture_.load(QStringLiteral(":/sotnelov/") + QString::fromStdString(name));
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), picture_);
}
