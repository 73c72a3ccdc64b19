#include "bench/scenes.h"

#include "bench/timed_game.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "engine/assets/assets.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets/button.h"
#include "flow/time_scale_manager.h"
#include "flow/utility/launch_math.h"
#include "interface/ui_manager.h"
#include "presentation/happenings/happening_manager.h"

namespace {

constexpr size_t kEnoughFrames = 300;  ///< For a 99th percentile that is not simply the worst frame.
constexpr int kMostAttempts = 40;

bool Always() { return true; }

/// The thrower waits and throws, and the diver takes aim.
std::vector<FrameCost> Ledge(TimedHost& host, int level) {
  TimedGame game(host, level);
  Driver& hand = game.Hand();
  game.KeepFramesWhile(Always);
  hand.RunSeconds(3);
  Require(hand.ThrowStone({}) && hand.AwaitGoal(), "a goal");
  hand.AimAt(game.View().Goal().value());
  hand.RunSeconds(2);
  return game.Frames();
}

void ProvideRockfall() {
  Assets::Provide("Happenings/Settings.json",
                  R"({"lotteryTable": [{"definition": "Happenings/Rockfall", "probability": 1}]})");
}

/// From the take-off, among falling rocks, through the splash to the result.
std::vector<FrameCost> Dive(TimedHost& host, int level) {
  TimedGame game(host, level, ProvideRockfall);
  Require(HappeningManager::Instance->ConfirmedHappeningCount() > 0, "a rockfall");
  game.KeepFramesWhile([&] { return game.View().CurrentPhase() == Phase::Diving || game.View().IsAttemptOver(); });
  game.PlayAttempt();
  game.Hand().RunSeconds(2);
  return game.Frames();
}

/// The furthest aim whose dive strikes rock, which gives a hard blow and a long tumble. A dive into a kill zone fails
/// before it can strike the rock under it.
Vec3 AimAtRock(const GameView& view) {
  const Vec3 start = view.Diver()->Object().Position();
  for (int distance = 16; distance > 2; --distance) {
    for (int heading = -60; heading <= 60; heading += 10) {
      const Vec3 reach = LaunchDirection(static_cast<float>(heading)) * static_cast<float>(distance);
      const Vec3 target = WithY(start + reach, view.WaterHeight());
      if (FirstTouch(DivePath(*view.Diver(), start, target), 0.05f) == Touch::kRock) return target;
    }
  }
  throw std::runtime_error("this cliff has no rock to dive at");
}

/// From the blow to the failure, attempt after attempt. What comes before each take-off is not drawn.
std::vector<FrameCost> Ragdoll(TimedHost& host, int level) {
  TimedGame game(host, level);
  Driver& hand = game.Hand();
  const GameView& view = game.View();
  const auto isRagdoll = [&view] { return view.CurrentPhase() == Phase::Ragdoll; };
  game.KeepFramesWhile(isRagdoll);
  for (int count = 0; game.Frames().size() < kEnoughFrames; ++count) {
    Require(count < kMostAttempts, "enough tumbling");
    host.drawsEveryFrame = false;
    Require(hand.AwaitAttempt() && hand.ThrowStone({}), "a throw");
    if (!hand.AwaitGoal()) continue;
    Require(hand.DiveAt(AimAtRock(view)), "a dive");
    host.drawsEveryFrame = true;
    hand.RunUntil([&] { return isRagdoll() || view.IsAttemptOver(); });
    if (!isRagdoll()) continue;
    hand.Tap(Screen::Size() / 2.0f);
    Require(view.IsAttemptOver() || TimeScaleManager::Instance->IsFastForwarding(), "fast-forward");
    hand.AwaitResult();
  }
  return game.Frames();
}

/// From the tap that opens the screen. Each drag ends in a fling.
std::vector<FrameCost> Grid(TimedHost& host, int level) {
  constexpr int kDragsEachWay = 6;
  const Vec2 low{540, 500};
  const Vec2 high{540, 1500};

  TimedGame game(host, std::max(level, 10));
  Driver& hand = game.Hand();
  hand.RunSeconds(1);
  game.KeepFramesWhile(Always);
  hand.Tap(UiRect::ScreenRectOf(UIManager::Instance->realEstateButton->Object()).Center());
  Require(UIManager::Instance->IsShowingRealEstateUI(), "the properties");
  for (const auto& [from, to] : {std::pair(low, high), std::pair(high, low)}) {
    for (int drag = 0; drag < kDragsEachWay; ++drag) {
      hand.Press(from);
      hand.MoveTo(to, 25);
      hand.Release();
      hand.RunSeconds(0.3f);
    }
  }
  return game.Frames();
}

/// From each clear, through any ad, to a second into the next level. The dives are not drawn.
std::vector<FrameCost> Change(TimedHost& host, int level) {
  constexpr int kLevels = 6;
  TimedGame game(host, level);
  game.KeepFramesWhile([&host] { return host.drawsEveryFrame; });
  for (int count = 0; game.View().Level() < level + kLevels; ++count) {
    Require(count < kMostAttempts, "every level to be cleared");
    host.drawsEveryFrame = false;
    game.PlayAttempt();
    host.drawsEveryFrame = true;
    Require(game.Hand().AwaitAttempt(), "the next attempt");
    game.Hand().RunSeconds(0.5f);
  }
  return game.Frames();
}

}  // namespace

std::span<const BenchScene> BenchScene::All() {
  static constexpr BenchScene kScenes[] = {
      {"ledge", Ledge}, {"dive", Dive}, {"ragdoll", Ragdoll}, {"grid", Grid}, {"change", Change}};
  return kScenes;
}
