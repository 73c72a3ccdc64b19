#include "content/world/daylight.h"

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/render/sky_renderer.h"
#include "engine/scene/scene.h"
#include "flow/scene_contract.h"

namespace {

constexpr Color kHaze = Color::Hex(0xBFE6F7);

/// It stands over the sea to the left, so that it lights the cliff's face and glints in the water ahead.
void AddSun() {
  SceneObject& sun = Scene::Create("Sun");
  sun.tag = Tag::kMainLight;
  sun.SetRotation(Euler(43, 128, 0));
  auto& light = sun.Add<Light>();
  light.color = Color::Hex(0xFFE9C2);
  light.intensity = 0.6f;
}

void AddSky() {
  MeshBuilder dome;
  dome.Sphere(100, 40).Flip().Smooth();
  auto& sky = Scene::Create("Sky").Add<SkyRenderer>();
  sky.mesh = dome.Build();
  sky.material = Material::Unlit(Color::Hex(0x2F8FE8));
  sky.material->shader = "sky";
}

}  // namespace

void AddDaylight() {
  Environment::Current() = {
      .fog = {.isEnabled = true, .color = kHaze, .mode = FogMode::ExponentialSquared, .density = 0.0014f},
      .skyLight = {0.56f, 0.61f, 0.72f},
      .groundLight = {0.5f, 0.47f, 0.54f},
      .background = kHaze,
  };
  AddSun();
  AddSky();
}
