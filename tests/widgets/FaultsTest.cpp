// Faults at the edges that a player can meet with the windows open.
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <cstdio>

#include "QtPlayer.h"
#include "Unit3/Unit3.h"
#include "game/GameWindow.h"
#include "main/main.h"
#include "platform/qt/Widgets.h"

namespace {

// A set file that was fine when the game started and is spoilt before it is picked.
struct TSpoiltSet {
  // Becomes the last part of the test's name, so it must be unique and hold just letters, digits
  // or underscores.
  const char* Name;
  // Gets the full path of 1.txt and runs while the chooser is already open.
  void (*Spoil)(const std::string& path);
  const char* Shown;
};

// GoogleTest finds this by argument type and prints the name instead of the struct's raw bytes.
void PrintTo(const TSpoiltSet& c, std::ostream* out) {
  *out << c.Name;
}

class SpoiltBeforeThePick : public GameWindow, public testing::WithParamInterface<TSpoiltSet> {};

// Three modal windows are met in turn: the chooser, the error box on top of it, then the chooser
// again. The last step matches only if the error left Form3 open, and it must close Form3 or the
// click on the start button would not return.
TEST_P(SpoiltBeforeThePick, ShowsItsErrorAndKeepsTheChooserOpen) {
  WriteSet(1, SetRecord("Вопрос?", 1));
  const std::string path = folder_ + "/1.txt";
  std::string shown;
  TModalScript script;
  script
      .Then(IsForm(Form3),
            [&](const TModal&) {
              GetParam().Spoil(path);
              QTest::mouseClick(WidgetOf(Form3->Label42), Qt::LeftButton);
            })
      .Then(IsMessageBox,
            [&](const TModal& box) {
              shown = box.Text;
              PressBoxButton(box, "OK");
            })
      .Then(IsForm(Form3), [](const TModal&) { Form3->Close(); });
  // The script has to be complete before this click, which stays in the chooser's modal loop until
  // the last step.
  QTest::mouseClick(WidgetOf(Form1->ButtonStartGame), Qt::LeftButton);
  EXPECT_EQ(shown, GetParam().Shown);
  EXPECT_EQ(Form1->LabelQuestion->Caption.Get(), "") << "nothing of the spoilt set was stored";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SpoiltBeforeThePick,
    testing::Values(TSpoiltSet{"Removed", [](const std::string& p) { std::remove(p.c_str()); },
                               "File not found."},
                    TSpoiltSet{"BecameAFolder",
                               [](const std::string& p) {
                                 // mkdir fails on a name that exists, so the file goes first.
                                 std::remove(p.c_str());
                                 mkdir(p.c_str(), 0700);
                               },
                               "File access denied."},
                    TSpoiltSet{"BecameAFifoWithoutWriter",
                               [](const std::string& p) {
                                 // Opening a FIFO for reading normally blocks until a writer
                                 // comes; this case expects an error instead of a hang.
                                 std::remove(p.c_str());
                                 mkfifo(p.c_str(), 0600);
                               },
                               "File access denied."},
                    TSpoiltSet{"BecameALinkToItself",
                               [](const std::string& p) {
                                 // A link that names itself can never be resolved, so opening it
                                 // fails with ELOOP.
                                 std::remove(p.c_str());
                                 if (symlink(p.c_str(), p.c_str()) != 0) ADD_FAILURE() << "no link";
                               },
                               "Invalid filename."}),
    [](const testing::TestParamInfo<TSpoiltSet>& info) { return std::string(info.param.Name); });

}  // namespace
