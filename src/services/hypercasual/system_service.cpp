// The service layer's start and its frame.

#include "services/hypercasual/system_service.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/platform/screen.h"
#include "services/ad_keys.h"
#include "services/hypercasual/ad_service.h"
#include "services/hypercasual/analytics_wrapper.h"
#include "services/hypercasual/attribution_wrapper.h"
#include "services/sound/sound_manager.h"

namespace Tavix::HyperCasual {
namespace {

int ReadBuildVersion() {
  constexpr std::string_view kFile = "Tavix/buildVersion.txt";
  // The build version is 0 when the file is missing, and also when ToInt finds no number in its
  // text.
  if (!Assets::Exists(kFile)) return 0;
  return AbTestValueList::ToInt(Assets::ReadFile(kFile).value_or("")).value_or(0);
}

void MatchFrameRateToDisplay() {
  // Rounds to the nearest whole rate: a display of 59.94 Hz gets a target of 60, where plain
  // truncation would give 59.
  Screen::SetTargetFrameRate(static_cast<int>(std::lround(Screen::DisplayRefreshRate().Hertz())));
  Log::Info("SystemService.ManualStart: refreshRate={}", Screen::TargetFrameRate());
}

}  // namespace

SystemService::SystemService() : analytics(std::make_shared<HyperCasual::Analytics>()) {}

void SystemService::ManualStart(std::optional<AbTestEntries> abTestEntries,
                                const std::function<void()>& onTestGroupAssign) {
  if (IsStarted()) return;
  // The first instance stays. A later one destroys its own object before it sets anything up, and
  // IsStarted stays false for it, so its frames do nothing.
  if (Instance) {
    Log::Warning("SystemService: 複数のインスタンスが存在します。このインスタンスを破棄します。");
    return Object().Destroy();
  }
  Instance = this;
  Object().KeepAcrossScenes();
  lastSetAbTestEntries = std::move(abTestEntries);

  MatchFrameRateToDisplay();
  // The order matters: RestoreResolution divides by the density measured here and reads the
  // setting from the loaded record. The group draw also needs the record, to see whether groups
  // exist already.
  MeasureScreen();
  LoadSaveData();
  RestoreResolution();
  if (!saveData->testGroupAssigned) {
    InitializeAbTests(lastSetAbTestEntries.value_or(AbTestEntries()));
    if (onTestGroupAssign) onTestGroupAssign();
  }
  logSubscription = Log::Listen([this](const LogEntry& entry) { OnLogReceived(entry); });
  ConnectDebugControls();
  soundManager->ManualStart();
  StartRoutine(CoStart());
}

/// The ad service goes first, because the region that it reports decides whether analytics may run.
Routine SystemService::CoStart() {
  const Routine startAds = adService->CoStart(this, analytics, AdKeys::Instantiate());
  co_await startAds;
  attributionWrapper->ManualStart();
  // AddEvent may be called before this point, because the analytics object exists from the
  // constructor on; what starts here is its connection to the wrappers.
  analytics->Start(std::make_shared<AnalyticsWrapper>(/*isDummy=*/adService->IsInChina()), attributionWrapper);
  SendTestGroups();
  buildVersion = ReadBuildVersion();
}

void SystemService::OnFrame() {
  if (!IsStarted()) return;
  // After a long stall the frame counts as kMaxDelta at most, so one hitch cannot push the timers
  // far ahead.
  const float deltaTime = std::min(Time::RealDelta(), Time::kMaxDelta);
  soundManager->ManualUpdate(deltaTime);
  if (!AdPlaying()) AdvanceTimers(deltaTime);
  adService->ManualUpdate();
  analytics->TrySend();
  UpdateOverlay(deltaTime);
  SendAttributionOnce();
}

void SystemService::AdvanceTimers(float deltaTime) {
  saveData->totalPlayTime += deltaTime;

  const float threshold = resolutionSettings.resolutionUpdateTimeThreshold;
  // True on a single frame of a level, the one that crosses the threshold. With a threshold of 8,
  // a level time of 7.99 and a frame of 0.02, 7.99 < 8 <= 8.01 holds; on the next frame the first
  // half fails. The check must run before the time is added below.
  if (levelTime < threshold && threshold <= levelTime + deltaTime) {
    TryChangeResolution(AverageFrameTime() * 1000, /*downOnly=*/true);
  }
  levelTime += deltaTime;
  ++levelFrames;
  interstitialTimer += deltaTime;
}

float SystemService::AverageFrameTime() const {
  return levelFrames > 0 ? levelTime / static_cast<float>(levelFrames) : 0;
}

void SystemService::OnLowMemory() {
  if (IsStarted()) Assets::UnloadUnused();
}

// The log listener holds a bare `this`, so it must not outlive this object.
void SystemService::OnDestroy() { logSubscription = {}; }

bool SystemService::HasVibrator() const { return HyperCasual::Vibrator::Instance().Enabled(); }

void SystemService::SetEnableVibration(bool enabled) {
  // The record is written only when the switch really changes.
  if (std::exchange(saveData->vibrationEnabled, enabled) != enabled) Save();
}

void SystemService::VibrateWeak() {
  if (VibrationEnabled()) HyperCasual::Vibrator::Instance().VibrateWeak();
}

void SystemService::VibrateStrong() {
  if (VibrationEnabled()) HyperCasual::Vibrator::Instance().VibrateStrong();
}

}  // namespace Tavix::HyperCasual
