#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/layers.h"

struct DebugSettings;

/// The game's named constants, and its log switches.
class GameConstants {
 public:
  static constexpr float MIN_FLICK_DISTANCE = 30;
  static constexpr float MOVEMENT_DECAY_FACTOR = 0.95f;
  static constexpr float DEFAULT_FORCE_MULTIPLIER = 10;
  static constexpr float DEFAULT_MAX_FORCE = 50;
  static constexpr float MIN_DISTANCE_FROM_THROW_POINT = 8;
  static constexpr float MIN_DISTANCE_FROM_WATER = 3;
  static constexpr float DEFAULT_CLIFF_HEIGHT = 5;
  static constexpr float DEFAULT_CLIFF_DEPTH = 4;

  static constexpr int MAX_LEVELS = 10;           ///< The level count where there is no level manager.
  static constexpr int MAX_DISPLAY_LEVEL = 9999;  ///< The level number stops here.
  static constexpr int MIN_ENEMIES_STAGE1 = 1;
  static constexpr int MAX_ENEMIES_STAGE1 = 3;
  static constexpr int MAX_ENEMIES_FINAL_STAGE = 5;

  static constexpr float CAMERA_MARGIN = 0.1f;
  static constexpr float EDGE_MARGIN = 0.2f;
  static constexpr float DEFAULT_MAX_MOVEMENT_RANGE = 0.2f;
  static constexpr float DEFAULT_INPUT_SENSITIVITY = 2;
  static constexpr float DEFAULT_HEAVY_DAMPING = 3;
  static constexpr float DEFAULT_RETURN_SPEED = 2;
  static constexpr LayerMask DEFAULT_LAYER_MASK = kAllLayers;

  static constexpr float DEFAULT_STUCK_VELOCITY_THRESHOLD = 0.1f;
  static constexpr float DEFAULT_STUCK_TIME_THRESHOLD = 1;
  static constexpr float DEFAULT_MONITORING_START_DELAY = 0.5f;
  static constexpr float DEFAULT_STUCK_DISTANCE_THRESHOLD = 0.2f;
  static constexpr float DEFAULT_POSITION_CHECK_INTERVAL = 0.5f;

  static constexpr float CAMERA_SWITCH_DURATION = 1;
  static constexpr float SUB_CAMERA_MOVE_DISTANCE = 0.5f;
  static constexpr float SUB_CAMERA_MOVE_SMOOTHNESS = 2;

  static constexpr std::string_view DEBUG_PREFIX = "[korvane]";
  static constexpr std::string_view DEBUG_SETTINGS_PATH = "DebugSettings";

  // Each switch follows the debug settings as they now stand, and is on when there are none.
  static bool ENABLE_DEBUG_LOGS();
  static bool ENABLE_BALL_MANAGER_LOGS();
  static bool ENABLE_CAMERA_MANAGER_LOGS();
  static bool ENABLE_ENEMY_LOGS();
  static bool ENABLE_EFFECT_LOGS();
  static bool ENABLE_PHYSICS_LOGS();

  /// Null when the asset is missing. Changes made to it last for the launch.
  static std::shared_ptr<DebugSettings> GetDebugSettings();
};
