/*
 * Loads the lottery data from JSON. Reading the settings reads the table, and each entry in it
 * turns its definition path into the loaded asset.
 */
#include "presentation/happenings/happening_settings.h"

#include "engine/assets/assets.h"
#include "presentation/happenings/happening_definition.h"

void HappeningLotteryEntry::Read(const JsonReader& json) {
  std::string definitionPath;
  json.Read("definition", definitionPath);
  // An empty path leaves the definition as it was, null for a new entry, so check it before use.
  if (!definitionPath.empty()) definition = Assets::LoadData<HappeningDefinition>(definitionPath);
  json.Read("probability", probability);
  json.Read("customCoinReward", customCoinReward);
  json.Read("minStageNumber", minStageNumber);
}

void HappeningSettings::Read(const JsonReader& json) {
  json.Read("lotteryTable", lotteryTable);
  json.Read("maxHappeningsPerJump", maxHappeningsPerJump);
  json.Read("coinRewardPerHappening", coinRewardPerHappening);
  json.Read("forceSpawnHappenings", forceSpawnHappenings);
}
