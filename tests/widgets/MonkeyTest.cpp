// A monkey on the real windows: random clicks, keys, closes and answers to every dialog, from a
// fixed seed, delivered through the window system as a player's would be (so modal windows block
// what lies behind them). After every event the game must still make sense.
//   SOTNELOV_MONKEY_SEED=N SOTNELOV_MONKEY_EVENTS=M widget_tests --gtest_filter='Monkey.*'
// SOTNELOV_MONKEY_TRACE=1 prints every event and the state it met.
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <random>
#include <sstream>

#include "QtPlayer.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "core/Ladder.h"
#include "game/GameWindow.h"
#include "main/ClockThread.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Sound.h"
#include "platform/Timing.h"
#include "platform/qt/Widgets.h"

namespace {

unsigned long Setting(const char* name, unsigned long fallback) {
  const char* value = std::getenv(name);
  return value ? std::strtoul(value, nullptr, 10) : fallback;
}

// The sums the ladder gives at question k.
std::array<std::int32_t, 3> SumsAt(int k) {
  std::array<std::int32_t, 3> sums{};
  for (int step = 1; step <= k; ++step) {
    const TLadderStep ladder = LadderStepFor(step);
    if (ladder.SetsSums) sums = {ladder.Winnings, ladder.Guaranteed, ladder.AtRisk};
  }
  return sums;
}

class TMonkey {
 public:
  TMonkey(unsigned long seed, unsigned long events)
      : random_(seed), events_(events), trace_(std::getenv("SOTNELOV_MONKEY_TRACE") != nullptr) {}

  // Plays until the events are spent and every dialog is closed, or until a rule breaks.
  // Returns what broke, empty when nothing did.
  std::string Run() {
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
    timer.start();
    loop_.exec();
    return broken_;
  }

  unsigned long Done() const { return done_; }
  int Games() const { return games_; }
  int Highest() const { return highest_; }
  int Dialogs() const { return dialogs_; }

 private:
  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  void Tick() {
    if (acting_) return;
    if (broken_.empty() && !Revealing()) Check();
    // After the last event, or once a rule broke, only dialogs are closed, down to our loop.
    if (!broken_.empty()) events_ = std::min(events_, done_);
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (modal && modal != lastModal_) ++dialogs_;
    lastModal_ = modal;
    highest_ = std::max<int>(highest_, QuestionNo);
    if (done_ >= events_ && !modal) {
      loop_.exit();
      return;
    }
    const bool closing = done_ >= events_;
    if (!closing) ++done_;
    acting_ = true;
    // From a call of its own, so that a dialog the act opens runs its loop while ticks go on.
    QTimer::singleShot(0, [this, modal, closing] {
      acting_ = false;
      if (closing) {
        Close(modal);
      } else {
        Act(modal);
      }
    });
  }

  void Act(QWidget* modal) {
    // Now and then the main window, even behind a dialog: the dialog must keep it from acting.
    QWidget* target = modal && Below(10) > 0 ? modal : WidgetOf(Form1);
    if (trace_) {
      std::printf("event %lu: q %d running %d b2 %d modal %s target %s\n", done_, QuestionNo,
                  GameRunning, Form1->Button2->Enabled.Get(),
                  modal ? modal->metaObject()->className() : "-",
                  target->metaObject()->className());
    }
    const int kind = Below(100);
    const int right = GameRunning && QuestionNo >= 1 && QuestionNo <= QuestionCount
                          ? QuestionStore.RightAnswers[static_cast<std::size_t>(QuestionNo)]
                          : 0;
    if (kind < 20 && !modal && right >= 1 && right <= 4) {
      // A player who knows the answer: games climb the ladder now and then.
      QTest::keyClick(WidgetOf(Form1)->windowHandle(), static_cast<Qt::Key>(Qt::Key_0 + right));
    } else if (kind < 45) {
      ClickControl(target);
    } else if (kind < 70) {
      ClickAnywhere(target);
    } else if (kind < 92) {
      PressKey(target);
    } else if (modal) {
      Close(modal);
    }
  }

  void ClickAt(QWidget* window, QPoint place) {
    if (!window->isVisible() || !window->windowHandle()) return;
    if (trace_) std::printf("  click %d,%d\n", place.x(), place.y());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, place);
  }

  void ClickAnywhere(QWidget* window) {
    ClickAt(window,
            QPoint(Below(std::max(1, window->width())), Below(std::max(1, window->height()))));
  }

