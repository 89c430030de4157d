/*
 * Builds the game's main window from ordinary Qt widgets placed at fixed pixel positions. The
 * helpers create each box and caption as a child of the window passed in, so the parent frees it
 * and callers need keep no pointer. Siblings stack in creation order, which is why frames are made
 * before the captions that lie on them. Two further windows are built alongside, stay hidden and
 * are freed with the main one. After that only the clock changes, driven by a one-second timer. A
 * QApplication must exist before the call, and the caller shows and deletes the returned window.
 */
#include "PlainQtReplica.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// A filled rectangle with an outline, square or rounded. It fills nothing outside its outline, so
// the parent's background shows at rounded corners.
class Box : public QWidget {
 public:
  Box(QWidget* parent, QRect place, QColor fill, QColor pen, int penWidth, bool round)
      : QWidget(parent), fill_(fill), pen_(pen), penWidth_(penWidth), round_(round) {
    setGeometry(place);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Smoothing is for the curved corners only; on straight edges it would blur a one-pixel line
    // over its neighbours.
    painter.setRenderHint(QPainter::Antialiasing, round_);
    painter.setPen(QPen(pen_, penWidth_));
    painter.setBrush(fill_);
    // The pen is centred on the outline, so the rectangle shrinks by one pen width to keep the
    // whole stroke inside the widget. With a pen of 3, a 385 by 137 box gives an outline at (1, 1)
    // of 382 by 134.
    const QRect outline = rect().adjusted(penWidth_ / 2, penWidth_ / 2, -penWidth_ + penWidth_ / 2,
                                          -penWidth_ + penWidth_ / 2);
    // This is the corner's diameter, halved below because Qt takes radii: a 382 by 134 outline
    // gives 134 / 4 = 33 and a radius of 16.5.
    const int corner = std::min(outline.width(), outline.height()) / 4;
    if (round_) {
      painter.drawRoundedRect(outline, corner / 2.0, corner / 2.0);
    } else {
      painter.drawRect(outline);
    }
  }

 private:
  QColor fill_, pen_;
  int penWidth_;
  bool round_;
};

// Makes a caption aligned to the top of its place. The text is converted into a QString here, so a
// temporary such as the one from std::to_string may be passed. Sizes are in pixels, which keeps
// the layout independent of the screen's DPI.
QLabel* Text(QWidget* parent, QRect place, const char* text, int pixels, bool bold, QColor color,
             Qt::Alignment align, bool wrap = false) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  label->setAlignment(align | Qt::AlignTop);
  label->setWordWrap(wrap);
  label->setGeometry(place);
  return label;
}

// With a one-pixel black pen, a divider 3 pixels thick keeps a single white line down its middle.
void Divider(QWidget* parent, int left, int top, int width, int height) {
  new Box(parent, QRect(left, top, width, height), Qt::white, Qt::black, 1, false);
}

// The window has no parent and is never shown here, so whoever calls this must delete it.
QWidget* Chooser() {
  auto* window = new QWidget;
  window->setWindowTitle(QString::fromUtf8("Выбор вопросов"));
  window->resize(792, 566);
  const QRect places[6] = {{8, 11, 361, 150},    {400, 11, 377, 150}, {8, 187, 361, 158},
                           {400, 187, 377, 158}, {8, 371, 361, 166},  {400, 371, 377, 166}};
  const char* numbers[6] = {"1", "2", "3", "4", "5", "6"};
  for (int i = 0; i < 6; ++i)
    Text(window, places[i], numbers[i], 133, true, Qt::white, Qt::AlignHCenter);
  return window;
}

QWidget* Poll() {
  auto* window = new QWidget;
  window->setWindowTitle(QString::fromUtf8("Помощь зала"));
  window->resize(170, 345);
  const char* letters[4] = {"a", "b", "c", "d"};
  for (int i = 0; i < 4; ++i) {
    const int left = 8 + 40 * i;
    new Box(window, QRect(left, 32, 33, 250), Qt::green, Qt::blue, 3, false);
    // Same place as the green box and created after it, so this grey one covers it completely.
    new Box(window, QRect(left, 32, 33, 250), Qt::lightGray, Qt::blue, 3, false);
    Text(window, QRect(left - 1, 8, 33, 13), "", 13, true, Qt::green, Qt::AlignHCenter);
    Text(window, QRect(left, 288, 33, 13), letters[i], 13, true, Qt::black, Qt::AlignHCenter);
  }
  (new QPushButton(QString::fromUtf8("ОК"), window))->setGeometry(48, 320, 75, 25);
  return window;
}

}  // namespace

