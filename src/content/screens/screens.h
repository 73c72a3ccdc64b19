#pragma once

class UIManager;

/// Builds everything that is shown over the game in play, and sets the manager's references to it. Call it while the
/// scene loads. The jump direction arrow's `playerTransform` is left for the scene to set.
void BuildScreens(UIManager& ui);
