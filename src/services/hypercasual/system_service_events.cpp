// What the service layer reports: levels, groups, the attribution and exceptions.

#include "engine/render/quality_preset.h"
#include "services/hypercasual/analytics.h"
#include "services/hypercasual/attribution_wrapper.h"
#include "services/hypercasual/system_service.h"

namespace Tavix::HyperCasual {
namespace {

constexpr size_t kMaxTraceParts = 8;

Analytics::Params WithLevelName(std::string_view levelName, Analytics::Params parameters) {
  // The name goes in front of the other parameters.
  if (!levelName.empty()) parameters.emplace(parameters.begin(), "level_name", levelName);
  return parameters;
}

/// The lines that are not empty. The last part keeps whatever is left over.
std::vector<std::string_view> SplitTrace(std::string_view trace) {
  // The parts are views into `trace`, so the caller's text must outlive them.
  std::vector<std::string_view> parts;
  while (!trace.empty()) {
    if (trace.front() == '\n') {
      trace.remove_prefix(1);
      continue;
    }
    // With a limit of 8, parts one to seven are single lines and the eighth takes all the
    // remaining text, line breaks included. Nothing of a long trace is dropped.
    const bool isLastPart = parts.size() + 1 == kMaxTraceParts;
    parts.push_back(isLastPart ? trace : trace.substr(0, trace.find('\n')));
    // The line break stays at the front and is skipped on the next pass, as are empty lines:
    // "a\n\nb" gives "a" and "b". Every pass removes at least one character, so the loop ends.
    trace.remove_prefix(parts.back().size());
  }
  return parts;
}

}  // namespace

void SystemService::OnLevelStart(std::string_view levelName, bool sendEvent, bool enableOpaqueTexture,
                                 bool enableDepthTexture) {
  // Judges the level that just ended, so it must run before the counters are cleared. A level
  // shorter than the threshold measures nothing. Unlike the check in the middle of a level, this
  // one may also raise the quality.
  if (levelTime >= resolutionSettings.resolutionUpdateTimeThreshold) {
    TryChangeResolution(AverageFrameTime() * 1000, /*downOnly=*/false);
  }
  levelTime = 0;
  levelFrames = 0;
  if (sendEvent) {
    analytics->AddEvent(Analytics::EventType::LevelStart,
                        WithLevelName(levelName, {{"total_play_time", saveData->totalPlayTime}}));
  }
  // Also stores the play time and the measurement that have changed in the record since the last
  // save.
  Save();

  // Looked up after the possible change of resolution above, which may have activated another
  // preset. A preset that is not in the settings' list is left untouched.
  const auto& preset = QualityPreset::Active();
  if (std::ranges::count(resolutionSettings.urpAssets, preset) > 0) {
    preset->hasOpaqueTexture = enableOpaqueTexture;
    preset->hasDepthTexture = enableDepthTexture;
  }
}

void SystemService::OnLevelEnd(std::string_view levelName, bool sendEvent) {
  if (!sendEvent) return;
  // The counters are not cleared here; they run on until the next OnLevelStart. The average frame
  // time is sent in seconds, whereas TryChangeResolution takes milliseconds.
  analytics->AddEvent(Analytics::EventType::LevelEnd,
                      WithLevelName(levelName, {{"level_time", levelTime},
                                                {"avg_frame_time", AverageFrameTime()},
                                                {"total_play_time", saveData->totalPlayTime},
                                                {"success", int64_t{1}}}));
}

void SystemService::OnLevelFail(bool sendEvent) {
  if (sendEvent) AddLevelResultEvent("qv_level_fail");
}

void SystemService::OnPastLevelEnd(bool sendEvent) {
  if (sendEvent) AddLevelResultEvent("qv_past_level_end");
}

void SystemService::OnPastLevelFail(bool sendEvent) {
  if (sendEvent) AddLevelResultEvent("qv_past_level_fail");
}

void SystemService::AddLevelResultEvent(std::string name) {
  analytics->AddEvent(std::move(name), {{"level_time", levelTime},
                                        {"avg_frame_time", AverageFrameTime()},
                                        {"total_play_time", saveData->totalPlayTime}});
}

void SystemService::SendTestGroups() {
  Analytics::UserProperty groups;
  for (const std::string& group : saveData->testGroupValues) {
    // The size is read before the pair is added, so the names count from test_group_0 and match
    // the test index.
    groups.Pairs.emplace_back(fmt::format("test_group_{}", groups.Pairs.size()), group);
  }
  analytics->SetUserProperty(std::move(groups));
}

void SystemService::CheckAttributionNewAttStatus() { attributionWrapper->CheckNewAttStatus(); }

void SystemService::SendAttributionOnce() {
  // Asked every frame until the attribution has arrived. The flag is not part of the save record,
  // so the event goes out once per launch.
  if (attributionSent || !attributionWrapper->Attribution()) return;
  attributionSent = true;
  const AttributionWrapper::AttributionInfo& info = *attributionWrapper->Attribution();
  // A missing cost amount is sent as 0, so the event cannot tell it from a real cost of nothing.
  analytics->AddEvent("qv_attribution", {{"attr_ad_id", info.AdId},
                                         {"attr_network", info.Network},
                                         {"attr_ad_group", info.AdGroup},
                                         {"attr_campaign", info.Campaign},
                                         {"attr_creative", info.Creative},
                                         {"attr_click_label", info.ClickLabel},
                                         {"attr_tracker_name", info.TrackerName},
                                         {"attr_tracker_token", info.TrackerToken},
                                         {"attr_cost_type", info.CostType},
                                         {"attr_cost_amount", info.CostAmount.value_or(0)},
                                         {"attr_cost_currency", info.CostCurrency},
                                         {"attr_fb_install_referrer", info.FbInstallReferrer}});
  Log::Info("{}", info.ToString());
}

void SystemService::OnLogReceived(const LogEntry& entry) {
  // An exception counts as an error too: it becomes the last error here and is then reported
  // below.
  if (entry.kind == LogKind::Error || entry.kind == LogKind::Exception) lastError = entry.text;
  if (entry.kind == LogKind::Exception) OnException(entry.text, entry.trace);
}

void SystemService::OnException(std::string_view logString, std::string_view stackTrace) {
  Analytics::Params parameters{{"message", logString}};
  std::string report(logString);
  for (const std::string_view part : SplitTrace(stackTrace)) {
    // The list already holds the message, so its size is 1 for the first part. The names run from
    // trace1 to at most trace8.
    const std::string name = fmt::format("trace{}", parameters.size());
    parameters.emplace_back(name, part);
    report += fmt::format("\n\t{0}: {1}", name, part);
  }
  analytics->AddEvent("qv_exception", std::move(parameters));
  // This entry comes back to OnLogReceived, where the full report replaces the last error. It must
  // not be logged as an exception, or reporting would call itself without end.
  Log::Error("{}", report);
}

}  // namespace Tavix::HyperCasual
