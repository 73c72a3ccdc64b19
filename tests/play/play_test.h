#pragma once

#include "content/game.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "flow/scene_contract.h"
#include "playtest/driver.h"
#include "playtest/game_setup.h"
#include "support/engine_test.h"

/// A table of one level, which repeats: a bare plank over the sea. What it does not name keeps its default.
struct TestTable {
  std::vector<std::string_view> switchedOn = {};
  float waterHeight = -44;
  Builder furnish = {};  ///< Adds to the cliff, whose space is the world's.
};

/// The whole game, played through the pointer. A move that the game does not answer throws, which ends the test.
class PlayTest : public EngineTest {
 protected:
  static inline const Vec3 kStand{0.173f, 10.738f, -5.274f};
  static constexpr std::string_view kAimed = "enableParabolicJumpSystem";
  static constexpr std::string_view kAutoFlip = "enableParabolicJumpAutoFlip";

  /// Each of these starts the game, or quits and starts it again, and waits for the first attempt.
  void Launch() {
    LaunchWith([] {});
  }
  void Launch(const TestTable& table) {
    LaunchWith([&] { Provide(table); });
  }
  /// `prepare` runs just before the scene is loaded: for `UseTable`, `SaveReachedLevel` and the like.
  void LaunchWith(const std::function<void()>& prepare) {
    if (driver) Relaunch();
    prepare();
    LaunchGame();
    driver.emplace(*engine);
    Require(driver->AwaitAttempt(), "no attempt began");
  }

  /// Also waits for the goal.
  void ThrowStone(Flick flick = {}) { Require(driver->ThrowStone(flick) && driver->AwaitGoal(), "no goal appeared"); }
  void DiveAt(Vec3 target) { Require(driver->DiveAt(target), "the diver did not take off"); }
  void RunUntilPhase(Phase phase) {
    Require(driver->RunUntil([&] { return CurrentPhase() == phase; }), fmt::format("no phase {}", NameOf(phase)));
  }
  /// `Cleared` or `Failed`.
  Phase RunUntilResult() {
    Require(driver->AwaitResult(), "the attempt had no result");
    return CurrentPhase();
  }
  void RunUntilNextAttempt() {
    RunUntilResult();
    Require(driver->AwaitAttempt(), "no attempt began");
  }

  const GameView& View() const { return driver->View(); }
  Phase CurrentPhase() const { return View().CurrentPhase(); }
  int Level() const { return View().Level(); }
  Vec3 Goal() const { return View().Goal().value(); }
  SceneObject& Diver() const { return View().Diver()->Object(); }
  template <class T>
  T& DiverPart() const {
    return *Diver().Get<T>();
  }

  /// A solid piece of cliff, for `TestTable::furnish`.
  static BoxCollider& AddBlock(SceneObject& cliff, Vec3 center, Vec3 size) {
    SceneObject& block = cliff.AddChild("Block", center);
    block.tag = Tag::kCliff;
    return block.Add<BoxCollider>([size](BoxCollider& box) { box.size = size; });
  }
  static SceneObject& AddZone(SceneObject& cliff, Vec3 center, Vec3 size, std::string_view tag = {}) {
    BoxCollider& box = AddBlock(cliff, center, size);
    box.isTrigger = true;
    box.Object().tag = tag;
    box.Object().layer = Layer::kZone;
    return box.Object();
  }

  std::optional<Driver> driver;

 private:
  static void Require(bool happened, const std::string& complaint) {
    if (!happened) throw std::runtime_error(complaint);
  }

  static void Provide(const TestTable& table) {
    Assets::RegisterTemplate("Cliffs/Plank", [furnish = table.furnish](SceneObject& cliff) {
      AddBlock(cliff, kStand + Vec3(0, -0.1f, -2), {4, 0.2f, 4.8f});
      if (furnish) furnish(cliff);
    });
    Assets::Provide("Levels/Plank.json",
                    fmt::format(R"({{"cliffPrefabPath": "Cliffs/Plank", "waterHeight": {}}})", table.waterHeight));

    std::string json = R"({"levelDataPaths": ["Levels/Plank"])";
    for (const std::string_view name : table.switchedOn) json += fmt::format(R"(, "{}": true)", name);
    ProvideTable(json + "}");
  }
};
