#pragma once

#include <memory>

#include "presentation/happenings/base_happening_controller.h"

/// A UFO that hovers at the head of its path, and flies along it when the diver jumps.
class UFOHappeningController : public BaseHappeningController {
 public:
  float moveSpeed = 5;          ///< Metres a second.
  float rotationSpeed = 2;      ///< The share of the remaining turn made in a second.
  float hoverAmplitude = 0.5f;  ///< Metres.
  float hoverFrequency = 1;     ///< Cycles a second.
  float waypointReachDistance = 0.5f;

  void Initialize(std::shared_ptr<const HappeningDefinition> definition, Handle<CliffHappeningLocators> locators,
                  const Waypoints& pathWaypoints, int index) override;
  void StartIdling() override;
  void ExecuteAction() override;

 private:
  void OnFrame() override;
  void ResetState() override;
  void HoverHere();
  void Hover();
  void FollowPath();

  Waypoints _pathWaypoints;
  size_t _currentWaypointIndex = 0;
  float _hoverTimer = 0;  ///< Cycles.
  Vec3 _basePosition;
};
