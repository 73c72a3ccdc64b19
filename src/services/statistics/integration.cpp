#include "services/statistics/integration.h"

#include <fmt/format.h>

#include <cmath>

#include "services/statistics/statistics.h"

namespace Tavix::Statistics {

namespace {

using Interval = Integration::Interval;

/// The tree of halved intervals; the root is the first.
struct Subdivision {
  const IFunction& func;
  int minIteration;
  int maxIteration;
  double epsilon;
  std::vector<Interval> intervals;

  Interval Span(double x0, double x2, double y0, double y2) const {
    const double x1 = (x0 + x2) / 2;
    const double y1 = func.Evaluate(x1);
    return {x0, x1, x2, y0, y1, y2, Integration::IntegrateSimpson(x0, x1, x2, y0, y1, y2)};
  }

  void TryDivide(int index, int depth) {
    if (depth >= maxIteration) return;
    Interval whole = intervals[index];
    const Interval left = Span(whole.x0, whole.x1, whole.y0, whole.y1);
    const Interval right = Span(whole.x1, whole.x2, whole.y1, whole.y2);
    const double error = std::abs(whole.area - (left.area + right.area)) / (std::abs(whole.area) + 1);
    if (depth >= minIteration && (error < epsilon || std::isnan(error))) return;  // Halving never mends a NaN.

    whole.leftIndex = static_cast<int>(intervals.size());
    whole.rightIndex = whole.leftIndex + 1;
    intervals.insert(intervals.end(), {left, right});
    TryDivide(whole.leftIndex, depth + 1);
    TryDivide(whole.rightIndex, depth + 1);
    whole.area = intervals[whole.leftIndex].area + intervals[whole.rightIndex].area;
    intervals[index] = whole;
  }

  /// A density on x > 0 may rise without bound toward 0, as a gamma density of a shape below 1 does. Halving then
  /// never settles the first interval, Simpson's rule weighs the huge value at its start over all of it, and what lies
  /// below the range is left out: such a density would integrate to far more than 1. So when the first interval was
  /// halved as deep as allowed and the density falls away from 0 across it, it is integrated from 0 as the power law
  /// through its midpoint and end, which is what the density is that close to 0.
  void IntegrateRisingEnd() {
    std::vector<int> spine{0};
    while (intervals[spine.back()].leftIndex >= 0) spine.push_back(intervals[spine.back()].leftIndex);
    if (maxIteration <= 0 || static_cast<int>(spine.size()) - 1 < maxIteration) return;
    Interval& first = intervals[spine.back()];
    if (!(first.x1 > 0 && first.y0 > first.y1 && first.y1 > first.y2 && first.y2 > 0)) return;
    const double power = std::log(first.y2 / first.y1) / std::log(first.x2 / first.x1);
    if (!(power > -1)) return;  // Its integral would not be finite.
    first.area = first.y2 * first.x2 / (power + 1);
    for (auto parent = spine.rbegin() + 1; parent != spine.rend(); ++parent) {
      Interval& whole = intervals[*parent];
      whole.area = intervals[whole.leftIndex].area + intervals[whole.rightIndex].area;
    }
  }

  void AppendLeaves(const Interval& interval, std::vector<CdfEntry>& cdf) const {
    if (interval.leftIndex < 0) {
      cdf.push_back({interval.x2, (cdf.empty() ? 0 : cdf.back().cdf) + interval.area});
      return;
    }
    AppendLeaves(intervals[interval.leftIndex], cdf);
    AppendLeaves(intervals[interval.rightIndex], cdf);
  }
};

}  // namespace

std::string Integration::Interval::ToString() const {
  return fmt::format("Interval({0},{1},{2}) y({3},{4},{5}) area={6} left={7} right={8}", x0, x1, x2, y0, y1, y2, area,
                     leftIndex, rightIndex);
}

double Integration::IntegrateAdaptive(const IFunction& func, double xMin, double xMax, int minIteration,
                                      int maxIteration, double epsilon, std::vector<CdfEntry>* cdfOut) {
  Subdivision tree{func, minIteration, maxIteration, epsilon};
  tree.intervals.push_back(tree.Span(xMin, xMax, func.Evaluate(xMin), func.Evaluate(xMax)));
  tree.TryDivide(0, 0);
  if (func.DomainPositive() && xMin <= epsilon) tree.IntegrateRisingEnd();  // Where the domain search stops short of 0.
  if (cdfOut) {
    cdfOut->clear();
    tree.AppendLeaves(tree.intervals.front(), *cdfOut);
  }
  return tree.intervals.front().area;
}

double Integration::IntegrateAdaptive(const IFunction& func, Extent range, const IntegrationSettings& settings,
                                      std::vector<CdfEntry>* cdfOut) {
  return IntegrateAdaptive(func, range.min, range.max, settings.minIntegrationIteration,
                           settings.maxIntegrationIteration, settings.epsilon, cdfOut);
}

double Integration::IntegrateAdaptive(const IFunction& func, const IntegrationSettings& settings,
                                      std::vector<CdfEntry>* cdfOut) {
  return IntegrateAdaptive(func, Statistics::EstimateDistributionDomain(func, settings), settings, cdfOut);
}

double Integration::IntegrateSimpson(double x0, double /*x1*/, double x2, double y0, double y1, double y2) {
  return (x2 - x0) * (y0 + 4 * y1 + y2) / 6;
}

}  // namespace Tavix::Statistics
