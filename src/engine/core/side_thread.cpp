/*
 * Hands work to one lasting thread. `isWorking` says whose turn it is: `Start` sets it, `Run`
 * clears it after the work, and `Await` sleeps until then.
 */
#include "engine/core/side_thread.h"

SideThread::SideThread() : thread([this](const std::stop_token& stop) { Run(stop); }) {}

SideThread::~SideThread() { Await(); }

void SideThread::Start(std::function<void()> work) {
  Await();
  // Needs no lock: the worker is idle after `Await` and reads `next` only once `isWorking` is set.
  next = std::move(work);
  {
    const std::scoped_lock lock(turn);
    isWorking = true;
  }
  turned.notify_all();
  isStarted = true;
}

void SideThread::Await() {
  if (!std::exchange(isStarted, false)) return;
  std::unique_lock lock(turn);
  turned.wait(lock, [this] { return !isWorking; });
}

void SideThread::Run(const std::stop_token& stop) {
  std::unique_lock lock(turn);
  while (turned.wait(lock, stop, [this] { return isWorking; })) {
    lock.unlock();
    next();
    lock.lock();
    isWorking = false;
    turned.notify_all();
  }
}
