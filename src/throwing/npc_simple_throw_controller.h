#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

class Animator;
class NPCDiverController;

/// Names the diver who will follow this rock into the water.
class NPCRockOwner : public Component {
 public:
  Handle<NPCDiverController> ownerDiverController;
};

/// Makes a computer-controlled figure throw one rock, shortly after it is created.
class NPCSimpleThrowController : public Component {
 public:
  Handle<Animator> animator;
  std::string throwAnimationName = "Throw";
  float throwAnimationDuration = 1;  ///< Seconds, as are the other times.
  float rockHideDelay = 0.3f;
  Handle<SceneObject> handRockObject;
  Handle<SceneObject> handLocator;  ///< Required.
  Template rockPrefab;              ///< Required; tagged "NPCRock".
  float minPower = 8;               ///< The impulse is drawn between these two.
  float maxPower = 25;
  float verticalAngle = 15;          ///< Degrees below the horizontal.
  float horizontalRandomRange = 15;  ///< Degrees to either side.
  float throwDelay = 0.8f;
  bool autoThrowOnStart = true;
  float autoThrowDelay = 1.5f;
  Handle<NPCDiverController> diverController;
  bool showDebugLogs = false;

  void ThrowRock();  ///< Ignored during a throw.
  void ResetThrow();
  void TestThrow() { ThrowRock(); }

 private:
  void OnCreate() override;

  Routine ThrowByItself();
  Routine AnimateThrow();
  Routine LaunchAfterDelay();
  Vec3 CalculateThrowDirection() const;
  void ExecuteThrow();

  Vec3 savedThrowDirection;
  bool isThrowingAnimation = false;
  bool isThrowDelayActive = false;
};
