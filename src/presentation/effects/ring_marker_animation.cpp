/*
 * Raises a marker from its starting position while its materials fade, and leaves it in that end
 * state. `OnStart` records the position and colours that `ShowProgress` measures from, so `Replay`
 * can run the same motion again.
 */
#include "presentation/effects/ring_marker_animation.h"

#include "engine/render/renderers/renderer.h"

void RingMarkerAnimation::SetParameters(float duration, float distance, float minimumAlpha) {
  animationDuration = duration;
  moveDistance = distance;
  minAlpha = Clamp01(minimumAlpha);
}

void RingMarkerAnimation::OnStart() {
  initialPosition = Object().Position();
  for (const Handle<Renderer> renderer : Object().GetAllInChildren<Renderer>()) {
    const SharedMaterial& material = renderer->OwnMaterial();
    initialColors.push_back({material, material->MainColor()});
  }
  if (initialColors.empty()) {
    Log::Warning("[korvane] [RingAnimation] Rendererが見つかりません: {}", Object().name);
    return SetEnabled(false);
  }
  isInitialized = true;
  Animate();
}

void RingMarkerAnimation::Replay() {
  if (!isInitialized) return Log::Warning("[korvane] [RingAnimation] 初期化前のため再生できません: {}", Object().name);
  // A tween still running would go on writing the same position and colours against the new one.
  StopAllRoutines();
  ShowProgress(0);
  Animate();
}

void RingMarkerAnimation::Animate() {
  StartRoutine(Tween(animationDuration, [this](float progress) { ShowProgress(progress); }));
}

void RingMarkerAnimation::ShowProgress(float progress) {
  Object().SetPosition(initialPosition + kUp * (progress * moveDistance));
  const float opacity = Lerp(1.0f, minAlpha, progress);
  // The fade scales the recorded alpha: a colour with alpha 0.8 and a `minAlpha` of 0.5 ends at
  // 0.4.
  for (const auto& [material, color] : initialColors) material->SetMainColor(color.WithAlpha(color.a * opacity));
}
