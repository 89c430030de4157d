/*
 * Supplies the fixture and helpers for tests that drive the real windows. A TModalScript polls for
 * the active modal window and runs its steps strictly in order, which lets a test continue while a
 * click is held up in a modal loop. GameWindow resets the global game state, moves into a scratch
 * folder and creates the three forms; StartGame then combines a script with a click to load a set
 * written there.
 */
#include "GameWindow.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fstream>

#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "main/ClockThread.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/qt/Widgets.h"

TModalScript::TModalScript() : timer_(std::make_unique<QTimer>()) {
  timer_->setInterval(5);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { Poll(); });
  timer_->start();
}

TModalScript& TModalScript::Then(Match match, Act act) {
  steps_.push_back({std::move(match), std::move(act)});
  return *this;
}

void TModalScript::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  // Only the front step is tried, so an unexpected window is left alone and the script waits.
  if (steps_.empty() || !modal || !modal->isVisible() || !steps_.front().match(modal)) return;
  // Acting from a call of its own lets this timer fire again while the act runs a nested
  // modal loop: Qt never fires a timer inside its own timeout.
  QTimer::singleShot(0, modal, [act = steps_.front().act, modal] { act(modal); });
  // The lambda holds its own copy of the act, so the step can go now; the next one is then at the
  // front when the act opens another window.
  steps_.pop_front();
}

TModalScript::~TModalScript() {
  EXPECT_TRUE(steps_.empty()) << "a modal window never opened";
}

bool IsMessageBox(QWidget* modal) {
  return qobject_cast<QMessageBox*>(modal) != nullptr;
}

// The box must be a QMessageBox, as IsMessageBox checks; for another widget the cast gives null.
std::string BoxText(QWidget* box) {
  return qobject_cast<QMessageBox*>(box)->text().toStdString();
}

void PressBoxButton(QWidget* box, const char* caption) {
  for (QAbstractButton* button : qobject_cast<QMessageBox*>(box)->buttons()) {
    // Qt keeps the mnemonic mark in text(), so the caption must include it: "&Yes", not "Yes".
    if (button->text() == QString::fromUtf8(caption)) {
      button->click();
      return;
    }
  }
  ADD_FAILURE() << "no button " << caption;
}

void GameWindow::SetUp() {
  ASSERT_FALSE(folder_.empty());
  // With a null buffer getcwd allocates the result, which has to be freed here.
  char* cwd = getcwd(nullptr, 0);
  previousFolder_ = cwd;
  free(cwd);
  ASSERT_EQ(chdir(folder_.c_str()), 0);
  // These globals outlive a test, so a game left unfinished by one would show up in the next.
  QuestionStore = TQuestionStore();
  QuestionNo = 0;
  Winnings = Guaranteed = AtRisk = 0;
  GameStart = 0;
  GameRunning = false;
  SetEverLoaded = false;
  Form1 = new TForm1();
  Form2 = new TForm2();
  Form3 = new TForm3();
  Form1->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(Form1)));
}

void GameWindow::TearDown() {
  // The clock writes to Form1's labels, so it is stopped before the forms are deleted.
  StopClock();
  delete Form3;
  delete Form2;
  delete Form1;
  Form1 = nullptr;
  Form2 = nullptr;
  Form3 = nullptr;
  Application->Terminated = false;
  // Leaves the scratch folder before the scratch_ member is destroyed.
  ASSERT_EQ(chdir(previousFolder_.c_str()), 0);
}

// Binary mode keeps the bytes exactly as given, including the line ends.
void GameWindow::WriteSet(int n, const std::string& bytes) {
  std::ofstream(folder_ + "/" + std::to_string(n) + ".txt", std::ios::binary) << bytes;
}

void GameWindow::CopyShippedSet(int n) {
  const std::string name = "/" + std::to_string(n) + ".txt";
  std::ifstream in(std::string(SOTNELOV_RUN_DIR) + name, std::ios::binary);
  std::ofstream(folder_ + name, std::ios::binary) << in.rdbuf();
}

void GameWindow::StartGame(int set) {
  // Indexed by set number, with an unused slot 0, so set must be 1 to 6. The label names do not
  // follow the numbers: set 1 is Label42 and set 2 is Label1.
  TLabel* labels[] = {nullptr,       Form3->Label42, Form3->Label1, Form3->Label2,
                      Form3->Label3, Form3->Label4,  Form3->Label5};
  TModalScript script;
  script.Then([](QWidget* w) { return w == WidgetOf(Form3); },
              [&](QWidget*) { QTest::mouseClick(WidgetOf(labels[set]), Qt::LeftButton); });
  // Returns when the chooser has closed, so the captures by reference stay valid while the step
  // runs.
  QTest::mouseClick(WidgetOf(Form1->ButtonStartGame), Qt::LeftButton);
}

QColor GameWindow::PixelAt(int x, int y) {
  return WidgetOf(Form1)->grab().toImage().pixelColor(x, y);
}

// One record is six lines ending in CR LF: SetRecord("Q", 2) gives Q, 2, Q a, Q b, Q c and Q d.
std::string SetRecord(const std::string& question, int right) {
  return question + "\r\n" + std::to_string(right) + "\r\n" + question + " a\r\n" + question +
         " b\r\n" + question + " c\r\n" + question + " d\r\n";
}
