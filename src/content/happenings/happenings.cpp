#include "content/happenings/happenings.h"

#include "content/actors/actor_kit.h"
#include "content/actors/actors.h"
#include "content/actors/afloat.h"
#include "content/actors/dive_time.h"
#include "content/effects/particles.h"
#include "content/world/sea.h"
#include "engine/physics/rigid_body.h"
#include "presentation/happenings/car_happening_controller.h"
#include "presentation/happenings/cat_happening_controller.h"
#include "presentation/happenings/fog_happening_controller.h"
#include "presentation/happenings/happening_manager.h"
#include "presentation/happenings/red_sea_happening_controller.h"
#include "presentation/happenings/rockfall_happening_controller.h"
#include "presentation/happenings/shark_happening_controller.h"
#include "presentation/happenings/ufo_happening_controller.h"
#include "presentation/stagecraft.h"

// The camera looks down a narrow shaft, whose depth changes from level to level. A happening is built anew for each
// level, so each template fits its distances and times to the drop.

namespace {

const Vec3 kStand{0.173f, 10.738f, -5.274f};

float Drop() { return kStand.y - LevelWaterHeight().value_or(0); }

void BuildCatHappening(SceneObject& root) {
  BuildCat(root.AddChild("Model"));
  RigidBody& body = AddPropBody(root, {0, 0.15f, 0}, {0.2f, 0.3f, 0.3f});
  body.mass = 4;
  body.drag = 0.12f;
  body.lockRotation = true;
  SetAfloat(root, {{0, 0.1f, 0}}, 0.15f, 9);  // It comes to no harm.

  auto& cat = root.Add<CatHappeningController>();
  cat.jumpForwardForce = 6.5f;
  cat.jumpUpwardForce = 4.5f;
  cat.catSEInterval = 2;
}

void BuildUfoHappening(SceneObject& root) {
  BuildUfo(root.AddChild("Model", {}, Euler(-14, 0, 0)));
  auto& ufo = root.Add<UFOHappeningController>();
  ufo.moveSpeed = 2 + 0.6f * Drop() / DiveTime(Drop());  // The diver catches up with it near the water.
  ufo.rotationSpeed = 0.3f;
  ufo.hoverFrequency = 0.4f;
}

void BuildSharkHappening(SceneObject& root) {
  BuildShark(root, SharkLeap::ArchOver);
  root.Add<RigidBody>().lockRotation = true;

  // It reaches the top of its leap just before the diver goes by.
  auto& shark = root.Add<SharkHappeningController>();
  shark.maxWaterHeight = 0;
  shark.baseDelay = 0.4f;
  shark.maxDelay = 4.6f;
  shark.jumpForce = 14;
  shark.waitDepthBelowWater = 3;
  shark.splashDelay = 0.05f;
  shark.spawnRadius = 1;
  shark.zAxisOffset = 4;
}

void AddMist(SceneObject& root, Color color) {
  const float depth = std::min(Drop() * 0.6f, 30.0f);
  ParticleSystem& mist =
      AddParticles(root, "Mist", Material::Sprite(PuffSprite()), kStand + Vec3(0, -depth, 0.3f * depth));
  mist.loops = true;
  mist.duration = 9;
  mist.bursts = {{2, 0}, {1, 2}, {1, 4.5f}, {1, 7}};
  mist.shape = {.radius = 0.45f * depth + 1, .angle = 90};
  mist.speed = {0.2f, 0.6f};
  mist.lifetime = 9;
  mist.size = {0.5f * depth + 3, 0.7f * depth + 4};
  mist.rotation = {0, 360};
  mist.spin = {-6, 6};
  mist.color = color;
  mist.colorOverLife = FadeInAndOut();
}

void BuildFogHappening(SceneObject& root) {
  auto& fog = root.Add<FogHappeningController>();
  fog.fogColor = Color::Hex(0x93A3AD);
  fog.fogMode = FogMode::Linear;
  fog.fogStartDistance = 1;
  fog.fogEndDistance = 1.3f * (Drop() + 5);  // The sea stays faintly visible.
  fog.fogLightIntensity = 0.2f;
  AddMist(root, Color::Hex(0xE4EDF0, 0.5f));
}

void BuildRockfallHappening(SceneObject& root) {
  auto& rockfall = root.Add<RockfallHappeningController>();
  rockfall.rockPrefab = BoulderTemplate();
  rockfall.rockCount = 14;
  rockfall.spawnHeight = Drop() + 2;  // Above the top of the view.
  rockfall.spawnRadius = 4;
  rockfall.spawnDelayFromDragStart = 0.2f;
  rockfall.spawnInterval = 0.14f;
}

void BuildRedSeaHappening(SceneObject& root) {
  root.Add<RedSeaHappeningController>().redSeaMaterial = RedSeaMaterial();
}

void BuildCarHappening(SceneObject& root) {
  BuildCar(root.AddChild("Model", {}, Euler(0, 90, 0)));
  AddPropBody(root, {0, 0.05f, 0}, {3.7f, 1.5f, 1.8f}).mass = 900;

  // It drops past the camera, and stays just ahead of the diver all the way down.
  auto& car = root.Add<CarHappeningController>();
  car.launchDelay = 0.1f;
  car.flightTime = DiveTime(Drop()) - 0.6f;
  car.spawnDistanceBehindCamera = 1;
  car.spawnHeightOffset = 6;
  car.spawnXForbiddenRange = 2.2f;
  car.spawnXOffsetRange = 2.8f;
  car.launchTorque = 0.35f;
}

}  // namespace

void RegisterHappenings() {
  Assets::RegisterTemplate("Happenings/Actors/Cat", BuildCatHappening);
  Assets::RegisterTemplate("Happenings/Actors/UFO", BuildUfoHappening);
  Assets::RegisterTemplate("Happenings/Actors/Shark", BuildSharkHappening);
  Assets::RegisterTemplate("Happenings/Actors/Fog", BuildFogHappening);
  Assets::RegisterTemplate("Happenings/Actors/Rockfall", BuildRockfallHappening);
  Assets::RegisterTemplate("Happenings/Actors/RedSea", BuildRedSeaHappening);
  Assets::RegisterTemplate("Happenings/Actors/Car", BuildCarHappening);
}

void AddHappeningManager() { Scene::Create("HappeningManager").Add<HappeningManager>(); }
