#include "presentation/effects/water_flash_effect.h"

#include "engine/render/renderers/particle_system.h"
#include "engine/ui/widgets/image.h"
#include "flow/levels/level_table.h"

namespace {

bool IsFlashEnabled() { return TableEnables(&LevelTable::enableWaterFlashEffect); }

}  // namespace

void WaterFlashEffect::OnCreate() {
  if (Instance) return Object().Destroy();
  Instance = this;
  SetFlashAlpha(0);
}

void WaterFlashEffect::PlayFlash() {
  if (!IsFlashEnabled() || !flashPanel) return;
  Reset();
  fadeCoroutine = StartRoutine(Tween(fadeOutDuration, [this](float progress) { SetFlashAlpha(1 - progress); }));
}

void WaterFlashEffect::PlayBubbleEffect() {
  if (IsFlashEnabled() && bubbleParticle) bubbleParticle->Restart();
}

void WaterFlashEffect::Reset() {
  fadeCoroutine.Stop();
  SetFlashAlpha(0);
  if (!bubbleParticle) return;
  bubbleParticle->Stop();
  bubbleParticle->Clear();
}

void WaterFlashEffect::SetFlashAlpha(float alpha) {
  if (flashPanel) flashPanel->SetAlpha(alpha);
}
