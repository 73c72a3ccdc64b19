#include "playtest/players.h"

#include "diver/jump_human_controller.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "engine/core/random.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets/button.h"
#include "flow/utility/launch_math.h"
#include "playtest/driver.h"
#include "services/debug/debug_menu_base.h"
#include "throwing/rock_controller.h"

namespace {

constexpr float kWidestThrow = 30;  // Degrees to either side.

/// Throws, dives at the goal, and waits for the result.
class MethodicalPlayer : public Player {
 public:
  explicit MethodicalPlayer(uint64_t seed) : random(seed) {}

  bool Play(Driver& driver) final {
    const GameView& game = driver.View();
    if (!driver.AwaitAttempt()) return false;
    if (game.StoneInHand() && driver.ThrowStone(ChooseThrow(game))) driver.AwaitGoal();

    if (game.CurrentPhase() == Phase::ReadyToDive) Dive(driver, game.Goal() ? *game.Goal() : ChooseOpenWater(game));
    // A failure may be over within a few frames, and the next attempt ready.
    return driver.RunUntil([&] { return game.IsAttemptOver() || game.CurrentPhase() == Phase::ReadyToThrow; });
  }

 protected:
  virtual Flick ChooseThrow(const GameView&) { return AnyFlick(); }
  /// On a level without a throw.
  virtual Vec3 ChooseOpenWater(const GameView& game) { return AnyWater(game); }
  virtual void Dive(Driver& driver, Vec3 target) = 0;

  Flick AnyFlick() { return {random.Range(-kWidestThrow, kWidestThrow), random.Value()}; }

  Vec3 AnyWater(const GameView& game) {
    const Flick flick = AnyFlick();
    const Vec3 reach = LaunchDirection(flick.heading) * Lerp(5.0f, 30.0f, flick.strength);
    return WithY(game.Diver()->Object().Position() + reach, game.WaterHeight());
  }

  RandomStream random;
};

/// Looks for a throw whose dive has room to spare, aims true, and corrects in the air.
class AimingPlayer final : public MethodicalPlayer {
 public:
  using MethodicalPlayer::MethodicalPlayer;

 private:
  static constexpr int kTriesPerMargin = 60;
  static constexpr std::array kMargins{3.0f, 2.0f, 1.4f, 0.9f};  // Metres around the diver, the roomiest first.
  static constexpr float kStoneShareOfMargin = 0.5f;
  static constexpr float kSteerableMiss = 1;

  /// The first of `draw`'s results that has room, as much as can be found.
  template <class Draw, class HasRoom>
  static auto Search(const Draw& draw, const HasRoom& hasRoom) {
    for (const float margin : kMargins) {
      for (int attempt = 0; attempt < kTriesPerMargin; ++attempt) {
        if (const auto choice = draw(); hasRoom(choice, margin)) return choice;
      }
    }
    return draw();
  }

  static bool CanDiveTo(Vec3 target, float margin) {
    const auto diver = Scene::Find<JumpHumanFlickJumpController>(Inactive::Include);
    const Path dive = DivePath(*diver, diver->Object().Get<JumpHumanController>()->InitialPosition(), target);
    return Length(Horizontal(dive.back() - target)) < kSteerableMiss && IsClear(dive, margin);
  }

  Flick ChooseThrow(const GameView& game) override {
    return Search([this] { return AnyFlick(); },
                  [&](Flick flick, float margin) {
                    const Path stone = StonePath(*game.StoneInHand(), flick, game.WaterHeight());
                    return IsClear(stone, margin * kStoneShareOfMargin) &&
                           CanDiveTo(WithY(stone.back(), game.WaterHeight()), margin);
                  });
  }

  Vec3 ChooseOpenWater(const GameView& game) override {
    return Search([&] { return AnyWater(game); }, CanDiveTo);
  }

