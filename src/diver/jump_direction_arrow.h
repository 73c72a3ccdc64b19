#pragma once

#include <optional>

#include "engine/scene/component.h"

class Camera;
class UiGroup;
class GoalSphereSystem;
class UiRect;

/// The arrow beside the flying diver that slides toward the nearest goal. `UIManager` shows and hides it.
class JumpDirectionArrow : public Component {
 public:
  Handle<UiRect> arrowTransform;  ///< Anchored at the screen's centre, and drawn pointing up.
  Handle<UiGroup> canvasGroup;
  Handle<SceneObject> playerTransform;  ///< When unset or destroyed, the current diver.
  float arrowOffsetDistance = 200;      ///< Pixels from the diver, on the side away from the goal.
  float minDisplayDistance = 100;       ///< Pixels. A goal this close needs no arrow.
  float moveDistance = 30;
  float animationDuration = 1.5f;

  void Show();
  void Hide();
  bool IsVisible() const { return isVisible; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void FindPartners();
  bool HasPartners() const;
  std::optional<Vec3> GetNearestGoalPosition() const;
  bool UpdateArrowPositionAndRotation();
  void BeginCycle();
  void UpdateAnimation();
  void SetOpaque(bool opaque) const;

  Handle<Camera> mainCamera;
  Handle<GoalSphereSystem> goalSphereSystem;
  bool isVisible = false;
  float moveProgress = 0;
  Vec2 basePosition;
};
