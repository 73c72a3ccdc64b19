#pragma once

#include "engine/scene/component.h"

class JumpHumanController;
class JumpHumanFlickJumpController;

/// On a ragdoll's hips: repeats the impact each time they hit the cliff.
class RagdollCliffSoundTrigger : public Component {
 public:
  void Initialize(Handle<JumpHumanController> controller, Handle<JumpHumanFlickJumpController> flickController,
                  bool debugLogs);

 private:
  void OnContact(const Contact& contact) override;

  Handle<JumpHumanController> jumpHumanController;
  Handle<JumpHumanFlickJumpController> flickJumpController;
  bool enableDebugLogs = true;
};
