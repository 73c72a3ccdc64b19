#include "services/hypercasual/cpi_test_kit.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "services/ad_keys.h"
#include "services/build_settings.h"
#include "services/calendar_ticks.h"
#include "services/hypercasual/webgl_cpi_test_kit.h"
#include "services/json_text.h"
#include "services/try_logged.h"

namespace Tavix::HyperCasual {
namespace {

constexpr float kLongestCountedFrame = 0.05f;

}  // namespace

bool EngagementClock::Tick(float interval) {
  if (std::exchange(lastUpdateFrame, Time::FrameCount()) == Time::FrameCount()) return false;
  time += std::min(Time::RealDelta(), kLongestCountedFrame);
  if (time < interval) return false;
  time -= interval;
  return true;
}

void CpiTestKit::SaveData::Read(const JsonReader& json) {
  json.Read("testVersion", testVersion);
  json.Read("retentionEventsSentFlags", retentionEventsSentFlags);
  json.Read("firstOpenTimeTicks", firstOpenTimeTicks);
  json.Read("userId", userId);
}

std::string CpiTestKit::SaveData::ToJson() const {
  return JsonText({{"testVersion", testVersion},
                   {"retentionEventsSentFlags", retentionEventsSentFlags},
                   {"firstOpenTimeTicks", firstOpenTimeTicks},
                   {"userId", userId}});
}

std::string CpiTestKit::EventBody::ToJson() const {
  return JsonText({{"userId", userId}, {"applicationName", applicationName}, {"eventName", eventName}});
}

CpiTestKit::CpiTestKit()
    : EventServerUrl(BuildSettings::kInstallTestEndpoint), ApiKey(BuildSettings::kInstallTestApiKey) {}

void CpiTestKit::EnsureStarted() {
  if (std::exchange(started, true)) return;
  isCpiTest = AdKeys::Instantiate()->InterstitialAdUnitId().empty();

  const bool isFirstOpen = !LoadSaveData();
  if (isFirstOpen) {
    saveData = {.testVersion = testVersion,
                .firstOpenTimeTicks = fmt::to_string(CalendarTicks(Device::UtcNow()).count()),
                .userId = Device::NewGuid()};
    Send("first_open");
  }
  Send("session_start");
  if (isFirstOpen) {
    Store::SetText(kSaveKey, saveData.ToJson());
    Store::Save();
  }
}

bool CpiTestKit::LoadSaveData() {
  const std::string text = Store::GetText(kSaveKey);
  return !text.empty() && TryLogged([&] { JsonReader::Parse(text).To(saveData); });
}

void CpiTestKit::OnLevelStart() {
  EnsureStarted();
  if (webglCpiTestKit) webglCpiTestKit->OnLevelStart();
  Send("level_start");
}

void CpiTestKit::OnLevelEnd(bool justLooped) {
  EnsureStarted();
  if (webglCpiTestKit) webglCpiTestKit->OnLevelEnd(justLooped);
  Send("level_end");
  if (justLooped) Send("level_loop");
}

void CpiTestKit::OnFrame() {
  if (engagementClock.Tick(engagementEventInterval)) Send("engagement");
  ReleaseFinishedRequests();
}

void CpiTestKit::SendEventToServer(std::string_view userId, std::string_view key) {
  if (!isCpiTest || EventServerUrl.empty()) return;
  const EventBody body{std::string(userId), Device::ProductName(), std::string(key)};
  requests.push_back(Http::Post({.url = EventServerUrl,
                                 .headers = {{"Content-Type", "application/json"}, {"x-api-key", ApiKey}},
                                 .body = body.ToJson()}));
}

void CpiTestKit::ReleaseFinishedRequests() {
  std::erase_if(requests, [](const Pending<HttpResponse>& request) {
    const HttpResponse& response = request.Result();
    if (request.IsDone() && !response.Succeeded()) {
      Log::Error("Error: {}", response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error);
    }
    return request.IsDone();
  });
}

void CpiTestKitLauncher::OnStart() {
  if (!Scene::Find<CpiTestKit>()) Scene::Instantiate(Assets::LoadTemplate(kTemplatePath)).KeepAcrossScenes();
}

}  // namespace Tavix::HyperCasual
