#include "platform/Application.h"
#include "platform/Driver.h"
#include "platform/MainThread.h"
#include "platform/Toolkit.h"
#include "platform/web/EventLoop.h"

const char* const ToolkitName = "WebAssembly";

namespace {

// The page's message loop. The main window fills a desk of 800 x 600 pixels, which the page
// scales to its viewport, so the game lays itself out for that screen.
class TWebApplication : public TApplicationDriver {
 public:
  explicit TWebApplication(TApplication& application) {
    application.Title = "Sotnelov";
    Screen->Assume(800, 600);
  }

  void Run() override { RunLoopUntil(quit_); }
  void ProcessMessages() override {
    DispatchPendingEvents();
    ServeSyncCalls();
  }
  void Quit() override { quit_ = true; }
  void Post(std::function<void()> call) override { PostCall(std::move(call)); }

 private:
  bool quit_ = false;
};

}  // namespace

std::unique_ptr<TApplicationDriver> MakeDriver(TApplication& application, int&, char**) {
  return std::make_unique<TWebApplication>(application);
}
