/*
 * Holds the log switches as plain fields that Read and the setters change. Code that wants to log
 * asks the getters, which combine a system's own field with the master switch. Turning the master
 * off therefore silences the systems without losing their individual settings.
 */
#pragma once

#include <string_view>

class JsonReader;

/// The data asset that turns logging on and off, system by system.
struct DebugSettings {
  // The order matters: ShouldLog compares the values, and the table of names is indexed by them.
  enum class DebugLevel { None, Basic, Detailed, Verbose };

  bool enableDebugLogs = true;  ///< The master switch.
  DebugLevel debugLevel = DebugLevel::Basic;
  bool enableBallManagerLogs = true;
  bool enableCameraManagerLogs = true;
  bool enableEnemyLogs = true;
  bool enableEffectLogs = true;
  bool enablePhysicsLogs = true;
  bool enableStackTraces = false;
  bool enableTimestamps = true;
  bool enableColoredLogs = true;
  bool enablePerformanceLogs = false;
  bool enableMemoryLogs = false;

  void Read(const JsonReader& json);

  bool EnableDebugLogs() const { return enableDebugLogs; }
  DebugLevel CurrentDebugLevel() const { return debugLevel; }
  // This and the next two return the bare field, whatever the master switch says.
  bool EnableStackTraces() const { return enableStackTraces; }
  bool EnableTimestamps() const { return enableTimestamps; }
  bool EnableColoredLogs() const { return enableColoredLogs; }

  // From here on a getter needs the master switch as well, so it can return false while its field
  // is true.
  bool EnableBallManagerLogs() const { return enableDebugLogs && enableBallManagerLogs; }
  bool EnableCameraManagerLogs() const { return enableDebugLogs && enableCameraManagerLogs; }
  bool EnableEnemyLogs() const { return enableDebugLogs && enableEnemyLogs; }
  bool EnableEffectLogs() const { return enableDebugLogs && enableEffectLogs; }
  bool EnablePhysicsLogs() const { return enableDebugLogs && enablePhysicsLogs; }
  bool EnablePerformanceLogs() const { return enableDebugLogs && enablePerformanceLogs; }
  bool EnableMemoryLogs() const { return enableDebugLogs && enableMemoryLogs; }
  // At level Basic this is true for Basic and false for Detailed. Asking for None gives true
  // whenever the master switch is on.
  bool ShouldLog(DebugLevel level) const { return enableDebugLogs && debugLevel >= level; }

  void SetDebugLogsEnabled(bool enabled);
  void SetDebugLevel(DebugLevel level);
  /// `system` is "BallManager", "CameraManager", "Enemy", "Effect" or "Physics", in any case.
  void SetSystemLogEnabled(std::string_view system, bool enabled);
  void ShowDebugStatus() const;
};
