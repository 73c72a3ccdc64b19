#pragma once

#include <memory>
#include <vector>

#include "services/statistics/integration.h"

namespace Tavix::Statistics {

/// Draws from any density, through a table of its integral. Building one is slow; sampling is not.
class Distribution : public IFunction, public IDistribution {
 public:
  Distribution(std::shared_ptr<const IFunction> density, const IntegrationSettings& settings);

  double Sample(Rand64& random) const override;
  double RangeMin() const { return xMin; }
  double RangeMax() const { return xMax; }

  double Evaluate(double x) const override { return func->Evaluate(x); }
  double NonZeroHintX() const override { return func->NonZeroHintX(); }
  bool DomainPositive() const override { return func->DomainPositive(); }

 private:
  std::shared_ptr<const IFunction> func;
  std::vector<CdfEntry> cdf;
  double xMin;
  double xMax;
};

}  // namespace Tavix::Statistics
