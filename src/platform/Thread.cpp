#include "platform/Thread.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <deque>

#include "platform/Guard.h"
#include "platform/MainThread.h"
#include "platform/ThreadSleep.h"

namespace {

// Calls handed to the main thread, waiting to run there.
struct TSyncCall {
  const std::function<void()>* Call;
  bool Done = false;
};

// Never destroyed: a program that ends by exit() while a thread still waits here (Qt ends it so
// when the X connection breaks) would otherwise hang destroying a condition that has a waiter.
std::mutex& QueueMutex = *new std::mutex;
// A call was queued or done, or a thread ended.
std::condition_variable& QueueChanged = *new std::condition_variable;
std::deque<TSyncCall*>& Queue = *new std::deque<TSyncCall*>;

}  // namespace

void ServeSyncCalls() {
  std::unique_lock<std::mutex> lock(QueueMutex);
  while (!Queue.empty()) {
    TSyncCall* sync = Queue.front();
    Queue.pop_front();
    lock.unlock();
    RunGuarded(*sync->Call);
    lock.lock();
    sync->Done = true;
    QueueChanged.notify_all();
  }
}

TThread::TThread() = default;

void TThread::Start() {
  InstallMainThreadWaker();
  thread_ = std::thread([this] {
    Execute();
    std::lock_guard<std::mutex> lock(QueueMutex);
    finished_ = true;
    QueueChanged.notify_all();
  });
  ApplyPriority();
}

void TThread::PropertyChanged() {
  ApplyPriority();
}

void TThread::ApplyPriority() {
  if (!thread_.joinable()) return;
  // Ordinary threads' range: 0 alone on Linux; on Windows (winpthreads) the THREAD_PRIORITY_
  // values, where -1 and 1 are below and above normal.
  const int wanted = Priority == tpLower ? -1 : Priority == tpHigher ? 1 : 0;
  sched_param param{};
  param.sched_priority =
      std::clamp(wanted, sched_get_priority_min(SCHED_OTHER), sched_get_priority_max(SCHED_OTHER));
  pthread_setschedparam(thread_.native_handle(), SCHED_OTHER, &param);
}

bool TThread::Finished() const {
  std::lock_guard<std::mutex> lock(QueueMutex);
  return finished_;
}

void TThread::Terminate() {
  {
    std::lock_guard<std::mutex> lock(sleepMutex_);
    terminated_ = true;
  }
  sleepWake_.notify_all();
}

TThread::~TThread() {
  StopAndWait();
}

void TThread::StopAndWait() {
  Terminate();
  if (!thread_.joinable()) return;
  // Serve the thread's calls until it has ended, so that a tick under way completes.
  std::unique_lock<std::mutex> lock(QueueMutex);
  for (;;) {
    if (!Queue.empty()) {
      lock.unlock();
      ServeSyncCalls();
      lock.lock();
    } else if (finished_) {
      break;
    } else {
      QueueChanged.wait(lock);
    }
  }
  lock.unlock();
  thread_.join();
}

void TThread::Synchronize(const std::function<void()>& call) {
  if (OnMainThread()) {
    RunGuarded(call);
    return;
  }
  TSyncCall sync{&call};
  std::unique_lock<std::mutex> lock(QueueMutex);
  Queue.push_back(&sync);
  QueueChanged.notify_all();  // a main thread waiting for this thread to end serves it now
  lock.unlock();
  WakeMainThread();
  lock.lock();
  QueueChanged.wait(lock, [&] { return sync.Done; });
}

void TThread::SleepOrStop(int milliseconds) {
  std::unique_lock<std::mutex> lock(sleepMutex_);
  sleepWake_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                      [this] { return terminated_.load(); });
}

void SleepThisThread(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
