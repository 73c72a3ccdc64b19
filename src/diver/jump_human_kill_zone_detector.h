#pragma once

#include "engine/scene/component.h"

/// Fails the attempt when the player touches a kill zone, or is already inside one when this is enabled.
class JumpHumanKillZoneDetector : public Component {
 public:
  bool showDebugLogs = false;

  void SetDebugLogsEnabled(bool enabled) { showDebugLogs = enabled; }

 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnContact(const Contact& contact) override;

  bool IsNpc() const;
  bool IsBodyAt(const Collider& zone) const;
  bool IsInsideKillZone() const;
  void ReportKillZone();

  bool hasTriggeredFailed = false;
};
