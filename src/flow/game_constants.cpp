/*
 * Answers the log switches from a debug settings asset that is looked up on first use. A switch
 * passes the matching getter to IsOn, which fetches the shared settings and calls it on them. The
 * object is kept but the answers are not, so a changed setting counts from the next call.
 */
#include "flow/game_constants.h"

#include "engine/assets/assets.h"
#include "engine/core/per_launch.h"
#include "flow/debug_settings.h"

namespace {

bool IsOn(bool (DebugSettings::*logSwitch)() const) {
  const std::shared_ptr<DebugSettings> settings = GameConstants::GetDebugSettings();
  // Missing settings count as on, so logs appear without the asset.
  return !settings || std::invoke(logSwitch, *settings);
}

}  // namespace

bool GameConstants::ENABLE_DEBUG_LOGS() { return IsOn(&DebugSettings::EnableDebugLogs); }
bool GameConstants::ENABLE_BALL_MANAGER_LOGS() { return IsOn(&DebugSettings::EnableBallManagerLogs); }
bool GameConstants::ENABLE_CAMERA_MANAGER_LOGS() { return IsOn(&DebugSettings::EnableCameraManagerLogs); }
bool GameConstants::ENABLE_ENEMY_LOGS() { return IsOn(&DebugSettings::EnableEnemyLogs); }
bool GameConstants::ENABLE_EFFECT_LOGS() { return IsOn(&DebugSettings::EnableEffectLogs); }
bool GameConstants::ENABLE_PHYSICS_LOGS() { return IsOn(&DebugSettings::EnablePhysicsLogs); }

std::shared_ptr<DebugSettings> GameConstants::GetDebugSettings() {
  // Looked for once a launch, because the switches are read in per-frame code.
  static PerLaunch<std::optional<std::shared_ptr<DebugSettings>>> settings;
  // The optional tells "not looked up yet" from "looked up and missing". A missing asset is stored
  // as a null pointer, which counts as a value and prevents another search.
  if (!settings->has_value()) {
    *settings = Assets::HasData(DEBUG_SETTINGS_PATH)
                    ? std::const_pointer_cast<DebugSettings>(Assets::LoadData<DebugSettings>(DEBUG_SETTINGS_PATH))
                    : nullptr;
  }
  return settings->value();
}
