#pragma once

class CameraManager;
class SceneObject;

/// Makes the main camera, the intro camera and the lens effects, and adds their director to `managers`. Call it after
/// adding `GameManager`, which must start first.
CameraManager& AddCameraRig(SceneObject& managers);
