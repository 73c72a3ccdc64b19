#pragma once

#include "content/happenings/happenings.h"
#include "engine/render/camera.h"
#include "support/play_test.h"

/// The whole game with every effect switched on, on a bare plank.
class SpectacleTest : public PlayTest {
 protected:
  struct Stage {
    std::string happening;  ///< Drawn at the first level, and so not at the second. It pays `kReward`.
    float waterHeight = -44;
    Builder furnish;
  };
  static constexpr int kReward = 70;

  void LaunchStage(const Stage& stage) {
    LaunchWith([&stage] {
      ProvideLottery(stage.happening);
      Provide(TableOf(stage));
    });
    driver->RunSeconds(0.2f);
  }

  /// Throws, and dives `miss` metres to the side of the goal.
  void Dive(float miss = 0) {
    ThrowStone();
    DiveAt(Goal() + kRight * miss);
  }

  static bool IsInView(Vec3 point) {
    const Vec3 seen = Camera::Main()->WorldToViewport(point);
    return seen.z > 0 && Rect{{0, 0}, {1, 1}}.Contains(seen);
  }

 private:
  static TestTable TableOf(const Stage& stage) {
    const auto furnish = [stage](SceneObject& cliff) {
      AddHappeningPlaces(cliff, kStand, kStand.y - stage.waterHeight);
      if (stage.furnish) stage.furnish(cliff);
    };
    return {{kAimed, kAutoFlip, "enableLandingMarker", "enableDollyZoom", "enableUnderwaterCameraFollow",
             "enableConcentrationLineEffect", "enableSwipeTrailDisplay", "enableWaterFlashEffect", "enableZumoClipMode",
             "enableHappening"},
            stage.waterHeight,
            furnish,
            StandEdge::Rail,
            R"("happeningSettings": "Lottery")"};
  }

  static void ProvideLottery(const std::string& happening) {
    const std::string row = fmt::format(R"({{"definition": "Happenings/{}", "probability": 1}})", happening);
    Assets::Provide("Lottery.json", fmt::format(R"({{"coinRewardPerHappening": {}, "lotteryTable": [{}]}})", kReward,
                                                happening.empty() ? "" : row));
  }
};
