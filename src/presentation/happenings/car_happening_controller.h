#pragma once

#include <memory>
#include <string>
#include <vector>

#include "presentation/happenings/base_happening_controller.h"

class Renderer;
class RigidBody;

/// A car that sails from behind the camera into the sea beside the diver. Its model's nose points along +X.
class CarHappeningController : public BaseHappeningController {
 public:
  float launchDelay = 0.5f;  ///< Seconds, like the next.
  float flightTime = 2;
  float spawnDistanceBehindCamera = 100;  ///< From where the diver stood, like the next.
  float spawnHeightOffset = 20;
  float spawnXOffsetRange = 5;     ///< It passes the diver at most this far to one side,
  float spawnXForbiddenRange = 2;  ///< and at least this far.
  float launchTorque = 1;          ///< The most spin about x and z, in radians a second.
  std::string waterTag = "water";
  bool enableCarSE = true;
  std::string carSEKey = "car";

  void Initialize(std::shared_ptr<const HappeningDefinition> definition, Handle<CliffHappeningLocators> locators,
                  const Waypoints& pathWaypoints, int index) override;
  void StartIdling() override;
  void ExecuteAction() override;
  void Cleanup() override;
  void ResetForRetry() override;

 private:
  void OnCreate() override;
  void OnContact(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;
  void ResetState() override;

  float DrawSideOffset() const;
  void Throw(Vec3 from, Vec3 to);
  void Show(bool shown);
  void Stop();
  void PutAway();
  Routine Launch();
  Routine Sink();

  Handle<RigidBody> body;
  std::vector<Handle<Renderer>> _renderers;
  Vec3 _initialPlayerPosition;
  bool _hasPlayedSplash = false;
};
