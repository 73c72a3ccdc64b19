// What the water's surface makes of the things that reach it.

#include "engine/physics/rigid_body.h"
#include "engine/render/renderers/particle_system.h"
#include "flow/water/goal_sphere_system.h"
#include "support/play_test.h"

namespace {

class WaterTest : public PlayTest {
 protected:
  static constexpr float kSurface = -20;

  // Launches in the constructor, so the water exists before a test body changes its settings.
  WaterTest() { Launch({.waterHeight = kSurface}); }

  /// Lets a body touch the surface at this speed, without gravity.
  Handle<SceneObject> Lower(std::string_view tag, float speed) {
    const Handle<SceneObject> object = Scene::Build("Body", [&](SceneObject& made) {
      made.tag = tag;
      made.layer = Layer::kRock;
      // The centre is 0.15 above the surface and the radius is 0.1, which leaves a gap of 0.05.
      // Even at 0.45 it closes in about 0.11 seconds, well within the 0.3 that run below.
      made.SetPosition({4, kSurface + 0.15f, 9});
      made.Add<SphereCollider>().radius = 0.1f;
      made.Add<RigidBody>().useGravity = false;
    });
    object->Get<RigidBody>()->SetVelocity(kDown * speed);
    RunSeconds(0.3f);
    return object;
  }

  static bool HasMarker() {
    return std::ranges::any_of(Scene::Objects(),
                               [](auto object) { return object->name.starts_with("LandingMarker_"); });
  }
  static bool HasGoal() { return Water().goalSphereSystem->HasGoalSphere(); }
};

// The speeds lie on either side of the landing threshold. Without gravity the slow stone never
// gets faster, so another second in the water changes nothing. The single sound at the end also
// shows that the slow one made none.
TEST_F(WaterTest, AStoneThatOnlyGrazesTheSurfaceDoesNotLand) {
  const Handle<SceneObject> slow = Lower(Tag::kRock, 0.45f);
  RunSeconds(1);
  EXPECT_TRUE(slow);
  EXPECT_FALSE(HasGoal());

  Lower(Tag::kRock, 0.55f);
  EXPECT_TRUE(HasGoal());
  EXPECT_EQ(TimesPlayed("intoWater"), 1);
}

TEST_F(WaterTest, AGrazingStoneLandsOnceItSinks) {
  // Gravity comes on after the stone has touched the water, so the landing must be noticed while
  // it is already inside and not just on entry. It must also happen once, hence the single sound.
  Lower(Tag::kRock, 0.45f)->Get<RigidBody>()->useGravity = true;
  RunSeconds(1);
  EXPECT_TRUE(HasGoal());
  EXPECT_EQ(TimesPlayed("intoWater"), 1);
}

TEST_F(WaterTest, AMarkerAndAGoalWithALifetimeGoByThemselves) {
  Water().landingMarkerLifetime = 1;
  Water().goalSphereSystem->goalSphereLifetime = 2;
  // At speed 5 the stone touches after 0.01 seconds, and the helper runs on to 0.3. The checks
  // below therefore see ages of about 1.3 and 2.3 seconds, past the marker's lifetime of 1 and
  // then the goal's of 2.
  Lower(Tag::kRock, 5);
  EXPECT_TRUE(HasMarker());
  RunSeconds(1);
  EXPECT_FALSE(HasMarker());
  EXPECT_TRUE(HasGoal());
  RunSeconds(1);
  EXPECT_FALSE(HasGoal());
}

TEST_F(WaterTest, ASplashPlaysOnTheSurfaceWhereItIsAskedForWhicheverWayItLastPlayed) {
  Water().sharkSplashEffect = Water().playerSplashEffect = nullptr;  // The stone's splash stands in for both.
  const SceneObject& splash = Water().splashEffect->Object();
  // The height asked for is ignored: 50 here and -50 below both end up 0.1 above the surface, at
  // -19.9.
  Water().PlaySharkSplashAt({-8, 50, 30}, 2);
  EXPECT_THAT(splash.Position(), IsNear(Vec3(-8, kSurface + 0.1f, 30), 0.001f));

  RunSeconds(3);
  Water().PlaySplashAt({5, -50, 10});
  EXPECT_THAT(splash.Position(), IsNear(Vec3(5, kSurface + 0.1f, 10), 0.001f));
  EXPECT_TRUE(Water().splashEffect->IsPlaying());
}

TEST_F(WaterTest, AnEnemySinksOnlyWhenItsSplashIsAskedFor) {
  const Handle<SceneObject> enemy = Lower(Tag::kEnemy, 5);
  EXPECT_FALSE(Water().enemySplashEffect->IsPlaying());

  // Handing over a limb's collider must still sink the whole enemy. It stays for about 3 seconds
  // after the call, between the 2.9 and 3.1 checked here, and its entry in the processing list
  // goes with it.
  Water().HandleEnemyWaterSplash(enemy->AddChild("Limb").Add<SphereCollider>(), false);
  EXPECT_TRUE(Water().enemySplashEffect->IsPlaying());
  RunSeconds(2.9f);
  EXPECT_TRUE(enemy);
  RunSeconds(0.2f);
  EXPECT_FALSE(enemy);
  EXPECT_THAT(Water().processingEnemies, testing::IsEmpty());
}

}  // namespace
