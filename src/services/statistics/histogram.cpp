/*
 * Collects weighted bin centres and computes their moments and range. The plain and logarithmic
 * moments share one routine that takes the transform as a function pointer. Bins need not be
 * sorted, and repeated centres simply add their weights.
 */
#include "services/statistics/histogram.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tavix::Statistics {

void Histogram::Add(double binCenter, int count) {
  // Keeping counts positive guarantees a total above 0 for the divisions later.
  if (count >= 1) entries.push_back({binCenter, count});
}

Moments Histogram::CalcAverageAndVariance() const {
  return MomentsOf([](double x) { return x; });
}

Moments Histogram::CalcLogAverageAndVariance() const {
  // The logarithm needs centres above 0. An empty histogram already raises inside `CalcMinMax`.
  if (CalcMinMax().min <= 0) throw std::domain_error("binCenter must be positive.");
  return MomentsOf([](double x) { return std::log(x); });
}

Extent Histogram::CalcMinMax() const {
  RequireEntries();
  const auto [lowest, highest] = std::ranges::minmax(entries, {}, &HistogramEntry::binCenter);
  return {lowest.binCenter, highest.binCenter};
}

void Histogram::RequireEntries() const {
  if (entries.empty()) throw std::invalid_argument("the histogram is empty");
}

Moments Histogram::MomentsOf(double (*transform)(double)) const {
  RequireEntries();
  double total = 0, sum = 0, squareSum = 0;
  for (const auto [center, count] : entries) {
    total += count;
    sum += transform(center) * count;
  }
  const double average = sum / total;
  for (const auto [center, count] : entries) squareSum += std::pow(transform(center) - average, 2) * count;
  // Divides by the full total, not one less: three at 1 and one at 5 give average 2 and variance
  // (3 * 1 + 9) / 4 = 3.
  return {average, squareSum / total};
}

}  // namespace Tavix::Statistics
