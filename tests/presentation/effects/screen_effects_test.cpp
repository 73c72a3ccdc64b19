/*
 * Plays whole dives and checks what is laid over the picture: speed lines, the water flash,
 * bubbles, the swipe trail and the shake after a strike. The fixture's helpers read the live state
 * of the effect singletons, so they need a launched stage. One test watches that state after each
 * frame to show that nothing appears when the table leaves the effects out.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/ui/widgets/image.h"
#include "presentation/effects/ragdoll_impact_effects.h"
#include "presentation/effects/swipe_trail_renderer.h"
#include "presentation/effects/water_flash_effect.h"
#include "presentation/spectacle_test.h"

namespace {

class ScreenEffectsTest : public SpectacleTest {
 protected:
  static bool ShowsSpeedLines() { return static_cast<bool>(Scene::FindNamed("SpeedLines")); }
  static float FlashAlpha() { return WaterFlashEffect::Instance->flashPanel->color.a; }
  static int Bubbles() { return WaterFlashEffect::Instance->bubbleParticle->ParticleCount(); }
  static std::vector<Handle<Image>> Dots() { return SwipeTrailRenderer::Instance->Object().GetAllInChildren<Image>(); }
};

TEST_F(ScreenEffectsTest, AFastFallShowsLinesUntilTheFlashAndOnlyAClearMakesBubbles) {
  const struct {
    float miss;
    // A miss of 1.6 still clears, so bubbles have to follow the result and not a perfect hit.
    bool clears;
  } dives[] = {{6, false}, {0, true}, {1.6f, true}};

  LaunchStage({});
  for (const auto& [miss, clears] : dives) {
    SCOPED_TRACE(miss);
    Dive(miss);
    ASSERT_TRUE(driver->RunUntil(ShowsSpeedLines));
    // The lines have just appeared, so this reads the falling speed that brings them on.
    EXPECT_NEAR(std::abs(DiverPart<RigidBody>().Velocity().y), 15.2f, 0.2f);

    ASSERT_TRUE(driver->RunUntil([] { return FlashAlpha() > 0.8f; }));
    EXPECT_FALSE(ShowsSpeedLines());
    driver->RunSeconds(0.35f);
    EXPECT_EQ(FlashAlpha(), 0);
    EXPECT_EQ(Bubbles() > 0, clears);
    ASSERT_TRUE(driver->AwaitAttempt());
  }
}

TEST_F(ScreenEffectsTest, NothingShowsWhileTheTableSwitchesItOff) {
  Launch({.switchedOn = {kAimed, kAutoFlip}});
  // Checking after each frame catches even an effect that lasts a single frame.
  driver->afterFrame = [] { ASSERT_FALSE(ShowsSpeedLines() || FlashAlpha() > 0 || Bubbles() > 0 || !Dots().empty()); };
  Dive();
  RunUntilNextAttempt();
}

TEST_F(ScreenEffectsTest, TheTrailKeepsItsNewestDotsAndAFadeNeverTakesTheNextTrail) {
  LaunchStage({});
  SwipeTrailRenderer& trail = *SwipeTrailRenderer::Instance;
  trail.maxTrailPoints = 3;
  trail.BeginTrail({100, 500}, 1);
  // Of 100, 200, 300, 400 and 402 the last is too close to its neighbour to get a dot, and the
  // limit of 3 drops the oldest, which leaves 200 to 400.
  for (const float x : {200.0f, 300.0f, 400.0f, 402.0f}) trail.UpdateTrail({x, 500});
  RunFrames();
  ASSERT_EQ(Dots().size(), 3);
  EXPECT_THAT(UiRect::ScreenRectOf(Dots().front()->Object()).Center(), IsNear(Vec2(200, 500), 0.01f));
  EXPECT_THAT(UiRect::ScreenRectOf(Dots().back()->Object()).Center(), IsNear(Vec2(400, 500), 0.01f));

  trail.EndTrail();
  // A second end must not disturb the fade, which is half done at the check below.
  trail.EndTrail();
  RunSeconds(trail.fadeOutDuration / 2);
  EXPECT_NEAR(Dots()[0]->color.a, 0.5f, 0.1f);
  // The new trail starts while the old dots are still fading; a second later its single dot has to
  // remain, in full colour.
  trail.BeginTrail({100, 500}, 1);
  RunSeconds(1);
  ASSERT_EQ(Dots().size(), 1);
  EXPECT_EQ(Dots()[0]->color, trail.trailColor);

  trail.EndTrail();
  RunSeconds(1);
  EXPECT_THAT(Dots(), testing::IsEmpty());
}

TEST_F(ScreenEffectsTest, AStrikeShakesAndRearmsInRealTimeEvenInSlowMotion) {
  LaunchStage({});
  ThrowStone();
  driver->RunSeconds(2);
  const SceneObject& camera = Camera::Main()->Object();
  const Vec3 rest = camera.Position();
  Time::SetScale(0.1f);

  RagdollImpactEffects::Instance->TriggerImpactEffects("First");
  RunSeconds(0.2f);
  EXPECT_GT(Distance(camera.Position(), rest), 0.02f);
  RunSeconds(0.4f);
  // This comes 0.6 seconds after the first strike and is ignored, while the one at 0.75 counts. In
  // slowed time only 0.06 and 0.075 seconds have passed.
  RagdollImpactEffects::Instance->TriggerImpactEffects("Too soon");
  RunSeconds(0.15f);
  EXPECT_EQ(TimesPlayed("humanCollision"), 1);

  RagdollImpactEffects::Instance->TriggerImpactEffects("Second");
  RagdollImpactEffects::Instance->ForceStopAllEffects();
  RunFrames();
  EXPECT_EQ(TimesPlayed("humanCollision"), 2);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
