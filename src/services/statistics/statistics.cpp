/*
 * Measures densities by adaptive integration, by trapezoid sums on a fixed grid and by the
 * statistics of samples, and tabulates functions as text files. The integrating functions need
 * finite ends, so FindEnd first walks out from the function's hint on both sides; the function,
 * weighted by x or x squared for a moment, then goes to Integration::IntegrateAdaptive. Nothing is
 * kept between calls, but sampling advances the generator passed in.
 */
#include "services/statistics/statistics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

namespace Tavix::Statistics {

namespace {

void RequireSamples(int count, int least) {
  if (count < least) throw std::invalid_argument(fmt::format("the sample count {} is below {}", count, least));
}

/// `direction` is -1 or 1.
double FindEnd(const IFunction& func, double direction, int maxIteration, double epsilon) {
  double x = func.NonZeroHintX();
  double step = epsilon;
  for (int iteration = 0; iteration < maxIteration; ++iteration, step *= 2) {
    // After n steps the distance from the hint is epsilon (2^n - 1): with an epsilon of 1e-8 it
    // first exceeds 1 on the 27th step.
    x += direction * step;
    // On a positive domain the walk to the left ends here before func is evaluated below epsilon.
    // A hint of 0 leaves on the first step.
    if (direction < 0 && func.DomainPositive() && x < epsilon) return epsilon;
    const double y = func.Evaluate(x);
    // NaN would fail the comparison below, and the walk would carry on as if the density were
    // still large.
    if (std::isnan(y)) throw std::domain_error(fmt::format("func.Evaluate({}) is NaN", x));
    if (std::abs(y) < epsilon) break;
  }
  // Running out of steps is not an error: the last x reached then serves as the end.
  return x;
}

/// The integral of weight(x) f(x).
template <class Weight>
double IntegrateWeighted(const IFunction& func, Extent range, const IntegrationSettings& settings, Weight weight) {
  // The lambda refers to weight and func by reference, which suffices because weighted does not
  // outlive this call.
  const Function weighted([&](double x) { return weight(x) * func.Evaluate(x); }, func.NonZeroHintX(),
                          func.DomainPositive());
  return Integration::IntegrateAdaptive(weighted, range, settings);
}

double EvenlySpaced(double xMin, double xMax, int index, int count) {
  // A single point would mean dividing by 0, so it falls on xMin. From 0 to 10 in 5 points, index
  // 3 gives 10 * 3 / 4 = 7.5.
  return count > 1 ? xMin + (xMax - xMin) * index / (count - 1) : xMin;
}

void WriteFile(const std::filesystem::path& filename, const std::string& text) {
  std::ofstream file(filename, std::ios::binary);
  // The flush is part of the condition because an error may show only when the buffer is written
  // out. A file that failed to open is caught here too.
  if (!(file << text << std::flush)) throw std::runtime_error(fmt::format("{} cannot be written", filename.string()));
}

}  // namespace

Extent Statistics::EstimateDistributionDomain(const IFunction& func, int maxIteration, double epsilon) {
  return {FindEnd(func, -1, maxIteration, epsilon), FindEnd(func, 1, maxIteration, epsilon)};
}

Extent Statistics::EstimateDistributionDomain(const IFunction& func, const IntegrationSettings& settings) {
  return EstimateDistributionDomain(func, settings.domainEstimateIteration, settings.epsilon);
}

double Statistics::IntegrateDistribution(const IFunction& func, const IntegrationSettings& settings) {
  return Integration::IntegrateAdaptive(func, settings);
}

// A moment takes its range from the density: its own integrand may well be zero at the hint.

double Statistics::CalcDistributionAverage(const IFunction& func, const IntegrationSettings& settings) {
  return CalcDistributionAverage(func, EstimateDistributionDomain(func, settings), settings);
}

double Statistics::CalcDistributionAverage(const IFunction& func, Extent range, const IntegrationSettings& settings) {
  return IntegrateWeighted(func, range, settings, [](double x) { return x; });
}

double Statistics::CalcDistributionSqAverage(const IFunction& func, const IntegrationSettings& settings) {
  return CalcDistributionSqAverage(func, EstimateDistributionDomain(func, settings), settings);
}

double Statistics::CalcDistributionSqAverage(const IFunction& func, Extent range, const IntegrationSettings& settings) {
  return IntegrateWeighted(func, range, settings, [](double x) { return x * x; });
}

Moments Statistics::CalcDistributionVariance(const IFunction& func, const IntegrationSettings& settings) {
  // One range serves both moments, so they cover the same part of the density and the search runs
  // once.
  const Extent range = EstimateDistributionDomain(func, settings);
  const double average = CalcDistributionAverage(func, range, settings);
  // Neither moment is divided by the area, so func must already integrate to 1. For e^(-x) the
  // average is 1 and the mean square 2, which leaves a variance of 1.
  return {average, CalcDistributionSqAverage(func, range, settings) - average * average};
}

double Statistics::GammaFunction(double x, const IntegrationSettings& settings) {
  if (!(x > 0)) throw std::domain_error(fmt::format("GammaFunction({}) needs a positive argument", x));
  // Below 1 the integrand is unbounded at 0, so arguments up to 1 are raised by one and the result
  // is divided by x at the end. For 0.5, z is 1.5, and its integral of about 0.886 becomes about
  // 1.772.
  const double z = x > 1 ? x : x + 1;
  // Working in the exponent keeps a large power of t from overflowing before e^(-t) brings it
  // down.
  const Function integrand([z](double t) { return std::exp((z - 1) * std::log(t) - t); }, /*its peak*/ z - 1, true);
  const double integral = IntegrateDistribution(integrand, settings);
  return x > 1 ? integral : integral / x;
}

Statistics::DensityAmounts Statistics::CalcProbabilityDensityAmounts(const IFunction& func, double xMin, double xMax,
                                                                     int sampleCount) {
  // The spacing divides by sampleCount - 1, so one point is not enough.
  RequireSamples(sampleCount, 2);
  const auto integrate = [&](const auto& weight) {
    double sum = 0;
    for (int i = 0; i < sampleCount; ++i) {
      const double x = EvenlySpaced(xMin, xMax, i, sampleCount);
      // An inner point borders two trapezoids and an end only one, hence the half. Three samples
      // of the constant 1 from 0 to 2 give (0.5 + 1 + 0.5) * 2 / 2 = 2.
      sum += weight(x) * func.Evaluate(x) * (i == 0 || i == sampleCount - 1 ? 0.5 : 1);
    }
    return sum * (xMax - xMin) / (sampleCount - 1);
  };
  const double area = integrate([](double) { return 1; });
  // Dividing by the area gives the right moments even for a density that is not normalised.
  const double average = integrate([](double x) { return x; }) / area;
  const double variance = integrate([average](double x) { return (x - average) * (x - average); }) / area;
  return {area, {average, variance}};
}

Statistics::SampledAmounts Statistics::SampleProbabilityDensityAmounts(const IDistribution& dist, Rand64& random,
                                                                       int sampleCount) {
  RequireSamples(sampleCount, 1);
  // Starts inside out, so that the first sample sets both ends.
  Extent extent{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
  double sum = 0, squareSum = 0;
  for (int i = 0; i < sampleCount; ++i) {
    const double x = dist.Sample(random);
    extent = {std::min(extent.min, x), std::max(extent.max, x)};
    sum += x;
    squareSum += x * x;
  }
  const double average = sum / sampleCount;
  // Divides by the full count, not by one less: the samples 1 and 3 have the mean square 5 and the
  // average 2, so the variance is 1.
  return {extent, {average, squareSum / sampleCount - average * average}};
}

Statistics::FloatMoments Statistics::SampleProbabilityDensityAmounts(std::span<const float> samples, int offset,
                                                                     int count) {
  RequireSamples(count, 1);
  // The sign is tested first, since a negative offset would wrap when cast. The sum is then taken
  // in size_t, where two large ints do not overflow.
  if (offset < 0 || static_cast<size_t>(offset) + count > samples.size()) {
    throw std::out_of_range(fmt::format("{} samples from {} do not lie within {}", count, offset, samples.size()));
  }
  double sum = 0, squareSum = 0;
  for (const float x : samples.subspan(offset, count)) {
    sum += x;
    squareSum += x * x;
  }
  const double average = sum / count;
  return {static_cast<float>(average), static_cast<float>(squareSum / count - average * average)};
}

double Statistics::CalcSampledAverage(const IDistribution& dist, Rand64& random, int sampleCount) {
  return SampleProbabilityDensityAmounts(dist, random, sampleCount).moments.average;
}

void Statistics::DumpFunctions(const IFunction& func1, const IFunction& func2, double xMin, double xMax, int n,
                               const std::filesystem::path& filename) {
  RequireSamples(n, 1);
  // The text is complete before the file is opened, so an exception from Evaluate leaves an
  // existing file as it was.
  std::string text;
  for (int i = 0; i < n; ++i) {
    const double x = EvenlySpaced(xMin, xMax, i, n);
    text += fmt::format("{}, {}, {}\n", x, func1.Evaluate(x), func2.Evaluate(x));
  }
  WriteFile(filename, text);
}

void Statistics::DumpPositiveDistributionsToCsv(std::span<const IFunction* const> funcs, int sampleCount, double step,
                                                const std::filesystem::path& filename, double epsilon) {
  RequireSamples(sampleCount, 1);
  std::string text;
  for (int i = 0; i < sampleCount; ++i) {
    // A positive epsilon keeps the first row off 0. With 0.001 and a step of 0.5 the rows lie at
    // 0.001, 0.501 and 1.001.
    const double x = epsilon + i * step;
    std::vector<double> values;
    for (const IFunction* func : funcs) values.push_back(func->Evaluate(x));
    text += fmt::format("{}, {}\n", x, fmt::join(values, ", "));
  }
  WriteFile(filename, text);
}

}  // namespace Tavix::Statistics
