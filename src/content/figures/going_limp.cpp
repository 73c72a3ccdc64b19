#include "content/figures/going_limp.h"

#include "diver/ragdoll/jump_human_cliff_impact_detector.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"

using Skeleton::kHips;

void GoingLimp::OnAfterFrame() {
  if (!impact->HasCollided() || !impact->ragdollObject) {
    if (std::exchange(strikeTime, std::nullopt)) ShowStandIn(false);
    return;
  }
  if (!strikeTime) Begin();
  // The hidden skin also marks the blend as finished; the strike time stays set, so Begin does not
  // run again for the same strike.
  if (!standIn.skin->IsEnabled()) return;

  const float progress = Progress(Time::Since(*strikeTime), duration);
  progress < 1 ? Blend(SmoothStep(progress)) : ShowStandIn(false);
}

void GoingLimp::Begin() {
  SceneObject& ragdoll = *impact->ragdollObject;
  strikeTime = Time::Now();
  for (int bone = 0; bone < Skeleton::kBoneCount; ++bone) {
    joints[bone] = {ragdoll.FindDescendant(Skeleton::NameOf(bone)), standIn.bones[bone]->LocalRotation()};
  }
  // Replaces the local rotation stored by the loop. The hips hang under different parents in the
  // two skeletons, so they are compared in world space.
  joints[kHips].atStrike = standIn.bones[kHips]->Rotation();
  ragdollSkin = ragdoll.GetInChildren<SkinnedMeshRenderer>();
  ShowStandIn(true);
}

void GoingLimp::Blend(float limpShare) const {
  const Joint& hips = joints[kHips];
  standIn.bones[kHips]->SetPose(hips.limp->Position(), Slerp(hips.atStrike, hips.limp->Rotation(), limpShare));
  // Starts after the hips, which works because they come first among the bones.
  for (int bone = kHips + 1; bone < Skeleton::kBoneCount; ++bone) {
    standIn.bones[bone]->SetLocalRotation(Slerp(joints[bone].atStrike, joints[bone].limp->LocalRotation(), limpShare));
  }
}

void GoingLimp::ShowStandIn(bool shown) const {
  standIn.skin->SetEnabled(shown);
  if (ragdollSkin) ragdollSkin->SetEnabled(!shown);
}
