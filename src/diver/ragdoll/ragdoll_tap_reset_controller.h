#pragma once

#include "engine/scene/component.h"

/// In the aimed modes, a tap while the ragdoll is out retries at once, or toggles fast-forward where the table says so.
class RagdollTapResetController : public Component {
 public:
  Handle<SceneObject> ragdollObject;  ///< When unset or destroyed, that of the current diver.
  bool enableDebugLogs = false;

  void ResetTriggerFlag() { hasResetTriggered = false; }

 private:
  void OnFrame() override;

  bool IsRagdollOut();
  void ToggleFastForward();
  void Retry();

  bool hasResetTriggered = false;
};
