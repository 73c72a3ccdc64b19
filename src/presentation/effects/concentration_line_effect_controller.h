#pragma once

#include "engine/scene/component.h"

class RigidBody;

/// Shows the speed lines once the diver falls fast. They stay, however the speed changes, until they are hidden.
class ConcentrationLineEffectController : public Component {
 public:
  static inline Handle<ConcentrationLineEffectController> Instance;

  Handle<SceneObject> concentrationLineEffect;  ///< Active while the lines show.
  float fallSpeedThreshold = 15;                ///< Vertical metres a second.
  bool enableDebugLogs = false;

  void StartMonitoring(Handle<RigidBody> rb);
  void StopMonitoringAndHideEffect();
  void HideEffect();
  void Reset();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void ShowLines(bool shown);

  Handle<RigidBody> playerRigidbody;
  bool isEffectActive = false;
  bool isMonitoring = false;
};
