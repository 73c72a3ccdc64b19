/*
 * Brings the level flow up and then hands control to it. Creation starts the services, chooses the
 * level table by the assigned A/B values, loads the save data and passes these to the level
 * manager. The first stone appears when the camera reports that its switch is complete, or at once
 * without a camera manager. Questions about the level go to the level manager first, with the
 * fields and constants here as a fallback. The rest keeps the throw lock and serves the debug
 * jumps and overrides.
 */
#include "flow/game_manager.h"

#include <cmath>

#include "engine/platform/screen.h"
#include "engine/platform/store.h"
#include "flow/ab_tests.h"
#include "flow/detectors.h"
#include "flow/game_sound.h"
#include "flow/levels/level_manager.h"
#include "flow/levels/save_data.h"
#include "flow/log_flow.h"
#include "flow/water/water_level_animation_manager.h"
#include "interface/safe_bank_manager.h"
#include "interface/ui_manager.h"
#include "interface/zumo_clip_manager.h"
#include "presentation/camera/camera_manager.h"
#include "services/hypercasual/cpi_test_kit.h"
#include "services/hypercasual/system_service.h"
#include "throwing/ball_manager.h"

namespace {

// A partner that is already set is kept, and otherwise it is looked up on the same object. A
// missing one is only logged, so the caller has to deal with the empty handle.
template <class T>
void FindRequired(Handle<T>& partner, const SceneObject& object, std::string_view typeName) {
  if (!partner) partner = object.Get<T>();
  Log::ErrorIf(!partner, "[korvane] 必須コンポーネント {} が {} にありません", typeName, object.name);
}

}  // namespace

void GameManager::OnCreate() {
  // Rounds to the nearest whole rate: 59.94 Hz becomes 60, where a plain cast would give 59.
  Screen::SetTargetFrameRate(static_cast<int>(std::lrint(Screen::DisplayRefreshRate().Hertz())));
  StartServices();
  LoadLevelTable();
  _saveData = std::make_shared<SaveData>(systemService->LoadUserData<SaveData>());
  Instance = this;
  WirePartners();
}

// The test entries go in with the start and the assigned values come back after it, so these steps
// cannot be swapped. LoadLevelTable needs the fetched values for the table's name.
void GameManager::StartServices() {
  _abTests = std::make_shared<AbTests>();
  systemService->ManualStart(_abTests->CreateEntries());
  _abTests->FetchAssigned(systemService->GetAbTestValueList());
}

void GameManager::LoadLevelTable() {
  _levelTable = ::LevelTable::Load(_abTests->LevelTableName());
  if (_levelTable) return;
  Log::Warning("レベルテーブル{}がロードできませんでした。デフォルトを使います。", _abTests->LevelTableName());
  // If this load fails as well, the table stays null, which is why the ad rules, the rewards and
  // the level manager test it before use.
  _levelTable = ::LevelTable::Load(AbTests::DefaultLevelTableName);
}

void GameManager::WirePartners() {
  FindRequired(levelManager, Object(), "LevelManager");
  // Has to happen before the level manager's OnStart, which restores the saved level and loads its
  // cliff from what is handed over here.
  if (levelManager) levelManager->Init(systemService, _saveData, _levelTable);
  FindRequired(uiManager, Object(), "UIManager");
  FindRequired(cameraManager, Object(), "CameraManager");
  // Optional: without it shouldAnimateWater stays false, and the new water height is left to the
  // level manager.
  waterLevelAnimationManager = Object().Get<WaterLevelAnimationManager>();
  Log::WarningIf(
      !waterLevelAnimationManager,
      "[korvane] [オプション] WaterLevelAnimationManagerが見つかりません。水位アニメーション機能は無効です。");
  if (!levelManager || !uiManager || !cameraManager) {
    Log::Error(
        "[korvane] ⚠️ "
        "必須コンポーネントが不足しています。重複フィールド削除済みのため、分離クラスが必要です。");
    SetEnabled(false);
  }

  const Handle<GameManager> self = this;
  systemService->OnPrevLevelButton = [self] { self->OnDebugPrevLevel(); };
  systemService->OnNextLevelButton = [self] { self->OnDebugNextLevel(); };
}

void GameManager::OnStart() {
  ListenToCamera();
  if (!uiManager) {
    Log::Warning("[korvane] UIManagerが見つかりません");
  } else if (!systemService) {
    Log::Warning("[korvane] SystemServiceが見つかりません");
  } else {
    uiManager->InitializeWithSystemService(systemService);
  }
  UpdateLevelDisplay();
  PlayMusic("BGM");
}

