/*
 * Shows a beginner one short hint at a time in a pill above the banner. After each frame `Lessons`
 * works out from the state of the game which hint applies, and touches the pill only when that
 * differs from the caption already shown. It keeps no progress of its own, so a hint comes back
 * whenever its situation does.
 */
#include "content/screens/lessons.h"

#include "content/goal/goal_marker.h"
#include "content/screens/widgets.h"
#include "content/services/service_layer.h"
#include "content/stones/stones.h"
#include "diver/aiming/parabolic_jump_trajectory.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "engine/scene/scene.h"
#include "flow/game_manager.h"
#include "flow/levels/level_table.h"
#include "flow/water/goal_sphere_system.h"

namespace {

constexpr int kLastLessonLevel = 3;

class Lessons : public Component {
 public:
  Handle<Label> caption;

 private:
  void OnStart() override { goals = Scene::Find<GoalSphereSystem>(); }

  void OnAfterFrame() override {
    const std::string_view step = NextStep();
    // Without this the pill would be switched off and on in every frame, and its pop-in would
    // never get past the start.
    if (step == caption->Text()) return;
    caption->SetText(step);
    SceneObject& pill = *caption->Object().Parent();
    pill.SetActive(false);  // So that it pops in again.
    pill.SetActive(!step.empty());
  }

  // The first check that matches decides, so the order follows an attempt: throw, watch, then
  // dive. An empty result hides the pill. The views point at string literals, so they stay valid
  // after the return.
  std::string_view NextStep() const {
    const Handle<GameManager> game = GameManager::Instance;
    if (!game || !goals || game->CurrentLevel() > kLastLessonLevel || game->IsAttemptOver()) return {};
    if (TableEnables(&LevelTable::skipThrow)) return {};

    const auto diver = JumpHumanFlickJumpController::Current;
    // Without an active diver it is still the throw's turn, and the hint waits until a throw is
    // possible and a stone is in the hand.
    if (!diver || !diver->Object().IsActive()) return game->CanThrow() && StoneInHand() ? "Swipe up to throw" : "";
    if (diver->IsInPhysicsMode() || !diver->enableFlickInput) return {};
    if (!goals->HasGoalSphere()) return "Watch where it lands";
    if (!TableEnables(&LevelTable::enableParabolicJumpSystem)) return "Swipe to dive after it";
    if (!ParabolicJumpTrajectory::Instance->IsTrajectoryVisible()) return "Hold and drag to aim";
    return IsAimedAtGoal() ? "Let go to dive!" : "Aim at the ring";
  }

  bool IsAimedAtGoal() const {
    const Vec3 landing = ParabolicJumpTrajectory::Instance->GetActualLandingPosition();
    return std::ranges::any_of(goals->GetActiveGoalSpheres(), [landing](Handle<SceneObject> goal) {
      return goal && Distance(goal->Position(), landing) < kGoalRadius;
    });
  }

  Handle<GoalSphereSystem> goals;
};

}  // namespace

void AddLessons(SceneObject& canvas) {
  SceneObject& holder = AddRect(canvas, "Lessons");
  Image& pill =
      AddImage(holder, "Pill", Place::At(Anchor::Bottom, {0, kBannerHeight + 130}, {640, 116}), Theme::Pill());
  pill.Object().SetActive(false);
  AddPopIn(pill, 0.1f);
  // The component sits on the holder, because on the pill it would be switched off together with
  // the caption it has to bring back.
  holder.Add<Lessons>().caption = AddLabel(pill, "Caption", Place::Fill(30, 0, 30, 0), "", Theme::Outlined(54));
}
