/*
 * Each density answers its value at a point, plus two hints that let a numeric search find its
 * domain without knowing its formula. The exponential, normal and log-normal ones have a second
 * class that adds direct sampling by inheriting the density's parameters. Parameters are computed
 * in the constructors and stay public, and no method here updates them later.
 */
#pragma once

// The well-known densities, with their parameters estimated from moments or from a histogram.

#include "services/statistics/histogram.h"
#include "services/statistics/integration.h"

namespace Tavix::Statistics {

class ExponentialFunction : public IFunction {
 public:
  double average;

  explicit ExponentialFunction(double mean) : average(mean) {}
  explicit ExponentialFunction(const Histogram& histogram) : average(histogram.CalcAverage()) {}

  double Evaluate(double x) const override;
  // The density is highest at 0, where it equals 1 / average.
  double NonZeroHintX() const override { return 0; }
  bool DomainPositive() const override { return true; }
};

class GammaFunction : public IFunction {
 public:
  double k;
  double theta;
  // Derived from `k` and `theta` in the constructor; changing either afterwards leaves it out of
  // step with them.
  double normalization;

  GammaFunction(double average, double variance, const IntegrationSettings& settings);

  double Evaluate(double x) const override;
  // This product is the average. It avoids 0, where the density is unbounded for k below 1 and
  // zero for k above 1.
  double NonZeroHintX() const override { return k * theta; }
  bool DomainPositive() const override { return true; }
};

class NormalFunction : public IFunction {
 public:
  double mu;
  // The standard deviation, though the constructor takes a variance.
  double sigma;

  NormalFunction(double average, double variance);
  // Goes through the private constructor so that the histogram is measured once for both values.
  explicit NormalFunction(const Histogram& histogram) : NormalFunction(histogram.CalcAverageAndVariance()) {}

  double Evaluate(double x) const override;
  double NonZeroHintX() const override { return mu; }
  bool DomainPositive() const override { return false; }

 private:
  explicit NormalFunction(Moments moments) : NormalFunction(moments.average, moments.variance) {}
};

class LogNormalFunction : public IFunction {
 public:
  // The mean of ln x, not of x; `sigma` is likewise the deviation of ln x.
  double mu;
  double sigma;
  // The average when built from moments, or exp(mu) when built from a histogram. Both are positive
  // for valid input, as the domain requires.
  double nonZeroHintX;

  LogNormalFunction(double average, double variance);
  explicit LogNormalFunction(const Histogram& histogram);

  double Evaluate(double x) const override;
  double NonZeroHintX() const override { return nonZeroHintX; }
  bool DomainPositive() const override { return true; }
};

class UniformFunction : public IFunction {
 public:
  // Must stay declared before `max` and `nonZeroHintX`: members are initialised in this order, and
  // the constructors derive later ones from earlier ones.
  double min;
  double max;
  double nonZeroHintX;

  UniformFunction(double average, double variance);
  explicit UniformFunction(const Histogram& histogram);

  // The bounds themselves give 0. With the range 2 to 8, any x strictly between gives 1/6.
  double Evaluate(double x) const override { return min < x && x < max ? 1 / (max - min) : 0; }
  double NonZeroHintX() const override { return nonZeroHintX; }
  // The lower bound may be negative.
  bool DomainPositive() const override { return false; }
};

class ExponentialDistribution : public ExponentialFunction, public IDistribution {
 public:
  explicit ExponentialDistribution(double mean) : ExponentialFunction(mean) {}

  double Sample(Rand64& random) const override;
};

class NormalDistribution : public NormalFunction, public IDistribution {
 public:
  NormalDistribution(double average, double variance) : NormalFunction(average, variance) {}

  static double SampleStandard(Rand64& random);
  // Shifts and scales a standard draw: mu 10, sigma 2 and a draw of -1.5 give 7.
  double Sample(Rand64& random) const override { return mu + sigma * SampleStandard(random); }
};

class LogNormalDistribution : public LogNormalFunction, public IDistribution {
 public:
  LogNormalDistribution(double average, double variance) : LogNormalFunction(average, variance) {}

  double Sample(Rand64& random) const override;
};

}  // namespace Tavix::Statistics
