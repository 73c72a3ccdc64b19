#include "content/cliffs/kit/shore.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "flow/scene_contract.h"

namespace {
// A collider finds its body by looking through every component of its object, so a few to each object.
constexpr size_t kBoxesEach = 16;
}  // namespace

void Shore::Add(const Bounds& box) {
  if (zones.size() % kBoxesEach == 0) {
    SceneObject& group = Object().AddChild("Ground");
    group.tag = Tag::kKillZone;
    group.layer = Layer::kZone;
  }
  SceneObject& group = *Object().Children().back();
  auto& collider = group.Add<BoxCollider>([&box](BoxCollider& made) {
    made.center = box.Center();
    made.size = box.Size();
    made.isTrigger = true;
  });
  zones.push_back({&collider, box.min.y});
}

void Shore::OnAfterFrame() {
  if (!sea) sea = Scene::FindWithTag(Tag::kWater);
  if (!sea) return;
  const float height = sea->Position().y - Object().Position().y;
  if (std::exchange(seaHeight, height) == height) return;
  for (const Zone& zone : zones) {
    if (zone.box) zone.box->SetEnabled(zone.bottom >= height);
  }
}
