// How long the statistics library takes to fit a density.

#include <benchmark/benchmark.h>

#include <cmath>

#include "services/statistics/modified_exponential_function.h"

namespace {

using Tavix::Statistics::Histogram;
using Tavix::Statistics::ModifiedExponentialFunction;

// Reading `b` through DoNotOptimize keeps the compiler from dropping the construction that is
// being timed.
void FitFromMoments(benchmark::State& state) {
  while (state.KeepRunning()) benchmark::DoNotOptimize(ModifiedExponentialFunction(1.5, 1.4, {}, {}).b);
}
BENCHMARK(FitFromMoments)->Unit(benchmark::kMillisecond);

void FitFromHistogram(benchmark::State& state) {
  Histogram histogram;
  for (int bin = 0; bin < 100; ++bin) {
    // Bin centres run from 0.04 to 7.96. The cast cuts the counts down to whole numbers, from 9991
    // in the first bin to 7 in the last, so no bin is empty.
    const double x = (bin + 0.5) * 0.08;
    histogram.Add(x, static_cast<int>(1e4 * std::exp(-std::pow(0.4 * x, 1.7))));
  }
  while (state.KeepRunning()) benchmark::DoNotOptimize(ModifiedExponentialFunction(histogram, {}, {}).b);
}
BENCHMARK(FitFromHistogram)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
