#pragma once

#include <string>
#include <vector>

#include "services/statistics/function.h"

namespace Tavix::Statistics {

struct IntegrationSettings {
  int domainEstimateIteration = 64;  ///< Doubling steps to each side in the search for the domain.
  double epsilon = 1e-8;             ///< The first such step, the density that counts as zero, and the error allowed.
  int minIntegrationIteration = 4;   ///< Depth to which every interval is halved.
  int maxIntegrationIteration = 20;  ///< Depth at which halving ends.
};

struct CdfEntry {
  double x = 0;
  double cdf = 0;  ///< The integral up to `x`.
};

/// Adaptive integration by Simpson's rule.
class Integration {
 public:
  struct Interval {
    double x0, x1, x2;  ///< Start, midpoint and end.
    double y0, y1, y2;
    double area;
    int leftIndex = -1;  ///< Its halves, or -1 for a leaf.
    int rightIndex = -1;

    std::string ToString() const;
  };

  /// `cdfOut`, when given, is refilled with the running integral at the end of each leaf.
  static double IntegrateAdaptive(const IFunction& func, double xMin, double xMax, int minIteration, int maxIteration,
                                  double epsilon, std::vector<CdfEntry>* cdfOut = nullptr);
  static double IntegrateAdaptive(const IFunction& func, Extent range, const IntegrationSettings& settings,
                                  std::vector<CdfEntry>* cdfOut = nullptr);
  /// Over the function's estimated domain.
  static double IntegrateAdaptive(const IFunction& func, const IntegrationSettings& settings,
                                  std::vector<CdfEntry>* cdfOut = nullptr);

  static double IntegrateSimpson(double x0, double x1, double x2, double y0, double y1, double y2);
};

}  // namespace Tavix::Statistics
