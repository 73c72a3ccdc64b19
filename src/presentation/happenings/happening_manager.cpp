#include "presentation/happenings/happening_manager.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "flow/levels/level_manager.h"
#include "interface/saturating.h"
#include "interface/zumo_clip_manager.h"
#include "presentation/happenings/base_happening_controller.h"
#include "presentation/happenings/happening_definition.h"

namespace {

/// Where on the cliff a happening begins.
struct Site {
  Vec3 position;
  Quat rotation;
  Waypoints waypoints;
  int index = 0;  ///< Among the cliff's locators or paths for its type.
};

Site DrawSeat(const std::vector<HappeningLocator>& seats) {
  if (seats.empty()) return {};
  const int index = Random::Range(0, static_cast<int>(seats.size()));
  const SceneObject& seat = *seats[index].locator;
  return {.position = seat.Position(), .rotation = seat.Rotation(), .index = index};
}

Site DrawPath(const std::vector<HappeningPath>& paths) {
  if (paths.empty()) return {};
  const int index = Random::Range(0, static_cast<int>(paths.size()));
  const Waypoints& waypoints = paths[index].waypoints;
  return {.position = waypoints[0] ? waypoints[0]->Position() : Vec3(), .waypoints = waypoints, .index = index};
}

Site DrawSite(HappeningType type, Handle<CliffHappeningLocators> cliff) {
  if (cliff && type == HappeningType::Cat) return DrawSeat(cliff->UsableLocators(type));
  if (cliff && type == HappeningType::UFO) return DrawPath(cliff->UsablePaths(type));
  return {};
}

bool NeedsPlace(HappeningType type) { return type == HappeningType::Cat || type == HappeningType::UFO; }

bool IsOfType(Handle<BaseHappeningController> controller, HappeningType type) {
  return controller && controller->Definition() && controller->Definition()->Type() == type;
}

std::vector<HappeningLotteryEntry> Shuffled(std::vector<HappeningLotteryEntry> rows) {
  for (int n = static_cast<int>(rows.size()) - 1; n >= 1; --n) std::swap(rows[n], rows[Random::Range(0, n + 1)]);
  return rows;
}

}  // namespace

void HappeningManager::OnCreate() {
  if (Instance) return Object().Destroy();
  Instance = this;
}

void HappeningManager::SetSettings(std::shared_ptr<const HappeningSettings> settings) {
  _settings = std::move(settings);
  _isEnabled = _settings && _settings->IsValid();
}

void HappeningManager::OnCliffLoaded(Handle<SceneObject> cliffObject) {
  ClearActiveHappenings();
  _currentCliffLocators = cliffObject ? cliffObject->GetInChildren<CliffHappeningLocators>() : nullptr;
}

// The lottery

void HappeningManager::PerformLottery() {
  ForgetLastDraw();
  if (!_isEnabled || !_currentCliffLocators || !_currentCliffLocators->HasAnyPlace()) return;

  for (const HappeningLotteryEntry& entry : Shuffled(_settings->lotteryTable)) {
    if (ConfirmedHappeningCount() >= _settings->maxHappeningsPerJump) break;
    if (!IsEligible(entry)) continue;
    if (_settings->forceSpawnHappenings || Random::Value() <= entry.probability) _confirmedHappenings.push_back(entry);
  }
  _pendingCoinReward = CalculateHappeningReward();
}

void HappeningManager::ForgetLastDraw() {
  _previousStageHappeningIds.clear();
  for (const auto& entry : _confirmedHappenings) _previousStageHappeningIds.push_back(entry.definition->happeningId);
  _confirmedHappenings.clear();
  _pendingCoinReward = 0;
}

bool HappeningManager::IsEligible(const HappeningLotteryEntry& entry) const {
  if (!entry.definition) return false;
  const HappeningDefinition& happening = *entry.definition;
  const int level = LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : 1;

  const bool hasPlace = !NeedsPlace(happening.Type()) || _currentCliffLocators->HasPlaceFor(happening.Type());
  const bool isUnlocked = entry.minStageNumber <= 1 || level >= entry.minStageNumber;
  const bool isExcluded = happening.HasExclusionGroup() && IsGroupDrawn(happening.exclusionGroup);
  const bool isRepeat = std::ranges::count(_previousStageHappeningIds, happening.happeningId) > 0;
  return hasPlace && isUnlocked && !isExcluded && !isRepeat;
}

