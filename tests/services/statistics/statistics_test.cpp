/*
 * Checks the random generator, the numerical integration, the densities with their samplers, and
 * the fitting of a two-parameter shape. Most expected values come from closed forms or small sums
 * done by hand, and the rest from a second numerical route. Many tests use average 2 and variance
 * 4, because an exponential has exactly these and it is also the shape a = 0.5, b = 1. Random
 * tests use fixed seeds, so their results repeat.
 */
#include "services/statistics/statistics.h"

#include "services/statistics/densities.h"
#include "services/statistics/distribution.h"
#include "services/statistics/modified_exponential_function.h"
#include "services/statistics/rand64.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace Tavix::Statistics {
namespace {

const IntegrationSettings kSettings;

/// In closed form.
Moments MomentsOfShape(double a, double b) {
  // These are the moments of a density proportional to exp(-(a x)^b) for x >= 0. For a = 0.5 and b
  // = 1 the average is 1 / 1 / 0.5 = 2, and the variance 2 / 1 / 0.25 - 4 = 4.
  const double average = std::tgamma(2 / b) / std::tgamma(1 / b) / a;
  return {average, std::tgamma(3 / b) / std::tgamma(1 / b) / (a * a) - average * average};
}

TEST(Rand64Test, TheSequenceIsMarsagliasAndStaysInRange) {
  // 1 -> 1 + 2^35 -> that ^ 2^31.
  EXPECT_EQ(Rand64(1).Range(uint64_t{0}, ~uint64_t{0}), 1 + (uint64_t{1} << 35) + (uint64_t{1} << 31));
  Rand64 random(1);
  // The upper bound is excluded, so -5 is the only possible result here, and a range from 5 to 5
  // is empty and refused.
  EXPECT_EQ(random.Range(-5, -4), -5);
  EXPECT_THROW(random.Range(5, 5), std::invalid_argument);

  // Undo one step from the highest state, whose value would round up to 1.
  uint64_t seed = ~uint64_t{0};
  // Undoes the generator's three steps, last one first. XOR with a right shift by 4 is reversed by
  // shifts of 4, 8, 16 and 32, and one by 21 takes 21 and 42. The left shift by 35 needs a single
  // pass, because 70 already exceeds the 64 bits.
  for (int shift = 4; shift < 64; shift *= 2) seed ^= seed >> shift;
  seed ^= seed << 35;
  for (int shift = 21; shift < 64; shift *= 2) seed ^= seed >> shift;
  EXPECT_EQ(Rand64(seed).NextDouble(), std::nextafter(1.0, 0.0));
}

TEST(StatisticsTest, IntegrationFillsARisingTableThatEndsOnTheArea) {
  // The table arrives with three entries in it, so the integration has to cope with one that is
  // not empty.
  std::vector<CdfEntry> cdf(3);
  const double area = Integration::IntegrateAdaptive(ExponentialFunction(1), 0, 10, 4, 20, 1e-9, &cdf);
  EXPECT_NEAR(area, 1 - std::exp(-10), 1e-7);
  EXPECT_EQ(cdf.back().x, 10);
  for (const CdfEntry& entry : cdf) ASSERT_NEAR(entry.cdf, 1 - std::exp(-entry.x), 1e-7);
}

TEST(StatisticsTest, TheGammaFunctionAgreesWithTheStandardLibrary) {
  for (const double x : {0.1, 0.5, 1.0, 1.5, 2.0, 5.0, 12.5, 60.0}) {
    // Compares the ratio, because the values reach about 1e80 at x = 60, where an absolute
    // tolerance would mean nothing.
    EXPECT_NEAR(Statistics::GammaFunction(x, kSettings) / std::tgamma(x), 1, 1e-5) << x;
  }
}

TEST(StatisticsTest, EachDensityHasTheMomentsThatItWasMadeFrom) {
  constexpr bool kUnbounded = false;  // It rises without bound toward 0, where the trapezoid rule cannot go.
  // Each row pairs a density with its average and variance. For the gamma rows k is average² /
  // variance, so {2, 8} gives 4 / 8 = 0.5. Below k = 1 the density is unbounded at 0. The uniform
  // row is also built from its moments: average 1 and variance 3 span -2 to 4.
  const struct {
    std::shared_ptr<IFunction> density;
    Moments expected;
    double areaTolerance = 1e-5;
    bool bounded = true;
  } cases[] = {
      {std::make_shared<ExponentialFunction>(2), {2, 4}},
      {std::make_shared<NormalFunction>(0, 9), {0, 9}},
      {std::make_shared<NormalFunction>(-50, 1), {-50, 1}},
      {std::make_shared<LogNormalFunction>(3, 2), {3, 2}},
      {std::make_shared<GammaFunction>(6, 12, kSettings), {6, 12}},                  // k = 3
      {std::make_shared<GammaFunction>(2, 4, kSettings), {2, 4}},                    // k = 1
      {std::make_shared<GammaFunction>(2, 8, kSettings), {2, 8}, 1e-5, kUnbounded},  // k = 0.5
      {std::make_shared<GammaFunction>(1, 4, kSettings), {1, 4}, 1e-4, kUnbounded},  // k = 0.25
      {std::make_shared<UniformFunction>(1, 3), {1, 3}},
      {std::make_shared<ModifiedExponentialFunction>(0.5, 1.7, kSettings), MomentsOfShape(0.5, 1.7)},
      {std::make_shared<ModifiedExponentialFunction>(1.3, 0.82, kSettings), MomentsOfShape(1.3, 0.82)},
  };
  for (const auto& [density, expected, areaTolerance, bounded] : cases) {
    SCOPED_TRACE(fmt::format("average {}, variance {}", expected.average, expected.variance));
    EXPECT_NEAR(Statistics::IntegrateDistribution(*density, kSettings), 1, areaTolerance);
    EXPECT_NEAR(Statistics::CalcDistributionAverage(*density, kSettings), expected.average, 1e-4);
    EXPECT_NEAR(Statistics::CalcDistributionVariance(*density, kSettings).variance, expected.variance, 1e-3);
    if (!bounded) continue;

    // The sum over a grid needs finite ends, which the estimate provides even for densities that
    // reach to infinity.
    const Extent domain = Statistics::EstimateDistributionDomain(*density, kSettings);
    const auto amounts = Statistics::CalcProbabilityDensityAmounts(*density, domain.min, domain.max, 20'000);
    EXPECT_NEAR(amounts.moments.variance, expected.variance, 0.01);
  }
}

TEST(StatisticsTest, SamplesFollowTheirDistribution) {
  // All four have average 2 and variance 4. The last samples through a table integrated from its
  // density, the others are given only their parameters.
  const std::shared_ptr<IDistribution> cases[] = {
      std::make_shared<ExponentialDistribution>(2),
      std::make_shared<NormalDistribution>(2, 4),
      std::make_shared<LogNormalDistribution>(2, 4),
      std::make_shared<Distribution>(std::make_shared<ExponentialFunction>(2), kSettings),
  };
  // One generator serves all the cases, so a change in their order or number of draws gives the
  // later ones other samples. With 200,000 draws the average has a standard error of 2 /
  // sqrt(200,000), about 0.0045, well within the tolerance of 0.02.
  Rand64 random(0x9E3779B97F4A7C15);
  for (const auto& distribution : cases) {
    const Moments sampled = Statistics::SampleProbabilityDensityAmounts(*distribution, random, 200'000).moments;
    EXPECT_NEAR(sampled.average, 2, 0.02);
    EXPECT_NEAR(sampled.variance, 4, 0.2);
  }

  const Distribution coarse(std::make_shared<ExponentialFunction>(1), {.epsilon = 1e-4});
  // Draws that fall below the first step of a coarse table must land between its ends. A sampler
  // that returned the edge itself could give `RangeMin`.
  EXPECT_GT(Statistics::SampleProbabilityDensityAmounts(coarse, random, 1000).extent.min, coarse.RangeMin());
}

TEST(StatisticsTest, AHistogramWeighsItsBinsByTheirCounts) {
  Histogram histogram;
  // A bin with a count of zero has no weight: alone it leaves nothing to average, and later it
  // must not stretch the uniform range to 100.
  histogram.Add(100, 0);
  EXPECT_THROW(histogram.CalcAverage(), std::invalid_argument);
  histogram.Add(4, 1);
  histogram.Add(1, 2);
  // The values are 4, 1 and 1: the average is 6 / 3 = 2 and the variance (4 + 1 + 1) / 3 = 2. The
  // average of the logarithms is (log 4 + 0 + 0) / 3, and the uniform density covers 1 to 4, which
  // gives 1 / 3.
  EXPECT_DOUBLE_EQ(NormalFunction(histogram).mu, 2);
  EXPECT_DOUBLE_EQ(NormalFunction(histogram).sigma, std::sqrt(2));
  EXPECT_DOUBLE_EQ(LogNormalFunction(histogram).mu, std::log(4) / 3);
  EXPECT_DOUBLE_EQ(UniformFunction(histogram).Evaluate(2), 1.0 / 3);
  // Zero has no logarithm, so one such value is enough to refuse the logarithmic moments.
  histogram.Add(0, 1);
  EXPECT_THROW(histogram.CalcLogAverageAndVariance(), std::domain_error);
}

TEST(StatisticsTest, BadInputRaisesErrors) {
  Rand64 random(1);
  const std::vector<float> samples{9, 1, 3};
  // Takes two samples from index 1, which are 1 and 3. The variance divides by their number and
  // not by one less, so it is 1 rather than 2. From index 2 a second sample would lie past the
  // end.
  EXPECT_EQ(Statistics::SampleProbabilityDensityAmounts(samples, 1, 2).variance, 1);
  EXPECT_THROW(Statistics::SampleProbabilityDensityAmounts(samples, 2, 2), std::out_of_range);
  EXPECT_THROW(Statistics::CalcSampledAverage(ExponentialDistribution(1), random, 0), std::invalid_argument);
  // The square root is NaN below zero and grows without end above it, so it has no finite area to
  // return.
  const Function root([](double x) { return std::sqrt(x); }, 1, false);
  EXPECT_THROW(Statistics::IntegrateDistribution(root, kSettings), std::domain_error);
}

TEST(StatisticsTest, DumpsAreCommaSeparatedRows) {
  const HeadlessHost host;
  const std::filesystem::path file = host.setup.dataFolder / "dump.csv";
  const Function twice([](double x) { return 2 * x; }, 1, false), square([](double x) { return x * x; }, 1, false);
  // Three rows from 1 to 3 include both ends. Each row holds x and then the value of each
  // function.
  Statistics::DumpFunctions(twice, square, 1, 3, 3, file);
  EXPECT_EQ(ReadWholeFile(file), "1, 2, 1\n2, 4, 4\n3, 6, 9\n");
  const IFunction* const both[] = {&twice, &square};
  // Writes to the same file, so the comparison below also shows that a dump replaces the old
  // contents. The rows start at 0.5 and move on by 1.
  Statistics::DumpPositiveDistributionsToCsv(both, 2, 1, file, 0.5);
  EXPECT_EQ(ReadWholeFile(file), "0.5, 1, 0.25\n1.5, 3, 2.25\n");
  // The path treats an ordinary file as a folder, so it cannot be opened.
  EXPECT_THROW(Statistics::DumpFunctions(twice, square, 1, 3, 3, file / "below"), std::runtime_error);
}

TEST(FittingTest, TheGridSearchCopesWithANegativeObjectiveAndAnInvalidStart) {
  // The lowest value is -1 at (-0.33, 0.18). Steps of 0.1 from the origin can come no closer than
  // (-0.3, 0.2), which the broad search must return, and the full optimization then refines it.
  Function2 bowl([](double x, double y) { return std::pow(x + 0.33, 2) + std::pow(y - 0.18, 2) - 1; });
  const GradientDescent::BroadSearch search{0.1, 0.1, 1000, 1.5};
  const GradientDescent::Point cell = GradientDescent::SearchBroadPhase(bowl, {0, 0}, search);
  EXPECT_THAT(Vec2(cell.x0, cell.x1), IsNear(Vec2(-0.3f, 0.2f), 1e-6f));
  const GradientDescent::Point best = GradientDescent::Optimize(bowl, {0, 0}, {}, 1e-7, search);
  EXPECT_THAT(Vec2(best.x0, best.x1), IsNear(Vec2(-0.33f, 0.18f), 1e-5f));

  ModifiedExponentialFunction::ErrorFunc error(2, 4, kSettings);
  // A negative a is not a valid shape, so the search has nothing to improve on and must hand back
  // its start unchanged.
  const GradientDescent::Point kept = GradientDescent::Optimize(error, {-1, 1}, {}, 1e-7, search);
  EXPECT_EQ(Vec2(kept.x0, kept.x1), Vec2(-1, 1));
}

TEST(FittingTest, BothFitsRecoverAKnownShape) {
  for (const auto& [a, b] : {std::pair{0.5, 1.0}, {0.4, 1.73}, {1.3, 0.82}}) {
    const Moments moments = MomentsOfShape(a, b);
    const ModifiedExponentialFunction fromMoments(moments.average, moments.variance, kSettings, {});
    EXPECT_THAT(Vec2(fromMoments.a, fromMoments.b), IsNear(Vec2(a, b), 0.02f));
    // The factor that makes the area 1: exp(-(a x)^b) integrates to Γ(1 + 1/b) / a. For a = 0.5
    // and b = 1 it is 0.5.
    EXPECT_NEAR(fromMoments.c, a / std::tgamma(1 + 1 / b), 0.02);

    Histogram histogram;
    // The 400 bins reach the x where (a x)^b = 12. There exp(-12) times 1e5 is about 0.6, which
    // truncates to a count of 0, so the histogram covers the whole tail. For a = 0.5 and b = 1 a
    // bin is 12 / 0.5 / 400 = 0.06 wide.
    const double width = std::pow(12, 1 / b) / a / 400;
    for (int bin = 0; bin < 400; ++bin) {
      const double x = (bin + 0.5) * width;
      histogram.Add(x, static_cast<int>(1e5 * std::exp(-std::pow(a * x, b))));
    }
    const ModifiedExponentialFunction fromHistogram(histogram, kSettings, {});
    EXPECT_THAT(Vec2(fromHistogram.a, fromHistogram.b), IsNear(Vec2(a, b), 0.02f));
  }
}

TEST(FittingTest, TheLikelihoodKeepsTheDensityAtThePointWhoseSlopeItTakes) {
  Histogram histogram;
  for (int bin = 1; bin <= 20; ++bin) histogram.Add(0.5 * bin, 100 - 4 * bin);
  ModifiedExponentialFunction::LikelihoodFunc likelihood(histogram, kSettings);
  // The slope needs values at neighbouring points too, 1e-6 away. The density kept afterwards must
  // still be the one at (0.5, 1.2) itself, hence the exact comparisons.
  const Gradient slope = likelihood.PartialDifferentiate(0.5, 1.2, 1e-6);
  ASSERT_TRUE(likelihood.LastFunc());
  EXPECT_EQ(likelihood.LastFunc()->a, 0.5);
  EXPECT_EQ(likelihood.LastFunc()->b, 1.2);
  EXPECT_EQ(likelihood.LastFunc()->c, ModifiedExponentialFunction(0.5, 1.2, kSettings).c);

  const double h = 1e-3;
  // Checks the slope against a central difference with a much wider step. The bins hold 1160
  // counts in all, so a tolerance of 1 is small for a sum over them.
  EXPECT_NEAR(slope.dx0, (likelihood.Evaluate(0.5 + h, 1.2) - likelihood.Evaluate(0.5 - h, 1.2)) / (2 * h), 1);
  EXPECT_NEAR(slope.dx1, (likelihood.Evaluate(0.5, 1.2 + h) - likelihood.Evaluate(0.5, 1.2 - h)) / (2 * h), 1);
}

TEST(FittingTest, TheErrorSurfaceIsLowestAtTheTrueShape) {
  const auto plot = ModifiedExponentialFunction::PlotError(2, 4, kSettings, 3, 0.6, 0.1);
  // a = 0.5 and b = 1 is the shape whose average is 2 and variance 4, the moments passed in.
  EXPECT_EQ(Vec2(plot.bestA, plot.bestB), Vec2(0.5f, 1));
  EXPECT_EQ(plot.errors.at(2), std::numeric_limits<double>::max());  // The first row has a < 0.
}

}  // namespace
}  // namespace Tavix::Statistics
