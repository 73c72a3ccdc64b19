#pragma once

#include <array>
#include <optional>

#include "content/figures/person.h"
#include "engine/scene/component.h"

class JumpHumanCliffImpactDetector;

/// A ragdoll starts upright, since only so does it fit inside the capsule that struck the rock. For a moment after the
/// strike this shows a stand-in instead, who crumples from the dive's pose into the ragdoll's.
class GoingLimp : public Component {
 public:
  Handle<JumpHumanCliffImpactDetector> impact;
  Person standIn;         ///< On the diver's own bones, and hidden.
  float duration = 0.4f;  ///< Seconds.

 private:
  struct Joint {
    Handle<SceneObject> limp;  ///< The ragdoll's bone.
    Quat atStrike;
  };

  void OnAfterFrame() override;
  void Begin();
  void Blend(float limpShare) const;
  void ShowStandIn(bool shown) const;

  std::optional<double> strikeTime;
  std::array<Joint, Skeleton::kBoneCount> joints;
  Handle<SkinnedMeshRenderer> ragdollSkin;
};
