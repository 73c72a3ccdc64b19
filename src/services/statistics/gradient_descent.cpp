/*
 * Finds a low point of a two-variable function in two stages. A depth-first walk over grid cells
 * around the start picks the best cell, and descent with momentum refines it. Each descent step
 * takes its gradient at the current point but searches along it from the point that momentum has
 * carried ahead. A trial is accepted only if it beats the current value, so refinement does not
 * climb.
 */
#include "services/statistics/gradient_descent.h"

#include <chrono>

#include "engine/core/log.h"

namespace Tavix::Statistics {

namespace {

using Point = GradientDescent::Point;
using Stopwatch = std::chrono::steady_clock;

constexpr double kMomentum = 0.9;

double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

// Adds to `milliseconds` rather than setting it, so one total covers many calls. `work` must
// return a value.
template <class Work>
auto Timed(double& milliseconds, const Work& work) {
  const Stopwatch::time_point start = Stopwatch::now();
  const auto result = work();
  milliseconds += MillisecondsSince(start);
  return result;
}

// Computed from the indices rather than by adding steps, so a cell has the same coordinates
// whichever path reached it. Start (2, 3), steps 0.1 and cell (3, -1) give (2.3, 2.9).
Point CellAt(Point initial, int i0, int i1, const GradientDescent::BroadSearch& search) {
  return {initial.x0 + i0 * search.step0, initial.x1 + i1 * search.step1};
}

Point Downhill(Point from, Gradient gradient, double rate) {
  return {from.x0 - rate * gradient.dx0, from.x1 - rate * gradient.dx1};
}

/// The best of the halving rates from `from`, or 0 when none beats `y0`.
double SearchLine(IFunction2& func, Point from, Gradient gradient, double y0, const GradientDescent::Descent& descent) {
  // For x0² from x0 = 1, with gradient 2 and speed 1, rate 1 lands on -1 and gains nothing, rate
  // 0.5 reaches 0, and rate 0.25 gives 0.25, which ends the search with 0.5.
  double best = y0, accepted = 0, rate = descent.speed;
  for (int attempt = 0; attempt < descent.maxInnerIteration; ++attempt, rate /= 2) {
    const Point trial = Downhill(from, gradient, rate);
    const double y = func.Evaluate(trial.x0, trial.x1);
    // Overshooting or leaving the valid region just means trying a smaller rate.
    if (!std::isfinite(y) || y >= y0) continue;
    if (y >= best) break;  // A smaller rate has stopped helping.
    best = y;
    accepted = rate;
  }
  return accepted;
}

}  // namespace

Point GradientDescent::Optimize(IFunction2& func, Point initial, const Descent& descent, double epsilon,
                                const BroadSearch& search) {
  const Stopwatch::time_point start = Stopwatch::now();
  double evaluating = 0, differentiating = 0;

  Point x = SearchBroadPhase(func, initial, search);
  Point step;
  for (int iteration = 0; iteration < descent.maxOuterIteration; ++iteration) {
    const double y0 = Timed(evaluating, [&] { return func.Evaluate(x.x0, x.x1); });
    const Gradient gradient = Timed(differentiating, [&] { return func.PartialDifferentiate(x.x0, x.x1, epsilon); });
    const Point carried{x.x0 + kMomentum * step.x0, x.x1 + kMomentum * step.x1};
    const double rate = Timed(evaluating, [&] { return SearchLine(func, carried, gradient, y0, descent); });

    // When no rate helps, the point stays put. The step then becomes zero, so the next iteration
    // retries without momentum.
    const Point next = rate != 0 ? Downhill(carried, gradient, rate) : x;
    step = {next.x0 - x.x0, next.x1 - x.x1};
    x = next;
  }
  Log::Info("GradientDescent: {0:.0f}ms (eval={1:.0f}ms, diff={2:.0f}ms)", MillisecondsSince(start), evaluating,
            differentiating);
  return x;
}

Point GradientDescent::SearchBroadPhase(IFunction2& func, Point initial, const BroadSearch& search) {
  SearchState state;
  SearchBroadPhaseSub(state, func, 0, 0, initial, search, 0);
  // Both indices are set together, so testing one is enough.
  const Point best =
      state.bestI0 == SearchState::kNoCell ? initial : CellAt(initial, state.bestI0, state.bestI1, search);
  Log::Info("BroadSearchEnd: {} {} {}", best.x0, best.x1, state.bestY);
  return best;
}

void GradientDescent::SearchBroadPhaseSub(SearchState& state, IFunction2& func, int i0, int i1, Point initial,
                                          const BroadSearch& search, int depth) {
  // The budget is tested first, and a visited cell costs none of it. The budget also bounds the
  // recursion depth.
  if (state.currentIterationIndex >= search.iterations || !state.history.emplace(i0, i1).second) return;
  ++state.currentIterationIndex;

  const Point cell = CellAt(initial, i0, i1, search);
  const double y = func.Evaluate(cell.x0, cell.x1);
  // A NaN fails this comparison and the one below, so such a cell is neither chosen nor expanded.
  if (y < state.bestY) {
    state.bestI0 = i0;
    state.bestI1 = i1;
    state.bestY = y;
    Log::Info("UpdateBest {} {} {} \t {} {}", i0, i1, y, cell.x0, cell.x1);
  }
  // Measured from the best by its magnitude, so that the cut lies above it for a negative objective too.
  if (y < state.bestY + std::abs(state.bestY) * (search.cutThresholdMultiplier - 1)) {
    // With a multiplier of 16, a best of 2 puts the cut at 32 and a best of -2 puts it at 28. A
    // best of exactly 0 puts it at 0, so that cell is not expanded.
    for (const auto& [d0, d1] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      SearchBroadPhaseSub(state, func, i0 + d0, i1 + d1, initial, search, depth + 1);
    }
  }
}

}  // namespace Tavix::Statistics
