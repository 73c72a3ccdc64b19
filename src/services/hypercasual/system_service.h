#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_reader.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "services/hypercasual/ab_test_value_list.h"
#include "services/hypercasual/resolution_settings.h"
#include "services/hypercasual/system_save_data.h"
#include "services/hypercasual/vibrator.h"
#include "services/try_logged.h"

class Button;
class Canvas;

namespace Tavix {
class DebugMenuBase;
class FpsView;
class FullScreenInputHandler;
class HiddenCommand;
class NoConnectionWindow;
class SoundManager;
}  // namespace Tavix

namespace Tavix::HyperCasual {

class AdService;
class Analytics;
class AttributionWrapper;

/// The one object of the service layer: the save record, A/B groups, analytics, ads, sound, vibration and the adaptive
/// resolution. It does nothing until the game calls `ManualStart`. Each concern has a source file of its own.
class SystemService : public Component, public IVibrator {
 public:
  using SaveData = SystemSaveData;
  using ResolutionSettings = HyperCasual::ResolutionSettings;

  static constexpr std::string_view kSaveKey = "Tavix.HyperCasual.SystemService.SaveData";
  static inline Handle<SystemService> Instance;

  int reviewRequestTimeInSeconds = 1200;  ///< Play time after which a store review once replaces an interstitial.
  ResolutionSettings resolutionSettings;
  Handle<HiddenCommand> hiddenCommand;
  Handle<Tavix::SoundManager> soundManager;
  Handle<AdService> adService;
  Handle<AttributionWrapper> attributionWrapper;
  Handle<Canvas> canvas;
  Handle<SceneObject> canvasTransform;  ///< The parent of the debug menu, frame-rate view and connection window.
  Template debugMenuPrefab;
  Handle<SceneObject> levelButtonsRoot;
  Handle<Button> prevLevelButton;
  Handle<Button> nextLevelButton;

  // What the debug level buttons do; the game fills these in.
  std::function<void()> OnPrevLevelButton;
  std::function<void()> OnNextLevelButton;

  SystemService();

  /// Call it from the game's creation step. `onTestGroupAssign` runs only on the launch that draws the groups.
  void ManualStart(std::optional<AbTestEntries> abTestEntries, const std::function<void()>& onTestGroupAssign = {});

  Handle<Tavix::SoundManager> SoundManager() const { return soundManager; }
  HyperCasual::Analytics& Analytics() const { return *analytics; }
  int BuildVersion() const { return buildVersion; }
  const std::string& LastError() const { return lastError; }

  // The save record. The game's own record is a `JsonReader` record that also has `std::string ToJson() const`.

  /// A record with its defaults when none is stored or it cannot be read.
  template <class T>
  T LoadUserData() const {
    T data;
    return HasUserData() && TryLogged([&] { JsonReader::Parse(saveData->userData).To(data); }) ? data : T{};
  }

  /// False when nothing was stored.
  template <class T>
  bool SaveUserData(const T& data) {
    return TryLogged([&] { saveData->userData = data.ToJson(); }) && Save();
  }

  bool HasUserData() const { return !saveData->userData.empty(); }
  AbTestValueList GetAbTestValueList() const;
  bool Save();
  /// Stores a new record with new groups, and refuses every later save of this launch.
  void ResetSaveData();
  void DeleteSaveData();

  // Levels. An empty name is left out of the event.

  void OnLevelStart(std::string_view levelName, bool sendEvent, bool enableOpaqueTexture, bool enableDepthTexture);
  void OnLevelEnd(std::string_view levelName, bool sendEvent);
  void OnLevelFail(bool sendEvent);
  void OnPastLevelEnd(bool sendEvent);
  void OnPastLevelFail(bool sendEvent);
  float LevelTime() const { return levelTime; }

  // Ads

  /// The break between levels: an interstitial if `interval` seconds have passed, or the one request for a review.
  Routine CoTryShowInterstitial(float interval, std::string placement = {});
  bool WillShowInterstitial(float interval, float additionalTime) const;
  bool LastInterstitialShown() const { return lastInterstitialShown; }
  float InterstitialTimer() const { return interstitialTimer; }
  void ResetInterstitialTimer() { interstitialTimer = 0; }
  Routine CoShowRewarded();
  void LoadRewarded();
  void HideBanner();
  bool AdPlaying() const;
  bool InterstitialReady() const;
  bool RewardedReady() const;
  bool LastRewardedReceived() const;
  void CheckAttributionNewAttStatus();
  /// From now on, a break between levels waits for the connection once it has been gone this long.
  void InitNoConnectionWindow(int torrelanceSeconds);

