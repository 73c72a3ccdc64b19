/*
 * Fills the block of constants that the shaders read for one picture, from the draw list, the
 * shadow maps, the environment and the live lights. The air and the lights are set first, and the
 * water then changes them if the viewer is below its surface.
 */
#include "engine/render/gl/frame_constants.h"

#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace {

constexpr double kTimePeriod = 1000;  ///< The shaders' clock wraps, so that a float holds it precisely.
constexpr float kDarkDepth = 30;      ///< Where the murk has turned from the shallow colour to the deep one.

// x and y form a line over distance, while z and w hold the density and its square; the part not
// in use stays neutral. Linear fog from 0 to 300 gives -1/300 and 1, so 0.5 is left at 150 metres.
Vec4 CurveOf(const Fog& fog) {
  if (!fog.isEnabled) return {0, 1, 0, 0};
  if (fog.mode == FogMode::Exponential) return {0, 1, fog.density, 0};
  if (fog.mode == FogMode::ExponentialSquared) return {0, 1, 0, fog.density * fog.density};
  // The lower limit avoids a division by zero when the fog ends where it starts, or before.
  const float span = std::max(fog.endDistance - fog.startDistance, 1e-3f);
  return {-1 / span, fog.endDistance / span, 0, 0};
}

}  // namespace

const Light* FindSun() {
  const auto sun = std::ranges::find(Light::AllLive(), Light::Kind::Sun, &Light::kind);
  return sun != Light::AllLive().end() ? *sun : nullptr;
}

FrameConstants::FrameConstants(const DrawList& list, const ShadowMaps& shadows, const BackBuffer& into)
    : worldToClip(into.Narrowed(list.view.worldToClip)),
      camera(list.view.position, std::fmod(Time::Now(), kTimePeriod)) {
  // `shadowTexels` has one component for each map, so `kMaxCascades` can be at most 3.
  for (int i = 0; i <= ShadowMaps::kMaxCascades; ++i) {
    worldToShadow[i] = shadows.Maps()[i].fromWorld;
    shadowTexels[i] = shadows.Maps()[i].texelSize;
  }
  const Environment& environment = Environment::Current();
  skyLight = ToVector(environment.skyLight);
  groundLight = ToVector(environment.groundLight);
  fogColor = ToVector(environment.fog.color);
  fogCurve = CurveOf(environment.fog);
  SetLights(list.view.position);
  // This must come last, since under water it replaces the fog and tints the lights set above.
  if (list.water) SetWater(*list.water, list.view.position);
}

void FrameConstants::SetLights(Vec3 viewer) {
  const Light* sun = FindSun();
  // Without a sun the direction is up and the light black. w is a placeholder until the lamps are
  // counted.
  toSun = Vec4(sun ? -sun->Object().Forward() : kUp, 0);
  sunLight = sun ? ToVector(sun->color) * sun->intensity : Vec4();

  size_t count = 0;
  const auto distance = [viewer](Vec4 place) { return Distance(Vec3(place), viewer); };
  for (const Light* lamp : Light::AllLive()) {
    if (lamp->kind != Light::Kind::Point || lamp->range <= 0) continue;
    const Vec4 place(lamp->Object().Position(), 1 / (lamp->range * lamp->range));
    const size_t furthest = std::ranges::max_element(lampPlaces, {}, distance) - lampPlaces.begin();
    // Once the slots are full, a nearer lamp replaces the furthest. With lamps at 2, 5, 9 and 12
    // metres, one at 7 takes the place of that at 12, while another at 12 is skipped.
    if (count == kMaxLamps && distance(place) >= distance(lampPlaces[furthest])) continue;
    const size_t slot = count < kMaxLamps ? count++ : furthest;
    lampPlaces[slot] = place;
    lampLights[slot] = ToVector(lamp->color) * lamp->intensity;
  }
  // `Lamps` reads its length from here, so slots beyond the count are not looked at.
  toSun.w = static_cast<float>(count);
}

void FrameConstants::SetWater(const DrawList::Water& sea, Vec3 viewer) {
  const float depth = sea.height - viewer.y;
  water = {sea.height, depth > 0 ? 0 : 1, 0, 0};
  waterTint = ToVector(sea.shallowColor);
  // A scale and an offset that map the shore area to 0..1: with a minimum of -50 and a size of
  // 200, 50 becomes 0.25 + 0.25 = 0.5.
  shoreMapping = Vec4(1.0f / sea.shoreArea.Size(), -sea.shoreArea.min / sea.shoreArea.Size());
  if (depth <= 0) return;

  // The murk is bright toward the surface and dark toward the deep.
  const Vec4 above = ToVector(Lerp(sea.shallowColor, sea.deepColor, 0.8f * depth / kDarkDepth));
  // At 15 metres down, `above` is 0.4 of the way to the deep colour and `below` is dimmed to 0.8.
  const Vec4 below = ToVector(sea.deepColor) * Lerp(1.0f, 0.6f, depth / kDarkDepth);
  fogColor = Lerp(below, above, 0.3f);
  fogSlope = (above - below) * 0.65f;
  fogCurve = CurveOf({.isEnabled = true, .mode = FogMode::ExponentialSquared, .density = sea.murkiness});
  // Only 15% of the tint is applied: a component of 0.2 lets 0.85 + 0.03 = 0.88 of the light
  // through.
  const Vec4 filter = Lerp(Vec4(1), waterTint, 0.15f);
  sunLight *= filter;
  skyLight *= filter;
  groundLight = Lerp(groundLight, waterTint, 0.25f);
}
