/*
 * Pins down the conventions of the vector and rotation helpers and the spread of the random draws.
 * Angles are in degrees, and rotations are compared by what they do to a direction or by the angle
 * between them.
 */
#include "engine/core/math.h"

#include "engine/core/random.h"
#include "support/engine_test.h"

namespace {

TEST(MathTest, EulerAnglesApplyZThenXThenYInALeftHandedSpace) {
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(kDown, 1e-5f));
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
  EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5f));  // Up, then forward, then right.
  EXPECT_FLOAT_EQ(SignedAngle(kForward, -kRight, kUp), -90);
}

TEST(MathTest, EulerAnglesSurviveARoundTripAlsoWhenLookingStraightDown) {
  for (const Vec3& angles : {Vec3(77.471f, 0, 0), Vec3(10, 200, 340), Vec3(90, 30, 10), Vec3(-90, 45, 0)}) {
    // Looking straight up or down, yaw and roll turn about the same axis, so different angles can
    // mean one rotation. Hence the rotations are compared.
    EXPECT_LT(Angle(Euler(ToEuler(Euler(angles))), Euler(angles)), 0.05f) << fmt::format("{}", angles);
  }
  EXPECT_THAT(ToEuler(Euler(-10, -20, 0)), IsNear(Vec3(350, 340, 0), 0.01f));
}

TEST(MathTest, DegenerateDirectionsGiveUsableResults) {
  // Up and down are parallel to the usual up axis, and -kForward leaves the turning axis open.
  for (const Vec3& direction : {kUp, kDown, -kForward, Normalized(Vec3(1, 2, 3))}) {
    EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction, 1e-5f));
    EXPECT_THAT(FromToRotation(kForward, direction) * kForward, IsNear(direction, 1e-5f));
  }
  EXPECT_EQ(LookRotation(Vec3(0)), Quat());
  EXPECT_EQ(Normalized(Vec3(9e-6f, 0, 0)), Vec3(0));
  EXPECT_EQ(Angle(Vec3(0), Vec3(-1)), 0);
}

TEST(MathTest, TheSpringArrivesWithoutOvershootAndIgnoresAnEmptyFrame) {
  float position = 0, velocity = 0;
  EXPECT_EQ(SmoothDamp(position, 10, velocity, 0, 0), 0);
  // A start this fast would carry a plain spring far past 10.
  velocity = 500;
  for (int frame = 0; frame < 120; ++frame) {
    position = SmoothDamp(position, 10, velocity, 0.3f, 1.0f / 60);
    ASSERT_LE(position, 10);
  }
  EXPECT_NEAR(position, 10, 0.01f);
}

TEST(RandomTest, DrawsAreUniformAndStayInRange) {
  constexpr int kDraws = 30'000;
  RandomStream random(7);
  std::map<int, int> counts;
  int nearCentre = 0;
  Vec3 meanDirection;
  for (int draw = 0; draw < kDraws; ++draw) {
    ++counts[random.Range(-1, 2)];
    // Half the radius encloses a quarter of the area, so an even spread puts 7500 of 30000 draws
    // there.
    nearCentre += Length(random.InsideUnitDisc()) < 0.5f;
    meanDirection += random.Rotation() * kForward / float{kDraws};
  }
  ASSERT_EQ(counts.size(), 3);
  for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], kDraws / 3.0, 300);
  EXPECT_NEAR(nearCentre, kDraws / 4.0, 300);
  EXPECT_THAT(meanDirection, IsNear(Vec3(0), 0.02f));
}

}  // namespace
