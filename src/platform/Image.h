#pragma once
#include <QPixmap>
#include <QWidget>

#include "platform/Control.h"

// A picture stretched to the control.
class TImage : public QWidget, public TControl {
 public:
  explicit TImage(TForm* form);

  void LoadPicture(const QString& path);

  QWidget* Widget() override { return this; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPixmap picture_;
};
