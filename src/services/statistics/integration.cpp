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
