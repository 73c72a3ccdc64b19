/*
 * Gives each surface of a rock a set of materials and swaps them by state. OnCreate gathers the
 * surfaces, and OnStart then chooses the first state. SetVisualState stops the running routine
 * before it starts another, so Pulse and FadeOut do not write to the materials at the same time.
 */
#include "throwing/rock_visual_indicator.h"

#include "engine/render/renderers/renderer.h"
#include "flow/game_constants.h"

void RockVisualIndicator::InitializeVisualIndicator() {
  const std::vector<Handle<Renderer>> renderers = Object().GetAllInChildren<Renderer>();
  if (renderers.empty()) {
    Log::Warning("[korvane] {} にRendererが見つかりません", Object().name);
    return SetEnabled(false);
  }
  for (const Handle<Renderer> renderer : renderers) {
    if (!renderer->material) continue;
    const SharedMaterial original = renderer->OwnMaterial();
    surfaces.push_back({renderer, original, MakeHighlight(*original), original->MainColor()});
  }
  isInitialized = true;
}

SharedMaterial RockVisualIndicator::MakeHighlight(const Material& original) const {
  SharedMaterial highlight = original.Copy();
  highlight->SetMainColor(currentRockHighlightColor);
  // A material without an emission colour gets just the highlight's main colour, and Pulse leaves
  // it steady.
  if (highlight->HasColor(Material::kEmissionColor)) {
    highlight->SetKeyword(Material::kEmissionKeyword, true);
    highlight->SetColor(Material::kEmissionColor, currentRockHighlightColor * currentRockGlowIntensity);
  }
  return highlight;
}

void RockVisualIndicator::OnStart() {
  SetVisualState(enableVisualEffects ? RockVisualState::Current : RockVisualState::Inactive);
}

void RockVisualIndicator::SetVisualState(RockVisualState newState) {
  // Without surfaces the request is dropped, and currentState keeps its old value.
  if (!isInitialized) return;
  currentState = newState;
  ForceStopAllEffects();
  Log::InfoIf(GameConstants::ENABLE_PHYSICS_LOGS(), "[korvane] [岩表示] {}: {}", Object().name,
              static_cast<int>(newState));

  if (!enableVisualEffects || newState == RockVisualState::Inactive) return Show(&Surface::original);
  currentEffectCoroutine = StartRoutine(newState == RockVisualState::Current ? Pulse() : FadeOut());
}

// The look is a pointer to one of Surface's material members, so one loop serves the original,
// highlight and faded sets.
void RockVisualIndicator::Show(SharedMaterial Surface::*look) {
  for (const Surface& surface : surfaces) {
    if (surface.renderer) surface.renderer->material = surface.*look;
  }
}

Routine RockVisualIndicator::Pulse() {
  Show(&Surface::highlight);
  while (true) {
    // The sine is moved from -1..1 to 0..1. At intensity 2, a wave of 0 gives the highlight colour
    // times 1, and at speed 1 a pulse takes about 6.3 seconds.
    const auto wave = static_cast<float>(std::sin(Time::Now() * currentRockPulseSpeed));
    const Color glow = currentRockHighlightColor * ((wave + 1) / 2 * currentRockGlowIntensity);
    for (const Surface& surface : surfaces) {
      if (surface.highlight->HasColor(Material::kEmissionColor))
        surface.highlight->SetColor(Material::kEmissionColor, glow);
    }
    co_await NextFrame();
  }
}

Routine RockVisualIndicator::FadeOut() {
  // Fresh copies keep the tint and alpha off the originals, which Inactive shows again.
  for (Surface& surface : surfaces) surface.faded = surface.original->Copy();
  Show(&Surface::faded);
  SetFadedAlpha(oldRockTransparency);
  for (const double start = Time::Now(); Time::Since(start) < fadeOutDuration;) {
    // With the defaults, the alpha after 2 of 5 seconds is 0.7 * (1 - 0.4) = 0.42.
    SetFadedAlpha(oldRockTransparency * (1 - Progress(Time::Since(start), fadeOutDuration)));
    co_await NextFrame();
  }
}

void RockVisualIndicator::SetFadedAlpha(float alpha) {
  for (const Surface& surface : surfaces) {
    // Starts from the stored colour each time, so the tint does not build up from frame to frame.
    surface.faded->SetMainColor((surface.originalColor * oldRockTintColor).WithAlpha(alpha));
  }
}

void RockVisualIndicator::ShowTransitionEffect() const {
  Log::InfoIf(GameConstants::ENABLE_PHYSICS_LOGS(), "[korvane] [岩表示] 切り替え演出: {}", Object().name);
}
