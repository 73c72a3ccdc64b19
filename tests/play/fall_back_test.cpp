// A diver who falls back onto the land has failed, however the player keeps pushing the body about.

#include "engine/physics/physics.h"
#include "support/play_test.h"

namespace {

constexpr float kBehind = 10;         // Metres behind the feet: on the top of every place's cliff.
constexpr float kFlight = 3;          // Seconds, the longest fall onto the land.
constexpr float kLongestWait = 5;     // Seconds from there to the failure.
constexpr float kSwipeLength = 260;   // Pixels.
constexpr float kThrowHeading = -20;  // Degrees: a throw that finds open water on every cliff.

/// A level of each cliff, and of its mirror on the return.
class FallBackTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  static Vec3 LandBehindTheStand() {
    const Vec3 above = kStand + Vec3(0, 5, -kBehind);
    const auto hit = Physics::CastRay({above, kDown}, 200, MaskOf(Layer::kGround), Triggers::Ignore);
    if (!hit) throw std::runtime_error("there is no land behind the stand");
    return hit->point;
  }

  /// One swipe after another, each the way the last one was not, as a player who will not give up.
  void SwipeWithoutPause(float seconds, const std::function<bool()>& isOver) {
    for (float heading = 0; seconds > 0 && !isOver(); heading += 137) {
      const Vec2 way(std::sin(heading * kDegToRad), std::cos(heading * kDegToRad));
      driver->Press(kMidScreen - way * (kSwipeLength / 2));
      driver->MoveTo(kMidScreen + way * (kSwipeLength / 2), 4);
      driver->Release();
      seconds -= 6 * Time::Delta();
    }
  }
};

TEST_P(FallBackTest, ADiverWhoFallsBackOntoTheLandFailsHoweverTheBodyIsPushed) {
  LaunchWith([] {
    ASSERT_TRUE(UseTable("17NS"));
    SaveReachedLevel(GetParam());
  });
  std::optional<bool> isCleared;
  driver->afterFrame = [&] {
    if (!isCleared && View().IsAttemptOver()) isCleared = Game().IsProcessingClear();
  };
  ThrowStone({kThrowHeading, 0.5f});
  DiveAt(LandBehindTheStand());
  // It may fail as it comes down, before it is a ragdoll.
  ASSERT_TRUE(driver->RunUntil([&] { return CurrentPhase() == Phase::Ragdoll || isCleared; }));

  SwipeWithoutPause(kLongestWait, [&] { return isCleared.has_value(); });
  ASSERT_TRUE(isCleared) << "the body is still pushed about";
  EXPECT_FALSE(*isCleared);
}

INSTANTIATE_TEST_SUITE_P(EveryCliff, FallBackTest,
                         testing::Values(1, 3, 4, 6, 8, 10, 13, 15, 17, 19, 21, 22, 23, 25, 27, 29, 31, 33, 35, 38),
                         testing::PrintToStringParamName());

/// Where long play once found a body that lay for good, pushed about and never still: a level, and the body's hips
/// from the feet.
struct LyingBody {
  int level;
  Vec3 hips;
  const char* where;

  friend void PrintTo(const LyingBody& body, std::ostream* out) { *out << body.where; }
};

class LyingBodyTest : public PlayTest, public testing::WithParamInterface<LyingBody> {};

TEST_P(LyingBodyTest, ABodyThatLiesOutOfTheWayOfTheGoalsLiesInAKillZone) {
  LaunchWith([] { SaveReachedLevel(GetParam().level); });
  const Vec3 hips = kStand + GetParam().hips;
  const auto zones = Physics::CollidersInSphere(hips, 1, MaskOf(Layer::kZone));
  EXPECT_TRUE(std::ranges::any_of(zones, [&](Handle<Collider> zone) {
    return zone->Object().tag == Tag::kKillZone &&
           glm::clamp(hips, zone->WorldBounds().min, zone->WorldBounds().max) == hips;
  })) << GetParam().where;
}

/// A level of the arch, and whether its water has bared a beach that lies under that of the place's first level.
class ShoreTest : public PlayTest, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(ShoreTest, TheBeachThatTheWaterBaresIsAKillZoneOnlyOnceItIsBared) {
  const auto [level, isBared] = GetParam();
  LaunchWith([level] { SaveReachedLevel(level); });
  // Under the water of level 10, and more than two metres above that of level 11.
  const Vec3 hips = kStand + Vec3(18.23f, -66.34f, 55.57f);
  EXPECT_EQ(std::ranges::any_of(Physics::CollidersInSphere(hips, 1, MaskOf(Layer::kZone)),
                                [&](Handle<Collider> zone) {
                                  return zone->Object().tag == Tag::kKillZone && zone->WorldBounds().Contains(hips);
                                }),
            isBared);
}

INSTANTIATE_TEST_SUITE_P(Arch, ShoreTest, testing::Values(std::pair(10, false), std::pair(11, true)),
                         [](const testing::TestParamInfo<std::pair<int, bool>>& info) {
                           return "Level" + std::to_string(info.param.first);
                         });

INSTANTIATE_TEST_SUITE_P(
    WhereBodiesLay, LyingBodyTest,
    testing::Values(
        LyingBody{1, {3.91f, -24.48f, 26.83f}, "on the beach, more than a goal's width from the water"},
        LyingBody{2, {-5.83f, -18.59f, 2.94f}, "under a palm on a side crag"},
        LyingBody{2, {9, -23, 8}, "on a low islet out to sea, but off to the side of the throws"},
        LyingBody{9, {5.75f, -50.63f, -2.57f}, "on a narrow ledge under an overhang, behind the stand"},
        LyingBody{9, {-4.50f, -7.70f, -0.21f}, "on the brink of a small crag beside the stand"},
        LyingBody{11, {4.30f, -34.19f, -3.71f}, "on a ledge of the wall behind the stand"},
        LyingBody{11, {9.46f, -60.44f, -0.15f}, "hanging over a ledge beside the stand"},
        LyingBody{14, {-26.43f, -60.78f, 41.27f}, "among the trees on a terrace just beside the fan of the throws"},
        LyingBody{5, {-4.96f, -20.64f, 1.39f}, "on the sloping top of a column beside the stand"},
        LyingBody{11, {-12.15f, -57.63f, 8.46f}, "on a ledge against a column, off to the side out to sea"},
        LyingBody{4, {14.23f, -35.44f, 13.37f}, "over the brink of a column's top, against the next one, out to sea"},
        LyingBody{17, {-2.75f, -117.73f, 56.91f}, "on a floe beyond the farthest goal"},
        LyingBody{18, {-1.14f, -123.71f, 49.65f}, "on a floe as far out as the farthest goals"},
        LyingBody{1, {-14.88f, -24.53f, 22.60f}, "on the shore just beside the fan of the throws"},
        LyingBody{5, {-4.26f, -34.92f, 30.22f}, "in a tree's crown against a house wall, over the throws"},
        LyingBody{6, {-7.52f, -27.18f, 32.23f}, "on a house's eave, propped against a tree's crown, over the throws"}),
    [](const testing::TestParamInfo<LyingBody>& info) {
      return "Level" + std::to_string(info.param.level) + "_" + std::to_string(info.index);
    });

}  // namespace
