// Times scripted scenes of the real game. docs/performance.md explains the figures.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>

#include "bench/bare_pass.h"
#include "bench/footprint.h"
#include "bench/report.h"
#include "bench/scenes.h"

namespace {

constexpr const char* kUsage = "usage: bench [--level N] [ledge|dive|ragdoll|grid|change|launch|memory]...";
constexpr const char* kStartVariable =
    "BENCH_STARTED_AT";  ///< Marks a process that runs one part, and says since when.
constexpr int kHeaviestLevel = 33;

using SteadyClock = std::chrono::steady_clock;

struct Options {
  int level = kHeaviestLevel;
  std::vector<std::string> parts;
};

std::vector<std::string> AllParts() {
  std::vector<std::string> parts;
  for (const BenchScene& scene : BenchScene::All()) parts.emplace_back(scene.name);
  parts.insert(parts.end(), {"launch", "memory"});
  return parts;
}

// Accepts words in any order and throws `invalid_argument` on the first bad one. Since only known
// names get through, RunPart can look a scene up without checking that it was found.
Options Parse(std::span<char* const> arguments) {
  const std::vector<std::string> known = AllParts();
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view word = arguments[i];
    // A trailing `--level` with no number after it falls through to the unknown arguments.
    if (word == "--level" && i + 1 < arguments.size()) {
      const std::string_view number = arguments[++i];
      // The number must be used up to its end: "12x" stops at the x and is refused, as is 0.
      if (std::from_chars(number.begin(), number.end(), options.level).ptr != number.end() || options.level < 1) {
        throw std::invalid_argument(fmt::format("there is no level \"{}\"", number));
      }
    } else if (std::ranges::find(known, word) != known.end()) {
      options.parts.emplace_back(word);
    } else {
      throw std::invalid_argument(fmt::format("unknown argument \"{}\"", word));
    }
  }
  if (options.parts.empty()) options.parts = known;
  return options;
}

void RunPart(std::string_view part, int level, SteadyClock::time_point processStart) {
  if (part == "launch") return MeasureLaunch(level, processStart);
  if (part == "memory") return MeasureMemory();
  TimedHost host;
  const std::vector<FrameCost> frames =
      std::ranges::find(BenchScene::All(), part, &BenchScene::name)->play(host, level);
  // Timed right after the scene and on the same host, so that both figures come from the machine
  // in the same state.
  PrintScene(part, frames, TimeBarePass(host));
}

/// So that no part profits from what an earlier one has loaded or compiled.
bool RunInNewProcess(const std::string& part, int level) {
  // Puts the heading out before anything the child prints, even when stdout is a pipe or a file.
  std::fflush(stdout);
  // The steady clock counts from the same origin in every process on Linux, so the child can turn
  // these ticks back into a time point. Taken before the fork, they include the cost of starting
  // the process.
  setenv(kStartVariable, std::to_string(SteadyClock::now().time_since_epoch().count()).c_str(), 1);
  const pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", "bench", "--level", std::to_string(level).c_str(), part.c_str(), nullptr);
    // Reached only if `execl` fails. `_exit` skips the exit handlers and buffers copied from the
    // parent.
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  // A status of 0 means a normal exit with code 0, so a child killed by a signal counts as failed
  // too.
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) try {
  const Options options = Parse({argv + 1, argv + argc});
  // The variable tells a child from the parent. A child runs its one part here and never forks
  // again.
  if (const char* start = std::getenv(kStartVariable)) {
    RunPart(options.parts.front(), options.level, SteadyClock::time_point(SteadyClock::duration(std::stoll(start))));
    return 0;
  }
  PrintHeading();
  const auto fails = [&options](const std::string& part) { return !RunInNewProcess(part, options.level); };
  // Counting, unlike `any_of`, visits every part, so one failure does not keep the later ones from
  // running.
  return std::ranges::count_if(options.parts, fails) > 0 ? 1 : 0;
} catch (const std::invalid_argument& mistake) {
  fmt::print(stderr, "bench: {}\n{}\n", mistake.what(), kUsage);
  return 2;
} catch (const std::exception& error) {
  fmt::print(stderr, "bench: {}\n", error.what());
  return 1;
}
