// The service layer's save record, and the A/B groups in it.

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/platform/store.h"
#include "services/hypercasual/analytics.h"
#include "services/hypercasual/system_service.h"
#include "services/sound/sound_manager.h"
#include "services/utc_text.h"

namespace Tavix::HyperCasual {
namespace {

/// Whole seconds since 1970, in microseconds; 0 when the time is not known.
int64_t GetDirectoryCreateTimestamp(const std::filesystem::path& folder) {
  Log::Info("GetDirectoryCreateTimestamp : {}", folder.string());
  const std::optional<Device::TimePoint> created = Device::CreationTime(folder);
  if (!created) return 0;
  const std::chrono::microseconds value = std::chrono::floor<std::chrono::seconds>(created->time_since_epoch());
  Log::Info("\t{} -> {}", UtcText(*created), value.count());
  return value.count();
}

/// The game was installed when the oldest of its folders was made.
int64_t GetInstallTimestamp(std::string_view clipFolder) {
  const std::filesystem::path& data = Assets::Folder();
  const std::filesystem::path streamed = data / clipFolder;
  int64_t earliest = std::numeric_limits<int64_t>::max();
  for (const std::filesystem::path& folder : {data.parent_path(), streamed.parent_path(), data, streamed}) {
    TryLogged([&] {
      if (const int64_t created = GetDirectoryCreateTimestamp(folder)) earliest = std::min(earliest, created);
    });
  }
  return earliest;
}

std::string DrawGroup(const AbTestEntry& entry) {
  const bool needsVibrator = entry.requiredFeature == AbTestEntry::RequiredFeature::Vibrator;
  if (needsVibrator && !Vibrator::Instance().Enabled()) return "null";
  return entry.values[Random::Range(0, static_cast<int>(entry.values.size()))];
}

}  // namespace

void SystemService::LoadSaveData() {
  const std::string text = Store::GetText(kSaveKey);
  if (!text.empty() && TryLogged([&] { JsonReader::Parse(text).To(*saveData); })) {
    return saveData->Verify(resolutionSettings.defaultUrpDpi);
  }
  *saveData = SaveData(resolutionSettings.defaultUrpDpi, /*shadowCascaded=*/false);
  saveData->firstOpenTime = UtcText(Device::UtcNow());
  analytics->AddEvent("qv_first_open", {{"install_time", GetInstallTimestamp(soundManager->assetRootPath)}});
}

bool SystemService::Save() {
  if (!IsStarted()) return false;  // It has not read the stored record, so it must not replace it.
  if (onceSaveDataReseted) {
    Log::Error("SaveData has been reseted. REBOOT APPLICATION. Save() is ignored.");
    return false;
  }
  Store::SetText(kSaveKey, saveData->ToJson());
  return Store::Save();
}

void SystemService::ResetSaveData() {
  if (!lastSetAbTestEntries) return Log::Error("No AB TestEntries Set. ResetSaveData() is ignored.");
  onceSaveDataReseted = false;
  *saveData = SaveData(resolutionSettings.defaultUrpDpi, /*shadowCascaded=*/false);
  InitializeAbTests(*lastSetAbTestEntries);
  Log::Warning("SaveData has been reseted. REBOOT APPLICATION.");
  onceSaveDataReseted = true;
}

void SystemService::DeleteSaveData() { Store::Delete(kSaveKey); }

AbTestValueList SystemService::GetAbTestValueList() const {
  return AbTestValueList({saveData, &saveData->testGroupValues});
}

void SystemService::InitializeAbTests(const AbTestEntries& entries) {
  for (const std::optional<AbTestEntry>& entry : entries) {
    if (entry) InitializeAbTest(*entry);
  }
  saveData->testGroupAssigned = true;
  Save();
}

/// Entries arrive in the order of their indices, so each one's slot is the next or lies beyond it.
void SystemService::InitializeAbTest(const AbTestEntry& entry) {
  if (entry.values.empty()) {
    return Log::Error("SystemService.InitializeAbTest(): Entry has no value. index={} prefix={}", entry.index,
                      entry.prefix);
  }
  saveData->testGroupValues.resize(entry.index);
  saveData->testGroupValues.push_back(entry.prefix + '_' + DrawGroup(entry));
}

}  // namespace Tavix::HyperCasual
