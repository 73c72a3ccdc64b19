/*
 * Puts a level table and a saved level where the game will look for them. `UseTable` reads a named
 * table and hands its text to `ProvideTable`, which stores it under the name that the A/B tests
 * give by default.
 */
#include "playtest/game_setup.h"

#include "engine/assets/assets.h"
#include "engine/platform/store.h"
#include "flow/ab_tests.h"
#include "flow/levels/save_data.h"
#include "services/hypercasual/system_service.h"

namespace {
std::string TableFile(std::string_view name) { return fmt::format("LevelTables/{}.json", name); }
}  // namespace

void ProvideTable(std::string json) {
  AbTests tests;
  tests.CreateEntries();
  Assets::Provide(TableFile(tests.GetDefaultValue("LevelTable").value()), std::move(json));
}

bool UseTable(std::string_view name) {
  if (!Assets::Exists(TableFile(name))) return false;
  ProvideTable(Assets::ReadFile(TableFile(name)).value());
  return true;
}

void SaveReachedLevel(int level) {
  Tavix::HyperCasual::SystemSaveData record;
  // The save is JSON within JSON: the level's record goes into the outer one as text.
  record.userData = SaveData{level}.ToJson();
  Store::SetText(Tavix::HyperCasual::SystemService::kSaveKey, record.ToJson());
}
