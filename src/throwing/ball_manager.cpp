/*
 * Keeps one rock ready in the thrower's hand and clears the rocks of earlier attempts away. A
 * spawn request starts a routine that waits for the hand pose, and Spawn then checks for a waiting
 * rock, picks the stage's template and has MakeRock build the copy. The handle currentBall is the
 * rock in the hand, while allRocks and oldRocks let the clearing methods reach the others.
 * Clearing stops the routines first, so that a pending spawn cannot add a rock afterwards.
 */
#include "throwing/ball_manager.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "flow/game_manager.h"
#include "flow/levels/level_manager.h"
#include "flow/log_flow.h"
#include "presentation/camera/camera_manager.h"
#include "throwing/game_balance_config.h"
#include "throwing/jump_human_throw_controller.h"
#include "throwing/rock_controller.h"
#include "throwing/rock_visual_indicator.h"

namespace {

// Turns "Rock (Clone)" into "Rock"; a name without the suffix only loses its outer spaces. The
// result points into the argument, which must outlive it.
std::string_view TemplateNameOf(std::string_view copyName) {
  copyName = copyName.substr(0, copyName.find("(Clone)"));
  while (copyName.starts_with(' ')) copyName.remove_prefix(1);
  while (copyName.ends_with(' ')) copyName.remove_suffix(1);
  return copyName;
}

}  // namespace

void BallManager::OnCreate() {
  if (Instance) {
    Log::Warning("BallManager instance already exists. Destroying duplicate instance.");
    return Object().Destroy();
  }
  Instance = this;
  Log::ErrorIf(throwableObjects.empty(), "No throwable objects are set on the BallManager.");
  for (size_t index = 0; index < throwableObjects.size(); ++index) {
    // A null entry keeps its place, so the levels of the other entries do not shift. Its own
    // levels get an error in place of a rock.
    Log::WarningIf(!throwableObjects[index], "Throwable object [{}] is null.", index);
  }
}

void BallManager::OnStart() { currentStageObjectIndex = GetStageObjectIndex(GetCurrentLevelSafely()); }

// The LevelManager has the last word: with 2 in the GameManager and 3 in the LevelManager it warns
// and returns 3. With neither of them the level is 1.
int BallManager::GetCurrentLevelSafely() {
  const int level = GameManager::Instance ? GameManager::Instance->CurrentLevel() : 1;
  const auto levels = Scene::Find<LevelManager>();
  if (!levels) return level;
  Log::WarningIf(levels->CurrentLevel() != level,
                 "[korvane] [レベル取得] レベル値不整合 - GameManager: {}, LevelManager: {}", level,
                 levels->CurrentLevel());
  return levels->CurrentLevel();
}

int BallManager::GetStageObjectIndex(int level) const {
  // With three objects, levels 1 to 4 give 0, 1, 2, 0, and levels below 1 give 0. An empty list
  // gives 0 as well, which avoids a modulo by zero but is no valid index.
  return throwableObjects.empty() ? 0 : std::max(level - 1, 0) % static_cast<int>(throwableObjects.size());
}

// The rock in the hand

bool BallManager::IsWaiting(Handle<SceneObject> rock) {
  const Handle<RockController> controller = controllers.Get(rock);
  return controller && controller->IsEnabled() && rock->IsActive();
}

// More than a query: when currentBall is not waiting but another spawned rock is, currentBall is
// pointed at that rock. HasActiveThrowableRock and GetThrowableRockToProtect inherit this effect.
// If nothing is waiting, currentBall stays as it is and the result is empty. The purpose only
// labels the log.
Handle<SceneObject> BallManager::FindWaitingRock(std::string_view purpose) {
  if (IsWaiting(currentBall)) return currentBall;
  EraseDestroyed(allRocks);
  const auto waiting = std::ranges::find_if(allRocks, [this](auto rock) { return IsWaiting(rock); });
  if (waiting == allRocks.end()) return {};
  Log::Warning("[korvane] [{}] currentBallを修正: {} → {}", purpose, currentBall ? currentBall->name : "",
               (*waiting)->name);
  return currentBall = *waiting;
}

std::string BallManager::GetThrowableRockStatus() const {
  if (!currentBall) return "currentBall: null";
  const auto controller = currentBall->Get<RockController>();
  return fmt::format("currentBall: {}, active: {}, controller: {}, enabled: {}", currentBall->name,
                     currentBall->IsActive(), static_cast<bool>(controller), controller && controller->IsEnabled());
}

// Spawning

