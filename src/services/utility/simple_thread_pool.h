#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Tavix {

/// A fixed set of low-priority workers. All its operations belong to the one thread that owns it.
class SimpleThreadPool {
 public:
  using Job = std::function<void()>;

  explicit SimpleThreadPool(int threadCount, int jobCapacity = 128);
  SimpleThreadPool(const SimpleThreadPool&) = delete;
  SimpleThreadPool& operator=(const SimpleThreadPool&) = delete;
  ~SimpleThreadPool() { Dispose(); }

  /// Throws for an empty job, after `Dispose`, and when threadCount + jobCapacity jobs are still uncollected.
  void AddJob(Job job);
  void Wait();         ///< Until every job has finished.
  int CountWaiting();  ///< Collects the finished jobs and returns the number of the others, without blocking.
  void Dispose();      ///< Runs the jobs that are queued, then ends the workers.

 private:
  /// Not the standard one, whose `try_acquire` may fail with signals left and so miscount the finished jobs.
  class Semaphore {
   public:
    void Signal();
    void Take();
    bool TryTake();

   private:
    std::mutex mutex;
    std::condition_variable signalled;
    int count = 0;
  };

  void Enqueue(Job job);
  Job Dequeue();
  void Work();

  Semaphore jobStartSemaphore;
  Semaphore jobEndSemaphore;
  std::mutex queueMutex;
  std::deque<Job> queue;  ///< An empty job tells one worker to end.
  std::vector<std::thread> threads;
  int maxQueuedCount;
  int queuedCount = 0;
};

}  // namespace Tavix
