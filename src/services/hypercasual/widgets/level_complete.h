#pragma once

#include "engine/scene/component.h"

class Image;

namespace Tavix::HyperCasual {

/// Pops a picture up while a copy behind it swells and fades. The speeds are exponential rates, per second.
class LevelComplete : public Component {
 public:
  bool autoUpdate = true;  ///< False leaves `ManualUpdate` to the owner.
  bool animationEnabled = true;
  float mainScaleSpeed = 16;
  float backScaleSpeed = 12;
  float backMaxScale = 1.2f;
  float backAlphaDecaySpeed = 4;
  Handle<Image> back;
  Handle<Image> main;

  void Show();
  void Hide();
  void SetEnableAnimation(bool enabled) { animationEnabled = enabled; }
  void ManualUpdate(float deltaTime);

 protected:
  void OnStart() override { Hide(); }
  void OnFrame() override;
};

}  // namespace Tavix::HyperCasual
