#pragma once

class SceneObject;
class WaterSplash;

/// Makes the speed lines, the swipe trail, the water flash with its bubbles, and the impact shake. What they show in
/// 3D hangs below `mainCamera`.
void AddScreenEffects(SceneObject& mainCamera);

/// Makes the four splashes, each below a root of its own, and hands them to the water.
void AddSplashes(WaterSplash& water);

/// Makes whatever strikes the collider on `surface` throw up dust and debris.
void AddCliffImpact(SceneObject& surface);
