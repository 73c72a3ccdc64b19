/*
 * Fills the log switches from JSON, changes them at run time and prints them. Systems are looked
 * up by name in one table of member pointers, which the setter and the status printout share.
 * Changes stay in the object in memory; nothing here writes them back.
 */
#include "flow/debug_settings.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace {

// In the order of DebugLevel, because NameOf and ReadLevel convert between index and enum value.
constexpr std::array<std::string_view, 4> kLevelNames{"None", "Basic", "Detailed", "Verbose"};

// Pairs a system's name with the field it switches, so a new row reaches both the setter and the
// printout. Read has its own list of keys.
struct SystemSwitch {
  std::string_view name;
  bool DebugSettings::*isOn;
};
constexpr std::array kSystemSwitches{
    SystemSwitch{"BallManager", &DebugSettings::enableBallManagerLogs},
    SystemSwitch{"CameraManager", &DebugSettings::enableCameraManagerLogs},
    SystemSwitch{"Enemy", &DebugSettings::enableEnemyLogs},
    SystemSwitch{"Effect", &DebugSettings::enableEffectLogs},
    SystemSwitch{"Physics", &DebugSettings::enablePhysicsLogs},
};

std::string_view NameOf(DebugSettings::DebugLevel level) { return kLevelNames.at(static_cast<size_t>(level)); }

DebugSettings::DebugLevel ReadLevel(const JsonReader& json) {
  std::string name;
  json.To(name);
  // The match is exact in case, unlike that of system names. "Detailed" is found at index 2 and
  // becomes DebugLevel::Detailed.
  const auto match = std::ranges::find(kLevelNames, name);
  if (match == kLevelNames.end()) json.Fail("None, Basic, Detailed or Verbose");
  return static_cast<DebugSettings::DebugLevel>(match - kLevelNames.begin());
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The characters are taken as unsigned because std::tolower is undefined for negative values
  // other than EOF, which bytes of UTF-8 text can be.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void DebugSettings::Read(const JsonReader& json) {
  json.Read("enableDebugLogs", enableDebugLogs);
  // Without the key the level keeps its present value, which is Basic in a new object.
  if (json.Has("debugLevel")) debugLevel = ReadLevel(json.Member("debugLevel"));
  json.Read("enableBallManagerLogs", enableBallManagerLogs);
  json.Read("enableCameraManagerLogs", enableCameraManagerLogs);
  json.Read("enableEnemyLogs", enableEnemyLogs);
  json.Read("enableEffectLogs", enableEffectLogs);
  json.Read("enablePhysicsLogs", enablePhysicsLogs);
  json.Read("enableStackTraces", enableStackTraces);
  json.Read("enableTimestamps", enableTimestamps);
  json.Read("enableColoredLogs", enableColoredLogs);
  json.Read("enablePerformanceLogs", enablePerformanceLogs);
  json.Read("enableMemoryLogs", enableMemoryLogs);
}

void DebugSettings::SetDebugLogsEnabled(bool enabled) {
  enableDebugLogs = enabled;
  // Logged without asking the master switch, so that turning it off is reported too.
  Log::Info("[korvane] デバッグログを{}化しました", enabled ? "有効" : "無効");
}

void DebugSettings::SetDebugLevel(DebugLevel level) {
  debugLevel = level;
  Log::InfoIf(enableDebugLogs, "[korvane] デバッグレベルを{}に変更しました", NameOf(level));
}

void DebugSettings::SetSystemLogEnabled(std::string_view system, bool enabled) {
  const auto match = std::ranges::find_if(
      kSystemSwitches, [system](const SystemSwitch& known) { return EqualsIgnoringCase(known.name, system); });
  // An unknown name changes nothing, and the warning appears even while the master switch is off.
  if (match == kSystemSwitches.end()) return Log::Warning("[korvane] 不明なシステム名: {}", system);
  this->*match->isOn = enabled;
  Log::InfoIf(enableDebugLogs, "[korvane] {}システムのログを{}化しました", system, enabled ? "有効" : "無効");
}

void DebugSettings::ShowDebugStatus() const {
  Log::Info("=== デバッグ設定状態 ===");
  Log::Info("全体デバッグログ: {}", enableDebugLogs);
  Log::Info("デバッグレベル: {}", NameOf(debugLevel));
  // Prints the stored fields rather than the getters, so a system can show as on while the master
  // switch silences it.
  for (const auto& [name, isOn] : kSystemSwitches) Log::Info("{}: {}", name, this->*isOn);
  Log::Info("パフォーマンス: {}", enablePerformanceLogs);
  Log::Info("メモリ: {}", enableMemoryLogs);
}
