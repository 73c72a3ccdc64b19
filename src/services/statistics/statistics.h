#pragma once

#include <filesystem>
#include <span>

#include "services/statistics/integration.h"

namespace Tavix::Statistics {

/// Measures densities by integrating or sampling them. Too few samples raise `std::invalid_argument`.
class Statistics {
 public:
  struct DensityAmounts {
    double area = 0;
    Moments moments;
  };
  struct SampledAmounts {
    Extent extent;
    Moments moments;
  };
  struct FloatMoments {
    float average = 0;
    float variance = 0;
  };

  /// Walks out from the hint in doubling steps until the density is below `epsilon`.
  static Extent EstimateDistributionDomain(const IFunction& func, int maxIteration, double epsilon);
  static Extent EstimateDistributionDomain(const IFunction& func, const IntegrationSettings& settings);

  static double IntegrateDistribution(const IFunction& func, const IntegrationSettings& settings);
  static double CalcDistributionAverage(const IFunction& func, const IntegrationSettings& settings);
  static double CalcDistributionAverage(const IFunction& func, Extent range, const IntegrationSettings& settings);
  static double CalcDistributionSqAverage(const IFunction& func, const IntegrationSettings& settings);
  static double CalcDistributionSqAverage(const IFunction& func, Extent range, const IntegrationSettings& settings);
  static Moments CalcDistributionVariance(const IFunction& func, const IntegrationSettings& settings);

  static double GammaFunction(double x, const IntegrationSettings& settings);

  /// By the trapezoid rule over evenly spaced points, both ends included.
  static DensityAmounts CalcProbabilityDensityAmounts(const IFunction& func, double xMin, double xMax, int sampleCount);

  static SampledAmounts SampleProbabilityDensityAmounts(const IDistribution& dist, Rand64& random, int sampleCount);
  static FloatMoments SampleProbabilityDensityAmounts(std::span<const float> samples, int offset, int count);
  static double CalcSampledAverage(const IDistribution& dist, Rand64& random, int sampleCount);

  /// These write CSV files, and throw when they cannot.
  static void DumpFunctions(const IFunction& func1, const IFunction& func2, double xMin, double xMax, int n,
                            const std::filesystem::path& filename);
  static void DumpPositiveDistributionsToCsv(std::span<const IFunction* const> funcs, int sampleCount, double step,
                                             const std::filesystem::path& filename, double epsilon);
};

}  // namespace Tavix::Statistics
