#include "platform/MainThread.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

namespace {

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

void InstallMainThreadWaker() {
  if (!Waker) Waker = new TMainThreadWaker();
}

void WakeMainThread() {
  Waker->Wake();
}

bool OnMainThread() {
  return QCoreApplication::instance() &&
         QThread::currentThread() == QCoreApplication::instance()->thread();
}
