#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

class Button;
class Image;

namespace Tavix::HyperCasual {

/// The player's vibration switch.
class VibrationToggleButton : public Component {
 public:
  Handle<Button> button;
  Handle<Image> icon;
  SpriteRef onSprite;
  SpriteRef offSprite;

  /// Hides the button on a device that cannot vibrate.
  void ManualStart(bool supported, bool initiallyOn);
  void OnClick();

  bool IsOn() const { return isOn; }
  bool Clicked() const { return clicked; }
  void ResetClicked() { clicked = false; }

 private:
  void ShowState();

  bool isOn = false;
  bool clicked = false;
  bool isListening = false;
};

}  // namespace Tavix::HyperCasual
