#include "content/happenings/happenings.h"

#include "content/actors/actor_kit.h"
#include "content/actors/actors.h"
#include "content/actors/afloat.h"
#include "content/actors/dive_time.h"
#include "content/effects/particles.h"
#include "content/world/sea.h"
#include "engine/physics/rigid_body.h"
#include "flow/scene_contract.h"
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

float Drop() { return kStandPosition.y - LevelWaterHeight().value_or(0); }

/// Keeps a child in place when its object moves off, for as long as that object lives.
class LeaveBehind : public Component {
 public:
  Handle<SceneObject> child;

 private:
  void OnStart() override { child->SetParent(Object().Parent()); }
  void OnDestroy() override {
    if (child) child->Destroy();
  }
};

/// A board from under the cat back to the diver's plank, which lies to its right.
void ModelPerch(MeshBuilder& perch) {
  constexpr Color kWood = Color::Hex(0xC08A52);
  perch.BevelledBox({0.2f, 0.06f, 1.3f}, 0.012f).Move(0, -0.14f, -0.55f).Rotate(0, -38, 0).Paint(kWood.Shaded(0.8f));
  perch.Cylinder(0.25f, 0.11f, 10).Move(0, -0.055f, 0).Paint(kWood);
}

void BuildCatHappening(SceneObject& root) {
  SceneObject& model = root.AddChild("Model");
  BuildCat(model);
  model.SetLocalScale(Vec3(1.25f));
  root.Add<LeaveBehind>().child = AddMesh(root.AddChild("Perch"), ActorMesh("Perch", ModelPerch)).Object();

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
  ufo.moveSpeed = 3 + 0.4f * Drop() / DiveTime(Drop());  // Slow enough for the diver to catch up with it.
  ufo.rotationSpeed = 0.3f;
  ufo.hoverFrequency = 0.4f;
}

void BuildSharkHappening(SceneObject& root) {
  BuildShark(root, SharkLeap::ArchOver);
  root.SetLocalScale(Vec3(1.2f));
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
      AddParticles(root, "Mist", Material::Sprite(GlowSprite()), kStandPosition + Vec3(0, -depth, 0.3f * depth));
  mist.loops = true;
  mist.duration = 9;
  mist.bursts = {{3, 0}, {1, 2}, {2, 4.5f}, {1, 7}};
  mist.shape = {.radius = 0.45f * depth + 1, .angle = 90};
  mist.speed = {0.2f, 0.6f};
  mist.lifetime = 9;
  mist.size = {0.6f * depth + 4, 0.8f * depth + 5};
  mist.heightOverLife = Ramp(0.45f);
  mist.rotation = {-15, 15};
  mist.color = color;
  mist.colorOverLife = FadeInAndOut();
}

void BuildFogHappening(SceneObject& root) {
  auto& fog = root.Add<FogHappeningController>();
  fog.fogColor = Color::Hex(0xCFDEEA);
  fog.fogMode = FogMode::Linear;
  fog.fogStartDistance = 1;
  fog.fogEndDistance = 1.45f * (Drop() + 5);  // The sea stays faintly visible.
  fog.fogLightIntensity = 0.3f;
  AddMist(root, Color::Hex(0xFFFFFF, 0.65f));
}

void BuildRockfallHappening(SceneObject& root) {
  auto& rockfall = root.Add<RockfallHappeningController>();
  rockfall.rockPrefab = BoulderTemplate();
  rockfall.rockCount = 14;
  rockfall.spawnHeight = Drop() + 2;  // Above the top of the view.
  rockfall.spawnRadius = 4;
  rockfall.spawnDelayFromDragStart = 0.2f;
  rockfall.spawnInterval = 0.14f;
  rockfall.shakeIntensity = 0.06f;  // The aim follows the camera, so a hard shake would throw it off.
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
  car.flightTime = DiveTime(Drop()) - 0.9f;
  car.spawnDistanceBehindCamera = 0;
  car.spawnHeightOffset = 3;
  car.spawnXForbiddenRange = 2.1f;
  car.spawnXOffsetRange = 2.5f;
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