  // Vibration

  IVibrator& Vibrator() { return *this; }
  bool HasVibrator() const override;
  bool VibrationEnabled() const override { return saveData->vibrationEnabled; }
  void SetEnableVibration(bool enabled) override;
  void VibrateWeak() override;
  void VibrateStrong() override;

  // Resolution

  float ScreenDpi() const { return saveData->urpDpi; }
  int MsaaSamples() const { return saveData->msaa; }
  bool ShadowCascaded() const { return saveData->shadowCascadeEnabled; }
  bool HasHighPerformance() const { return saveData->urpDpi >= physicalDpi; }
  /// The result is the density that is really used, within the limits of the screen.
  float ApplyResolution(RenderQuality quality);
  /// Moves at most one step, toward the best trade of quality and frame rate. `avgFrameTime` is in milliseconds.
  void TryChangeResolution(float avgFrameTime, bool downOnly);
  void TryApplyResolution(RenderQuality quality, float fps);
  RenderQuality DownResolution(RenderQuality quality) const;
  RenderQuality UpResolution(RenderQuality quality) const;
  static constexpr int RoundUp4(int x) { return (x + 3) & ~3; }
  void SetShadowDistanceOverride(float value);
  void ClearShadowDistanceOverride() { SetShadowDistanceOverride(0); }
  void UpdateShadowDistance();

  // Debugging

  void ShowDebugMenu();
  void UpdateInputStateOnDebugMenu(const FullScreenInputHandler& inputHandler);
  void SetEnableFpsView(bool enabled);
  void SetEnableLevelMoveDebug(bool enabled);
  void ShowMediationDebugger();
  void ShowCreativeDebugger();
  void RequestInAppReviewForDebug();

 protected:
  void OnFrame() override;
  void OnLowMemory() override;
  void OnDestroy() override;

 private:
  bool IsStarted() const { return Instance.Get() == this; }
  void MeasureScreen();
  void ConnectDebugControls();
  Routine CoStart();
  void AdvanceTimers(float deltaTime);
  void UpdateOverlay(float deltaTime);

  void LoadSaveData();
  void InitializeAbTests(const AbTestEntries& entries);
  void InitializeAbTest(const AbTestEntry& entry);

  float AverageFrameTime() const;  ///< Seconds; 0 before the level's first frame.
  void AddLevelResultEvent(std::string name);
  void SendTestGroups();
  void SendAttributionOnce();
  void OnLogReceived(const LogEntry& entry);
  void OnException(std::string_view logString, std::string_view stackTrace);

  Routine CoRequestReviewOnce();
  Routine CoSilenceDuring(Routine ad);

  RenderQuality SavedQuality() const;
  void RestoreResolution();
  float ShadowDistance(bool cascaded) const;
  float CalcDpiScore(RenderQuality quality) const;
  float CalcResoScore(float fps, RenderQuality quality, float maxFps) const;
  float LearnFpsSlope(float fps, float maxFps);

  /// Changed only in place, because the lists from `GetAbTestValueList` point into it.
  const std::shared_ptr<SaveData> saveData = std::make_shared<SaveData>();
  std::optional<AbTestEntries> lastSetAbTestEntries;
  bool onceSaveDataReseted = false;

  const std::shared_ptr<HyperCasual::Analytics> analytics;
  bool attributionSent = false;
  Subscription logSubscription;
  std::string lastError;
  int buildVersion = 0;

  // Real time, which stands still during an ad.
  float levelTime = 0;
  int levelFrames = 0;
  float interstitialTimer = 0;
  bool lastInterstitialShown = false;

  int physicalWidth = 0;
  int physicalHeight = 0;
  float physicalDpi = 0;
  float shadowDistanceOverride = 0;  ///< 0 for none.

  Handle<DebugMenuBase> debugMenu;
  Handle<FpsView> fpsView;
  Handle<NoConnectionWindow> noConnectionWindow;
};

}  // namespace Tavix::HyperCasual
