#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

class Button;
class Image;

/// The HUD's sound switch, which remembers its state. Needs a button on the same object.
class AudioToggleButton : public Component {
 public:
  SpriteRef soundOnSprite, soundOffSprite;
  Handle<Image> buttonImage;  ///< The one on this object when not set.

  void OnButtonClicked();
  /// Reads the saved state again and shows it.
  void SyncWithSoundManager();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  bool ApplyVolume() const;  ///< False without a sound manager.
  void UpdateButtonVisual();

  Handle<Button> button;
  bool isAudioEnabled = true;
};