  void Dive(Driver& driver, Vec3 target) override {
    if (!driver.DiveAt(target)) return;
    const Vec3 landing = RestOfDive(*driver.View().Diver(), target.y).back();
    if (Length(Horizontal(landing - target)) > kSteerableMiss / 2) driver.SteerToward(target);
  }
};

/// A beginner, who ignores obstacles, aims roughly and never steers.
class SloppyPlayer final : public MethodicalPlayer {
 public:
  using MethodicalPlayer::MethodicalPlayer;

 private:
  static constexpr float kAimError = 1;  // The standard deviation on each axis, in metres.

  void Dive(Driver& driver, Vec3 target) override {
    // The Box-Muller transform, since the standard distributions differ from one library to the next.
    const float radius = kAimError * std::sqrt(-2 * std::log(random.Range(1e-6f, 1.0f)));
    driver.DiveAt(target + LaunchDirection(random.Range(0.0f, 360.0f)) * radius);
  }
};

/// Presses, drags and releases anywhere, at any time.
class Monkey final : public Player {
 public:
  explicit Monkey(uint64_t seed) : random(seed) {}

  bool Play(Driver& driver) override {
    if (OneIn(driver.View().IsMenuOpen() ? 2 : 50)) TapAnyButton(driver);

    Vec2 start = Anywhere();
    while (IsOnSaveReset(start)) start = Anywhere();
    if (OneIn(10))
      Input::Current().OnPointerDown(Pointer::kMouse, start);  // Down and up within one frame.
    else
      Gesture(driver, start);
    driver.Release();

    driver.RunSeconds(OneIn(4) ? random.Range(0.0f, 4.0f) : random.Range(0.0f, 0.3f));
    return true;
  }

 private:
  /// Chance alone would seldom find the way out of a screen.
  void TapAnyButton(Driver& driver) {
    std::vector<Vec2> buttons;
    for (const Handle<Button> button : Scene::FindAll<Button>()) {
      const Vec2 center = UiRect::ScreenRectOf(button->Object()).Center();
      const Handle<SceneObject> foremost = Ui::ObjectAt(center);
      if (foremost && foremost->IsWithin(button->Object()) && !IsOnSaveReset(center)) buttons.push_back(center);
    }
    if (!buttons.empty()) driver.Tap(buttons[random.Range(0, static_cast<int>(buttons.size()))]);
  }

  /// Resetting the saved game asks for a restart of the application, which a playtest cannot give.
  static bool IsOnSaveReset(Vec2 point) {
    const Handle<Tavix::DebugMenuBase> menu = Scene::Find<Tavix::DebugMenuBase>(Inactive::Include);
    if (!menu || !menu->Visible() || !menu->resetSaveDataButton) return false;
    const Handle<SceneObject> foremost = Ui::ObjectAt(point);
    return foremost && foremost->IsWithin(menu->resetSaveDataButton->Object());
  }

  void Gesture(Driver& driver, Vec2 start) {
    driver.Press(start);
    for (int strokes = random.Range(0, 3); strokes > 0; --strokes) {
      const Vec2 to = OneIn(2) ? Anywhere() : Input::Position() + random.InsideUnitDisc() * 300.0f;
      driver.MoveTo(to, random.Range(1, 30));
    }
    if (OneIn(5)) driver.RunSeconds(random.Range(0.0f, 3.0f));
  }

  Vec2 Anywhere() {
    const float x = random.Value();
    return Vec2(x, random.Value()) * Screen::Size();
  }
  bool OneIn(int count) { return random.Range(0, count) == 0; }

  RandomStream random;
};

}  // namespace

std::unique_ptr<Player> Player::Named(std::string_view name, uint64_t seed) {
  seed = ~seed;  // Apart from the game's own draws.
  if (name == "aim") return std::make_unique<AimingPlayer>(seed);
  if (name == "sloppy") return std::make_unique<SloppyPlayer>(seed);
  if (name == "monkey") return std::make_unique<Monkey>(seed);
  return nullptr;
}
