#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

/// A thread that does one piece of work at a time beside the frame: the frame starts it, goes on with its own, and
/// waits for it where it needs what it made. Unlike `Background`, it keeps its thread, and a start costs no memory.
class SideThread {
 public:
  SideThread();
  SideThread(const SideThread&) = delete;
  SideThread& operator=(const SideThread&) = delete;
  ~SideThread();  ///< Once the work under way is done.

  /// Starts `work` once the last is done. Until `Await`, it must not share with the caller what either changes.
  void Start(std::function<void()> work);
  /// Waits for the work under way, if there is any.
  void Await();

 private:
  void Run(const std::stop_token& stop);

  std::function<void()> next;
  bool isStarted = false;  ///< The caller's own.
  std::mutex turn;
  std::condition_variable_any turned;
  bool isWorking = false;  ///< Guarded by `turn`.
  std::jthread thread;     ///< Last, so that it stops before what it reads goes.
};
