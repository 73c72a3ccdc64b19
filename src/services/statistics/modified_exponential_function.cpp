/*
 * Builds the density either from a given shape or by fitting one. A fit hands an objective to
 * GradientDescent::Optimize; for each possible shape tried, the objective constructs a density,
 * whose constructor integrates it to find c, and Rate turns that density into the one number to be
 * minimised. The winning shape is then normalised with the same settings. Every possible shape
 * tried costs at least one numerical integration, so the size of the search and the depth of the
 * integration multiply.
 */
#include "services/statistics/modified_exponential_function.h"

#include <cmath>

#include "engine/core/log.h"
#include "services/statistics/statistics.h"

namespace Tavix::Statistics {

namespace {

// Finite, so that the difference of two impossible ratings is 0; with infinities it would be NaN.
constexpr double kImpossible = std::numeric_limits<double>::max();
constexpr GradientDescent::BroadSearch kMomentSearch{0.1, 0.1, 128, 16};

/// Both fits start from the exponential density with the right average.
GradientDescent::Point StartFor(double average) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(average > 0)) throw std::domain_error(fmt::format("a density on x > 0 cannot have the average {}", average));
  // With b = 1 the density is a e^(-a x), whose mean is 1 / a: an average of 4 gives the start
  // (0.25, 1).
  return {1 / average, 1};
}

}  // namespace

ModifiedExponentialFunction::ModifiedExponentialFunction(double shapeA, double shapeB,
                                                         const IntegrationSettings& settings)
    : a(shapeA), b(shapeB) {
  Normalize(settings);
}

// Delegates to the private constructor from Parameters, which takes over the c already found, so
// no further integration follows.
ModifiedExponentialFunction::ModifiedExponentialFunction(double average, double variance,
                                                         const IntegrationSettings& settings,
                                                         const GradientDescent::Descent& descent)
    : ModifiedExponentialFunction(CalcParameters(average, variance, settings, descent)) {}

ModifiedExponentialFunction::ModifiedExponentialFunction(const Histogram& histogram,
                                                         const IntegrationSettings& settings,
                                                         const GradientDescent::Descent& descent,
                                                         double broadSearchStepA, double broadSearchStepB) {
  LikelihoodFunc likelihood(histogram, settings);
  const GradientDescent::BroadSearch search{broadSearchStepA, broadSearchStepB, 1024, 2};
  const auto best =
      GradientDescent::Optimize(likelihood, StartFor(histogram.CalcAverage()), descent, settings.epsilon, search);
  // a and b have no default values, so both must be set before Normalize evaluates the density.
  a = best.x0;
  b = best.x1;
  Normalize(settings);
  Log::Info("mExF: {} {} {}", a, b, c);
}

double ModifiedExponentialFunction::Evaluate(double x) const { return c * std::exp(EvaluateLogVariablePart(x)); }

// The exponent alone, without c. It stays usable far out, where e to this power has already
// underflowed to 0.
double ModifiedExponentialFunction::EvaluateLogVariablePart(double x) const { return -std::pow(a * x, b); }

double ModifiedExponentialFunction::EvaluateLogPartialDerivativeA(double x) const {
  return -b * std::pow(a * x, b - 1) * x;
}

// x must be above 0: at 0 the logarithm is minus infinity and the power 0, and their product is
// NaN.
double ModifiedExponentialFunction::EvaluateLogPartialDerivativeB(double x) const {
  return -std::pow(a * x, b) * std::log(a * x);
}

void ModifiedExponentialFunction::Normalize(const IntegrationSettings& settings) {
  // Evaluate already includes c, so dividing is right for any earlier c, and a second call changes
  // next to nothing. For a = 2, b = 1 and c = 1 the integral is about 1/2, and c becomes 2.
  c /= Statistics::IntegrateDistribution(*this, settings);
}

ModifiedExponentialFunction::Parameters ModifiedExponentialFunction::CalcParameters(
    double average, double variance, const IntegrationSettings& settings, const GradientDescent::Descent& descent) {
  ErrorFunc error(average, variance, settings);
  const auto best = GradientDescent::Optimize(error, StartFor(average), descent, settings.epsilon, kMomentSearch);
  return {best.x0, best.x1, ModifiedExponentialFunction(best.x0, best.x1, settings).c};
}

