/*
 * Turns the diver into a ragdoll at the first strike on the cliff, and back again on reset. At the
 * start it saves the pose of the ragdoll's bones, while the ragdoll waits as a child of the diver.
 * A strike plays its effects, disables the animated body, releases the ragdoll in its place, moves
 * the camera and the detectors over to it, and pushes it off the rock. Resetting stows the ragdoll
 * or builds a new one, then enables the body again. `hasCollided` ties the two halves together: it
 * allows one switch per attempt and tells the reset whether there is anything to undo.
 */
#include "diver/ragdoll/jump_human_cliff_impact_detector.h"

#include "diver/cliff_proximity_slow_motion.h"
#include "diver/jump_human_controller.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "diver/jump_human_kill_zone_detector.h"
#include "diver/jump_human_stuck_detector.h"
#include "diver/ragdoll/cliff_strike.h"
#include "diver/ragdoll/jump_human_ragdoll_swipe_controller.h"
#include "diver/ragdoll/ragdoll_cliff_sound_trigger.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "flow/levels/level_table.h"
#include "flow/scene_contract.h"
#include "flow/water/goal_sphere_system.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/effects/concentration_line_effect_controller.h"

namespace {

constexpr std::string_view kRagdollName = "JumpHumanRagdoll";
constexpr float kPushImpulse = 8;
constexpr float kHipsPushFactor = 1.5f;
constexpr float kMinLift = 0.3f;  // Share of the push that goes upward, even after a strike from below.
const Vec3 kMaxSpin{5, 3, 5};

/// Adds the component, or has the one that is there enabled afresh.
template <class T>
T& Rearm(SceneObject& object) {
  // Switching an existing component off and on runs its OnEnable again. For the kill zone detector
  // that clears the failure of the last attempt and tests whether the hips already lie inside a
  // zone; merely enabling it while it is enabled would not.
  const Handle<T> existing = object.Get<T>();
  if (!existing) return object.Add<T>();

  existing->SetEnabled(false);
  existing->SetEnabled(true);
  return *existing;
}

}  // namespace

// Setting up

void JumpHumanCliffImpactDetector::OnStart() {
  FindBodyParts();
  CheckBodyParts();
  // Must come before AlignRagdoll, which puts the bones back to what is saved here.
  SaveBoneStates();
  if (IsRagdollAttached()) AlignRagdoll();
}

void JumpHumanCliffImpactDetector::FindBodyParts() {
  // Only unset handles are looked up, so parts assigned beforehand are kept.
  const Handle<SceneObject> model = Object().FindChild("Ch36");
  if (!skinnedMeshRenderer && model) skinnedMeshRenderer = model->GetInChildren<SkinnedMeshRenderer>();
  if (!animator) animator = Object().Get<Animator>();
  if (!ragdollObject) ragdollObject = Object().FindChild(kRagdollName);
  if (!capsuleCollider) capsuleCollider = Object().Get<CapsuleCollider>();
}

void JumpHumanCliffImpactDetector::CheckBodyParts() const {
  Log::ErrorIf(!skinnedMeshRenderer,
               "[korvane] SkinnedMeshRendererが見つかりません。Inspectorで設定するか、Ch36配下に配置してください。");
  Log::ErrorIf(!animator,
               "[korvane] Animatorが見つかりません。"
               "Inspectorで設定するか、JumpHuman本体にAnimatorコンポーネントを追加してください。");
  Log::ErrorIf(!ragdollObject,
               "[korvane] ラグドール（JumpHumanRagdoll）が見つかりません。"
               "Inspectorで設定するか、JumpHuman直下にJumpHumanRagdollを配置してください。");
  Log::WarningIf(!capsuleCollider, "[korvane] CapsuleColliderが見つかりません。");
  if (!skinnedMeshRenderer || !animator || !ragdollObject) return;

  Log::WarningIf(!skinnedMeshRenderer->IsEnabled(), "[korvane] SkinnedMeshRendererが無効になっています。");
  Log::WarningIf(!animator->IsEnabled(), "[korvane] Animatorが無効になっています。");
  Log::WarningIf(ragdollObject->IsActiveSelf(), "[korvane] ラグドールが既にアクティブです。");
}

Handle<SceneObject> JumpHumanCliffImpactDetector::FindHips() const {
  // The bone's name occurs with either a small or a capital first letter. Callers must make sure
  // that `ragdollObject` is set.
  const Handle<SceneObject> hips = ragdollObject->FindDescendant("rig1_Hips");
  return hips ? hips : ragdollObject->FindDescendant("Rig1_Hips");
}

void JumpHumanCliffImpactDetector::SaveBoneStates() {
  if (!ragdollObject) return;
  const Handle<SceneObject> hips = FindHips();
  if (!hips) return Log::Error("[korvane] rig1_Hipsが見つからないため、ボーンの初期状態を保存できません。");

  initialBoneStates.clear();
  // Inactive bones are included because the ragdoll is inactive while it is stowed.
  hips->Visit(Inactive::Include, [this](SceneObject& bone) {
    initialBoneStates.push_back({bone, bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale()});
  });
}

