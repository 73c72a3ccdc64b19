/*
 * Converts the save record to JSON text and back. Reading and writing both walk one shared list of
 * fields, so a key cannot differ between the two directions. Verify is separate from Read: it
 * replaces zeros in the rendering fields with usable values and leaves the rest alone.
 */
#include "services/hypercasual/system_save_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "services/json_text.h"

namespace Tavix::HyperCasual {
namespace {

/// Calls `visit(key, field)` for each field, in the stored order.
void ForEachField(auto& record, const auto& visit) {
  visit("totalPlayTime", record.totalPlayTime);
  visit("vibrationEnabled", record.vibrationEnabled);
  visit("soundEnabled", record.soundEnabled);
  visit("testGroupAssigned", record.testGroupAssigned);
  visit("reviewRequested", record.reviewRequested);
  visit("testGroupValues", record.testGroupValues);
  visit("urpDpi", record.urpDpi);
  visit("msaa", record.msaa);
  visit("shadowCascadeEnabled", record.shadowCascadeEnabled);
  visit("firstOpenTime", record.firstOpenTime);
  visit("userData", record.userData);
  visit("prevFps", record.prevFps);
  visit("prevUrpDpi", record.prevUrpDpi);
  visit("prevMsaa", record.prevMsaa);
  visit("prevShadowCascadeEnabled", record.prevShadowCascadeEnabled);
  visit("dFpsPerReso", record.dFpsPerReso);
}

}  // namespace

SystemSaveData::SystemSaveData(float defaultUrpDpi, bool shadowCascaded) : shadowCascadeEnabled(shadowCascaded) {
  // The density is still 0 here, so Verify always puts the default in; the sample count already
  // starts at 1.
  Verify(defaultUrpDpi);
}

void SystemSaveData::Verify(float defaultUrpDpi) {
  if (msaa == 0) msaa = 1;
  if (urpDpi == 0) urpDpi = defaultUrpDpi;
}

void SystemSaveData::Read(const JsonReader& json) {
  ForEachField(*this, [&json](const char* key, auto& field) { json.Read(key, field); });
}

std::string SystemSaveData::ToJson() const {
  // The ordered variant keeps the keys in the order in which they are added, so the text follows
  // ForEachField.
  nlohmann::ordered_json json;
  ForEachField(*this, [&json](const char* key, const auto& field) { json[key] = field; });
  return JsonText(json);
}

}  // namespace Tavix::HyperCasual
