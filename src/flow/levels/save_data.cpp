/*
 * Turns the level reached into JSON and back under one key, `levelIndex`.
 */
#include "flow/levels/save_data.h"

#include <fmt/format.h>

#include "engine/core/json_reader.h"

void SaveData::Read(const JsonReader& json) { json.Read("levelIndex", levelIndex); }

std::string SaveData::ToJson() const { return fmt::format(R"({{"levelIndex":{}}})", levelIndex); }
