/*
 * Lays a plain sheet over the screen on a canvas of its own, waits until the level has loaded,
 * then fades the sheet out and destroys the canvas.
 */
#include "content/screens/launch_curtain.h"

#include "content/screens/theme.h"
#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "flow/levels/level_manager.h"

namespace {

constexpr float kFadeSeconds = 0.25f;

Routine LiftOnceLoaded(Handle<Image> curtain) {
  // Waits one frame at least, even when there is no level manager or nothing is loading.
  do {
    co_await NextFrame();
  } while (LevelManager::Instance && LevelManager::Instance->IsLoading());
  const auto fade = [curtain](float progress) { curtain->color.a = 1 - progress; };
  co_await Tween(kFadeSeconds, fade, Clock::Real);
  // The parent is the canvas, which also carries the `LaunchCurtain`, so nothing of the curtain is
  // left behind.
  curtain->Object().Parent()->Destroy();
}

class LaunchCurtain : public Component {
  void OnStart() override { StartRoutine(LiftOnceLoaded(Object().GetInChildren<Image>())); }
};

}  // namespace

void AddLaunchCurtain() {
  SceneObject& canvas = Scene::Create("LaunchCurtain");
  AddCanvas(canvas, Theme::kFadeOrder);
  // The sheet must not swallow touches while it fades.
  AddBackdrop(canvas, "Curtain", Theme::kSea.dark).takesHits = false;
  canvas.Add<LaunchCurtain>();
}
