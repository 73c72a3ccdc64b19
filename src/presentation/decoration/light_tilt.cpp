/*
 * Records the light's intensity, range, position and colour at start, then sets them anew from
 * those resting values, so the offsets of one frame do not pile up in the next. The intensity and
 * movement waves share `phase`.
 */
#include "presentation/decoration/light_tilt.h"

#include "engine/core/random.h"
#include "engine/render/light.h"

void LightTilt::OnStart() {
  light = Object().Get<Light>();
  if (!light) return;
  restIntensity = light->intensity;
  restRange = light->range;
  restPosition = Object().Position();
  restColor = light->color;
}

void LightTilt::OnFrame() {
  if (!light) return;
  // Wrapping at a full turn leaves the sines continuous and keeps the float small enough to stay
  // precise.
  phase = Repeat(phase + Time::Delta() * Tempo, kTau);
  if (EnableIntensity) {
    light->intensity = restIntensity + std::sin(phase) * Fluctuation + Random::Range(0.0f, RandomIntensity);
  }
  if (EnableMovement) Waver();
  if (EnableColorChange && Tempo > 0) {
    light->color = Lerp(restColor, TiltColor, PingPong(static_cast<float>(Time::Now()), Tempo) / Tempo);
  }
}

void LightTilt::Waver() {
  const auto jitter = [this] { return Random::Range(-PositionRandom, PositionRandom); };
  const Vec3 sway{std::cos(std::sin(phase)), std::sin(std::cos(phase)), std::sin(std::sin(phase))};
  Object().SetPosition(restPosition + sway * MovFluct + Vec3{jitter(), jitter(), jitter()});
  light->range = restRange + RangeFluct * std::sin(phase);
}
