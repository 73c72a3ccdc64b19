#pragma once

#include <vector>

#include "services/statistics/function.h"

namespace Tavix::Statistics {

struct HistogramEntry {
  double binCenter = 0;
  int count = 0;
};

/// Every measure of an empty histogram raises `std::invalid_argument`.
class Histogram {
 public:
  const std::vector<HistogramEntry>& Entries() const { return entries; }
  void Add(double binCenter, int count);  ///< Ignores a count below 1.

  double CalcAverage() const { return CalcAverageAndVariance().average; }
  Moments CalcAverageAndVariance() const;
  Moments CalcLogAverageAndVariance() const;
  Extent CalcMinMax() const;

 private:
  void RequireEntries() const;
  Moments MomentsOf(double (*transform)(double)) const;

  std::vector<HistogramEntry> entries;
};

}  // namespace Tavix::Statistics
