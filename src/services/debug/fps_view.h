#pragma once

#include "engine/scene/component.h"

class Image;
class Label;

namespace Tavix {

namespace HyperCasual {
class SystemService;
}

/// Shows the frame rate and the rendering quality over the game.
class FpsView : public Component {
 public:
  static constexpr const char* kTemplatePath = "Tavix/Prefabs/FpsView";

  Handle<Label> text;
  Handle<Image> background;
  float spikePower = 8;         ///< The higher, the more the slow frames count in the second figure.
  float interpolation = 0.05f;  ///< The weight of each new frame in the averages.

  void Show(HyperCasual::SystemService& service);
  void Hide() { SetVisible(false); }
  bool Visible() const;

 protected:
  void OnFrame() override;

 private:
  void SetVisible(bool visible);
  void UpdateText();

  Handle<HyperCasual::SystemService> systemService;
  float frameTime = 0;
  float frameTimePowered = 0;
};

}  // namespace Tavix
