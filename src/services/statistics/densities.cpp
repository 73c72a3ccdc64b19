/*
 * Turns averages, variances or histogram moments into the parameters of closed-form densities,
 * then evaluates or samples with them. Constructors do the conversion once, and the evaluating and
 * sampling methods just read the results. The normal and log-normal densities share one bell
 * formula, and log-normal sampling is the exponential of a scaled standard normal draw.
 */
#include "services/statistics/densities.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/log.h"
#include "services/statistics/rand64.h"
#include "services/statistics/statistics.h"

namespace Tavix::Statistics {

namespace {

// `sigma` must be above 0, since it divides twice.
double NormalDensity(double x, double mu, double sigma) {
  const double z = (x - mu) / sigma;
  return std::exp(-z * z / 2) / (sigma * std::sqrt(2 * std::numbers::pi));
}

}  // namespace

double ExponentialFunction::Evaluate(double x) const { return std::exp(-x / average) / average; }

// Inverts the cumulative function: an average of 2 and a draw of 0.5 give 2 * ln 2, about 1.386.
// Subtracting from 1 keeps a draw of 0 from becoming the logarithm of 0.
double ExponentialDistribution::Sample(Rand64& random) const { return -average * std::log(1 - random.NextDouble()); }

GammaFunction::GammaFunction(double average, double variance, const IntegrationSettings& settings) {
  // `theta` has to be set before `k`, which divides by it: average 6 and variance 12 give theta 2
  // and k 3.
  theta = variance / average;
  k = average / theta;
  // The qualifier is needed, because the plain name means the class itself in here.
  const double gamma = Statistics::GammaFunction(k, settings);
  normalization = 1 / (gamma * std::pow(theta, k));
  Log::Error("k={} theta={} normalization={} gamma={}", k, theta, normalization, gamma);
}

double GammaFunction::Evaluate(double x) const { return normalization * std::pow(x, k - 1) * std::exp(-x / theta); }

NormalFunction::NormalFunction(double average, double variance) : mu(average), sigma(std::sqrt(variance)) {
  Log::Info("NormalDistribution: {} {}", mu, sigma);
}

double NormalFunction::Evaluate(double x) const { return NormalDensity(x, mu, sigma); }

double NormalDistribution::SampleStandard(Rand64& random) {
  // Box-Muller turns two uniform draws into one normal value. The floor keeps a draw of 0 from
  // giving an infinite result.
  const double u1 = std::max(random.NextDouble(), std::numeric_limits<double>::denorm_min());
  const double u2 = random.NextDouble();
  return std::sqrt(-2 * std::log(u1)) * std::sin(2 * std::numbers::pi * u2);
}

// Solves for the parameters of ln x that give x itself this average and variance: 2 and 4 give
// sigma² = ln 2 and mu = ln 2 / 2, and exp(mu + sigma² / 2) is 2 again.
LogNormalFunction::LogNormalFunction(double average, double variance)
    : mu(std::log(average * average / std::sqrt(average * average + variance))),
      sigma(std::sqrt(std::log(variance / (average * average) + 1))),
      nonZeroHintX(average) {}

// Raises on an empty histogram or a bin centre that is not positive. The hint is the median,
// exp(mu).
LogNormalFunction::LogNormalFunction(const Histogram& histogram) {
  const Moments logMoments = histogram.CalcLogAverageAndVariance();
  mu = logMoments.average;
  sigma = std::sqrt(logMoments.variance);
  nonZeroHintX = std::exp(mu);
  Log::Warning("LogNormalFunction average: {} E(X)={} variance: {} non0HintX:{}", mu, std::exp(mu), logMoments.variance,
               nonZeroHintX);
}

// Dividing by x accounts for the change of variable from ln x to x. The test keeps the logarithm
// and the division away from 0.
double LogNormalFunction::Evaluate(double x) const { return x > 0 ? NormalDensity(std::log(x), mu, sigma) / x : 0; }

double LogNormalDistribution::Sample(Rand64& random) const {
  return std::exp(mu + sigma * NormalDistribution::SampleStandard(random));
}

// A uniform density of width w has variance w² / 12, so average 5 and variance 3 give width 6 and
// the range 2 to 8.
UniformFunction::UniformFunction(double average, double variance)
    : min(average - std::sqrt(12 * variance) / 2), max(2 * average - min), nonZeroHintX(average) {
  Log::Info("UD: {} {}", min, max);
}

UniformFunction::UniformFunction(const Histogram& histogram)
    : min(histogram.CalcMinMax().min), max(histogram.CalcMinMax().max), nonZeroHintX((min + max) / 2) {
  Log::Info("UD: {} {}", min, max);
}

}  // namespace Tavix::Statistics
