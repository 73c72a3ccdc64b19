#include "presentation/effects/swipe_trail_renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "flow/levels/level_table.h"

namespace {

constexpr int kSortingOrder = 1000;
constexpr float kDotSizePerWidth = 100;

bool IsTrailEnabled() { return TableEnables(&LevelTable::enableSwipeTrailDisplay); }

}  // namespace

void SwipeTrailRenderer::OnCreate() {
  if (Instance) {
    Log::Warning("[korvane] [スワイプ軌跡] 既にインスタンスが存在します - 削除します");
    return Object().Destroy();
  }
  Instance = this;
  if (!Camera::Main() && !Scene::Find<Camera>()) {
    Log::Error("[korvane] [スワイプ軌跡] カメラが見つかりません！");
    SetEnabled(false);
  }
  trailCanvas = AddCanvas(Object().AddChild("SwipeTrailCanvas"), kSortingOrder);
}

void SwipeTrailRenderer::OnDestroy() { ClearTrail(); }

void SwipeTrailRenderer::BeginTrail(Vec2 screenPosition, float swipeTimeLimit) {
  if (!IsTrailEnabled() || !trailCanvas) return;
  fadeOutCoroutine.Stop();
  ClearTrail();
  trailContainer = AddRect(*trailCanvas, "TrailContainer");
  maxSwipeTime = swipeTimeLimit;
  swipeStartTime = Time::Now();
  hasReachedMaxTime = false;
  AddDot(screenPosition);
  Log::InfoIf(enableDebugLogs, "[korvane] [スワイプ軌跡] 開始: {}", screenPosition);
}

void SwipeTrailRenderer::UpdateTrail(Vec2 screenPosition) {
  if (!IsTrailEnabled() || !trailContainer) return;
  if (Distance(screenPosition, lastScreenPosition) < minPointDistance) return;
  if (Time::Since(swipeStartTime) >= maxSwipeTime) hasReachedMaxTime = true;
  if (std::ssize(trailImages) >= maxTrailPoints) RemoveOldestDot();
  AddDot(screenPosition);
}

void SwipeTrailRenderer::EndTrail() {
  // A second fade could not be stopped by the next gesture, and would wipe out that gesture's trail.
  if (trailContainer && !fadeOutCoroutine.IsRunning()) fadeOutCoroutine = StartRoutine(FadeOut());
  hasReachedMaxTime = false;
  swipeStartTime = 0;
}

void SwipeTrailRenderer::AddDot(Vec2 screenPosition) {
  const Place place = Place::At(Anchor::BottomLeft, screenPosition, Vec2(kDotSizePerWidth * trailWidthStart));
  const std::string name = fmt::format("TrailPoint_{}", trailImages.size());
  trailImages.emplace_back(AddImage(*trailContainer, name, place, trailSprite, trailColor));
  lastScreenPosition = screenPosition;
}

void SwipeTrailRenderer::RemoveOldestDot() {
  if (trailImages.empty()) return;
  if (trailImages.front()) trailImages.front()->Object().Destroy();
  trailImages.pop_front();
}

void SwipeTrailRenderer::ClearTrail() {
  if (trailContainer) trailContainer->Destroy();
  trailContainer = {};
  trailImages.clear();
}

Routine SwipeTrailRenderer::FadeOut() {
  co_await Tween(fadeOutDuration, [this](float progress) {
    for (const Handle<Image> dot : trailImages) {
      if (dot) dot->color = trailColor.WithAlpha(1 - progress);
    }
  });
  ClearTrail();
}
