#pragma once

#include <deque>
#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Canvas;
class Image;
class Sprite;

/// Draws a trail of dots under the finger during a gesture, and fades it out afterwards.
class SwipeTrailRenderer : public Component {
 public:
  static inline Handle<SwipeTrailRenderer> Instance;

  std::shared_ptr<const Sprite> trailSprite;
  float trailWidthStart = 0.05f;  ///< A dot is 100 times this wide, in canvas units.
  Color trailColor{0.5f, 0.8f, 1, 1};
  int maxTrailPoints = 50;
  float minPointDistance = 5;    ///< Pixels between dots.
  float fadeOutDuration = 0.5f;  ///< Seconds.
  bool enableDebugLogs = false;

  void BeginTrail(Vec2 screenPosition, float swipeTimeLimit);
  void UpdateTrail(Vec2 screenPosition);
  void EndTrail();
  bool HasReachedMaxTime() const { return hasReachedMaxTime; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void AddDot(Vec2 screenPosition);
  void RemoveOldestDot();
  void ClearTrail();
  Routine FadeOut();

  Handle<Canvas> trailCanvas;
  Handle<SceneObject> trailContainer;
  std::deque<Handle<Image>> trailImages;  ///< Oldest first.
  Vec2 lastScreenPosition;
  RoutineHandle fadeOutCoroutine;
  double swipeStartTime = 0;
  float maxSwipeTime = 0;
  bool hasReachedMaxTime = false;
};
