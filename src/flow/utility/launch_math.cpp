/*
 * Scales a launch by the water height of the current level, and leaves it at full strength
 * whenever that height is unavailable.
 */
#include "flow/utility/launch_math.h"

#include "flow/levels/level_manager.h"

namespace {

constexpr float kDeepestWater = -44;
constexpr float kHighestWater = 5;

}  // namespace

float WaterLevelMultiplier(bool isEnabled, Handle<LevelManager> levelManager, float min, float max, bool logs) {
  if (!isEnabled || !levelManager) return max;
  const std::shared_ptr<const LevelData> level = levelManager->CurrentLevelData();
  if (!level) {
    Log::WarningIf(logs, "[korvane] [水位連動] LevelDataが取得できません");
    return max;
  }
  // `max` stands first because the lowest water maps to 0: at -19.5 m, halfway, a `min` of 0.5 and
  // a `max` of 1 give 0.75.
  const float multiplier = Lerp(max, min, InverseLerp(kDeepestWater, kHighestWater, level->waterHeight));
  Log::InfoIf(logs, "[korvane] [水位連動] 水位: {:.1f}, 倍率: {:.2f}", level->waterHeight, multiplier);
  return multiplier;
}
