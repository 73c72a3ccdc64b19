#pragma once

#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "flow/game_manager.h"
#include "flow/levels/level_manager.h"
#include "flow/water/water_splash.h"
#include "support/engine_test.h"

/// The real scene, playing a table of the test's own on bare cliffs: "A" and "B" are the plank alone, "Ledge" has a
/// wide shelf 10 m below it, and "WalkOff" has a walk-off jump at its tip.
class GameTest : public EngineTest {
 protected:
  struct Level {
    std::string cliff = "A";
    float waterHeight = -20;
  };

  static inline const Vec2 kMidScreen = Screen::Size() / 2.0f;

  std::string switches;  ///< Members of the table's JSON.
  std::vector<Level> levels{{}};

  /// Builds the scene, which a test may alter before its first frame.
  void Load();
  void Launch();  ///< The same, and runs until the first attempt is ready.

  void RunUntilReady();  ///< Until the game takes a throw or, without one, a jump.
  void RunUntilOutcome();
  void RunUntilNextAttempt();

  Handle<SceneObject> Throw(Vec2 swipe = {0, 300}, float seconds = 0.2f);  ///< Runs until the stone has left the hand.
  void ThrowAndLand();
  void DiveAt(Vec3 target);  ///< Launches the diver as an exact aim would.
  void ClearLevel();         ///< Without playing it.

  static GameManager& Game() { return *GameManager::Instance; }
  static LevelManager& Levels() { return *LevelManager::Instance; }
  static WaterSplash& Water() { return *Scene::Find<WaterSplash>(); }
  static float WaterHeight() { return Water().Object().Position().y; }
  static SceneObject& Diver() { return *Water().jumpHumanObject; }
  static Handle<SceneObject> StoneInHand();
  static Vec3 Goal();
  int TimesPlayed(const std::string& sound) { return static_cast<int>(std::ranges::count(SoundsPlayed(), sound)); }
};
