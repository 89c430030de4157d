/*
 * Plays the answering of questions by real mouse clicks on the game window and checks what the
 * reveal shows, sounds and decides. The fixture takes over sleeps and sounds and watches repaints,
 * so all three land in one ordered timeline that can be compared with the list ExpectedReveal
 * builds. Answer sets up a script for the confirmation box, then clicks; the whole reveal runs
 * inside that click. The sleep hook also lets a test act in the middle of a reveal, by posting
 * presses or a close event.
 */
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <map>

#include "QtPlayer.h"
#include "game/GameWindow.h"
#include "main/Game.h"
#include "main/main.h"
#include "platform/Application.h"
#include "platform/Sound.h"
#include "platform/Timing.h"
#include "platform/qt/Widgets.h"

namespace {

// Records the reveal's timeline through the sleep, sound and repaint seams, without waiting.
class Answering : public GameWindow {
 protected:
  // The hooks go in after the base SetUp, so nothing it does gets into the timeline.
  void SetUp() override {
    GameWindow::SetUp();
    SetSleepSeam([this](int ms) {
      // The entry is made before duringSleep_ runs, so it holds the colours as the sleep found
      // them.
      timeline_.push_back("sleep " + std::to_string(ms) + " " + Colours());
      if (duringSleep_) duringSleep_();
    });
    SetSoundSeam([this](const std::string& path) { timeline_.push_back("sound " + path); });
    // The clock's ticks repaint its labels too; only the window and the answers count here.
    SetRepaintObserver([this](QWidget* w) {
      if (const std::string name = NameOf(w); name != "?") timeline_.push_back("repaint " + name);
    });
  }
  // The hooks capture this fixture and read Form1, so they are taken out before the base class
  // tears down.
  void TearDown() override {
    SetSleepSeam({});
    SetSoundSeam({});
    SetRepaintObserver({});
    GameWindow::TearDown();
  }

  static std::string NameOf(QWidget* w) {
    // Built anew on each call: a map kept between tests would hold the widgets of an earlier
    // window.
    const std::map<QWidget*, const char*> names = {
        {WidgetOf(Form1), "window"},          {WidgetOf(Form1->LabelAnswerA), "A"},
        {WidgetOf(Form1->LabelAnswerB), "B"}, {WidgetOf(Form1->LabelAnswerC), "C"},
        {WidgetOf(Form1->LabelAnswerD), "D"}, {WidgetOf(Form1->Shape12), "frameA"},
        {WidgetOf(Form1->Shape13), "frameB"}, {WidgetOf(Form1->Shape14), "frameC"},
        {WidgetOf(Form1->Shape15), "frameD"}};
    const auto it = names.find(w);
    return it == names.end() ? "?" : it->second;
  }

  // The background of every answer label and the fill of its frame: "." black, "G" green.
  static std::string Colours() {
    // Gives eight characters, two for each answer from A to D, label first and frame second: with
    // only B lit it is "..GG....". A colour other than black or green gives "?", which no expected
    // step contains.
    std::string shown;
    for (int answer = 1; answer <= 4; ++answer) {
      for (TColor c : {Form1->AnswerLabel(answer)->Color.Get(),
                       Form1->AnswerFrame(answer)->Brush.Color.Get()}) {
        shown += c == clBlack ? "." : c == clGreen ? "G" : "?";
      }
    }
    return shown;
  }

  // Clicks an answer with the given mouse button and answers the confirmation.
  std::string Answer(TLabel* label, const char* reply = "&Yes",
                     Qt::MouseButton button = Qt::LeftButton) {
    std::string asked;
    // The script has to be in place before the click, because mouseClick does not return while the
    // box is open. If no box comes, the returned text is empty.
    TModalScript script;
    script.Then(IsMessageBox, [&](const TModal& box) {
      asked = box.Text;
      PressBoxButton(box, reply);
    });
    QTest::mouseClick(WidgetOf(label), button);
    return asked;
  }

