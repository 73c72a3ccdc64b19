/*
 * Follows the sea object found at the start. After each frame the component moves its own object
 * to the water's height, then sets out new divers if the level's height has changed. Craft and
 * swimmers wait until the water is within 1 cm of that height.
 */
#include "content/cliffs/kit/tide.h"

#include "engine/scene/scene.h"
#include "flow/scene_contract.h"
#include "presentation/stagecraft.h"

void Tide::OnStart() {
  sea = Scene::FindWithTag(Tag::kWater);
  TintSea(setup.colors);
}

void Tide::OnAfterFrame() {
  if (!sea) return;
  const float height = sea->Position().y;
  if (Object().Position().y != height) Object().SetPosition(WithY(Object().Position(), height));

  const float target = LevelWaterHeight().value_or(height);
  // An empty levelHeight differs from any number, so the first pass places divers too.
  if (std::exchange(levelHeight, target) != target) ReplaceDivers();
  LaunchOnTheWater(std::abs(target - height) < 0.01f);
}

void Tide::ReplaceDivers() {
  if (standingDivers) standingDivers->Destroy();
  standingDivers = Scene::Build("Divers", setup.divers, {.parent = Object().Parent()});
}

// Craft already launched stay through a change of level; only swimmers are removed and built
// again.
void Tide::LaunchOnTheWater(bool hasArrived) {
  if (!hasArrived) {
    if (launchedSwimmers) launchedSwimmers->Destroy();
    return;
  }
  const Placement onTheWater{.position = Object().Position(), .parent = Object().Parent()};
  if (!launchedCraft) launchedCraft = Scene::Build("Craft", setup.craft, onTheWater);
  if (!launchedSwimmers) launchedSwimmers = Scene::Build("Swimmers", setup.swimmers, onTheWater);
}