  // A click in the middle of one of the window's buttons or labels.
  void ClickControl(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
      if (child->isVisible() &&
          (qobject_cast<QAbstractButton*>(child) || dynamic_cast<TLabel*>(child))) {
        controls.push_back(child);
      }
    }
    if (controls.isEmpty()) return;
    QWidget* control = controls[Below(static_cast<int>(controls.size()))];
    ClickAt(window, control->mapTo(window, control->rect().center()));
  }

  void PressKey(QWidget* window) {
    static const Qt::Key kKeys[] = {Qt::Key_1,   Qt::Key_2,     Qt::Key_3,      Qt::Key_4,
                                    Qt::Key_5,   Qt::Key_6,     Qt::Key_A,      Qt::Key_B,
                                    Qt::Key_C,   Qt::Key_D,     Qt::Key_Q,      Qt::Key_Y,
                                    Qt::Key_N,   Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
                                    Qt::Key_Tab, Qt::Key_Left,  Qt::Key_F1,     Qt::Key_Backtab};
    if (!window->isVisible() || !window->windowHandle()) return;
    const Qt::Key key = kKeys[Below(sizeof kKeys / sizeof kKeys[0])];
    if (trace_) std::printf("  key %x\n", key);
    QTest::keyClick(window->windowHandle(), key, Below(8) == 0 ? Qt::AltModifier : Qt::NoModifier);
  }

  // Closes a dialog as its close box does, or answers a message box with one of its buttons.
  void Close(QWidget* modal) {
    if (!modal || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && Below(2) == 0) {
      const QList<QAbstractButton*> buttons = box->buttons();
      if (!buttons.isEmpty()) {
        buttons[Below(static_cast<int>(buttons.size()))]->click();
        return;
      }
    }
    modal->close();
  }

  void Fail(const std::string& what) {
    std::ostringstream out;
    out << "after event " << done_ << ": " << what;
    broken_ = out.str();
  }

  void Check() {
    if (QuestionNo < 0 || QuestionNo > 16) return Fail("QuestionNo " + std::to_string(QuestionNo));
    if (std::array<std::int32_t, 3>{Winnings, Guaranteed, AtRisk} != SumsAt(QuestionNo)) {
      return Fail("the sums are not the ladder's at question " + std::to_string(QuestionNo));
    }
    const bool startable = Form1->ButtonStartGame->Enabled;
    if (GameRunning == startable)
      return Fail("\"Начать Игру\" enabled while a game runs, or not after it");
    if (GameRunning && startedSeen_) {
      // A new game: the start button went from enabled to disabled.
      ++games_;
      used_ = {};
    }
    startedSeen_ = !GameRunning;
    if (GameRunning) {
      if (QuestionNo < 1 || QuestionNo > QuestionCount)
        return Fail("a game runs at question " + std::to_string(QuestionNo));
      if (Form1->LabelQuestion->Caption.Get() !=
          QuestionStore.Questions[static_cast<std::size_t>(QuestionNo)]) {
        return Fail("the question shown is not question " + std::to_string(QuestionNo));
      }
      TButton* lifelines[] = {Form1->Button1, Form1->Button2, Form1->Button3};
      for (int i = 0; i < 3; ++i) {
        if (!lifelines[i]->Enabled) used_[i] = true;
        if (used_[i] && lifelines[i]->Enabled)
          return Fail("lifeline " + std::to_string(i + 1) + " offered twice in one game");
      }
    }
    if (!TimeThread || TimeThread->Finished()) return Fail("the clock thread is gone");
  }

  std::mt19937 random_;
  unsigned long events_;
  bool trace_;
  unsigned long done_ = 0;
  bool acting_ = false;
  bool startedSeen_ = true;
  int games_ = 0;
  int highest_ = 0;
  int dialogs_ = 0;
  QPointer<QWidget> lastModal_;
  std::array<bool, 3> used_{};
  std::string broken_;
  QEventLoop loop_;
};

class Monkey : public GameWindow {
 protected:
  void SetUp() override {
    GameWindow::SetUp();
    SetSleepSeam([](int) {});
    SetSoundSeam([](const std::string&) {});
    for (int n = 1; n <= 4; ++n) CopyShippedSet(n);
    // Set 5 stops at a bad number in its third record; set 6 has three questions.
    WriteSet(5, SetRecord("Пятый 1?", 1) + SetRecord("Пятый 2?", 2) + "Пятый 3?\r\nтри\r\n");
    WriteSet(6, SetRecord("Шестой 1?", 4) + SetRecord("Шестой 2?", 3) + SetRecord("Шестой 3?", 2));
  }
  void TearDown() override {
    SetSleepSeam({});
    SetSoundSeam({});
    GameWindow::TearDown();
  }
};

TEST_F(Monkey, RandomEventsNeverBreakTheGame) {
  const unsigned long seed = Setting("SOTNELOV_MONKEY_SEED", 20261216);
  const unsigned long events = Setting("SOTNELOV_MONKEY_EVENTS", 5000);
  TMonkey monkey(seed, events);
  const std::string broken = monkey.Run();
  EXPECT_EQ(broken, "") << "replay: SOTNELOV_MONKEY_SEED=" << seed
                        << " SOTNELOV_MONKEY_EVENTS=" << events
                        << " widget_tests --gtest_filter='Monkey.*'";
  std::printf("monkey: seed %lu, %lu events, %d games, %d dialogs, highest question %d\n", seed,
              monkey.Done(), monkey.Games(), monkey.Dialogs(), monkey.Highest());
}

// Seed 117 once pressed "Начать Игру" again while the first press still waited for its chooser to
// return: the second game began inside the first, and when the first press returned, its game
// began over the second one, lifelines and all.
TEST_F(Monkey, InputWhileAModalLoopEndsNeverReachesTheMainWindow) {
  TMonkey monkey(117, 1400);
  EXPECT_EQ(monkey.Run(), "");
}

}  // namespace
