#pragma once

// Prepares a launch. Call these once the engine runs, and before the game's scene is loaded.

#include <string>
#include <string_view>

/// Has the game play this table, given as JSON, in place of the shipped one.
void ProvideTable(std::string json);
/// The same for the table "LevelTables/<name>". False when there is none.
bool UseTable(std::string_view name);

/// Writes a save in which the player has reached `level`.
void SaveReachedLevel(int level);