void BallManager::SpawnBall() { StartRoutine(SpawnAfterPoseSettles(/*replacesCurrent=*/false)); }

void BallManager::SpawnBallDirect() { StartRoutine(SpawnAfterPoseSettles(/*replacesCurrent=*/true)); }

/// A thrower who was only just shown has no hand pose until the animator has run.
Routine BallManager::SpawnAfterPoseSettles(bool replacesCurrent) {
  co_await NextFrame();
  co_await EndOfFrame();
  // Read after the wait, so the setting that holds at the moment of spawning decides.
  if (TableEnables(&LevelTable::skipThrow)) co_return;
  // The old rock must be gone before Spawn runs, whose check for duplicates would find it still
  // waiting and return.
  if (replacesCurrent && currentBall) currentBall->DestroyNow();
  Spawn();
}

void BallManager::Spawn() {
  if (HasActiveThrowableRock()) return LogFlow("[重複防止] 投擲可能な岩が存在 - {}", GetThrowableRockStatus());
  // An inactive rock is only let go, while an active one that no longer waits is destroyed by the
  // next step. A launched rock that is to stay must therefore be released through
  // ClearCurrentBallIfMatches before the next spawn.
  if (currentBall && !currentBall->IsActive()) currentBall = nullptr;
  DestroyCurrentBall();
  if (const auto camera = Scene::Find<CameraManager>(); camera && resetCameraOnSpawn)
    camera->ForceResetCameraPosition();

  const Template source = SelectRandomObject();
  // The spawn point is required even when the hand would supply the pose. On this error the hand
  // stays empty, as the previous rock is already gone.
  if (!source || !spawnPoint) return Log::Error("The selected throwable object or the spawn point is not set.");
  currentBall = MakeRock(source, /*prefersHand=*/true);
  allRocks.push_back(currentBall);
  controllers.CleanupInvalidEntries();
  if (JumpHumanThrowController::Instance) JumpHumanThrowController::Instance->ResetRotation();
  LogFlow("[岩スポーン] {}: {}", currentBall->name, currentBall->Position());
}

/// The stage's own; nothing is left to chance.
Template BallManager::SelectRandomObject() const {
  if (throwableObjects.empty()) {
    Log::Error("No throwable objects set!");
    return nullptr;
  }
  // Adding 1 turns the index back into a level, from which GetStageObjectIndex subtracts 1 again.
  // Before OnStart the index is -1, which becomes level 0 and gives the first entry.
  return throwableObjects[GetStageObjectIndex(currentStageObjectIndex + 1)];
}

// Only builds the rock; the caller has to store it in currentBall, and in allRocks if the clearing
// methods are to find it there.
SceneObject& BallManager::MakeRock(const Template& source, bool prefersHand) const {
  SceneObject& rock = Scene::Instantiate(source);
  const Handle<JumpHumanThrowController> thrower = JumpHumanThrowController::Instance;
  if (prefersHand && thrower && thrower->HasHandLocator()) {
    rock.SetPose(thrower->GetHandWorldPosition(), thrower->GetHandWorldRotation());
  } else {
    // Without a hand, the template's own pose serves as an offset from the spawn point, which the
    // callers Spawn and ReplaceCurrentThrowableObject have checked.
    rock.SetPose(spawnPoint->ToWorld(rock.LocalPosition()), spawnPoint->Rotation() * rock.LocalRotation());
  }
  EnsureRockController(rock);
  EnsureRockVisualIndicator(rock);
  return rock;
}

void BallManager::EnsureRockController(SceneObject& rock) const {
  rock.GetOrAdd<RockController>();
  RigidBody& body = rock.GetOrAdd<RigidBody>();
  // Without gravity and kinematic, the body stays where it is put instead of falling out of the
  // hand.
  body.useGravity = false;
  body.SetKinematic(true);
  // The new mass starts from the body's own and takes the number of old rocks into account.
  // Without a config it stays unchanged.
  if (balanceConfig) body.mass = balanceConfig->GetNewRockMass(body.mass, GetOldRockCount());
  if (!rock.Get<Collider>()) rock.Add<SphereCollider>();
}

void BallManager::EnsureRockVisualIndicator(SceneObject& rock) {
  rock.GetOrAdd<RockVisualIndicator>().SetVisualState(RockVisualIndicator::RockVisualState::Current);
}

// Changing the stage

void BallManager::OnStageChanged(int newLevel) {
  const int index = GetStageObjectIndex(newLevel);
  // Stores the new index and compares it with the previous one in a single step. With three
  // objects, a move from level 1 to level 4 keeps index 0, and the rock stays.
  if (std::exchange(currentStageObjectIndex, index) != index) ReplaceCurrentThrowableObject();
}

