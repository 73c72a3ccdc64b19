#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/scene_object.h"

class GoalSphereSystem;
class JumpHumanFlickJumpController;
class RockController;
namespace Tavix {
class LocalAdScreens;
}

enum class Phase {
  Waiting,  ///< For the intro, a load, a take-off or the next attempt.
  ReadyToThrow,
  StoneInFlight,  ///< The diver may already jump, but there is no goal yet.
  ReadyToDive,
  Aiming,
  Diving,
  Ragdoll,
  Cleared,
  Failed,
  Ad,
};

std::string_view NameOf(Phase phase);

/// What a player can see of the running game. It changes nothing. Make it once the scene is loaded.
class GameView {
 public:
  GameView();

  Phase CurrentPhase() const;
  bool IsAttemptOver() const;  ///< From the clear, the failure or the tap that retries, until the next attempt.
  bool IsClearPerfect() const;
  bool IsMenuOpen() const;  ///< An ad, or one of the economy's screens.
  int Level() const;
  float WaterHeight() const;

  Handle<RockController> StoneInHand() const;
  Handle<JumpHumanFlickJumpController> Diver() const;  ///< Empty while the thrower is on stage.
  std::optional<Vec3> Goal() const;                    ///< The player's own, not another diver's.
  std::optional<Vec2> AdCloseButton() const;           ///< On the screen, while an ad shows.

 private:
  Phase DiverPhase(const JumpHumanFlickJumpController& diver) const;

  Handle<GoalSphereSystem> goals;
  Handle<Tavix::LocalAdScreens> ads;
};
