/*
 * Lays an ink sheet over the screen, opaque at launch and at 0.65 when a result gives way to the
 * next attempt, then fades it once the level has loaded.
 */
#include "content/screens/curtain.h"

#include "content/screens/theme.h"
#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "flow/game_manager.h"
#include "flow/levels/level_manager.h"

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kCutOpacity = 0.65f;

class Curtain : public Component {
 public:
  Handle<Image> cloth;

 private:
  void OnStart() override { StartRoutine(LiftOnceLoaded(1)); }

  void OnAfterFrame() override {
    const bool isOver = GameManager::Instance && GameManager::Instance->IsAttemptOver();
    // True only in the frame where the attempt stops being over, so each cut starts one routine.
    if (std::exchange(wasAttemptOver, isOver) && !isOver) StartRoutine(LiftOnceLoaded(kCutOpacity));
  }

  Routine LiftOnceLoaded(float opacity) {
    cloth->SetAlpha(opacity);
    do {
      // Waits a frame before first asking, so a load that begins meanwhile is noticed.
      co_await NextFrame();
    } while (LevelManager::Instance && LevelManager::Instance->IsLoading());
    const auto fade = [this, opacity](float progress) { cloth->SetAlpha(opacity * (1 - progress)); };
    co_await Tween(kFadeSeconds, fade, Clock::Real);
  }

  bool wasAttemptOver = false;
};

}  // namespace

void AddCurtain() {
  SceneObject& canvas = Scene::Create("Curtain");
  AddCanvas(canvas, Theme::kFadeOrder);
  canvas.Add<Curtain>().cloth = AddImage(canvas, "Cloth", Place::Fill(), nullptr, Theme::kInk);
}
