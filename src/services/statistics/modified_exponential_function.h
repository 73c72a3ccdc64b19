#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "services/statistics/gradient_descent.h"
#include "services/statistics/histogram.h"
#include "services/statistics/integration.h"

namespace Tavix::Statistics {

/// The density c e^(-(a x)^b) on x > 0, where c makes it integrate to 1.
class ModifiedExponentialFunction : public IFunction {
 public:
  class ShapeObjective;
  class ErrorFunc;
  class LikelihoodFunc;

  struct Parameters {
    double a, b, c;
  };
  struct ErrorPlot {
    std::vector<double> errors;  ///< Row by row, one row for each a.
    double minError = std::numeric_limits<double>::max();
    double bestA = 0;
    double bestB = 0;
  };

  double a;
  double b;
  double c = 1;

  ModifiedExponentialFunction(double shapeA, double shapeB, const IntegrationSettings& settings);
  /// Fitted to a mean and a variance by least squares.
  ModifiedExponentialFunction(double average, double variance, const IntegrationSettings& settings,
                              const GradientDescent::Descent& descent);
  /// Fitted to a histogram by maximum likelihood.
  ModifiedExponentialFunction(const Histogram& histogram, const IntegrationSettings& settings,
                              const GradientDescent::Descent& descent, double broadSearchStepA = 0.1,
                              double broadSearchStepB = 0.05);

  double Evaluate(double x) const override;
  double NonZeroHintX() const override { return 0; }
  bool DomainPositive() const override { return true; }

  double EvaluateLogVariablePart(double x) const;
  double EvaluateLogPartialDerivativeA(double x) const;
  double EvaluateLogPartialDerivativeB(double x) const;
  void Normalize(const IntegrationSettings& settings);

  static Parameters CalcParameters(double average, double variance, const IntegrationSettings& settings,
                                   const GradientDescent::Descent& descent);
  /// `ErrorFunc` on a square grid around the exponential density of that average.
  static ErrorPlot PlotError(double average, double variance, const IntegrationSettings& settings, int resolution,
                             double aStep, double bStep);

 private:
  explicit ModifiedExponentialFunction(Parameters given) : a(given.a), b(given.b), c(given.c) {}
};

/// Rates a shape (a, b) by its normalised density. An impossible shape gets the largest finite double.
class ModifiedExponentialFunction::ShapeObjective : public IFunction2 {
 public:
  double Evaluate(double a, double b) final;
  const std::optional<ModifiedExponentialFunction>& LastFunc() const { return lastFunc; }

 protected:
  explicit ShapeObjective(const IntegrationSettings& integration) : settings(integration) {}
  virtual double Rate(const ModifiedExponentialFunction& density) const = 0;
  /// The same as `Evaluate`, but `LastFunc` stays as it was.
  double EvaluateAside(double a, double b) const;

  IntegrationSettings settings;

 private:
  double RateIfIntegrable(const ModifiedExponentialFunction& density) const;

  std::optional<ModifiedExponentialFunction> lastFunc;
};

/// The squared relative errors of the mean and the variance.
class ModifiedExponentialFunction::ErrorFunc : public ShapeObjective {
 public:
  ErrorFunc(double targetAverage, double targetVariance, const IntegrationSettings& integration)
      : ShapeObjective(integration), average(targetAverage), variance(targetVariance) {}

 private:
  double Rate(const ModifiedExponentialFunction& density) const override;

  double average;
  double variance;
};

/// The negative log-likelihood of a histogram.
class ModifiedExponentialFunction::LikelihoodFunc : public ShapeObjective {
 public:
  LikelihoodFunc(Histogram observed, const IntegrationSettings& integration)
      : ShapeObjective(integration), histogram(std::move(observed)) {}

  Gradient PartialDifferentiate(double a, double b, double epsilon) override;  ///< By central differences.

 private:
  double Rate(const ModifiedExponentialFunction& density) const override;

  Histogram histogram;
};

}  // namespace Tavix::Statistics
