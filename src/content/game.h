#pragma once

// The whole game, put together. Call these once an `Engine` exists.

/// Names the layers, and registers every template that is loaded by path.
void RegisterContent();

/// The same, then builds the game's one scene. Its first frame starts the level that the player has reached.
void LaunchGame();