  std::vector<std::string> timeline_;
  std::function<void()> duringSleep_;
};

// What a reveal does when the right answer is `right` (0: none) and `sound` plays.
std::vector<std::string> ExpectedReveal(int right, const std::string& sound) {
  // The empty first entry lets answers 1 to 4 index the array directly.
  const char* label[] = {"", "A", "B", "C", "D"};
  auto colours = [&](bool green) {
    std::string shown(8, '.');
    // Each answer owns two characters: for answer 3 the replacement starts at (3 - 1) * 2 = 4 and
    // gives "....GG..".
    if (green && right) shown.replace((right - 1) * 2, 2, "GG");
    return shown;
  };
  std::vector<std::string> steps = {"repaint window", "sleep 500 " + colours(false),
                                    "sound " + sound};
  // A flash is a dark pause, a repaint to green, a green pause and a repaint back to black. With a
  // right answer that makes 3 + 3 * 6 = 21 steps; with none the pauses stay but the repaints go,
  // leaving 3 + 3 * 2 = 9.
  for (int flash = 0; flash < 3; ++flash) {
    steps.push_back("sleep 500 " + colours(false));
    if (right)
      steps.insert(steps.end(), {std::string("repaint ") + label[right],
                                 std::string("repaint frame") + label[right]});
    steps.push_back("sleep 500 " + colours(true));
    if (right)
      steps.insert(steps.end(), {std::string("repaint ") + label[right],
                                 std::string("repaint frame") + label[right]});
  }
  return steps;
}

TEST_F(Answering, RightAnswerFlashesAndMovesOn) {
  WriteSet(1, SetRecord("Один", 2) + SetRecord("Два", 4));
  StartGame(1);
  EXPECT_EQ(Answer(Form1->LabelAnswerB), "Вы выбрали вариант b. Вы уверены?");
  EXPECT_EQ(timeline_, ExpectedReveal(2, "wav\\ANGELS_F.WAV"));
  EXPECT_EQ(QuestionNo, 2);
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Два");
  EXPECT_EQ(Form1->Label3->Caption.Get(), "100");
}

TEST_F(Answering, WrongAnswerFlashesTheRightOneAndLoses) {
  WriteSet(1, SetRecord("Один", 3));
  StartGame(1);
  // The right mouse button chooses an answer just as the left one does. The flash is expected on
  // C, the right answer, not on the clicked A.
  EXPECT_EQ(Answer(Form1->LabelAnswerA, "&Yes", Qt::RightButton),
            "Вы выбрали вариант a. Вы уверены?");
  EXPECT_EQ(timeline_, ExpectedReveal(3, "wav\\APPLAUDE.WAV"));
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(),
            "Вы проиграли !!! У вас осталась несгораемая сумма 0 рублей !!!");
}

TEST_F(Answering, NoRightAnswerFlashesNothingAndEveryChoiceLoses) {
  // 7 lies outside 1 to 4, so no label can be the right one.
  WriteSet(1, SetRecord("Без ответа", 7));
  StartGame(1);
  Answer(Form1->LabelAnswerD);
  EXPECT_EQ(timeline_, ExpectedReveal(0, "wav\\APPLAUDE.WAV"));
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(),
            "Вы проиграли !!! У вас осталась несгораемая сумма 0 рублей !!!");
}

TEST_F(Answering, NoInTheConfirmationChangesNothing) {
  WriteSet(1, SetRecord("Один", 2));
  StartGame(1);
  Answer(Form1->LabelAnswerC, "&No");
  // Even the window's first repaint waits for Yes, so a refusal leaves no entry at all.
  EXPECT_TRUE(timeline_.empty());
  EXPECT_EQ(QuestionNo, 1);
  EXPECT_EQ(Form1->LabelAnswerC->Caption.Get(), "c: Один c");
}

TEST_F(Answering, EmptyAnswerAsksNothing) {
  Form1->LabelAnswerA->Caption = "";
  bool asked = false;
  QTimer watch;  // a question that came would be counted and answered No
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && IsMessageBox(ModalOf(modal))) {
      asked = true;
      PressBoxButton(ModalOf(modal), "&No");
    }
  });
  // Started before the click, since a box would hold mouseClick until something answered it.
  watch.start(5);
  QTest::mouseClick(WidgetOf(Form1->LabelAnswerA), Qt::LeftButton);
  EXPECT_FALSE(asked);
  EXPECT_TRUE(timeline_.empty());
}

// Won, Kept and Lost are the captions expected in Label3, Label6 and Label8 when the game is over.
struct TCourse {
  const char* Name;
  int WrongAt;  // 0: every answer right
  const char* Ending;
  const char* Won;
  const char* Kept;
  const char* Lost;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of TCourse; a
// failure then prints the course's name instead of its bytes.
void PrintTo(const TCourse& c, std::ostream* out) {
  *out << c.Name;
}

// Answering already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GameCourses : public Answering, public testing::WithParamInterface<TCourse> {};

TEST_P(GameCourses, EndAsTheLadderSays) {
  const TCourse& c = GetParam();
  CopyShippedSet(1);
  StartGame(1);
  for (int k = 1; k <= 15; ++k) {
    const int right = QuestionStore.RightAnswers[k];
    // Picks the next answer, wrapping round: 2 gives 3 and 4 gives 1, so for 1 to 4 it is never
    // the right one. WrongAt 0 never matches, as k starts at 1.
    const int chosen = k == c.WrongAt ? right % 4 + 1 : right;
    Answer(Form1->AnswerLabel(chosen));
    if (k == c.WrongAt) break;
  }
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), c.Ending);
  EXPECT_EQ(Form1->Label3->Caption.Get(), c.Won);
  EXPECT_EQ(Form1->Label6->Caption.Get(), c.Kept);
  EXPECT_EQ(Form1->Label8->Caption.Get(), c.Lost);
  EXPECT_TRUE(WidgetOf(Form1->ButtonStartGame)->isEnabled());
  EXPECT_FALSE(WidgetOf(Form1->Button4)->isEnabled());
}

