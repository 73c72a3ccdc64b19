#pragma once

#include <functional>
#include <utility>

namespace Tavix::Statistics {

class Rand64;

/// A density in one variable.
class IFunction {
 public:
  virtual ~IFunction() = default;
  virtual double Evaluate(double x) const = 0;
  virtual double NonZeroHintX() const = 0;  ///< Where it is clearly not zero: the search for its domain starts there.
  virtual bool DomainPositive() const = 0;  ///< It lives on x > 0 only.
};

class IDistribution {
 public:
  virtual ~IDistribution() = default;
  virtual double Sample(Rand64& random) const = 0;
};

struct Gradient {
  double dx0 = 0;
  double dx1 = 0;
};

/// Something to minimise over two variables.
class IFunction2 {
 public:
  virtual ~IFunction2() = default;
  virtual double Evaluate(double x0, double x1) = 0;

  /// By forward differences, unless overridden.
  virtual Gradient PartialDifferentiate(double x0, double x1, double epsilon) {
    const double y = Evaluate(x0, x1);
    return {(Evaluate(x0 + epsilon, x1) - y) / epsilon, (Evaluate(x0, x1 + epsilon) - y) / epsilon};
  }
};

class Function : public IFunction {
 public:
  Function(std::function<double(double)> callback, double hintX, bool isDomainPositive)
      : func(std::move(callback)), nonZeroHintX(hintX), domainPositive(isDomainPositive) {}

  double Evaluate(double x) const override { return func(x); }
  double NonZeroHintX() const override { return nonZeroHintX; }
  bool DomainPositive() const override { return domainPositive; }

 private:
  std::function<double(double)> func;
  double nonZeroHintX;
  bool domainPositive;
};

class Function2 : public IFunction2 {
 public:
  explicit Function2(std::function<double(double, double)> callback) : func(std::move(callback)) {}

  double Evaluate(double x0, double x1) override { return func(x0, x1); }

 private:
  std::function<double(double, double)> func;
};

struct Moments {
  double average = 0;
  double variance = 0;
};

struct Extent {
  double min = 0;
  double max = 0;
};

}  // namespace Tavix::Statistics
