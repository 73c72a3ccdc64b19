/*
 * Turns frame costs into one row of a fixed-width table. The heading and the rows are formatted
 * separately, so a change to a column's width has to be made in both.
 */
#include "bench/report.h"

#include <fmt/format.h>

namespace {

/// The least value that `share` of the frames do not exceed.
double Percentile(std::span<const FrameCost> frames, double FrameCost::*part, double share) {
  std::vector<double> values;
  for (const FrameCost& frame : frames) values.push_back(frame.*part);
  std::ranges::sort(values);
  // Nearest rank, without interpolation: of 300 frames, a share of 0.99 picks the 297th, at index
  // 296. With no frames the index wraps around and `at` throws.
  return values.at(static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1);
}

}  // namespace

void PrintHeading() {
  fmt::print("{:8}{:>7}{:>8}{:>8}{:>8}{:>11}{:>9}{:>9}{:>13}\n", "ms", "frames", "median", "99 %", "worst", "bare pass",
             "all CPUs", "logic", "allocating");
}

void PrintScene(std::string_view name, std::span<const FrameCost> frames, std::span<const FrameCost> barePass) {
  const auto whole = [frames](double share) { return Percentile(frames, &FrameCost::whole, share); };
  const auto allocating = std::ranges::count_if(frames, [](const FrameCost& frame) { return frame.allocations > 0; });
  // The last column takes 6 digits and " frames", together the 13 characters of its heading.
  fmt::print("{:8}{:7}{:8.1f}{:8.1f}{:8.1f}{:11.2f}{:9.1f}{:9.3f}{:6} frames\n", name, frames.size(), whole(0.5),
             whole(0.99), whole(1), Percentile(barePass, &FrameCost::whole, 0.5),
             Percentile(frames, &FrameCost::processor, 0.5), Percentile(frames, &FrameCost::logic, 0.5), allocating);
}
