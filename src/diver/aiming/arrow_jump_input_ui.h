#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Image;

/// The arrow and power gauge that show the aim in the arrow mode.
class ArrowJumpInputUI : public Component {
 public:
  static inline Handle<ArrowJumpInputUI> Instance;

  Handle<SceneObject> arrowPivot;
  Handle<Image> greenFillImage;
  Handle<SceneObject> arrowUIRoot;
  float minPowerOutput = 0.2f;
  float maxPowerOutput = 1;
  /// One for each equal band of power, weakest first.
  std::vector<Color> powerColors{{0.5f, 0.5f, 0.5f, 1}, {0, 0.5f, 1, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0, 0, 1}};

  void Show(Vec2 startScreenPos);
  void Hide();
  void UpdateInput(Vec2 currentScreenPos, bool autoFlipEnabled);

  float GetDirection() const { return currentDirection; }
  float GetPower() const { return Lerp(minPowerOutput, maxPowerOutput, currentPower); }
  float GetRawPower() const { return currentPower; }
  bool IsVisible() const { return isVisible; }

 private:
  void OnCreate() override;

  void UpdateVisuals() const;
  Color PowerColor() const;

  float currentDirection = 0;
  float currentPower = 0;
  Vec2 lastScreenPosition;
  bool isVisible = false;
};
