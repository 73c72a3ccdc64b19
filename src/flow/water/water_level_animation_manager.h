#pragma once

#include <functional>

#include "engine/scene/component.h"

/// Lets the water rise or fall smoothly between two levels that share a cliff.
class WaterLevelAnimationManager : public Component {
 public:
  Handle<SceneObject> waterObject;  ///< Required.
  float animationDuration = 2;      ///< Seconds of game time.
  std::function<float(float)> animationCurve = SmoothStep;
  bool enableDebugLogs = false;

  bool IsAnimating() const { return isAnimating; }
  /// A request during an animation is dropped, and its `onComplete` never runs.
  void AnimateWaterLevel(float fromHeight, float toHeight, std::function<void()> onComplete = {});
  void SetWaterHeightImmediate(float height);
  void StopAnimation();  ///< The water stays where it is.

  // For debugging
  void DebugStatus() const;
  void TestAnimationUp() { TestAnimation(5); }
  void TestAnimationDown() { TestAnimation(-5); }

 private:
  void OnStart() override;
  Routine Animate(float fromHeight, float toHeight, std::function<void()> onComplete);
  void SetHeight(float height);
  void TestAnimation(float rise);

  bool isAnimating = false;
  RoutineHandle currentAnimationCoroutine;
};
