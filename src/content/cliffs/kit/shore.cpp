/*
 * Switches the boxes as the water level changes: OnStart notes how high each one's bottom lies,
 * and OnAfterFrame compares that with the sea.
 */
#include "content/cliffs/kit/shore.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "flow/scene_contract.h"

void Shore::OnStart() {
  sea = Scene::FindWithTag(Tag::kWater);
  for (const Handle<BoxCollider>& box : Object().GetAllInChildren<BoxCollider>(Inactive::Include)) {
    const float over = box->Object().Position().y - Object().Position().y;
    zones.push_back({box, over + box->center.y - box->size.y / 2});
  }
}

void Shore::OnAfterFrame() {
  if (!sea) return;
  const float height = sea->Position().y - Object().Position().y;
  // Still empty on the first pass, so it differs from any height and the zones get set.
  if (std::exchange(seaHeight, height) == height) return;
  for (const Zone& zone : zones) {
    if (zone.box) zone.box->SetEnabled(zone.bottom >= height);
  }
}
