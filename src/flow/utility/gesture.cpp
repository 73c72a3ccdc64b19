/*
 * Turns pointer input into directions and passes swipe hints and trails to the interface. The
 * functions keep no state, and those that use a singleton do nothing, or return false, while it
 * does not exist. A trail runs from begin through updates to end.
 */
#include "flow/utility/gesture.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "interface/ui_manager.h"
#include "presentation/effects/swipe_trail_renderer.h"

namespace {
constexpr float kHintSeconds = 1;
}

bool IsEconomyScreenOpen() {
  const Handle<UIManager> screens = UIManager::Instance;
  return screens && (screens->IsShowingZumoClipUI() || screens->IsShowingSafeBankUI());
}

void HintAtSwipe() {
  if (UIManager::Instance) UIManager::Instance->ShowSwipeGuideTemporary(kHintSeconds);
}

void HintAtPullingBack() {
  if (UIManager::Instance) UIManager::Instance->ShowSwipeGuideTemporary(kHintSeconds, /*moveUpward=*/false);
}

void HideSwipeHint() {
  if (UIManager::Instance) UIManager::Instance->HideSwipeGuide();
}

// Each axis is measured against its own screen side: with gain 2, dragging 270 pixels across a
// width of 1080 gives 0.5. Long drags stop at 1 or -1.
Vec2 Deflection(Vec2 drag, float gain) { return glm::clamp(drag / Screen::Size() * gain, -1.0f, 1.0f); }

Vec2 TowardPointer(const Camera& camera, Vec3 from) {
  return Normalized(Input::Position() - Vec2(camera.WorldToScreen(from)));
}

void BeginSwipeTrail(float maxSeconds) {
  if (SwipeTrailRenderer::Instance) SwipeTrailRenderer::Instance->BeginTrail(Input::Position(), maxSeconds);
}

void UpdateSwipeTrail() {
  if (SwipeTrailRenderer::Instance) SwipeTrailRenderer::Instance->UpdateTrail(Input::Position());
}

void EndSwipeTrail() {
  if (SwipeTrailRenderer::Instance) SwipeTrailRenderer::Instance->EndTrail();
}
