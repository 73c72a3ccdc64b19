#pragma once

#include "content/cliffs/stand.h"
#include "content/game.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "flow/game_manager.h"
#include "flow/levels/level_manager.h"
#include "flow/scene_contract.h"
#include "flow/water/water_splash.h"
#include "playtest/driver.h"
#include "playtest/game_setup.h"
#include "support/engine_test.h"

/// A level after a test table's first. Cliffs "A" and "B" are two templates that look alike; any other is missing.
struct TestLevel {
  std::string cliff = "A";
  float waterHeight = -44;
};

/// A table of the test's own, played on a bare plank over the sea. What it does not name keeps its default.
struct TestTable {
  std::vector<std::string_view> switchedOn;
  float waterHeight = -44;         ///< Of the first level, whose cliff is "A".
  Builder furnish;                 ///< Adds to the cliff, whose space is the world's.
  std::optional<StandEdge> stand;  ///< The game's own railed stand, in place of the plank.
  std::string values;              ///< Further members of the table's JSON.
  std::vector<TestLevel> laterLevels;
};

/// The whole game, played through the pointer. A move that the game does not answer throws, which ends the test.
class PlayTest : public EngineTest {
 protected:
  static inline const Vec3 kStand = kStandPosition;
  static inline const Vec2 kMidScreen = Screen::Size() / 2.0f;
  static constexpr std::string_view kAimed = "enableParabolicJumpSystem";
  static constexpr std::string_view kAutoFlip = "enableParabolicJumpAutoFlip";

  // Each of these starts the game, or quits and starts it again, and waits for the first attempt.
  void Launch();  ///< With the shipped table.
  void Launch(const TestTable& table);
  /// `prepare` runs just before the scene is loaded: for `Provide`, `UseTable`, `SaveReachedLevel` and the like.
  void LaunchWith(const std::function<void()>& prepare);
  /// Has the next scene that is loaded play this table.
  static void Provide(const TestTable& table);

  void ThrowStone(Flick flick = {});  ///< Also waits for the goal.
  void DiveAt(Vec3 target);
  void ClearLevel();  ///< Without playing it, and on to the next attempt.

  void RunUntilPhase(Phase phase);
  Phase RunUntilResult();  ///< `Cleared` or `Failed`.
  void RunUntilAttempt();
  void RunUntilNextAttempt();  ///< Through the result of this one.

  const GameView& View() const { return driver->View(); }
  Phase CurrentPhase() const { return View().CurrentPhase(); }
  int Level() const { return View().Level(); }
  Vec3 Goal() const { return View().Goal().value(); }
  Handle<SceneObject> StoneInHand() const;

  static GameManager& Game() { return *GameManager::Instance; }
  static LevelManager& Levels() { return *LevelManager::Instance; }
  static WaterSplash& Water() { return *Scene::Find<WaterSplash>(); }
  static SceneObject& Diver() { return *Water().jumpHumanObject; }  ///< Inactive while the thrower is on stage.
  template <class T>
  static T& DiverPart() {
    return *Diver().Get<T>();
  }

  // For `TestTable::furnish`
  static BoxCollider& AddBlock(SceneObject& cliff, Vec3 center, Vec3 size);  ///< A solid piece of cliff.
  static SceneObject& AddZone(SceneObject& cliff, Vec3 center, Vec3 size, std::string_view tag = {});

  std::optional<Driver> driver;
};