bool HappeningManager::IsGroupDrawn(const std::string& group) const {
  return std::ranges::any_of(_confirmedHappenings,
                             [&group](const auto& entry) { return entry.definition->exclusionGroup == group; });
}

// The happenings of the level

void HappeningManager::SpawnHappenings() {
  ClearActiveHappenings();
  for (const HappeningLotteryEntry& entry : _confirmedHappenings) {
    if (entry.definition->happeningPrefab) Spawn(entry.definition);
  }
}

void HappeningManager::Spawn(const std::shared_ptr<const HappeningDefinition>& definition) {
  const Site site = DrawSite(definition->Type(), _currentCliffLocators);
  const SceneObject& copy = Scene::Instantiate(definition->happeningPrefab, {site.position, site.rotation, Object()});
  const Handle<BaseHappeningController> controller = copy.Get<BaseHappeningController>();
  if (!controller) return;
  controller->Initialize(definition, _currentCliffLocators, site.waypoints, site.index);
  controller->StartIdling();
  _activeControllers.push_back(controller);
}

void HappeningManager::TriggerAllHappenings() {
  for (const auto controller : _activeControllers) {
    if (controller) controller->ExecuteAction();
  }
}

void HappeningManager::TriggerRockfallHappenings() {
  for (const auto controller : _activeControllers) {
    if (IsOfType(controller, HappeningType::Rockfall)) controller->ExecuteAction();
  }
}

void HappeningManager::ResetAllHappeningsForRetry() {
  for (const auto controller : _activeControllers) {
    if (controller) controller->ResetForRetry();
  }
}

void HappeningManager::ClearActiveHappenings() {
  for (const auto controller : std::exchange(_activeControllers, {})) {
    if (!controller) continue;
    controller->Cleanup();
    controller->Object().Destroy();
  }
}

bool HappeningManager::IsFogHappeningActive() const {
  return std::ranges::any_of(_activeControllers, [](auto active) { return IsOfType(active, HappeningType::Fog); });
}

// Rewards

void HappeningManager::GrantRewards() {
  if (_pendingCoinReward > 0) ZumoClipManager::PayMovieCoins(std::exchange(_pendingCoinReward, 0));
}

int HappeningManager::CalculateHappeningReward() const {
  if (!_settings) return 0;
  int total = 0;
  for (const auto& entry : _confirmedHappenings) total = SaturatingAdd(total, _settings->GetCoinReward(&entry));
  return total;
}

HappeningResultData HappeningManager::CreateResultData(int riskyDiveBonusCount, int riskyDiveBonusValue) const {
  const int riskyDiveReward = SaturatingMultiply(riskyDiveBonusCount, riskyDiveBonusValue);
  return {.diveCount = 1,
          .riskyDiveCount = riskyDiveBonusCount,
          .riskyDiveReward = riskyDiveReward,
          .happenings = ResultRows(),
          .totalMovieCoin = SaturatingAdd(SaturatingAdd(riskyDiveReward, 1), CalculateHappeningReward())};
}

std::vector<HappeningDisplayInfo> HappeningManager::ResultRows() const {
  if (!_settings) return {};
  std::vector<HappeningDisplayInfo> rows;
  std::vector<std::string_view> rowIds;
  for (const HappeningLotteryEntry& entry : _confirmedHappenings) {
    const std::string& id = entry.definition->happeningId;
    if (id.empty()) continue;
    const auto row = std::ranges::find(rowIds, id) - rowIds.begin();
    if (row == std::ssize(rows)) {
      rowIds.push_back(id);
      rows.push_back({.icon = entry.definition->resultIcon});
    }
    rows[row].reward = SaturatingAdd(rows[row].reward, _settings->GetCoinReward(&entry));
  }
  return rows;
}
