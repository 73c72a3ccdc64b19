/*
 * Checks scene decorations one at a time, each in a small scene of its own: waves, a floating
 * boat, fish, a lamp, a trigger, a compass, a free camera and a pose manager. The wave cases call
 * the formula directly, while the others let frames run and read the resulting positions, light
 * values or active states. Motions that vary are sampled over many frames, so that both their
 * limits and their continued movement can be checked.
 */
#include "content/scenery/scenery.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/render/light.h"
#include "engine/render/modelling/primitives.h"
#include "presentation/decoration/buoyant_object.h"
#include "presentation/decoration/compass.h"
#include "presentation/decoration/free_camera.h"
#include "presentation/decoration/gerstner_wave_displacement.h"
#include "presentation/decoration/global_flock.h"
#include "presentation/decoration/light_tilt.h"
#include "presentation/decoration/on_trigger_activator.h"
#include "presentation/scenery/character_pose_manager.h"
#include "support/engine_test.h"

namespace {

using DecorationTest = EngineTest;

TEST_F(DecorationTest, WavesAddUpAndAreNeverNaN) {
  // A wavelength of one full turn makes the wave number 1, so steepness 0.5 gives each wave an
  // offset of 0.5 at the origin. Directions are fractions of a turn starting at -X: 0.5 points
  // along +X and 0.75 along +Z. Four waves at 0 therefore add up to -2 on X, and the pair gives
  // 0.5 on each axis.
  const struct {
    const char* what;
    float wavelength;
    std::vector<float> directions;
    Vec3 expected;
  } cases[] = {
      {"four alike, along -X", kTau, {0, 0, 0, 0}, {-2, 0, 0}},
      {"a fifth is ignored", kTau, {0, 0, 0, 0, 0.25f}, {-2, 0, 0}},
      {"the waves there are", kTau, {0.5f, 0.75f}, {0.5f, 0, 0.5f}},
      {"no directions", kTau, {}, {}},
      {"no wavelength", 0, {0, 0, 0, 0}, {}},
  };
  for (const auto& [what, wavelength, directions, expected] : cases) {
    EXPECT_THAT(GerstnerWaveDisplacement::GetWaveDisplacement({}, 0.5f, wavelength, 0, directions),
                IsNear(expected, 1e-4f))
        << what;
  }

  RunSeconds(1);  // The crest, a quarter of a wave from the origin, has travelled two metres.
  EXPECT_THAT(GerstnerWaveDisplacement::GerstnerWave({2 + kPi / 2, 0, 0}, 0.5f, kTau, 2, 0.5f),
              IsNear(kUp * 0.5f, 0.02f));
}

TEST_F(DecorationTest, ABoatRidesTheSeaUprightAtAnyHeightAndSinksWithoutItsBuoyancy) {
  SceneObject& sea = Scene::Create("Sea");
  sea.tag = "water";
  sea.SetPosition(kDown * 44.0f);
  SceneObject& boat = AddBoat(Scene::Create("Cliff"), kDown * 42.0f);
  RunSeconds(10);

  // Starting both corners at the boat keeps the world origin out of the box.
  Bounds heave{boat.Position(), boat.Position()};
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    heave.Enclose(boat.Position());
    ASSERT_GT(boat.Up().y, 0.95f);
  }
  // The middle of the heave has to match the sea on all three axes, so sideways drift fails too;
  // the size check rules out a boat that lies still.
  EXPECT_THAT(heave.Center(), IsNear(sea.Position(), 0.3f));
  EXPECT_GT(heave.Size().y, 0.1f);

  boat.Get<BuoyantObject>()->SetEnabled(false);
  // Without buoyancy the boat has to drop about three metres from the surface at -44 within one
  // second.
  RunSeconds(1);
  EXPECT_LT(boat.Position().y, -47);
}

TEST_F(DecorationTest, FishKeepSwimmingNearTheirSchool) {
  const Vec3 home{15, -100, 30};
  const auto school = AddFishSchool(Scene::Create("Cliff"), home, 10).Get<GlobalFlock>();
  for (int check = 0; check < 20; ++check) {
    RunSeconds(5);
    ASSERT_EQ(school->AllFish.size(), 10);
    const Vec3 before = school->AllFish[0]->Position();
    RunFrames();
    // One frame's distance times 60 frames a second gives the speed, which has to stay between
    // 1.99 and 2.11.
    EXPECT_NEAR(Distance(school->AllFish[0]->Position(), before) * 60, 2.05f, 0.06f);
    for (const auto fish : school->AllFish) {
      ASSERT_LT(Distance(fish->Position(), home), 12);
      ASSERT_NEAR(fish->Position().y, home.y, 0.1f);
    }
  }
}

