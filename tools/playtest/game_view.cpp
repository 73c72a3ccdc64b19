/*
 * Boils the state of the game's managers and scene objects down to one phase, read afresh at each
 * call. `CurrentPhase` settles what concerns the whole game and leaves the rest to `DiverPhase`
 * once a diver is active. In both, the first test that holds wins, so their order is part of the
 * answer.
 */
#include "playtest/game_view.h"

#include "content/stones/stones.h"
#include "diver/aiming/parabolic_jump_trajectory.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "diver/ragdoll/jump_human_cliff_impact_detector.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets/button.h"
#include "flow/game_manager.h"
#include "flow/levels/level_manager.h"
#include "flow/water/goal_sphere_system.h"
#include "interface/ui_manager.h"
#include "presentation/camera/camera_manager.h"
#include "services/sdk/local_ad_screens.h"

std::string_view NameOf(Phase phase) {
  // In the order of `Phase`, whose value is the index. A phase added there needs its name at the
  // same place here, and `at` throws for one past the end.
  constexpr std::array kNames{"waiting", "ready", "stone", "goal", "aim", "dive", "ragdoll", "cleared", "failed", "ad"};
  return kNames.at(static_cast<size_t>(phase));
}

// The ad screens may be inactive when the view is made. A search of active objects alone would
// then leave the handle empty, and `AdCloseButton` would never report an ad.
GameView::GameView()
    : goals(Scene::Find<GoalSphereSystem>()), ads(Scene::Find<Tavix::LocalAdScreens>(Inactive::Include)) {}

Phase GameView::CurrentPhase() const {
  const GameManager& game = *GameManager::Instance;
  if (AdCloseButton()) return Phase::Ad;
  // Must come before the next test, which also holds during a clear and would call it a failure.
  if (game.IsProcessingClear()) return Phase::Cleared;
  if (IsAttemptOver()) return Phase::Failed;
  if (const Handle<JumpHumanFlickJumpController> diver = Diver()) return DiverPhase(*diver);
  return StoneInHand() && game.CanThrow() ? Phase::ReadyToThrow : Phase::Waiting;
}

Phase GameView::DiverPhase(const JumpHumanFlickJumpController& diver) const {
  // Asked before the body's state, so that a diver who has hit the cliff does not count as diving.
  if (diver.Object().Get<JumpHumanCliffImpactDetector>()->HasCollided()) return Phase::Ragdoll;
  if (!diver.Object().Get<RigidBody>()->IsKinematic()) return Phase::Diving;
  if (!diver.enableFlickInput || !diver.IsEnabled()) return Phase::Waiting;
  if (ParabolicJumpTrajectory::Instance->IsActive()) return Phase::Aiming;
  // A level that skips the throw has no goal to wait for, and without the exception it would stay
  // in this phase.
  if (!Goal() && !TableEnables(&LevelTable::skipThrow)) return Phase::StoneInFlight;

  const CameraManager& camera = *CameraManager::Instance;
  const bool isGliding = camera.IsTransitioningAfterLanding() || camera.IsTransitioningToJumpHuman();
  return isGliding || camera.IsSwitching() || !camera.HasStarted() ? Phase::Waiting : Phase::ReadyToDive;
}

bool GameView::IsAttemptOver() const { return GameManager::Instance->IsAttemptOver(); }

bool GameView::IsClearPerfect() const {
  return UIManager::Instance->IsLevelCompleteUIVisible() && !UIManager::Instance->IsShowingLevelCompleteUI();
}

bool GameView::IsMenuOpen() const {
  const UIManager& screens = *UIManager::Instance;
  return AdCloseButton() || screens.IsShowingZumoClipUI() || screens.IsShowingSafeBankUI() ||
         screens.IsShowingRealEstateUI();
}

int GameView::Level() const { return GameManager::Instance->CurrentLevel(); }

float GameView::WaterHeight() const {
  const auto level = LevelManager::Instance->CurrentLevelData();
  return level ? level->waterHeight : 0;
}

Handle<RockController> GameView::StoneInHand() const { return ::StoneInHand(); }

Handle<JumpHumanFlickJumpController> GameView::Diver() const {
  const Handle<JumpHumanFlickJumpController> diver = JumpHumanFlickJumpController::Current;
  return diver && diver->Object().IsActive() ? diver : nullptr;
}

std::optional<Vec3> GameView::Goal() const {
  for (const Handle<SceneObject> sphere : goals->GetActiveGoalSpheres()) {
    if (!sphere) continue;
    Vec3 center = sphere->Position();
    // Asked for the NPC sphere nearest to this centre, the helper answers with the centre itself
    // when the sphere is an NPC's. A different answer marks the player's own.
    if (GoalSphereSystemExtensions::GetNearestNPCGoalSpherePosition(goals, center) != center) return center;
  }
  return {};
}

std::optional<Vec2> GameView::AdCloseButton() const {
  // An ad counts as showing only while its first close button is live.
  if (!ads || !ads->cardCloseButtons.front()->IsLive()) return {};
  return UiRect::ScreenRectOf(ads->cardCloseButtons.front()->Object()).Center();
}
