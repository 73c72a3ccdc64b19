#pragma once

// The whole game, put together. Call these once an `Engine` exists.

/// Names the layers, and registers every template that is loaded by path.
void RegisterContent();

/// Builds the game's one scene. Its first frame starts the level that the player has reached.
void LoadMainScene();

inline void LaunchGame() {
  RegisterContent();
  LoadMainScene();
}
