#include "platform/Thread.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <chrono>
#include <deque>

#include "platform/Guard.h"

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

bool OnMainThread() {
  return QCoreApplication::instance() &&
         QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs every queued call; on the main thread only.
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

// Wakes the main thread's event loop when a call is queued. An eventfd rather than a Qt
// cross-thread call: the hand-off then stays within code ThreadSanitizer can follow.
class TMainThreadWaker {
 public:
  TMainThreadWaker()
      : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), notifier_(fd_, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
      eventfd_t count;
      eventfd_read(fd_, &count);
      ServeSyncCalls();
    });
  }
  ~TMainThreadWaker() { ::close(fd_); }
  void Wake() { eventfd_write(fd_, 1); }

 private:
  int fd_;
  QSocketNotifier notifier_;
};

// Made on the main thread by the first thread that starts, and kept until the program ends.
TMainThreadWaker* Waker = nullptr;

}  // namespace

TThread::TThread() = default;

void TThread::Start() {
  if (!Waker) Waker = new TMainThreadWaker();
  thread_ = std::thread([this] {
    Execute();
    std::lock_guard<std::mutex> lock(QueueMutex);
    finished_ = true;
    QueueChanged.notify_all();
  });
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
  Waker->Wake();
  lock.lock();
  QueueChanged.wait(lock, [&] { return sync.Done; });
}

void TThread::SleepOrStop(int milliseconds) {
  std::unique_lock<std::mutex> lock(sleepMutex_);
  sleepWake_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                      [this] { return terminated_.load(); });
}
