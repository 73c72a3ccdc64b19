// Keeping rocks of earlier throws on the stage. Nothing in play calls it.

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "throwing/ball_manager.h"
#include "throwing/game_balance_config.h"
#include "throwing/rock_visual_indicator.h"

void BallManager::ProcessOldRock(Handle<SceneObject> oldBall) {
  // A rock already listed is skipped, so it never gets a second pair of timers.
  if (!oldBall || FindOldRock(oldBall) != oldRocks.end()) return;
  // The layer is noted before MoveToOldRockLayer overwrites it, and the time is when the rock
  // became old, not when it was made.
  OldRockInfo info{.rockObject = oldBall, .creationTime = Time::Now(), .originalLayer = oldBall->layer};
  if (preventPhysicalInterference) info.physicsDisableCoroutine = StartRoutine(DisableOldRockPhysicsLater(oldBall));
  // A time of 0 or less means no timer, so the rock stays until the limit or a direct call removes
  // it.
  if (oldRockAutoDeleteTime > 0) info.autoDeleteCoroutine = StartRoutine(RemoveOldRockLater(oldBall));
  oldRocks.push_back(info);
  // New entries go to the back, so the front is the oldest. With a limit of 3, a count of 4
  // removes the first rock; a limit of 0 or less means no limit.
  if (maxOldRockCount > 0 && GetOldRockCount() > maxOldRockCount) RemoveOldRock(oldRocks.front().rockObject);

  MoveToOldRockLayer(*oldBall);
  oldBall->GetOrAdd<RockVisualIndicator>().SetVisualState(RockVisualIndicator::RockVisualState::Old);
}

void BallManager::RemoveOldRock(Handle<SceneObject> rockToRemove) {
  if (const auto info = FindOldRock(rockToRemove); info != oldRocks.end()) {
    // Both timers are stopped while the entry still holds their handles; after the erase nothing
    // here could reach them. A rock without an entry skips this and is still destroyed.
    info->physicsDisableCoroutine.Stop();
    info->autoDeleteCoroutine.Stop();
    oldRocks.erase(info);
  }
  if (rockToRemove) rockToRemove->Destroy();
}

std::vector<BallManager::OldRockInfo>::iterator BallManager::FindOldRock(Handle<SceneObject> rock) {
  return std::ranges::find(oldRocks, rock, &OldRockInfo::rockObject);
}

Routine BallManager::DisableOldRockPhysicsLater(Handle<SceneObject> rock) {
  co_await WaitSeconds(oldRockPhysicsDisableDelay);
  // The rock can be destroyed by other code during the wait.
  if (!rock) co_return;
  if (const auto body = rock->Get<RigidBody>()) {
    // Motion is cleared first, then the body is made kinematic, so neither gravity nor leftover
    // speed moves the rock again.
    body->Halt();
    body->SetKinematic(true);
    body->detectsCollisions = false;
  }
  for (const auto collider : rock->GetAllInChildren<Collider>()) collider->SetEnabled(false);
  FindOldRock(rock)->physicsDisabled = true;  // Removing the entry would have stopped this routine.
}

Routine BallManager::RemoveOldRockLater(Handle<SceneObject> rock) {
  co_await WaitSeconds(oldRockAutoDeleteTime);
  RemoveOldRock(rock);
}

// An unknown layer name only logs a warning and leaves the rock on its layer. Inactive parts are
// moved too, so one that is switched on later does not turn up on the old layer.
void BallManager::MoveToOldRockLayer(SceneObject& rock) const {
  const std::optional<int> layer = Scene::LayerNamed(oldRockLayerName);
  if (!layer) return Log::Warning("[korvane] レイヤー '{}' が見つかりません。", oldRockLayerName);
  rock.Visit(Inactive::Include, [&layer](SceneObject& part) { part.layer = *layer; });
}

std::string BallManager::GetOldRocksInfo() const {
  std::string text = fmt::format("古い岩: {}/{}", oldRocks.size(), maxOldRockCount);
  // An entry can outlast its rock, hence the null test on the name.
  for (const OldRockInfo& old : oldRocks) {
    text += fmt::format("\n- {}: {:.1f}秒, physicsDisabled: {}, originalLayer: {}",
                        old.rockObject ? old.rockObject->name : "null", Time::Since(old.creationTime),
                        old.physicsDisabled, old.originalLayer);
  }
  if (balanceConfig) text += "\n" + balanceConfig->GetBalanceInfo(GetOldRockCount());
  return text;
}
