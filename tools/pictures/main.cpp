// Plays a few dives on the headless host and saves what the README shows. Run it through make_pictures.

#include <fmt/format.h>

#include <filesystem>

#include "content/game.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "engine/assets/assets.h"
#include "engine/assets/bitmap.h"
#include "engine/engine.h"
#include "engine/platform/headless_host.h"
#include "engine/platform/store.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets/button.h"
#include "interface/safe_bank_manager.h"
#include "interface/ui_manager.h"
#include "playtest/driver.h"
#include "playtest/game_setup.h"
#include "presentation/camera/camera_manager.h"

namespace {

// Frames 3, 6 and 9 after filming starts become film-0001, film-0002 and film-0003.
constexpr int kFramesPerFilmFrame = 3;

/// One launch at one level, on which `happening` is certain and no other occurs.
class Shoot {
 public:
  // The order matters: the host's setup is filled in before the engine is built on it, and the
  // lottery table, the stored setting and the level are in place before LaunchGame. It returns
  // with an attempt ready to play.
  Shoot(std::filesystem::path pictureFolder, int level, std::string_view happening = {})
      : folder(std::move(pictureFolder)) {
    host.setup.seed = 1;
    host.setup.logsToTerminal = false;
    engine.emplace(host);
    // Doubled braces print as single ones. Without a happening this entry is dropped and the table
    // stays empty.
    const std::string entry = fmt::format(R"({{"definition": "Happenings/{}", "probability": 1}})", happening);
    Assets::Provide("Happenings/Settings.json",
                    fmt::format(R"({{"lotteryTable": [{}]}})", happening.empty() ? "" : entry));
    Store::SetInt(CameraManager::PREF_KEY_INTRO_CAMERA_SHOWN, 1);
    SaveReachedLevel(level);
    LaunchGame();
    driver.emplace(*engine);
    Require(driver->AwaitAttempt());
  }

  void Save(std::string_view name) { Require(engine->Screenshot().SavePng(folder / fmt::format("{}.png", name))); }

  // The frame counter lives in the hook itself and starts at 0 here, so whatever ran before the
  // call is not filmed.
  void StartFilming() {
    driver->afterFrame = [this, frame = 0]() mutable {
      if (++frame % kFramesPerFilmFrame == 0) Save(fmt::format("film-{:04}", frame / kFramesPerFilmFrame));
    };
  }

  // Leaves the finger down and remembers the goal. DiveTo relies on both, so this has to come
  // first.
  void ThrowAndAim(Flick flick) {
    Require(driver->ThrowStone(flick) && driver->AwaitGoal());
    goal = *driver->View().Goal();
    driver->AimAt(goal);
  }

  /// Lets go, and falls until `height` metres are left.
  void DiveTo(float height) {
    driver->Release();
    // With the goal at y = 0 and a `height` of 58, it stops on the first frame that finds the
    // diver below 58.
    Require(driver->RunUntil([&] { return driver->View().Diver()->Object().Position().y < goal.y + height; }));
  }

  void OpenEstate() {
    SafeBankManager::Instance->DebugSetCoin(2400);
    driver->Tap(UiRect::ScreenRectOf(UIManager::Instance->realEstateButton->Object()).Center());
  }

  void Wait(float seconds) { driver->RunSeconds(seconds); }

 private:
  static void Require(bool happened) {
    if (!happened) throw std::runtime_error("the game did not play as rehearsed");
  }

  std::filesystem::path folder;
  // The engine is built on the host and the driver on the engine. Members are destroyed in
  // reverse, so this order lets each outlive what uses it.
  HeadlessHost host;
  std::optional<Engine> engine;
  std::optional<Driver> driver;
  Vec3 goal;
};

void FilmDive(const std::filesystem::path& folder) {
  Shoot shoot(folder, 4, "Shark");
  // Starts before the throw, so the film holds the throw, the aim, the fall and 1.6 seconds after
  // the diver comes within a metre of the goal's height.
  shoot.StartFilming();
  shoot.ThrowAndAim({.strength = 0.55f});
  shoot.DiveTo(1);
  shoot.Wait(1.6f);
}

void ShootAim(const std::filesystem::path& folder) {
  Shoot shoot(folder, 6, "Cat");
  shoot.ThrowAndAim({.heading = 8, .strength = 0.6f});
  shoot.Wait(1.5f);
  shoot.Save("still-aim");
}

// `height` must be less than the drop from the take-off to the goal. Otherwise the condition holds
// at once and the picture shows no fall.
void ShootFall(const std::filesystem::path& folder, std::string_view name, int level, float height) {
  Shoot shoot(folder, level);
  shoot.ThrowAndAim({.strength = 0.55f});
  shoot.DiveTo(height);
  shoot.Save(name);
}

void ShootEstate(const std::filesystem::path& folder) {
  Shoot shoot(folder, 10);
  shoot.OpenEstate();
  shoot.Wait(1.5f);
  shoot.Save("still-estate");
}

}  // namespace

// Each picture comes from a fresh launch. The first failure ends the run with code 1, leaving the
// pictures saved so far.
int main(int argc, char** argv) try {
  if (argc != 2) throw std::invalid_argument("usage: pictures FOLDER");
  const std::filesystem::path folder = argv[1];
  FilmDive(folder);
  ShootAim(folder);
  ShootFall(folder, "still-arch", 10, 58);
  ShootFall(folder, "still-volcano", 19, 120);
  ShootEstate(folder);
} catch (const std::exception& error) {
  fmt::print(stderr, "pictures: {}\n", error.what());
  return 1;
}