TEST_F(DecorationTest, ALampFlickersWithinItsBoundsAndSwingsToItsColour) {
  SceneObject& lamp = Scene::Create("Lamp");
  const auto& light = lamp.Add<Light>();
  auto& tilt = lamp.Add<LightTilt>();
  tilt.Tempo = 2;
  tilt.EnableColorChange = true;
  tilt.TiltColor = kBlack;

  std::vector<float> intensities, reds;
  for (int frame = 0; frame < 240; ++frame) {
    RunFrames();
    intensities.push_back(light.intensity);
    reds.push_back(light.color.r);
  }
  EXPECT_NEAR(std::ranges::min(intensities), 0.8f, 0.03f);
  EXPECT_NEAR(std::ranges::max(intensities), 1.3f, 0.03f);
  // At 60 frames a second index 119 is the two-second mark, where the red has gone completely;
  // after four seconds it is back in full.
  EXPECT_NEAR(reds[119], 0, 0.02f);
  EXPECT_NEAR(reds.back(), 1, 0.02f);
}

TEST_F(DecorationTest, ATriggerTogglesForItsActivatorAloneAndOnlyOnce) {
  SceneObject& gate = Scene::Create("Gate");
  gate.Add<BoxCollider>().isTrigger = true;
  SceneObject &key = CreateSphere("Key"), &stranger = CreateSphere("Stranger"), &door = Scene::Create("Door");
  auto& activator = gate.Add<OnTriggerActivator>();
  activator.Activator = key.Get<Collider>();
  activator.TargetGO = {door};
  activator.Once = true;
  // Keeps the key away from the gate while the stranger drops; without a rigid body it does not
  // fall.
  key.SetPosition(kUp * 9.0f);

  const auto dropThrough = [this](SceneObject& ball) {
    ball.SetPosition(kUp * 2.0f);
    // The key is dropped twice, so its existing body is reused and the speed of the last fall is
    // cleared.
    ball.GetOrAdd<RigidBody>().Halt();
    RunSeconds(1.5f);
  };
  dropThrough(stranger);
  EXPECT_TRUE(door.IsActive());
  dropThrough(key);
  EXPECT_FALSE(door.IsActive());
  // Without Once this second pass would toggle the door back on.
  dropThrough(key);
  EXPECT_FALSE(door.IsActive());
}

TEST_F(DecorationTest, ACompassTurnsAboutTheAxesItIsGiven) {
  SceneObject &needle = Scene::Create("Needle"), &pole = Scene::Create("Pole");
  auto& compass = needle.Add<Compass>();
  compass.Target = pole;
  compass.RotationIntensity = {0, 1, 0};
  // The pole is 9 up, yet the needle has to stay level because the intensity lets it turn about Y
  // only.
  pole.SetPosition({5, 9, 0});
  RunFrames();
  EXPECT_THAT(needle.Forward(), IsNear(kRight, 1e-4f));
}

TEST_F(DecorationTest, TheFreeCameraFliesOnlyWhileItHasThePointer) {
  SceneObject& camera = Scene::Create("Camera");
  camera.SetRotation(Euler(0, 90, 0));
  camera.Add<FreeCamera>();
  // W stays down until the end of the test, so whether the camera moves depends on the pointer
  // lock alone.
  Input::Current().OnKey(Key::W, true);
  RunSeconds(1);
  EXPECT_THAT(camera.Position(), IsNear(Vec3(), 0));

  Input::Current().OnKey(Key::MouseLeft, true);
  RunSeconds(1);
  EXPECT_TRUE(Input::IsPointerLocked());
  EXPECT_THAT(camera.Position(), IsNear(kRight * 5.0f, 0.1f));

  Input::Current().OnKey(Key::Escape, true);
  RunSeconds(1);
  EXPECT_FALSE(Input::IsPointerLocked());
  EXPECT_THAT(camera.Position(), IsNear(kRight * 5.0f, 0.1f));
}

TEST_F(DecorationTest, APoseManagerWithOnlyItsSecondPoseWarnsAndStillShowsIt) {
  SceneObject& cheering = Scene::Create("Cheering");
  Scene::Create("Figure").Add<CharacterPoseManager>().characterPose2 = cheering;
  RunSeconds(1);
  EXPECT_FALSE(cheering.IsActive());
  RunSeconds(0.2f);
  EXPECT_TRUE(cheering.IsActive());
  EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr("Pose 1")));
}

}  // namespace
