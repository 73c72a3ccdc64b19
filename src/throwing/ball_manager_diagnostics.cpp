// Commands for a developer. Nothing in play calls them.

#include "engine/scene/scene.h"
#include "flow/game_manager.h"
#include "flow/scene_contract.h"
#include "throwing/ball_manager.h"
#include "throwing/rock_controller.h"

namespace {

// Seconds between clearing the rocks and the survival report, and also how long ShowEachTemplate
// keeps each rock on show.
constexpr float kInspectionSeconds = 1;

// Stands in for an unset list entry, so logging never dereferences a null template. It returns a
// view, not a copy, so use it while the template is alive.
std::string_view NameOf(const Template& source) { return source ? std::string_view(source->name) : "null"; }

}  // namespace

void BallManager::LogObjectList() const { Log::Info("[korvane] {}", GetOldRocksInfo()); }

void BallManager::DebugOldRocks() const {
  Log::Info("[korvane] keepOldRocks: {}, preventPhysicalInterference: {}, autoDelete: {}秒", keepOldRocks,
            preventPhysicalInterference, oldRockAutoDeleteTime);
  LogObjectList();
}

void BallManager::DebugRockSpawnState() {
  const bool isWaiting = HasActiveThrowableRock();
  Log::Info("[korvane] {}, waiting: {}, respawnDelay: {}, rocks: {}", GetThrowableRockStatus(), isWaiting, respawnDelay,
            Scene::FindAllWithTag(Tag::kRock).size());
  if (const Handle<GameManager> game = GameManager::Instance) {
    Log::Info("[korvane] canThrow: {}, restarting: {}, levelComplete: {}", game->CanThrow(), game->IsRestarting(),
              game->IsLevelComplete());
  }
}

void BallManager::DebugStageObjectSystem() const {
  Log::Info("[korvane] level: {}, index: {}, lastSelected: {}", GetCurrentLevelSafely(), currentStageObjectIndex,
            lastSelectedIndex);
  for (size_t index = 0; index < throwableObjects.size(); ++index) {
    Log::Info("[korvane] [{}] {}", index, NameOf(throwableObjects[index]));
  }
}

// Builds each rock for real to read the pose it ends up with. Each one is destroyed before the
// next is made, so none overlap and none stay behind.
void BallManager::DebugSpawnPoses() const {
  for (const Template& source : throwableObjects) {
    if (!source || !spawnPoint) continue;
    SceneObject& rock = MakeRock(source, /*prefersHand=*/false);
    Log::Info("[korvane] {}: {}, {}", source->name, rock.Position(), ToEuler(rock.Rotation()));
    rock.DestroyNow();
  }
}

// Counts only enabled controllers. A launch disables the rock's controller, so rocks already
// thrown drop out; zero is logged without a warning.
void BallManager::TestThrowableRockCheck() {
  const auto count =
      std::ranges::count_if(Scene::FindAll<RockController>(), [](auto rock) { return rock->IsEnabled(); });
  Log::Info("[korvane] 投擲可能な岩: {}個", count);
  Log::WarningIf(count > 1, "[korvane] 投擲可能な岩が重複しています: {}個", count);
}

void BallManager::TestRockSpawnDuplicatePrevention() {
  SpawnBall();
  SpawnBall();
}

// A dry run: it logs the fate of each living rock and destroys none. When nothing is to be spared,
// every rock is listed for deletion.
void BallManager::TestThrowableRockProtection() {
  const Handle<SceneObject> spared = GetThrowableRockToProtect();
  for (const Handle<SceneObject> rock : allRocks) {
    if (rock) Log::Info("[korvane] {}: {}", rock->name, rock == spared ? "保護" : "削除対象");
  }
}

void BallManager::TestStageTransitionProtection() {
  // Ask before clearing, because the answer depends on the rocks that exist now. ReportSurvival
  // then tests this same handle.
  const Handle<SceneObject> spared = GetThrowableRockToProtect();
  ClearAllRocksForStageTransition();
  StartRoutine(ReportSurvival(spared));
}

// Takes the handle by value because the routine outlives its caller. A null handle at the end can
// also mean that there was no rock to protect at the start.
Routine BallManager::ReportSurvival(Handle<SceneObject> rock) {
  co_await WaitSeconds(kInspectionSeconds);
  Log::Info("[korvane] [投擲前岩保護] 保護された岩: {}", rock ? rock->name : "なし");
}

void BallManager::TestSpawnPoses() { StartRoutine(ShowEachTemplate()); }

Routine BallManager::ShowEachTemplate() {
  // The size and the spawn point are tested again after every wait, since either can change while
  // the routine is suspended.
  for (size_t index = 0; index < throwableObjects.size() && spawnPoint; ++index) {
    if (!throwableObjects[index]) continue;
    SceneObject& rock = MakeRock(throwableObjects[index], /*prefersHand=*/false);
    // An enabled controller would read swipes and could throw the rock on show. The result of Get
    // is used unchecked, so each template needs a RockController.
    rock.Get<RockController>()->SetEnabled(false);
    // Scheduled before the wait, so the rock goes away even if this routine is stopped meanwhile.
    rock.DestroyAfter(kInspectionSeconds);
    Log::Info("[korvane] {}: {}", rock.name, rock.Position());
    co_await WaitSeconds(kInspectionSeconds);
  }
}
