/*
 * Shows the first pose at the start and swaps it for the second when one delay has passed. Both
 * changes go through Show, which skips a pose that is not set, so the other still changes.
 */
#include "presentation/scenery/character_pose_manager.h"

void CharacterPoseManager::OnStart() {
  ResetToInitialState();
  StartRoutine(SwitchLater());
}

// This does not start the delay again: only OnStart does, so after a later call the second pose
// comes back only through SwitchPoses or a wait still running.
void CharacterPoseManager::ResetToInitialState() {
  Log::WarningIf(!characterPose1, "CharacterPoseManager: Character Pose 1 が設定されていません");
  Log::WarningIf(!characterPose2, "CharacterPoseManager: Character Pose 2 が設定されていません");
  Show(characterPose1, true);
  Show(characterPose2, false);
}

void CharacterPoseManager::SwitchPoses() {
  Show(characterPose1, false);
  Show(characterPose2, true);
}

void CharacterPoseManager::Show(Handle<SceneObject> pose, bool shown) const {
  if (!pose) return;
  pose->SetActive(shown);
  Log::InfoIf(debugMode, "CharacterPoseManager: {} {}", shown ? "showed" : "hid", pose->name);
}

Routine CharacterPoseManager::SwitchLater() {
  co_await WaitSeconds(switchDelay);
  SwitchPoses();
}
