#pragma once

class SceneObject;
class UIManager;

/// Adds the `UIManager` to `managers`, and builds the HUD, the result screens and the economy. Call it while the scene
/// loads, after adding `GameManager` and `LevelManager`: the economy needs their level table when it is created.
UIManager& AddInterface(SceneObject& managers);
