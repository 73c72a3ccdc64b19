#pragma once

#include "engine/scene/component.h"

class UiGroup;
class UiRect;

/// The looping arrow that shows which way to swipe. It hides itself at creation, so its object starts active.
class SwipeGuideUI : public Component {
 public:
  Handle<UiRect> arrowTransform;  ///< This object's own when not set.
  Handle<UiGroup> canvasGroup;
  float moveDistance = 100;     ///< Pixels in a cycle.
  float animationDuration = 2;  ///< Seconds of game time in a cycle.
  bool moveUpward = true;
  bool enableDebugLogs = false;

  void Show();
  void Hide();
  bool IsVisible() const { return isVisible && Object().IsActive(); }
  /// Flips the picture at once; the arrow moves at the next show or frame.
  void SetMoveDirection(bool upward);
  void DebugStatus() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void PlaceArrow(Vec2 position);

  Vec2 originalPosition;
  Vec2 currentBasePosition;  ///< Where the travel starts.
  float moveProgress = 0;
  bool isVisible = false;
};
