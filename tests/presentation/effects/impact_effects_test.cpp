/*
 * Checks effects that answer a collision or a direct trigger: debris from cliffs, blood, the flash
 * overlay and the ring marker. Debris is provoked either by driving a rock into a ledge or through
 * the helper, and is then found in the scene by its clone's name. Parts that are absent or badly
 * set up have to show as logged errors or warnings, whose text the tests compare.
 */
#include "content/effects/effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/modelling/primitives.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/ui/widgets/image.h"
#include "flow/stage_cleanup_manager.h"
#include "presentation/effects/blood_splash_effect.h"
#include "presentation/effects/cliff_impact_effect.h"
#include "presentation/effects/effect_helper.h"
#include "presentation/effects/ragdoll_impact_effects.h"
#include "presentation/effects/ring_marker_animation.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ImpactEffectsTest : public EngineTest {
 protected:
  static void AddLedge() {
    SceneObject& ledge = Scene::Create("Ledge");
    ledge.Add<BoxCollider>().size = {20, 1, 20};
    AddCliffImpact(ledge);
  }

  /// Strikes the top of the ledge at `speed`.
  void DropRock(float mass, float speed) {
    SceneObject& rock = CreateSphere("Rock");
    rock.SetPosition({0, 1.2f, 0});
    auto& body = rock.Add<RigidBody>();
    body.mass = mass;
    // Without gravity the rock meets the ledge at exactly the speed given.
    body.useGravity = false;
    body.SetVelocity(kDown * speed);
    RunSeconds(0.3f);
    // Removing the rock keeps it from striking again while a test waits.
    rock.DestroyNow();
  }

  static Handle<SceneObject> Impact() { return Scene::FindNamed("CliffImpact(Clone)"); }
};

TEST_F(ImpactEffectsTest, AHardEnoughStrikeThrowsDebrisOutOfTheCliffForThreeSeconds) {
  AddLedge();
  // The mass stays the same, so the threshold for a mass of 4 lies between speeds 2 and 3.
  DropRock(4, 2);
  EXPECT_FALSE(Impact());

  DropRock(4, 3);
  ASSERT_TRUE(Impact());
  // The ledge is 1 thick and centred on the origin, which puts its top at 0.5.
  EXPECT_THAT(Impact()->Position(), IsNear(Vec3(0, 0.5f, 0), 0.1f));
  EXPECT_THAT(Impact()->Forward(), IsNear(kUp, 0.01f));
  // The rock strikes within the 0.3 seconds of DropRock, so the debris is at most 2.8 seconds old
  // after this wait and at least 3 after the next.
  RunSeconds(2.5f);
  EXPECT_TRUE(Impact());
  RunSeconds(0.5f);
  EXPECT_FALSE(Impact());
}

TEST_F(ImpactEffectsTest, TheStageCleanupRemovesImpactsButSparesTheFlashOverlay) {
  auto& cleanup = Scene::Create("StageCleanupManager").Add<StageCleanupManager>();
  auto& effects = Scene::Create("Shake").Add<RagdollImpactEffects>();
  AddLedge();
  EXPECT_TRUE(EffectHelper::TriggerCliffImpact({}, kUp, 15, "Test"));
  ASSERT_TRUE(Impact());

  cleanup.PerformStageCleanup();
  RunFrames();
  EXPECT_FALSE(Impact());

  effects.StartFlash();
  RunFrames(3);
  const Handle<SceneObject> overlay = Scene::FindNamed("FlashOverlay");
  ASSERT_TRUE(overlay);
  EXPECT_GT(overlay->Get<Image>()->color.a, 0.5f);
  RunSeconds(0.4f);
  // The finished flash leaves the overlay inactive but alive; it goes with its owner below, after
  // which the handle tests false.
  EXPECT_FALSE(overlay->IsActive());

  effects.Object().DestroyNow();
  RunFrames();
  EXPECT_FALSE(overlay);
}

TEST_F(ImpactEffectsTest, ACliffThatCannotBeStruckIsReported) {
  AddCliffImpact(Scene::Create("Bare"));
  SceneObject& hollow = Scene::Create("Hollow");
  hollow.Add<MeshCollider>().SetEnabled(false);
  AddCliffImpact(hollow);
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bare: Collider"), HasSubstr("Hollow: MeshCollider")));
  EXPECT_THAT(Warnings(), Contains(HasSubstr("Hollow: Colliderは存在しますが")));
}

TEST_F(ImpactEffectsTest, BloodNeedsItsTemplateSwitchedOn) {
  auto& blood = Scene::Create("Blood").Add<BloodSplashEffect>();
  // An empty template is enough: it is still spawned, with a warning about its particle system,
  // and disappears between 1.4 and 1.6 seconds later.
  blood.bloodEffectPrefab = MakeTemplate("Spatter", [](SceneObject&) {});
  EffectHelper::TriggerRockEnemyImpact({}, kUp, 10);
  EXPECT_FALSE(Scene::FindNamed("Spatter(Clone)"));

  blood.useCustomPrefab = true;
  EffectHelper::TriggerRockEnemyImpact({}, kUp, 10);
  RunSeconds(1.4f);
  EXPECT_TRUE(Scene::FindNamed("Spatter(Clone)"));
  RunSeconds(0.2f);
  EXPECT_FALSE(Scene::FindNamed("Spatter(Clone)"));
  EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("bloodMaterial"), HasSubstr("no particle system")));
}

TEST_F(ImpactEffectsTest, ARingRisesAndFadesItsOwnMaterialAndCanBeReplayed) {
  const SharedMaterial shared = Material::Unlit(kWhite.WithAlpha(0.8f));
  SceneObject& object = Scene::Create("Ring");
  const MeshRenderer& renderer = AddMesh(object, SphereMesh(), shared);
  auto& ring = object.Add<RingMarkerAnimation>();
  ring.SetParameters(0.3f, 1, 0.25f);
  // No frame has run yet, so this replay can only warn.
  ring.Replay();
  EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("初期化前")));

  // A play rises by 1 and fades from 0.8 to 0.8 * 0.25 = 0.2. The second one shows that a replay
  // starts from the first alpha again, since fading on from 0.2 would end at 0.05.
  for (int play = 0; play < 2; ++play) {
    RunSeconds(0.4f);
    EXPECT_THAT(object.Position(), IsNear(kUp, 1e-5f));
    EXPECT_FLOAT_EQ(renderer.material->MainColor().a, 0.2f);
    ring.Replay();
    EXPECT_LT(object.Position().y, 0.1f);
  }
  EXPECT_FLOAT_EQ(shared->MainColor().a, 0.8f);
}

}  // namespace