void GameManager::ListenToCamera() {
  if (!cameraManager) {
    Log::Error("[korvane] CameraManagerが見つからないため、カメラ初期化に失敗");
    Log::Warning("[korvane] フォールバック: 即座に岩をスポーンします");
    // Without a camera manager no notice would ever come, and so no stone. Calling the handler
    // directly takes its place.
    return OnCameraSwitchComplete();
  }
  // Captures a handle instead of a bare pointer, so that a notice which arrives after this object
  // is gone does nothing.
  cameraManager->SetOnCameraSwitchCompleteCallback([self = Handle<GameManager>(this)] {
    if (self) self->OnCameraSwitchComplete();
  });
}

void GameManager::OnCameraSwitchComplete() {
  if (cameraManager) cameraManager->SaveGameStartPosition();
  if (!BallManager::Instance)
    return Log::Warning("[korvane] BallManager.Instanceが見つかりません - 岩をスポーンできません");
  try {
    LogFlow("[レベル開始] カメラ切り替え完了後の岩スポーン - 重複チェック付き");
    // The detectors come on only after the stone exists. If the spawn throws, they are left as
    // they were.
    BallManager::Instance->SpawnBall();
    SetFailureDetectorsEnabled(true);
    LogFlow("[レベル開始] BallManager.SpawnBall()実行完了 - 検知器有効化済み");
  } catch (const std::exception& error) {
    Log::Error("[korvane] 岩のスポーン中にエラーが発生: {}", error.what());
  }
}

// Also reports the start of a level to the test kit, so it runs once at the start and once for
// each next level, but not for a retry.
void GameManager::UpdateLevelDisplay() {
  if (uiManager) uiManager->UpdateLevelDisplay(CurrentLevel(), MaxLevels());
  cpiTestKit->OnLevelStart();
  Log::Info("Start");
}

int GameManager::CurrentLevel() const { return levelManager ? levelManager->CurrentLevel() : currentLevel; }

int GameManager::MaxLevels() const { return levelManager ? levelManager->TotalLevels() : GameConstants::MAX_LEVELS; }

bool GameManager::IsLevelComplete() const { return levelManager ? levelManager->IsLevelComplete() : isLevelComplete; }

void GameManager::LockThrowing() {
  isThrowingLocked = true;
  LogFlow("[投擲ロック] ロック");
}

void GameManager::UnlockThrowing() {
  isThrowingLocked = false;
  LogFlow("[投擲ロック] 解除");
}

void GameManager::HideUI() {
  if (uiManager) uiManager->HideLevelCompleteUI();
}

void GameManager::StopAllBallRespawning() {
  if (BallManager::Instance) BallManager::Instance->StopAllRespawning();
}

void GameManager::OnDebugPrevLevel() {
  // Wraps backwards, so level 1 leads to the last display level.
  JumpToLevel(CurrentLevel() > 1 ? CurrentLevel() - 1 : GameConstants::MAX_DISPLAY_LEVEL);
}

// Wraps forwards: if the last display level were 100, level 7 would give 8 and level 100 would
// give 100 % 100 + 1 = 1.
void GameManager::OnDebugNextLevel() { JumpToLevel(CurrentLevel() % GameConstants::MAX_DISPLAY_LEVEL + 1); }

void GameManager::JumpToLevel(int level) {
  if (!levelManager) return;
  // Water that is still on its way would end at the height of the level that is being left.
  if (waterLevelAnimationManager) waterLevelAnimationManager->StopAnimation();
  levelManager->JumpToLevel(level, RetryIfStoneIsGoneOnceStageCleared());
}

void GameManager::ApplyDebugValues() {
  if (!enableValueOverride) return;
  // A live bank is told directly. Without one the amount goes to the store under the bank's own
  // key, as text, unlike the two integers below.
  if (SafeBankManager::Instance) {
    SafeBankManager::Instance->DebugSetCoin(debugCoin);
  } else {
    Store::SetText(SafeBankManager::KEY_COIN, std::to_string(debugCoin));
  }
  Store::SetInt(ZumoClipManager::KEY_COIN, debugMovieCoin);
  Store::SetInt(ZumoClipManager::KEY_SUBSCRIBERS, debugSubscribers);
  Store::Save();
  Log::Info("[korvane] [デバッグ] 値を上書きしました: Coin={}, MovieCoin={}, Subscribers={}", debugCoin, debugMovieCoin,
            debugSubscribers);
  if (uiManager) uiManager->UpdateHeaderMovieCoinText();
}

void GameManager::LogThrowLockState() const {
  Log::Info("[korvane] [投擲ロック] locked: {}, restarting: {}, canThrow: {}", isThrowingLocked, isRestarting,
            CanThrow());
}

void GameManager::ToggleThrowLock() { isThrowingLocked ? UnlockThrowing() : LockThrowing(); }
