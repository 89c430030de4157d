// The clock ticks on while a question waits for its answer in Qt's message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/Dialogs.h"
#include "platform/Ticker.h"

namespace {

TEST(Threads, TicksGoOnWhileAMessageBoxIsOpen) {
  TTicker ticker(10);
  ASSERT_TRUE(ServeUntil([&] { return ticker.Ticks >= 2; }));
  int atOpen = -1, atClose = -1;
  QTimer::singleShot(0, [&] { atOpen = ticker.Ticks; });
  QTimer::singleShot(300, [&] {
    atClose = ticker.Ticks;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box && box->defaultButton()) box->defaultButton()->click();
  });
  EXPECT_EQ(MessageDlg("Тикает?", mtInformation, mbOK, 0), mrOk);
  ASSERT_GE(atOpen, 0);
  EXPECT_GE(atClose - atOpen, 5);
  EXPECT_EQ(ticker.ElsewhereTicks, 0);
}

}  // namespace
