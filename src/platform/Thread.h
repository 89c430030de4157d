#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/Property.h"

enum TThreadPriority { tpLower, tpNormal, tpHigher };

// A thread that runs Execute until it returns. Synchronize hands a call to the main thread and
// waits for it; the main thread serves such calls in its event loop, in ProcessMessages and
// while it waits for a thread to end, so stopping a thread never deadlocks.
class TThread : public TPropertyOwner {
 public:
  TThread();
  virtual ~TThread();
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  // Starts the thread; a constructor of a derived class calls it once it is ready.
  void Start();
  bool Terminated() const { return terminated_; }
  // Whether Execute has returned.
  bool Finished() const;
  void Terminate();
  // Asks the thread to stop, wakes it from SleepOrStop and waits for Execute to return, serving
  // its calls to the main thread meanwhile. A derived class calls it in its destructor.
  void StopAndWait();
  // The system's priority of the thread among ordinary ones: below normal, normal and above
  // normal on Windows; Linux runs ordinary threads at one priority.
  TProperty<TThreadPriority> Priority{this, tpNormal};
  void PropertyChanged() override;

 protected:
  virtual void Execute() = 0;
  // Runs the call on the main thread and returns when it is done.
  void Synchronize(const std::function<void()>& call);
  // Sleeps, but wakes at once when the thread is asked to stop.
  void SleepOrStop(int milliseconds);

 private:
  // What starts Execute on a back end's thread.
  friend struct TThreadStart;
  void ApplyPriority();

  std::atomic<bool> terminated_{false};
  std::mutex sleepMutex_;
  std::condition_variable sleepWake_;
  bool finished_ = false;  // under the queue's mutex
  std::thread thread_;
};
