#pragma once

#include <optional>

#include "content/world/sea.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

/// Gives the sea the colours of its cliff, and keeps whatever lies on the water at its height, which differs between
/// the levels of one cliff. Its own object rides the surface.
class Tide : public Component {
 public:
  struct Setup {
    SeaColors colors;
    Builder craft;     ///< Bodies that float by themselves, launched once the water has arrived.
    Builder swimmers;  ///< These keep the height at which they start, so they leave while the water moves.
    Builder divers;    ///< Each dives only once, so every level has new ones. They stand in the cliff's space.
  };

  Setup setup;

 private:
  void OnStart() override;
  void OnAfterFrame() override;

  void LaunchOnTheWater(bool hasArrived);
  void ReplaceDivers();

  std::optional<float> levelHeight;
  Handle<SceneObject> sea;
  Handle<SceneObject> launchedCraft;
  Handle<SceneObject> launchedSwimmers;
  Handle<SceneObject> standingDivers;
};