void JumpHumanCliffImpactDetector::RestoreBones() const {
  const Handle<SceneObject> hips = FindHips();
  // With nothing saved the bones keep their pose, rather than all falling back to the default one.
  if (!hips || initialBoneStates.empty()) return;

  hips->Visit(Inactive::Include, [this](SceneObject& bone) {
    const auto saved = std::ranges::find(initialBoneStates, Handle<SceneObject>(bone), &BoneState::bone);
    // A bone that was not there at the time of saving gets the default state.
    const BoneState state = saved != initialBoneStates.end() ? *saved : BoneState{};
    bone.SetLocalPose(state.position, state.rotation);
    bone.SetLocalScale(state.scale);
    // Speed left over from the last fall would otherwise carry on when the ragdoll is next
    // released.
    if (const Handle<RigidBody> limb = bone.Get<RigidBody>()) limb->Halt();
  });
}

bool JumpHumanCliffImpactDetector::IsRagdollAttached() const {
  // Being a direct child of the diver is what marks the ragdoll as stowed.
  return ragdollObject && ragdollObject->Parent() == Handle<SceneObject>(Object());
}

void JumpHumanCliffImpactDetector::AlignRagdoll() const {
  ragdollObject->SetLocalPose({}, {});
  RestoreBones();
}

// The strike

void JumpHumanCliffImpactDetector::OnContact(const Contact& contact) {
  if (!IsCliffStrike(contact)) return;

  if (proximitySlowMotion) proximitySlowMotion->ForceStopSlowMotion();
  if (const auto speedLines = ConcentrationLineEffectController::Instance) speedLines->StopMonitoringAndHideEffect();
  // Recorded only for the player, and only in levels whose table entry skips the throw.
  if (!IsNpc() && TableEnables(&LevelTable::skipThrow)) *hasCliffCollisionOccurred = true;

  // Under water the strike has no sound, dust or shake, but it still turns the diver into a
  // ragdoll.
  if (!IsInWater()) {
    PlayCliffStrike(contact, Object().Get<JumpHumanFlickJumpController>());
    if (!IsNpc()) PlayCliffStrikeOnScreen("JumpHuman Cliff Impact");
  }
  // The effects play for each contact that reaches this method, the switch happens once. The
  // direction runs from the contact point to the diver, that is, away from the rock.
  if (!hasCollided) SwitchToRagdoll(Normalized(Object().Position() - contact.point));
}

void JumpHumanCliffImpactDetector::SwitchToRagdoll(Vec3 pushDirection) {
  // Set before any of the work, so that a further contact cannot begin a second switch, even if
  // this one stops halfway on an exception.
  hasCollided = true;
  Log::InfoIf(enableDebugLogs, "[korvane] [崖衝突] ラグドール化: {}", Object().name);
  try {
    // The animated body goes first, since its capsule would otherwise overlap the ragdoll and push
    // against it.
    SetBodyEnabled(false);
    if (!ragdollObject) return;

    ReleaseRagdoll();
    const Handle<SceneObject> hips = FindHips();
    Log::WarningIf(enableDebugLogs && !hips, "[korvane] ラグドールのrig1_Hipsが見つかりません。");
    FollowRagdoll(hips);
    if (hips) HandOverTo(*hips);
    PushRagdoll(pushDirection);
  } catch (const std::exception& error) {
    Log::Error("[korvane] ラグドール化中にエラーが発生: {}", error.what());
  }
}

void JumpHumanCliffImpactDetector::SetBodyEnabled(bool enabled) const {
  if (capsuleCollider) capsuleCollider->SetEnabled(enabled);
  if (animator) animator->SetEnabled(enabled);
  if (skinnedMeshRenderer) skinnedMeshRenderer->SetEnabled(enabled);
}

void JumpHumanCliffImpactDetector::ReleaseRagdoll() const {
  if (IsRagdollAttached()) {
    // The ragdoll takes the diver's place by zeroing its local pose while it is still a child.
    // That also wipes its rotation, so the world rotation is saved here and put back after it is
    // detached.
    const Quat rotation = ragdollObject->Rotation();
    AlignRagdoll();
    ragdollObject->SetParent(nullptr);
    ragdollObject->SetRotation(rotation);
  } else {
    // A ragdoll that is not a child has no useful local pose, so it is given the diver's world
    // pose directly.
    ragdollObject->SetPose(Object().Position(), Object().Rotation());
  }
  // Activated last, so that its physics starts from the finished pose.
  ragdollObject->SetActive(true);
}

void JumpHumanCliffImpactDetector::FollowRagdoll(Handle<SceneObject> hips) const {
  if (IsInWater() || IsNpc() || !CameraManager::Instance) return;

  // The camera prefers the assigned target, then the hips, then the ragdoll's root.
  const Handle<SceneObject> fallback = hips ? hips : ragdollObject;
  CameraManager::Instance->StartFollowingJumpHumanImmediate(ragdollCameraTarget ? ragdollCameraTarget : fallback);
}

