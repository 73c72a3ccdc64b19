/*
 * Makes a body float by giving it a BuoyantObject with child objects as its floats, and a gauge
 * that copies the height of the water object into it on physics steps.
 */
#include "content/actors/afloat.h"

#include "engine/scene/scene.h"
#include "flow/scene_contract.h"
#include "presentation/decoration/buoyant_object.h"

namespace {

/// The sea rises and falls between levels, so what floats on it cannot be told its height beforehand.
class SeaLevelGauge : public Component {
 public:
  Handle<BuoyantObject> buoyancy;

 private:
  void OnStart() override { sea = Scene::FindWithTag(Tag::kWater); }
  void OnPhysicsStep() override {
    // Without an object tagged as water, the buoyancy keeps the height it had.
    if (sea) buoyancy->waterHeight = sea->Position().y;
  }

  Handle<SceneObject> sea;
};

}  // namespace

void SetAfloat(SceneObject& actor, std::initializer_list<Vec3> floats, float draught, float damping) {
  const auto count = static_cast<float>(floats.size());
  auto& gauge = actor.Add<SeaLevelGauge>();
  auto& buoyancy = actor.Add<BuoyantObject>();
  gauge.buoyancy = buoyancy;
  for (const Vec3& point : floats) buoyancy.effectors.emplace_back(actor.AddChild("Float", point));
  buoyancy.steepness = 0.035f;
  buoyancy.wavelength = 11;
  buoyancy.speed = 2.6f;
  buoyancy.directions = {0.2f, 0.31f, 0.43f, 0.08f};
  // Dividing by the count keeps the total lift the same however many floats there are: four floats
  // with a draught of 0.5 get 0.5 apiece, 2 together.
  buoyancy.strength = 1 / (count * draught);
  buoyancy.velocityDrag = damping / count;
  buoyancy.angularDrag = 0.6f;
}
