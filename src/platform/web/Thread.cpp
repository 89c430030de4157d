#include "platform/Thread.h"

#include <emscripten.h>
#include <emscripten/fiber.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <vector>

#include "platform/Guard.h"
#include "platform/MainThread.h"
#include "platform/ThreadSleep.h"
#include "platform/web/EventLoop.h"

// A page has one thread, and WebAssembly threads need an isolation that a page opened from disk
// cannot have. So a thread of the game is a fiber: its Execute runs on a stack of its own and
// takes its turns in the main thread's message loop, where the desktop's main thread serves the
// calls of Synchronize. A turn runs until the thread sleeps or ends; Synchronize then runs its
// call at once, since the main thread is in its loop.

namespace {

constexpr std::size_t kStackBytes = 256 * 1024;
constexpr std::size_t kUnwindBytes = 256 * 1024;

struct TFiber {
  emscripten_fiber_t Context{};
  std::vector<char> Stack = std::vector<char>(kStackBytes);
  std::vector<char> Unwound = std::vector<char>(kUnwindBytes);
  double TurnAt = 0;  // emscripten_get_now() of its next turn
};

emscripten_fiber_t MainContext;
std::vector<char> MainUnwound;
std::map<const TThread*, std::unique_ptr<TFiber>> Fibers;
TFiber* Running = nullptr;

void Turn(TFiber& fiber) {
  Running = &fiber;
  emscripten_fiber_swap(&MainContext, &fiber.Context);
  Running = nullptr;
}

// Back to the main thread's loop.
void Yield(TFiber& fiber) {
  emscripten_fiber_swap(&fiber.Context, &MainContext);
}

}  // namespace

struct TThreadStart {
  static void Run(void* thread) {
    auto* self = static_cast<TThread*>(thread);
    TFiber& fiber = *Fibers.at(self);
    self->Execute();
    self->finished_ = true;
    Yield(fiber);  // never resumed
  }
};

void ServeSyncCalls() {
  if (Running) return;
  const double now = emscripten_get_now();
  std::vector<std::pair<const TThread*, TFiber*>> due;
  for (const auto& [thread, fiber] : Fibers) {
    if (!thread->Finished() && (thread->Terminated() || fiber->TurnAt <= now)) {
      due.emplace_back(thread, fiber.get());
    }
  }
  for (const auto& [thread, fiber] : due) {
    // A turn may have stopped another thread.
    if (Fibers.count(thread) && !thread->Finished()) Turn(*fiber);
  }
}

int MillisecondsToNextThreadTurn() {
  double next = INT_MAX;
  const double now = emscripten_get_now();
  for (const auto& [thread, fiber] : Fibers) {
    if (!thread->Finished()) next = std::min(next, std::max(0.0, fiber->TurnAt - now));
  }
  return static_cast<int>(std::min(next, static_cast<double>(INT_MAX)));
}

TThread::TThread() = default;

void TThread::Start() {
  static const bool mainReady = [] {
    MainUnwound.resize(kUnwindBytes);
    emscripten_fiber_init_from_current_context(&MainContext, MainUnwound.data(),
                                               MainUnwound.size());
    return true;
  }();
  (void)mainReady;
  auto owned = std::make_unique<TFiber>();
  TFiber* fiber = owned.get();
  fiber->TurnAt = emscripten_get_now();
  Fibers[this] = std::move(owned);
  emscripten_fiber_init(&fiber->Context, &TThreadStart::Run, this, fiber->Stack.data(),
                        fiber->Stack.size(), fiber->Unwound.data(), fiber->Unwound.size());
}

void TThread::PropertyChanged() {}

void TThread::ApplyPriority() {}

bool TThread::Finished() const {
  return finished_;
}

void TThread::Terminate() {
  terminated_ = true;
}

TThread::~TThread() {
  StopAndWait();
}

void TThread::StopAndWait() {
  Terminate();
  const auto found = Fibers.find(this);
  if (found == Fibers.end()) return;
  // Its last turn: it wakes from its sleep, sees the stop and ends.
  while (!finished_) Turn(*found->second);
  Fibers.erase(found);
}

void TThread::Synchronize(const std::function<void()>& call) {
  RunGuarded(call);
}

void TThread::SleepOrStop(int milliseconds) {
  if (terminated_ || !Running) return;
  TFiber& fiber = *Running;
  fiber.TurnAt = emscripten_get_now() + milliseconds;
  Yield(fiber);
}

// The page paints and queues the player's input meanwhile; the game's threads wait for the
// message loop, as they wait for a sleeping main thread on the desktop.
void SleepThisThread(int milliseconds) {
  emscripten_sleep(static_cast<unsigned>(milliseconds > 0 ? milliseconds : 0));
}
