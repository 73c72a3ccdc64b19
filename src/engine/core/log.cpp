/*
 * Passes log lines to the listeners, in the order in which they subscribed. A line from the main
 * thread is delivered inside `Write`; one from another thread waits in `queue` for
 * `DeliverQueued`. The mutex guards that queue alone, so subscribing and cancelling belong on the
 * main thread.
 */
#include "engine/core/log.h"

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Listener = std::function<void(const LogEntry&)>;

struct QueuedEntry {
  LogKind kind;
  std::string text;
  std::string trace;
};

const std::thread::id kMainThread = std::this_thread::get_id();

std::map<uint64_t, std::shared_ptr<Listener>> listeners;
uint64_t lastListenerId = 0;

std::mutex queueMutex;
std::vector<QueuedEntry> queue;

}  // namespace

void Log::Format(LogKind kind, fmt::string_view text, fmt::format_args args) {
  fmt::memory_buffer line;
  fmt::vformat_to(fmt::appender(line), text, args);
  Write({kind, {line.data(), line.size()}});
}

void Log::Exception(const std::exception& error, std::string_view trace) {
  Write({LogKind::Exception, error.what(), trace});
}

void Log::Write(const LogEntry& entry) {
  if (std::this_thread::get_id() != kMainThread) {
    const std::scoped_lock lock(queueMutex);
    // The entry holds views that may be gone by delivery, so the texts are copied.
    queue.push_back({entry.kind, std::string(entry.text), std::string(entry.trace)});
    return;
  }
  // A listener may log, subscribe or cancel, so no iterator is kept across a call.
  for (auto next = listeners.begin(); next != listeners.end();) {
    // Copying the shared pointer keeps a listener alive while it cancels itself.
    const auto [id, listener] = *next;
    (*listener)(entry);
    // Searching by id works even if that entry was erased: when 1 cancels 2, the next is 3.
    next = listeners.upper_bound(id);
  }
}

Subscription Log::Listen(Listener listener) {
  const uint64_t id = ++lastListenerId;
  listeners.emplace(id, std::make_shared<Listener>(std::move(listener)));
  return Subscription([id] { listeners.erase(id); });
}

void Log::DeliverQueued() {
  std::vector<QueuedEntry> entries;
  {
    const std::scoped_lock lock(queueMutex);
    // Swapping releases the lock before any listener runs.
    entries.swap(queue);
  }
  for (const QueuedEntry& entry : entries) Write({entry.kind, entry.text, entry.trace});
}
