#pragma once

#include <vector>

#include "engine/core/per_launch.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

class Animator;
class CapsuleCollider;
class CliffProximitySlowMotion;
class SkinnedMeshRenderer;

/// Plays the impact when the flying diver strikes the cliff, and on the first strike swaps the animated body for a
/// ragdoll. Also serves the other divers, which are tagged "NPC".
class JumpHumanCliffImpactDetector : public Component {
 public:
  Handle<SkinnedMeshRenderer> skinnedMeshRenderer;  ///< When unset, the one under the child "Ch36".
  Handle<Animator> animator;
  Handle<SceneObject> ragdollObject;  ///< Inactive. When unset, the child "JumpHumanRagdoll".
  Template ragdollPrefab;             ///< Replaces a ragdoll that a stage cleanup removed, for a reset in place.
  Handle<CapsuleCollider> capsuleCollider;
  Handle<SceneObject> ragdollCameraTarget;  ///< When unset, the hips "rig1_Hips".
  Handle<CliffProximitySlowMotion> proximitySlowMotion;
  bool enableDebugLogs = true;

  /// On a level without a throw: the player has struck the cliff in this attempt.
  static bool HasCliffCollisionOccurred() { return *hasCliffCollisionOccurred; }
  static void ResetCliffCollisionFlag() { *hasCliffCollisionOccurred = false; }

  bool HasCollided() const { return hasCollided; }
  /// Back to the animated body, with the ragdoll stowed for the next strike.
  void ResetRagdollState();

  void TestRagdoll();  ///< Switches to the ragdoll without a strike, and fails the attempt.
  void TriggerFailedJudgment() const;
  Routine DelayedFailedJudgment(float delay);

 private:
  struct BoneState {
    Handle<SceneObject> bone;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
  };

  void OnStart() override;
  void OnContact(const Contact& contact) override;

  void FindBodyParts();
  void CheckBodyParts() const;
  Handle<SceneObject> FindHips() const;
  void SaveBoneStates();
  void RestoreBones() const;
  bool IsRagdollAttached() const;
  void AlignRagdoll() const;
  void StowRagdoll();

  void SwitchToRagdoll(Vec3 pushDirection);
  void SetBodyEnabled(bool enabled) const;
  void ReleaseRagdoll() const;
  void FollowRagdoll(Handle<SceneObject> hips) const;
  void HandOverTo(SceneObject& hips) const;
  void PushRagdoll(Vec3 direction) const;

  bool IsNpc() const;
  bool IsInWater() const;

  static inline PerLaunch<bool> hasCliffCollisionOccurred;
  bool hasCollided = false;
  std::vector<BoneState> initialBoneStates;
};
