/*
 * Showing resets the scales and colours, and each update then eases them towards their targets
 * until the widget is hidden. Without animation the main picture appears at full size and the back
 * one stays off.
 */
#include "services/hypercasual/widgets/level_complete.h"

#include "engine/ui/widgets/image.h"

namespace Tavix::HyperCasual {
namespace {

float ScaleOf(const Image& image) { return image.Object().LocalScale().x; }

void SetScale(const Image& image, float scale) { image.Object().SetLocalScale(Vec3(scale)); }

}  // namespace

void LevelComplete::Show() {
  main->SetEnabled(true);
  back->SetEnabled(animationEnabled);
  main->color = back->color = kWhite;
  SetScale(*main, animationEnabled ? 0 : 1);
  if (animationEnabled) SetScale(*back, 0);
}

void LevelComplete::Hide() {
  main->SetEnabled(false);
  back->SetEnabled(false);
}

void LevelComplete::OnFrame() {
  if (autoUpdate) ManualUpdate(Time::Delta());
}

void LevelComplete::ManualUpdate(float deltaTime) {
  // The main image's enabled flag doubles as the shown state.
  if (!main->IsEnabled() || !animationEnabled) return;
  const auto approach = [deltaTime](float value, float target, float speed) {
    // The exponential makes the result independent of frame rate: two steps of 0.01 s land where
    // one of 0.02 s does.
    return Lerp(value, target, 1 - std::exp(-speed * deltaTime));
  };
  SetScale(*main, approach(ScaleOf(*main), 1, mainScaleSpeed));
  SetScale(*back, approach(ScaleOf(*back), backMaxScale, backScaleSpeed));
  back->color = kWhite.WithAlpha(approach(back->color.a, 0, backAlphaDecaySpeed));
}

}  // namespace Tavix::HyperCasual