ModifiedExponentialFunction::ErrorPlot ModifiedExponentialFunction::PlotError(double average, double variance,
                                                                              const IntegrationSettings& settings,
                                                                              int resolution, double aStep,
                                                                              double bStep) {
  ErrorFunc errorFunc(average, variance, settings);
  const GradientDescent::Point center = StartFor(average);
  // For a resolution of 5 this is 2 and the centre itself is sampled; for 4 it is 1.5 and the
  // centre lies between the points.
  const double middle = (resolution - 1) / 2.0;
  ErrorPlot plot;
  for (int i = 0; i < resolution; ++i) {
    for (int j = 0; j < resolution; ++j) {
      const double shapeA = center.x0 + (i - middle) * aStep;
      const double shapeB = center.x1 + (j - middle) * bStep;
      const double error = plot.errors.emplace_back(errorFunc.Evaluate(shapeA, shapeB));
      Log::Info("{}\t {}\t {}", shapeA, shapeB, error);
      // Strictly smaller, so the first of equal errors wins. If every shape is impossible,
      // minError keeps its starting value and the best shape stays (0, 0).
      if (error < plot.minError) std::tie(plot.minError, plot.bestA, plot.bestB) = std::tuple(error, shapeA, shapeB);
    }
  }
  return plot;
}

double ModifiedExponentialFunction::ShapeObjective::Evaluate(double a, double b) {
  if (!(a > 0 && b > 0)) return kImpossible;
  // The density is built inside lastFunc, where LastFunc finds it. An impossible shape returns
  // before this and leaves the earlier density in place.
  return RateIfIntegrable(lastFunc.emplace(a, b, settings));
}

double ModifiedExponentialFunction::ShapeObjective::EvaluateAside(double a, double b) const {
  if (!(a > 0 && b > 0)) return kImpossible;
  return RateIfIntegrable(ModifiedExponentialFunction(a, b, settings));
}

double ModifiedExponentialFunction::ShapeObjective::RateIfIntegrable(const ModifiedExponentialFunction& density) const {
  // An integral of 0, for instance, makes c infinite, which isnormal turns away along with zero,
  // subnormal and NaN values.
  return std::isnormal(density.c) ? Rate(density) : kImpossible;  // Else it is too narrow or too wide to integrate.
}

double ModifiedExponentialFunction::ErrorFunc::Rate(const ModifiedExponentialFunction& density) const {
  // The 1 added to each target keeps the divisor away from 0 when the variance asked for is 0.
  // With a target average of 4 and a found one of 5, the first term is (1 / 5)^2 = 0.04.
  const Moments moments = Statistics::CalcDistributionVariance(density, settings);
  return std::pow((moments.average - average) / (average + 1), 2) +
         std::pow((moments.variance - variance) / (variance + 1), 2);
}

double ModifiedExponentialFunction::LikelihoodFunc::Rate(const ModifiedExponentialFunction& density) const {
  const double logC = std::log(density.c);
  double logLikelihood = 0;
  for (const auto [center, count] : histogram.Entries()) {
    // Each entry stands for `count` samples at its centre. Adding logarithms avoids the underflow
    // that a product of many densities would run into.
    logLikelihood += count * (density.EvaluateLogVariablePart(center) + logC);
  }
  return -logLikelihood;
}

Gradient ModifiedExponentialFunction::LikelihoodFunc::PartialDifferentiate(double a, double b, double epsilon) {
  Evaluate(a, b);  // The density kept is the one at the point, not one beside it.
  // The two points lie half of epsilon to each side, so their distance is epsilon, the divisor
  // below.
  const double h = epsilon / 2;
  return {(EvaluateAside(a + h, b) - EvaluateAside(a - h, b)) / epsilon,
          (EvaluateAside(a, b + h) - EvaluateAside(a, b - h)) / epsilon};
}

}  // namespace Tavix::Statistics
