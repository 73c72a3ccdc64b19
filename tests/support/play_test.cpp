/*
 * Starts the whole game for a test and plays it through a driver, turning a wait that runs out
 * into an exception. Each launch takes one path: restart if needed, run the preparation, load the
 * scene, and only then bind a new driver to the engine. A test's table reaches the game as JSON,
 * in which each level is an asset of its own and the table lists their load paths. The playing
 * methods go through the driver, so a launch must come first.
 */
#include "support/play_test.h"

#include "throwing/rock_controller.h"

namespace {

void Require(bool happened, const std::string& complaint) {
  if (!happened) throw std::runtime_error(complaint);
}

/// Returns the level's load path, as a JSON string.
std::string ProvideLevel(size_t index, const TestLevel& level) {
  // Doubled braces are fmt's way to print single ones. Index 0 with cliff "A" gives
  // Test/Level0.json, while the path returned below has no ending.
  Assets::Provide(
      fmt::format("Test/Level{}.json", index),
      fmt::format(R"({{"cliffPrefabPath": "Test/{}", "waterHeight": {}}})", level.cliff, level.waterHeight));
  return fmt::format(R"("Test/Level{}")", index);
}

}  // namespace

// Launching

void PlayTest::Launch() {
  LaunchWith([] {});
}

void PlayTest::Launch(const TestTable& table) {
  LaunchWith([&table] { Provide(table); });
}

void PlayTest::LaunchWith(const std::function<void()>& prepare) {
  // A driver is left over from an earlier launch, so its presence means that the game has to start
  // afresh.
  if (driver || !engine) Relaunch();
  prepare();
  LaunchGame();
  driver.emplace(*engine);
  RunUntilAttempt();
}

void PlayTest::Provide(const TestTable& table) {
  // The builder holds copies, so it does not depend on the caller's table still existing when it
  // runs.
  const Builder build = [stand = table.stand, furnish = table.furnish](SceneObject& cliff) {
    if (stand) {
      AddStand(cliff, *stand);
    } else {
      // The plank is 0.2 thick and centred 0.1 down, so its top is level with the stand. It
      // reaches 0.4 ahead and 4.4 behind.
      AddBlock(cliff, kStand + Vec3(0, -0.1f, -2), {4, 0.2f, 4.8f});
    }
    if (furnish) furnish(cliff);
  };
  for (const char* path : {"Test/A", "Test/B"}) Assets::RegisterTemplate(path, build);

  std::vector<std::string> paths{ProvideLevel(0, {"A", table.waterHeight})};
  // The size is read before the new path is added, so the first later level gets index 1.
  for (const TestLevel& level : table.laterLevels) paths.push_back(ProvideLevel(paths.size(), level));

  std::string members = fmt::format(R"("levelDataPaths": [{}])", fmt::join(paths, ", "));
  for (const std::string_view name : table.switchedOn) members += fmt::format(R"(, "{}": true)", name);
  // Pasted in as it is, so it must be a list of JSON members without a comma at either end.
  if (!table.values.empty()) members += ", " + table.values;
  ProvideTable("{" + members + "}");
}

// Playing

void PlayTest::ThrowStone(Flick flick) {
  Require(driver->ThrowStone(flick) && driver->AwaitGoal(), "no goal appeared");
}

void PlayTest::DiveAt(Vec3 target) { Require(driver->DiveAt(target), "the diver did not take off"); }

void PlayTest::ClearLevel() {
  Game().OnLevelComplete();
  RunUntilAttempt();
}

void PlayTest::RunUntilPhase(Phase phase) {
  Require(driver->RunUntil([&] { return CurrentPhase() == phase; }), fmt::format("no phase {}", NameOf(phase)));
}

Phase PlayTest::RunUntilResult() {
  Require(driver->AwaitResult(), "the attempt had no result");
  return CurrentPhase();
}

void PlayTest::RunUntilAttempt() { Require(driver->AwaitAttempt(), "no attempt began"); }

void PlayTest::RunUntilNextAttempt() {
  RunUntilResult();
  RunUntilAttempt();
}

Handle<SceneObject> PlayTest::StoneInHand() const {
  const Handle<RockController> stone = View().StoneInHand();
  return stone ? &stone->Object() : nullptr;
}

// Furnishing

BoxCollider& PlayTest::AddBlock(SceneObject& cliff, Vec3 center, Vec3 size) {
  SceneObject& block = cliff.AddChild("Block", center);
  block.tag = Tag::kCliff;
  return block.Add<BoxCollider>([size](BoxCollider& box) { box.size = size; });
}

SceneObject& PlayTest::AddZone(SceneObject& cliff, Vec3 center, Vec3 size, std::string_view tag) {
  // The block's cliff tag gives way to the caller's.
  BoxCollider& box = AddBlock(cliff, center, size);
  box.isTrigger = true;
  box.Object().tag = tag;
  box.Object().layer = Layer::kZone;
  return box.Object();
}
