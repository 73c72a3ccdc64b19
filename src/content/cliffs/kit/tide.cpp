#include "content/cliffs/kit/tide.h"

#include "engine/scene/scene.h"
#include "flow/scene_contract.h"
#include "presentation/stagecraft.h"

void Tide::OnStart() {
  sea = Scene::FindWithTag(Tag::kWater);
  TintSea(colors);
}

void Tide::OnAfterFrame() {
  if (!sea) return;
  const float height = sea->Position().y;
  if (Object().Position().y != height) Object().SetPosition(WithY(Object().Position(), height));

  const bool hasArrived = std::abs(LevelWaterHeight().value_or(height) - height) < 0.01f;
  if (!hasArrived) {
    if (launchedSwimmers) launchedSwimmers->Destroy();
    return;
  }
  const Placement onTheWater{.position = Object().Position(), .parent = Object().Parent()};
  if (!launchedCraft) launchedCraft = Scene::Build("Craft", craft, onTheWater);
  if (!launchedSwimmers) launchedSwimmers = Scene::Build("Swimmers", swimmers, onTheWater);
}
