#include "engine/core/background.h"

#include "engine/core/log.h"

void Background::Start(std::function<void()> work, std::function<void()> publish) {
  jobs.push_back({std::async(std::launch::async, std::move(work)), std::move(publish)});
}

void Background::Collect() {
  for (Job& job : jobs) {
    if (!isLockstep && job.work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
    try {
      job.work.get();
    } catch (const std::exception& error) {
      Log::Exception(error, "background work");
    }
    job.publish();
  }
  std::erase_if(jobs, [](const Job& job) { return !job.work.valid(); });
}
