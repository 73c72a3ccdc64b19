/*
 * Puts the game together: sets which layers touch, registers cliffs and happenings, and hands the
 * scene a function that builds everything in it. Building starts with the services and an empty
 * sea object, because the managers need both. The sea gets its own components only after the
 * managers have theirs, so moving a call changes the order in which components are created and
 * started.
 */
#include "content/game.h"

#include "content/camera/aiming_line.h"
#include "content/camera/camera_rig.h"
#include "content/cliffs/cliffs.h"
#include "content/effects/effects.h"
#include "content/figures/figures.h"
#include "content/goal/goal_marker.h"
#include "content/happenings/happenings.h"
#include "content/screens/curtain.h"
#include "content/screens/interface.h"
#include "content/services/service_layer.h"
#include "content/stones/stones.h"
#include "content/world/daylight.h"
#include "content/world/sea.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "flow/game_manager.h"
#include "flow/levels/level_manager.h"
#include "flow/scene_contract.h"
#include "flow/stage_cleanup_manager.h"
#include "flow/time_scale_manager.h"
#include "flow/water/goal_sphere_system.h"
#include "flow/water/water_level_animation_manager.h"
#include "flow/water/water_splash.h"
#include "interface/ui_manager.h"
#include "presentation/camera/camera_manager.h"
#include "throwing/ball_manager.h"

namespace {

constexpr float kSeaWidth = 2000;  ///< Far wider than any throw.
constexpr float kSeaDepth = 60;

// Goes through all layers and switches off those not in `others`, so it replaces what was set
// before for this layer instead of adding to it.
void LetTouchOnly(int layer, LayerMask others) {
  for (int other = 0; other < kLayerCount; ++other) Physics::SetLayersCollide(layer, other, HasLayer(others, other));
}

/// Stones, props and other divers pass through the player, so that none of them spoils a dive.
void SetUpLayers() {
  Scene::NameLayer(Layer::kOldRock, "OldRock");
  for (const int layer : {Layer::kRock, Layer::kOldRock, Layer::kNpc, Layer::kProp}) {
    LetTouchOnly(layer, MaskOf(Layer::kGround) | MaskOf(Layer::kWater));
  }
  LetTouchOnly(Layer::kBird, MaskOf(Layer::kDiver));
  // Goal spheres and the kill zone are both on this layer, so only a diver can set them off;
  // stones and other people sink through unnoticed.
  LetTouchOnly(Layer::kZone, MaskOf(Layer::kDiver));
}

/// A trigger as wide and as deep as the sea, whose top is the object's height.
void AddSeaVolume(SceneObject& object, std::string_view tag, int layer) {
  object.tag = tag;
  object.layer = layer;
  object.Add<BoxCollider>([](BoxCollider& volume) {
    volume.isTrigger = true;
    // The box is centred 30 below the object, so it reaches from the object's height down to 60.
    volume.center = kDown * (kSeaDepth / 2);
    volume.size = {kSeaWidth, kSeaDepth, kSeaWidth};
  });
}

GoalSphereSystem& AddGoalSystem() {
  return Scene::Create("GoalSphereSystem").Add<GoalSphereSystem>([](GoalSphereSystem& goals) {
    // The scale is a diameter, hence twice the radius, while the next value is a plain ratio of
    // two radii.
    goals.goalSphereScale = 2 * kGoalRadius;
    goals.perfectSphereScaleRatio = kPerfectRadius / kGoalRadius;
    goals.goalSphereLayer = Layer::kZone;
  });
}

void AddWater(SceneObject& sea) {
  AddSeaVolume(sea, Tag::kWater, Layer::kWater);
  // Begins where the water's volume ends. As a child of the sea it keeps that distance when the
  // sea is moved.
  AddSeaVolume(sea.AddChild("SeaBed", kDown * kSeaDepth), Tag::kKillZone, Layer::kZone);
  AddSea(sea);

  auto& water = sea.Add<WaterSplash>();
  AddSplashes(water);
  // The goal system is created here, in the middle of setting up the water, and lives on an object
  // of its own.
  water.goalSphereSystem = AddGoalSystem();
  water.landingMarkerEffect = GoalMarkerTemplate();
  water.ringPrefab = LandingRingTemplate();
  water.ringAnimationDuration = 0.6f;
  water.ringMoveDistance = 4;
  water.jumpHumanPrefab = DiverTemplate();
  water.jumpHumanThrowPrefab = ThrowerTemplate();
  water.jumpHumanActivationDelay = 0.7f;  // The throw's follow-through.
  water.showRingMarkerDebug = water.showPlayerSplashDebug = water.showPlayerWaterDebug = water.showJumpHumanDebug =
      false;
}

/// In this order, because components are created and started in the order in which they were added.
void AddManagers(const ServiceLayer& services, SceneObject& sea) {
  SceneObject& managers = Scene::Create("GameManager");
  auto& game = managers.Add<GameManager>();
  game.systemService = services.systemService;
  game.cpiTestKit = services.cpiTestKit;
  game.waterLandingFailedDelay = 1.3f;  // Long enough to see the splash and read the screen.

  auto& levels = managers.Add<LevelManager>();
  // The sea is still a bare object at this point; the managers only need to know which one it is.
  levels.waterObject = sea;
  managers.Add<WaterLevelAnimationManager>().waterObject = sea;
  levels.uiManager = AddInterface(managers);
  // The effects go on the main camera's own object, so the camera rig has to be made first.
  AddScreenEffects(AddCameraRig(managers).mainCamera->Object());
}

void AddStones() {
  SceneObject& object = Scene::Create("BallManager");
  auto& rocks = object.Add<BallManager>();
  rocks.throwableObjects = StoneTemplates();
  // Stones appear beside the place where the player stands: 0.3 along X and Z, and 1 up.
  rocks.spawnPoint = object.AddChild("SpawnPoint", kStandPosition + Vec3{0.3f, 1, 0.3f});
}

// The sea is created before the managers that refer to it and filled after them.
void BuildMainScene() {
  const ServiceLayer services = BuildServiceLayer();
  Scene::Create("TimeScaleManager").Add<TimeScaleManager>();
  Scene::Create("StageCleanupManager").Add<StageCleanupManager>().enableDetailedLogging = false;

  SceneObject& sea = Scene::Create("Water");
  AddManagers(services, sea);
  AddWater(sea);
  AddStones();
  AddAimingLine();
  AddHappeningManager();
  AddDaylight();
  AddCurtain();
}

}  // namespace

// Must run before the scene is built, so that layers and registered content are in place when its
// objects appear.
void RegisterContent() {
  SetUpLayers();
  RegisterCliffs();
  RegisterHappenings();
}

void LaunchGame() {
  RegisterContent();
  // Passes the builder itself, not its result, and leaves calling it to the scene.
  Scene::Load(BuildMainScene);
}
