/*
 * Samples an arbitrary density by inverting a table of its cumulative integral. The constructor
 * estimates the domain, integrates over it and scales the running sums to end near 1; sampling
 * then needs one search and one interpolation.
 */
#include "services/statistics/distribution.h"

#include "engine/core/log.h"
#include "services/statistics/rand64.h"
#include "services/statistics/statistics.h"

namespace Tavix::Statistics {

Distribution::Distribution(std::shared_ptr<const IFunction> density, const IntegrationSettings& settings)
    : func(std::move(density)) {
  const Extent domain = Statistics::EstimateDistributionDomain(*func, settings);
  xMin = domain.min;
  xMax = domain.max;
  const double area = Integration::IntegrateAdaptive(*func, domain, settings, &cdf);
  // Rounding could lift a running sum slightly past the total, hence the cap.
  for (CdfEntry& entry : cdf) entry.cdf = std::min(entry.cdf / area, 1.0);
  Log::Info("Distribution N={} [{}, {}] sum={}", cdf.size(), xMin, xMax, area);
}

double Distribution::Sample(Rand64& random) const {
  const double y = random.NextDouble();
  // The entry found lies strictly above `y`, so the division below never meets a zero width.
  // Between (1, 0.25) and (3, 0.75), y = 0.5 gives 2.
  const auto above = std::ranges::upper_bound(cdf, y, {}, &CdfEntry::cdf);
  if (above == cdf.end()) return xMax;
  const CdfEntry below = above == cdf.begin() ? CdfEntry{xMin, 0} : above[-1];
  return std::lerp(below.x, above->x, (y - below.cdf) / (above->cdf - below.cdf));
}

}  // namespace Tavix::Statistics
