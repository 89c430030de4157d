// The clock ticks on while a question waits for its answer in the system's message box.
#include <gtest/gtest.h>

#include "WinTest.h"
#include "platform/Dialogs.h"
#include "platform/Ticker.h"

namespace {

TEST(Threads, TicksGoOnWhileAMessageBoxIsOpen) {
  TTicker ticker(10);
  // The ticker must be seen running before the box opens, or a slow start could pass for a stall.
  ASSERT_TRUE(ServeUntil([&] { return ticker.Ticks >= 2; }));
  int atOpen = -1, atClose = -1;
  ULONGLONG opened = 0;
  TScript script;
  // MessageDlg returns only once the box is answered, so both steps are set up before it is
  // called.
  script
      .Then([] { return FindShown(L"#32770", L"Information"); },
            [&](HWND) {
              atOpen = ticker.Ticks;
              opened = GetTickCount64();
            })
      .Then(
          [&] {
            // Null keeps this step waiting, so the box stays open at least 300 ms after the first
            // reading.
            return GetTickCount64() >= opened + 300 ? FindShown(L"#32770", L"Information")
                                                    : nullptr;
          },
          [&](HWND box) {
            atClose = ticker.Ticks;
            PostKey(box, VK_RETURN);
          });
  EXPECT_EQ(MessageDlg("Тикает?", mtInformation, mbOK, 0), mrOk);
  ASSERT_GE(atOpen, 0);
  EXPECT_GE(atClose - atOpen, 5);
  EXPECT_EQ(ticker.ElsewhereTicks, 0);
}

}  // namespace
