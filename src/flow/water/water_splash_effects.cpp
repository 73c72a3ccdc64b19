// What a landing leaves to be seen: splashes, landing markers and rings.

#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene.h"
#include "flow/stage_cleanup_manager.h"
#include "flow/water/marker_lists.h"
#include "flow/water/water_splash.h"
#include "presentation/effects/ring_marker_animation.h"

namespace {

// The parent is switched rather than the effect, so that whatever else hangs under it goes along.
// An effect without a parent is its own root, and an unset one has none.
Handle<SceneObject> RootOf(Handle<ParticleSystem> effect) {
  if (!effect) return {};
  return effect->Object().Parent() ? effect->Object().Parent() : effect->Object();
}

}  // namespace

// Splashes

void WaterSplash::PrepareSplashes() {
  // Roots are looked up once. An effect assigned after this has no root, so `Reactivate` ignores
  // it, while `Replay` can still play it.
  splashEffectRoot = RootOf(splashEffect);
  enemySplashEffectRoot = RootOf(enemySplashEffect);
  playerSplashEffectRoot = RootOf(playerSplashEffect);
  sharkSplashEffectRoot = RootOf(sharkSplashEffect);
  // These effects play on activation, so their roots stay off until a splash is wanted.
  if (splashEffectRoot) splashEffectRoot->SetActive(false);
  if (enemySplashEffectRoot) enemySplashEffectRoot->SetActive(false);
}

void WaterSplash::PlaySplashAt(Vec3 position) { Reactivate({splashEffect, splashEffectRoot}, position); }

void WaterSplash::PlayPlayerSplashAt(Vec3 position) { Reactivate(DiverSplash(), position); }

void WaterSplash::PlaySharkSplashAt(Vec3 position, std::optional<float> scale) {
  // The choice falls from the shark's effect to the diver's, and from there to the rock's. A scale
  // is put on whichever was chosen, so it can also change the splash of a rock.
  const Splash splash = sharkSplashEffect ? Splash{sharkSplashEffect, sharkSplashEffectRoot} : DiverSplash();
  if (splash.effect && scale) splash.effect->Object().SetLocalScale(Vec3(*scale));
  Replay(splash, position);
}

WaterSplash::Splash WaterSplash::DiverSplash() const {
  return playerSplashEffect ? Splash{playerSplashEffect, playerSplashEffectRoot}
                            : Splash{splashEffect, splashEffectRoot};
}

void WaterSplash::Reactivate(const Splash& splash, Vec3 position) const {
  if (!splash.effect || !splash.root) return;
  // Only x and z of `position` matter: with the water at 2, heights of -1 and 5 both become 2.1.
  splash.root->SetPosition(AboveWater(position, kSplashHeight));
  splash.effect->Object().SetPosition(splash.root->Position());  // `Replay` may have moved it off its root.
  // Switching on a root that is already active would do nothing, so it goes off first.
  splash.root->SetActive(false);
  splash.root->SetActive(true);
}

void WaterSplash::Replay(const Splash& splash, Vec3 position) const {
  if (!splash.effect) return;
  // Only the effect moves, not its root, so this also works for an effect without one.
  splash.effect->Object().SetPosition(AboveWater(position, kSplashHeight));
  if (splash.root) splash.root->SetActive(true);
  splash.effect->Object().SetActive(true);
  splash.effect->Restart();
}

// Landing markers and rings

void WaterSplash::CreateLandingMarker(Vec3 position, bool isFromNPC) {
  if (!landingMarkerEffect) {
    return Log::WarningIf(enableDebugLogs, "着水位置マーカーエフェクト（landingMarkerEffect）が設定されていません！");
  }
  SceneObject& marker = Scene::Instantiate(landingMarkerEffect, {.position = position});
  marker.name = fmt::format("LandingMarker_{:.1f}", Time::Now());
  if (const auto particles = marker.Get<ParticleSystem>()) particles->Restart();

  activeLandingMarkers.emplace_back(marker);
  if (isFromNPC) npcLandingMarkers.emplace_back(marker);
  RegisterForCleanup(marker, "LandingMarker");
  // With a lifetime of 0 no removal is started, and the marker stays until the lists are cleared.
  if (landingMarkerLifetime > 0)
    RegisterForCleanup(StartRoutine(RemoveMarkerLater(marker)), "DelayedMarkerDestruction");
  Log::InfoIf(showLandingMarkerDebug, "[korvane] [着水マーカー] 生成: {}", position);
}

Routine WaterSplash::RemoveMarkerLater(Handle<SceneObject> marker) {
  co_await WaitSeconds(landingMarkerLifetime);
  // The marker leaves both lists before it is destroyed, so neither keeps a handle to it.
  std::erase(activeLandingMarkers, marker);
  std::erase(npcLandingMarkers, marker);
  if (marker) marker->Destroy();
}

void WaterSplash::CreateRingMarker(Vec3 position, bool isFromNPC) {
  if (!ringPrefab)
    return Log::WarningIf(showRingMarkerDebug, "[korvane] [リングマーカー] プレファブが設定されていません");
  // With the water at 0 and the default offset of 0.5, the ring appears at a height of 0.5.
  SceneObject& ring = Scene::Instantiate(ringPrefab, {.position = position + kUp * ringYOffset});
  ring.name = fmt::format("RingMarker_{:.1f}", Time::Now());
  // The lowest alpha is forced into 0 to 1, so a setting of 1.4 acts as 1.
  ring.Add<RingMarkerAnimation>().SetParameters(ringAnimationDuration, ringMoveDistance, Clamp01(ringMinAlpha));

  activeRings.emplace_back(ring);
  if (isFromNPC) npcRings.emplace_back(ring);
  RegisterForCleanup(ring, "RingMarker");
  Log::InfoIf(showRingMarkerDebug, "[korvane] [リングマーカー] 生成: {}", ring.Position());
}

void WaterSplash::ClearAllLandingMarkers() {
  EraseDestroyed(npcLandingMarkers);
  DestroyAll(activeLandingMarkers);
}

void WaterSplash::ClearAllRings() {
  EraseDestroyed(npcRings);
  DestroyAll(activeRings);
}

void WaterSplash::ReplayAllRings() {
  // Destroyed rings have to go first, because the loop uses each handle without checking it.
  EraseDestroyed(activeRings);
  for (const Handle<SceneObject> ring : activeRings) {
    if (const auto animation = ring->Get<RingMarkerAnimation>()) animation->Replay();
  }
}

void WaterSplash::ClearNPCMarkers() {
  // An NPC's marker stands in its own list and in the active one, so both are handed over
  // together.
  DestroySubset(npcLandingMarkers, activeLandingMarkers);
  DestroySubset(npcRings, activeRings);
}