/// Everything that watched or steered the animated body goes over to the ragdoll's hips.
void JumpHumanCliffImpactDetector::HandOverTo(SceneObject& hips) const {
  const Handle<RigidBody> hipsBody = hips.Get<RigidBody>();
  const Handle<JumpHumanFlickJumpController> jumper = Object().Get<JumpHumanFlickJumpController>();
  // Stuck detection, steering and the jump controller need a rigid body on the hips. The two
  // detectors below are attached even without one.
  if (hipsBody) {
    if (const auto stuck = Object().Get<JumpHumanStuckDetector>()) stuck->SwitchToRagdollMonitoring(hipsBody);
    if (const auto steering = Object().Get<JumpHumanRagdollSwipeController>()) steering->EnableRagdollSwipe(hipsBody);
    if (jumper) jumper->SetRagdollHipsRigidbody(hipsBody);
  }
  // This can end the attempt on the spot: enabling the detector tests for a kill zone and may call
  // OnGameOver. That is why PushRagdoll, which runs next, checks the ragdoll again.
  Rearm<JumpHumanKillZoneDetector>(hips).SetDebugLogsEnabled(enableDebugLogs);
  Rearm<RagdollCliffSoundTrigger>(hips).Initialize(Object().Get<JumpHumanController>(), jumper, enableDebugLogs);
}

void JumpHumanCliffImpactDetector::PushRagdoll(Vec3 direction) const {
  if (!ragdollObject) return;  // A strike inside a kill zone has already ended the attempt.

  // The upward part is never below 0.3. A direction with y = -0.4 is raised to 0.3, which gives an
  // upward impulse of 0.3 * 8 = 2.4 for a limb and 3.6 for the hips, so the body lifts off the
  // rock instead of being driven down it.
  const Vec3 push = WithY(direction, std::max(direction.y, kMinLift)) * kPushImpulse;
  for (const Handle<RigidBody> limb : ragdollObject->GetAllInChildren<RigidBody>()) {
    const bool isHips = limb->Object().name.find("Hips") != std::string::npos;
    limb->AddForce(push * (isHips ? kHipsPushFactor : 1), ForceMode::Impulse);
    AddRandomSpin(*limb, kMaxSpin);
  }
}

bool JumpHumanCliffImpactDetector::IsNpc() const { return Object().tag == Tag::kNpc; }

bool JumpHumanCliffImpactDetector::IsInWater() const {
  const Handle<JumpHumanController> walker = Object().Get<JumpHumanController>();
  // A diver without a walker counts as out of the water.
  return walker && walker->IsInWater();
}

// Resetting

void JumpHumanCliffImpactDetector::ResetRagdollState() {
  if (proximitySlowMotion) proximitySlowMotion->ResetState();
  ResetCliffCollisionFlag();

  // Reads and clears the flag in one step. Without a strike the ragdoll is still stowed and the
  // body still enabled, so both are left alone.
  if (std::exchange(hasCollided, false)) {
    StowRagdoll();
    SetBodyEnabled(true);
  }
  if (ragdollObject && CameraManager::Instance) CameraManager::Instance->StopFollowingJumpHuman();
  if (const auto steering = Object().Get<JumpHumanRagdollSwipeController>()) steering->DisableRagdollSwipe();
}

void JumpHumanCliffImpactDetector::StowRagdoll() {
  // With a prefab the used ragdoll is replaced by a new one; without one the same ragdoll is put
  // away and its bones are restored.
  if (ragdollPrefab) {
    // Even one that still lies about may be marked for removal.
    if (ragdollObject) ragdollObject->DestroyNow();
    // Created inactive, so that it does not fall or collide before it is stowed.
    ragdollObject = Scene::Instantiate(ragdollPrefab, {.parent = Object(), .active = false});
    ragdollObject->name = kRagdollName;
    // The saved states refer to the bones of the destroyed ragdoll. If they were not taken again,
    // RestoreBones would match none of the new bones and give them all the default state.
    SaveBoneStates();
  }
  if (!ragdollObject) return;

  // Deactivated first, so that physics does not move the limbs while they are attached and posed
  // again.
  ragdollObject->SetActive(false);
  ragdollObject->SetParent(Object());
  AlignRagdoll();
}

// For development

void JumpHumanCliffImpactDetector::TestRagdoll() {
  // Pushes the diver backward, as if the rock had been struck head-on. The failure is reported
  // even if the diver had already collided.
  if (!hasCollided) SwitchToRagdoll(-Object().Forward());
  TriggerFailedJudgment();
}

void JumpHumanCliffImpactDetector::TriggerFailedJudgment() const {
  if (const auto goals = Scene::Find<GoalSphereSystem>()) goals->NotifyPlayerCliffCollision();
}

Routine JumpHumanCliffImpactDetector::DelayedFailedJudgment(float delay) {
  // Waits in real time, so that slow motion does not stretch the delay.
  co_await WaitRealSeconds(delay);
  TriggerFailedJudgment();
}
