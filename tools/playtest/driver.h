#pragma once

#include <functional>
#include <optional>

#include "playtest/forecast.h"
#include "playtest/game_view.h"

class Engine;

/// Plays the running game through the pointer alone. Each move runs the frames that it takes. A move that returns
/// false found the game not ready for it.
class Driver {
 public:
  static constexpr float kPatience = 30;  ///< Seconds.

  std::function<void()> afterFrame;

  explicit Driver(Engine& running) : engine(running) {}

  const GameView& View() const { return view; }

  void RunFrame();
  void RunSeconds(float seconds);
  /// Closes any ad on the way. False when `kPatience` runs out first.
  bool RunUntil(const std::function<bool()>& condition);

  // The pointer, in screen pixels
  void Press(Vec2 at);
  void MoveTo(Vec2 to, int frames = 1);
  void Release();
  void Tap(Vec2 at);

  // An attempt, in order
  bool AwaitAttempt();  ///< Until the stone can be thrown or, on a level without a throw, the diver can jump.
  bool ThrowStone(Flick flick);
  bool AwaitGoal();  ///< False when the throw has failed the attempt.
  /// Aims or flicks, as the table asks, and waits for the take-off.
  bool DiveAt(Vec3 target);
  /// Keeps a finger on the flying diver until the attempt is over.
  void SteerToward(Vec3 target);
  bool AwaitResult();

  /// Presses and drags until the aim is as near to `target` as it gets. The finger stays down.
  void AimAt(Vec3 target);

 private:
  void Swipe(Flick flick, float fastestSpeed);
  std::optional<Vec3> AimedLanding(float waterHeight) const;
  bool IsIn(Phase phase) const { return view.CurrentPhase() == phase; }

  Engine& engine;
  GameView view;
};
