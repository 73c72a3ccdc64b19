// A monkey alone seldom clears a level, so here it takes turns with a good player, and meddles with the clears too.

#include <nlohmann/json.hpp>

#include "play/faults/faults_test.h"
#include "playtest/players.h"
#include "playtest/referee.h"

namespace {

// Runs the shipped game once for each way of throwing and jumping, while an expert and a monkey
// share the pointer. Each mode switches on options in a copy of the shipped table, which has to be
// provided before the scene loads. A referee watches every frame and counts stalls and attempts,
// which are judged at the end.
struct InputMode {
  const char* name;
  std::vector<std::string_view> switchedOn;
};

class MonkeyTest : public FaultsTest, public testing::WithParamInterface<InputMode> {
 protected:
  /// The shipped table, with its cliffs, happenings and screens.
  static void ProvideTableWith(const InputMode& mode) {
    auto table = nlohmann::json::parse(Assets::ReadFile("LevelTables/20.json").value());
    // Switches these off before the mode's own options go on, so that what the shipped table says
    // about them cannot leak into a mode. In the reverse order, "Drag" would lose its
    // "failedFastForward".
    for (const std::string_view name : {kAimed, kAutoFlip}) table[name] = false;
    table["failedFastForward"] = false;
    for (const std::string_view name : mode.switchedOn) table[name] = true;
    ProvideTable(table.dump());
  }
};

TEST_P(MonkeyTest, CausesNoStallAndNoError) {
  constexpr double kGameSeconds = 150;
  host.setup.seed = GTEST_FLAG_GET(random_seed);
  // `LaunchWith` relaunches only if a driver exists, and there is none yet, so the new seed needs
  // this call.
  Relaunch();
  LaunchWith([] {
    ProvideTableWith(GetParam());
    SaveWealthyPlayer();
  });
  Referee referee;
  driver->afterFrame = [&] { referee.Watch(View()); };

  const auto expert = Player::Named("aim", host.setup.seed), monkey = Player::Named("monkey", host.setup.seed);
  while (Time::Now() < kGameSeconds) {
    // The monkey may have left a stone in the air or a menu open, and the expert sits out until
    // that is over.
    if (View().CurrentPhase() != Phase::StoneInFlight && !View().IsMenuOpen()) expert->Play(*driver);
    for (int gesture = 0; gesture < 10; ++gesture) monkey->Play(*driver);
  }
  EXPECT_EQ(referee.CurrentScore().stalls, 0);
  // Without any attempts, a count of no stalls would prove nothing.
  EXPECT_GT(referee.CurrentScore().Attempts(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , MonkeyTest,
    testing::Values(InputMode{"Flick", {}}, InputMode{"Tap", {"enableTapThrow", "enableTapJump"}},
                    InputMode{"Drag", {"enableDragThrow", "enableDragJump", "failedFastForward"}},
                    InputMode{"Pull", {"enableParabolicJumpSystem", "enableLandingPointCamera"}},
                    InputMode{"Push",
                              {"enableParabolicJumpSystem", "enableParabolicJumpAutoFlip", "failedFastForward"}},
                    InputMode{"Arrow", {"enableParabolicJumpSystem", "enableArrowJumpUI", "enableFisheyeLens"}},
                    InputMode{"NoThrow", {"skipThrow", "enableTapJump", "enableDragJump"}}),
    [](const auto& mode) { return mode.param.name; });

}  // namespace
