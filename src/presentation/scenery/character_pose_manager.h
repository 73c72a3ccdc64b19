#pragma once

#include "engine/scene/component.h"

/// Shows a figure in one pose, and after a while in another for good.
class CharacterPoseManager : public Component {
 public:
  Handle<SceneObject> characterPose1;
  Handle<SceneObject> characterPose2;
  float switchDelay = 1.1f;  ///< Seconds from the start.
  bool debugMode = false;

  void SwitchPoses();
  void ManualSwitchPoses() { SwitchPoses(); }
  void ResetToInitialState();

 private:
  void OnStart() override;
  void Show(Handle<SceneObject> pose, bool shown) const;
  Routine SwitchLater();
};