QWidget* MakePlainQtReplica() {
  auto* window = new QWidget;
  window->setWindowTitle(QString::fromUtf8("Игра \"Сотнелов\""));
  window->setWindowIcon(QIcon(QStringLiteral(":/sotnelov/icon.bmp")));
  window->setFixedSize(772, 567);
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 128));
  window->setPalette(palette);
  window->setAutoFillBackground(true);

  // The vertical dividers come first, so the horizontal ones are drawn over them where they cross.
  Divider(window, 200, 0, 3, 569);
  Divider(window, 600, -3, 3, 569);
  for (const QRect& r : {QRect(0, 300, 600, 3), QRect(0, 50, 200, 3), QRect(0, 130, 200, 3),
                         QRect(0, 210, 200, 3), QRect(0, 450, 600, 3), QRect(0, 522, 200, 3),
                         QRect(203, 522, 397, 3), QRect(203, 150, 397, 3)}) {
    Divider(window, r.x(), r.y(), r.width(), r.height());
  }
  const QColor cyan(128, 255, 255), grey(224, 224, 224), yellow(255, 255, 128);
  Text(window, {176, 88, 15, 32}, "0", 27, true, cyan, Qt::AlignRight);
  Text(window, {8, 56, 153, 22}, "Вы заработали:", 19, true, cyan, Qt::AlignLeft);
  Text(window, {8, 136, 185, 41}, "При неверном ответе у вас останется:", 16, true, grey,
       Qt::AlignLeft, true);
  Text(window, {182, 184, 12, 24}, "0", 21, true, grey, Qt::AlignRight);
  Text(window, {8, 216, 185, 41}, "При неверном ответе вы потеряете:", 16, true, yellow,
       Qt::AlignLeft, true);
  Text(window, {179, 264, 15, 32}, "0", 27, true, yellow, Qt::AlignRight);
  Text(window, {208, 456, 385, 19}, "Доступные подсказки:", 16, true, QColor(168, 192, 255),
       Qt::AlignHCenter);
  // The black frame must be created before its caption, or it would hide the text.
  new Box(window, {208, 160, 385, 137}, Qt::black, Qt::white, 3, true);
  Text(window, {224, 168, 353, 121}, "", 19, false, Qt::white, Qt::AlignHCenter, true);
  for (const QPoint& p : {QPoint(216, 312), QPoint(408, 312), QPoint(216, 384), QPoint(408, 384)}) {
    new Box(window, {p.x(), p.y(), 177, 57}, Qt::black, Qt::white, 3, true);
    Text(window, {p.x() + 8, p.y() + 16, 161, 33}, "", 16, false, Qt::white, Qt::AlignLeft, true);
  }
  const char* prizes[16] = {"",        "100",     "200",     "300",      "500",    "1 000",
                            "2 000",   "4 000",   "8 000",   "16 000",   "32 000", "64 000",
                            "125 000", "250 000", "500 000", "1 000 000"};
  for (int k = 1; k <= 15; ++k) {
    // Levels climb from the bottom in steps of 32 pixels: level 1 is at 480 and level 15 at 32.
    // The empty first entry of prizes lets k serve as the index directly.
    const int top = 512 - 32 * k;
    Text(window, {616, top, 25, 25}, std::to_string(k).c_str(), 16, false, Qt::white,
         Qt::AlignHCenter, true);
    const bool milestone = k == 5 || k == 10 || k == 15;
    QLabel* prize = Text(window, {656, top, 113, 25}, prizes[k], milestone ? 19 : 16, milestone,
                         Qt::white, Qt::AlignHCenter);
    // A label paints no background by default; without this the black set below would not appear.
    prize->setAutoFillBackground(true);
    QPalette black = prize->palette();
    black.setColor(QPalette::Window, Qt::black);
    prize->setPalette(black);
  }
  QLabel* clock = Text(window, {8, 8, 185, 33}, "", 32, true, cyan, Qt::AlignHCenter);
  Text(window, {8, 488, 185, 33}, "0:00:00", 32, false, Qt::black, Qt::AlignHCenter);
  Text(window, {8, 461, 185, 20}, "Время с начала игры:", 16, true, Qt::black, Qt::AlignHCenter);
  auto* title = new QLabel(window);
  title->setPixmap(QPixmap(QStringLiteral(":/sotnelov/title.ppm")));
  title->setScaledContents(true);
  title->setGeometry(208, 8, 385, 137);
  Text(window, {8, 312, 185, 22}, "Сотнелов", 19, true, Qt::black, Qt::AlignHCenter);
  Text(window, {8, 344, 185, 97}, "2026", 67, true, QColor(185, 209, 234), Qt::AlignHCenter);
  Text(window, {8, 544, 185, 22}, "Сделано на Qt 6", 13, true, QColor(0, 0, 128), Qt::AlignHCenter);
  Text(window, {8, 528, 185, 17}, "Команда Сотнелова", 13, true, Qt::black, Qt::AlignHCenter);
  const char* buttons[5] = {"50 : 50", "Помощь зала", "Звонок другу", "Начать Игру",
                            "Забрать деньги"};
  const QPoint places[5] = {{216, 488}, {344, 488}, {472, 488}, {344, 536}, {640, 536}};
  for (int i = 0; i < 5; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(buttons[i]), window);
    button->setGeometry(places[i].x(), places[i].y(), 113, 25);
    // Only the fourth button, the one that starts the game, is enabled.
    button->setEnabled(i == 3);
  }
  auto* tick = new QTimer(window);
  // Passing the label as the context object drops the connection when the label is destroyed, so
  // the lambda cannot use a dead pointer.
  QObject::connect(tick, &QTimer::timeout, clock, [clock] {
    clock->setText(QTime::currentTime().toString(QStringLiteral("H:mm:ss")));
  });
  tick->start(1000);
  // The first timeout comes a second after the start, so the clock is set once by hand to avoid an
  // empty first paint.
  clock->setText(QTime::currentTime().toString(QStringLiteral("H:mm:ss")));
  // The chooser and the poll window exist from the start, hidden, as the game's do.
  QObject::connect(window, &QObject::destroyed, [chooser = Chooser(), poll = Poll()] {
    // Both windows were built when the lambda was created, not when it runs. They have no parent,
    // so this is what frees them.
    delete chooser;
    delete poll;
  });
  return window;
}
