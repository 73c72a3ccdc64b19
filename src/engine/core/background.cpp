/*
 * Runs each job through `std::async` and publishes its result later, from `Collect`.
 */
#include "engine/core/background.h"

#include "engine/core/log.h"

namespace {

template <class Step>
void Logged(const Step& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Exception(error, "background work");
  }
}

}  // namespace

void Background::Start(std::function<void()> work, std::function<void()> publish) {
  jobs.push_back({std::async(std::launch::async, std::move(work)), std::move(publish)});
}

void Background::Collect() {
  // Publishing may start more work, which waits for the next frame.
  for (size_t i = 0, count = jobs.size(); i < count; ++i) {
    if (!isLockstep && jobs[i].work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
    // Publishing may grow `jobs` and move its entries, so the job is taken out first. That leaves
    // an invalid future, by which the entry is erased below.
    Job job = std::move(jobs[i]);
    Logged([&job] { job.work.get(); });
    Logged(job.publish);
  }
  std::erase_if(jobs, [](const Job& job) { return !job.work.valid(); });
}
