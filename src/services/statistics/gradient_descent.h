#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <utility>

#include "services/statistics/function.h"

namespace Tavix::Statistics {

/// Minimises a function of two variables: a pruned grid search, then descent with momentum.
class GradientDescent {
 public:
  struct Point {
    double x0 = 0;
    double x1 = 0;
  };

  struct BroadSearch {
    double step0 = 0.1;
    double step1 = 0.1;
    int iterations = 128;                ///< The budget of evaluations.
    double cutThresholdMultiplier = 16;  ///< Cells this many times worse than the best are not expanded.
  };

  struct Descent {
    int maxOuterIteration = 100;
    int maxInnerIteration = 30;  ///< Halvings of the rate in each line search.
    double speed = 1;            ///< The rate that is tried first.
  };

  struct SearchState {
    static constexpr int kNoCell = std::numeric_limits<int32_t>::max();

    int bestI0 = kNoCell;
    int bestI1 = kNoCell;
    double bestY = std::numeric_limits<float>::max();
    int currentIterationIndex = 0;
    std::set<std::pair<int, int>> history;
  };

  /// `epsilon` is the step of the derivatives.
  static Point Optimize(IFunction2& func, Point initial, const Descent& descent, double epsilon,
                        const BroadSearch& search);

  /// The best cell, or `initial` when no cell is valid.
  static Point SearchBroadPhase(IFunction2& func, Point initial, const BroadSearch& search);
  static void SearchBroadPhaseSub(SearchState& state, IFunction2& func, int i0, int i1, Point initial,
                                  const BroadSearch& search, int depth);
};

}  // namespace Tavix::Statistics