void BallManager::ReplaceCurrentThrowableObject() {
  // A rock that has been thrown is left alone; the next spawn uses the new index anyway.
  if (!IsWaiting(currentBall)) return;
  const Template source = SelectRandomObject();
  if (!source)
    return Log::Error("[korvane] [投擲物置き換え] 新投擲物が見つかりません: インデックス{}", currentStageObjectIndex);
  if (!spawnPoint) return Log::Error("[korvane] [投擲物置き換え] spawnPointが未設定のため置き換えを中止");
  // The old rock goes only after both checks have passed, so a missing template or spawn point
  // leaves it in the hand.
  currentBall->DestroyNow();
  currentBall = MakeRock(source, /*prefersHand=*/false);
  Log::ErrorIf(!currentBall, "[korvane] [投擲物置き換え] 失敗: 新投擲物の生成に失敗");
}

// Clearing

void BallManager::ClearAllRocksForStageTransition() {
  // Asked before anything is cleared, since the answer may also move currentBall to the rock that
  // is to be spared. If none is waiting, the handle is empty and every rock goes.
  const Handle<SceneObject> spared = GetThrowableRockToProtect();
  if (spared) RememberTemplateOf(*spared);
  ClearRocksExcept(spared);
}

void BallManager::RememberTemplateOf(const SceneObject& rock) {
  const std::string_view name = TemplateNameOf(rock.name);
  const auto match =
      std::ranges::find_if(throwableObjects, [name](const Template& source) { return source && source->name == name; });
  if (match == throwableObjects.end()) return Log::Warning("[korvane] [投擲前岩保護] テンプレート不明: {}", rock.name);
  // Of several templates with the same name the first one counts. Without a match the earlier
  // value stays.
  lastSelectedIndex = static_cast<int>(match - throwableObjects.begin());
}

void BallManager::ClearRocksExcept(Handle<SceneObject> spared) {
  StopAllRoutines();
  isRespawning = false;
  if (currentBall != spared) DestroyCurrentBall();
  // Walks a copy, so that RemoveOldRock is free to change oldRocks during the loop.
  for (const OldRockInfo& old : std::vector(oldRocks)) {
    if (old.rockObject != spared) RemoveOldRock(old.rockObject);
  }
  // Drops the dead handles first, because the loop below calls Destroy through each one that is
  // left.
  EraseDestroyed(allRocks);
  for (const Handle<SceneObject> rock : allRocks) {
    if (rock == spared) continue;
    if (const Handle<RockController> controller = controllers.Get(rock)) controller->ForceStopRespawnTimer();
    rock->Destroy();
  }
}

void BallManager::ClearAllRocksImmediate() {
  StopAllRoutines();
  isRespawning = false;
  // The members are emptied before the first rock is destroyed, so a call to OnRockDestroyed on
  // the way finds nothing to change.
  std::vector<Handle<SceneObject>> rocks = std::exchange(allRocks, {});
  rocks.push_back(std::exchange(currentBall, {}));
  for (const OldRockInfo& old : std::exchange(oldRocks, {})) rocks.push_back(old.rockObject);
  for (const Handle<SceneObject> rock : rocks) {
    // The rock in the hand is usually listed twice, through currentBall and allRocks. Its handle
    // is empty the second time, and the check skips it.
    if (rock) rock->DestroyNow();
  }
}

// Clears the rocks as well as the pending routines, with no exception for one that is waiting.
void BallManager::StopAllRespawning() { ClearRocksExcept(nullptr); }

void BallManager::ResetBalls() {
  // Must come first: it stops all routines, and would cancel the spawn that the next line starts.
  StopAllRespawning();
  SpawnBall();
}

void BallManager::DestroyCurrentBall() {
  if (currentBall) currentBall->Destroy();
  currentBall = nullptr;
}

// Gives the rock up without destroying it, so that the next spawn does not take it away.
void BallManager::ClearCurrentBallIfMatches(Handle<SceneObject> rockObject) {
  if (currentBall == rockObject) currentBall = nullptr;
}

void BallManager::OnRockDestroyed(Handle<SceneObject> destroyedRock) {
  // The handle must still refer to the rock when this is called; an empty one is ignored.
  if (!destroyedRock) return;
  ClearCurrentBallIfMatches(destroyedRock);
  if (FindOldRock(destroyedRock) != oldRocks.end()) RemoveOldRock(destroyedRock);
}