// Mistakes on 6 and 11 come when the sum won equals the sum kept, so nothing is lost. The one on 8
// falls between: 4000 won less 1000 kept is 3000 lost.
INSTANTIATE_TEST_SUITE_P(
    Answering, GameCourses,
    testing::Values(
        TCourse{"AllRight", 0, "Поздравляем!!! Вы выиграли !!!", "1000000", "32000", "0"},
        TCourse{"WrongOn1", 1, "Вы проиграли !!! У вас осталась несгораемая сумма 0 рублей !!!",
                "0", "0", "0"},
        TCourse{"WrongOn6", 6, "Вы проиграли !!! У вас осталась несгораемая сумма 1000 рублей !!!",
                "1000", "1000", "0"},
        TCourse{"WrongOn8", 8, "Вы проиграли !!! У вас осталась несгораемая сумма 1000 рублей !!!",
                "4000", "1000", "3000"},
        TCourse{"WrongOn11", 11,
                "Вы проиграли !!! У вас осталась несгораемая сумма 32000 рублей !!!", "32000",
                "32000", "0"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Answering, PressesDuringTheRevealAreIgnored) {
  WriteSet(1, SetRecord("Один", 1) + SetRecord("Два", 2));
  StartGame(1);
  // Every sleep of the reveal leaves a storm of presses waiting for the window.
  duringSleep_ = [] {
    for (TControl* control : std::initializer_list<TControl*>{
             Form1->LabelAnswerA, Form1->LabelAnswerB, Form1->LabelAnswerC, Form1->LabelAnswerD,
             Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4}) {
      QWidget* target = WidgetOf(control);
      // Eight controls get four events each, 32 a sleep; over the seven sleeps of a reveal that is
      // 224. They are posted, not sent, so they wait in the queue, which takes ownership of them.
      for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            target, new QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier));
      }
      QCoreApplication::postEvent(
          target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
      QCoreApplication::postEvent(
          target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
    }
  };
  int boxes = 0;
  QTimer dismiss;  // a press that got through would open a confirmation; count and refuse it
  QObject::connect(&dismiss, &QTimer::timeout, [&] {
    if (QWidget* box = QApplication::activeModalWidget(); box && IsMessageBox(ModalOf(box))) {
      ++boxes;
      PressBoxButton(ModalOf(box), "&No");
    }
  });
  Answer(Form1->LabelAnswerA);
  duringSleep_ = nullptr;
  // Started only now, so that it cannot refuse the confirmation Answer itself has to accept. The
  // wait then runs the event loop, where presses still queued would open their boxes.
  dismiss.start(5);
  QTest::qWait(50);
  EXPECT_EQ(boxes, 0);
  EXPECT_EQ(QuestionNo, 2);
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "Два");
  EXPECT_EQ(Form1->LabelAnswerC->Caption.Get(), "c: Два c") << "no 50 : 50 slipped through";
  for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4}) {
    EXPECT_TRUE(WidgetOf(button)->isEnabled()) << button->Caption.Get();
  }
}

}  // namespace

namespace {

// With no audio server the sound is silent and the game goes on at once.
TEST_F(Answering, NoAudioServerKeepsTheGameGoing) {
  // Removes the recording hook so that the real sound code runs; the sleep hook stays, so the
  // reveal still takes no time.
  SetSoundSeam({});
  setenv("PULSE_SERVER", "unix:/nonexistent/sotnelov-pulse", 1);
  WriteSet(1, SetRecord("Один", 1) + SetRecord("Два", 2));
  StartGame(1);
  Answer(Form1->LabelAnswerA);
  EXPECT_EQ(QuestionNo, 2);
  // The right answer here is 2, so A loses; reaching that ending shows the game still judges
  // answers after the first silent reveal.
  Answer(Form1->LabelAnswerA);
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(),
            "Вы проиграли !!! У вас осталась несгораемая сумма 0 рублей !!!");
  StopSound();
  // The environment belongs to the whole process, so later tests would inherit the variable.
  unsetenv("PULSE_SERVER");
}

}  // namespace

namespace {

TEST_F(Answering, ClosingDuringTheRevealAsksAndYesEndsItAtOnce) {
  WriteSet(1, SetRecord("Один", 1) + SetRecord("Два", 2));
  StartGame(1);
  duringSleep_ = [this] {
    // Clears itself so that only the first sleep posts a close event.
    duringSleep_ = nullptr;
    QCoreApplication::postEvent(WidgetOf(Form1),
                                new QCloseEvent);  // as the window manager sends it
  };
  std::string asked;
  TModalScript script;
  // The boxes come in this order: the confirmation of the answer, then the question about leaving,
  // whose text alone is kept. Answer is not used, as its script expects a single box.
  script.Then(IsMessageBox, [](const TModal& box) { PressBoxButton(box, "&Yes"); })
      .Then(IsMessageBox, [&](const TModal& box) {
        asked = box.Text;
        PressBoxButton(box, "&Yes");
      });
  QTest::mouseClick(WidgetOf(Form1->LabelAnswerA), Qt::LeftButton);
  EXPECT_EQ(asked, "Вы уверены, что хотите выйти из игры?");
  EXPECT_TRUE(Application->Terminated);
  // A full reveal with a right answer would leave 21 entries.
  EXPECT_EQ(timeline_.size(), 3u) << "the reveal stopped at its first look at the messages";
  EXPECT_EQ(QuestionNo, 1) << "nothing was judged";
}

}  // namespace
