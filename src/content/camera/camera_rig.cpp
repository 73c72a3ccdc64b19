#include "content/camera/camera_rig.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/post_processing.h"
#include "engine/scene/scene.h"
#include "presentation/camera/camera_manager.h"

namespace {

constexpr float kFieldOfView = 68;  // Wide enough for a goal thrown 30 degrees to the side.
constexpr float kIntroRise = 1.5f;  // Metres, from just over the thrower's head up to the start pose.

Camera& AddCamera(std::string name, std::string_view tag, float belowStartPose) {
  SceneObject& object = Scene::Create(std::move(name));
  object.tag = tag;
  object.SetPose(CameraManager::SKIP_THROW_CAMERA_POSITION + kDown * belowStartPose,
                 Euler(CameraManager::SKIP_THROW_CAMERA_ROTATION));
  return object.Add<Camera>([](Camera& camera) { camera.fieldOfView = kFieldOfView; });
}

PostProcessing& AddLens() {
  return Scene::Create("Global Volume").Add<PostProcessing>([](PostProcessing& lens) {
    lens.lensDistortion = LensDistortion{.intensity = 0.15f};
    lens.motionBlur = MotionBlur{};
  });
}

/// The camera hangs out over the sea, ahead of the diver, so that neither the ledge nor the diver hides the goal.
void TuneFollowing(CameraManager& director) {
  director.followOffset = {0, 6, 1.35f};
  director.followOffset2 = {0, 5.4f, 1.3f};
  director.lookAtOffset = {0, 0, 2};
  director.followSmoothTime = 0.05f;
  director.followOffsetUnderwater = {-2.5f, -0.7f, 4.2f};  // On the sunlit side.
  director.rockFollowDeadZoneMargin = 0.25f;
  director.rockLandingTransitionTime = 0.45f;
  director.cameraReturnDuration = 0.25f;
  director.landingCameraSmoothTime = 0.25f;
  director.maxCameraOffsetDistance = 1;
}

/// As the fall gathers speed the view widens and the camera closes in: the diver keeps its size while the sea recedes.
void TuneFall(CameraManager& director) {
  director.baseFOV = kFieldOfView;
  director.minFOV = 88;
  director.minZoomSpeedThreshold = director.minDistanceSpeedThreshold = 8;
  director.maxZoomSpeedThreshold = director.maxDistanceSpeedThreshold = 40;
  director.maxDistanceReduction = 1.5f;
  director.minShakeSpeedThreshold = 18;
  director.maxShakeSpeedThreshold = 50;
  director.maxShakeIntensity = 0.03f;
  director.minMotionBlurSpeedThreshold = 15;
  director.maxMotionBlurSpeedThreshold = 45;
  director.maxMotionBlurIntensity = 0.5f;
}

}  // namespace

CameraManager& AddCameraRig(SceneObject& managers) {
  Camera& introCamera = AddCamera("Sub Camera", {}, kIntroRise);
  Camera& mainCamera = AddCamera("Main Camera", Camera::kMainTag, 0);
  mainCamera.Object().Add<AudioListener>();
  PostProcessing& lens = AddLens();

  return managers.Add<CameraManager>([&](CameraManager& director) {
    director.mainCamera = mainCamera;
    director.subCamera = introCamera;
    director.globalVolume = lens;
    director.subCameraMoveDistance = kIntroRise;
    director.switchDuration = 1.4f;
    director.moveSmoothness = 3;
    TuneFollowing(director);
    TuneFall(director);
  });
}
