/*
 * Runs jobs on a fixed set of threads that take them from one locked queue in the order they were
 * added. One semaphore counts the queue's entries and wakes the workers; the other counts finished
 * jobs, which Wait and CountWaiting collect. The count of uncollected jobs has no lock, because
 * the workers never touch it.
 */
#include "services/utility/simple_thread_pool.h"

#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace Tavix {

namespace {

constexpr std::string_view kJobTrace = "SimpleThreadPool job";

void LowerOwnPriority() {
  constexpr int kNiceness = 5;
  const auto thread = static_cast<id_t>(gettid());
  // On Linux this reaches the one thread whose id is given. A higher niceness means a lower
  // priority.
  setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + kNiceness);
}

}  // namespace

void SimpleThreadPool::Semaphore::Signal() {
  const std::scoped_lock lock(mutex);
  ++count;
  signalled.notify_one();
}

void SimpleThreadPool::Semaphore::Take() {
  std::unique_lock lock(mutex);
  // The condition covers both a signal that came before the wait and a wake-up without one.
  signalled.wait(lock, [this] { return count > 0; });
  --count;
}

bool SimpleThreadPool::Semaphore::TryTake() {
  const std::scoped_lock lock(mutex);
  if (count == 0) return false;
  --count;
  return true;
}

SimpleThreadPool::SimpleThreadPool(int threadCount, int jobCapacity) : maxQueuedCount(threadCount + jobCapacity) {
  if (threadCount < 1 || jobCapacity < 0) throw std::invalid_argument("a pool needs a thread and a capacity from 0 up");
  for (int i = 0; i < threadCount; ++i) threads.emplace_back([this] { Work(); });
}

void SimpleThreadPool::AddJob(Job job) {
  // An empty job would end a worker.
  if (!job) throw std::invalid_argument("the job is empty");
  if (threads.empty()) throw std::logic_error("the pool has been disposed of");
  // Finished jobs count until they are collected: with 2 threads and a capacity of 3, a sixth job
  // throws even if five are done.
  if (queuedCount >= maxQueuedCount) throw std::length_error(fmt::format("{} jobs are still uncollected", queuedCount));
  Enqueue(std::move(job));
  ++queuedCount;
}

void SimpleThreadPool::Wait() {
  for (; queuedCount > 0; --queuedCount) jobEndSemaphore.Take();
}

int SimpleThreadPool::CountWaiting() {
  while (queuedCount > 0 && jobEndSemaphore.TryTake()) --queuedCount;
  return queuedCount;
}

void SimpleThreadPool::Dispose() {
  // One end mark for each worker, behind the jobs already queued. A second call finds no threads
  // and does nothing, so the destructor may follow an explicit call.
  for (size_t i = 0; i < threads.size(); ++i) Enqueue(nullptr);
  for (std::thread& thread : threads) thread.join();
  threads.clear();
}

void SimpleThreadPool::Enqueue(Job job) {
  {
    const std::scoped_lock lock(queueMutex);
    queue.push_back(std::move(job));
  }
  // Signalled after the push, so that a worker let through by Dequeue finds an entry at the front.
  jobStartSemaphore.Signal();
}

SimpleThreadPool::Job SimpleThreadPool::Dequeue() {
  jobStartSemaphore.Take();
  const std::scoped_lock lock(queueMutex);
  Job job = std::move(queue.front());
  queue.pop_front();
  return job;
}

void SimpleThreadPool::Work() {
  LowerOwnPriority();
  while (const Job job = Dequeue()) {
    try {
      job();
    } catch (const std::exception& error) {
      Log::Exception(error, kJobTrace);
    } catch (...) {
      Log::Exception(std::runtime_error("an exception of an unknown type"), kJobTrace);
    }
    // Reached after a failed job too; otherwise Wait would block for ever. An exception that left
    // the thread would end the program.
    jobEndSemaphore.Signal();
  }
}

}  // namespace Tavix
