#include "content/camera/camera_rig.h"

#include <algorithm>

#include "diver/jump_human_flick_jump_controller.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/post_processing.h"
#include "engine/scene/scene.h"
#include "flow/game_manager.h"
#include "flow/scene_contract.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/happenings/shark_happening_controller.h"
#include "presentation/stagecraft.h"

namespace {

constexpr float kFieldOfView = 68;                 // Wide enough for a goal thrown 30 degrees to the side.
constexpr float kIntroRise = 1.5f;                 // Metres, from just over the thrower's head up to the start pose.
const Vec3 kUnderwaterOffset{-2.5f, -0.7f, 4.2f};  // On the diver's sunlit side.

/// As the diver nears the water, swings the underwater view round to a side that is free of rock, and of a leaping
/// shark, which comes down where it went up and would otherwise fill the picture from inside.
class UnderwaterScout : public Component {
  static constexpr float kLookout = 5;  // Metres above the water.
  static constexpr float kElbowRoom = 1;
  static constexpr float kSharkRoom = 3.5f;  // Metres from the column in which a shark leaps to the line of sight.

  void OnFrame() override {
    const auto diver = JumpHumanFlickJumpController::Current;
    if (!diver || !diver->IsInPhysicsMode() || GameManager::Instance->IsAttemptOver()) return;
    const Vec3 position = diver->Object().Position();
    const float water = LevelWaterHeight().value_or(0);
    if (position.y < water || position.y > water + kLookout) return;
    CameraManager::Instance->followOffsetUnderwater = FreeOffset(WithY(position, water + kUnderwaterOffset.y));
  }

  static Vec3 FreeOffset(Vec3 entry) {
    const Handle<SharkHappeningController> shark = Scene::Find<SharkHappeningController>();  // One happening at a time.
    const auto isClearOfShark = [&](Vec3 offset) {
      return !shark ||
             HorizontalDistanceToSight(Horizontal(shark->Object().Position()), entry, entry + offset) >= kSharkRoom;
    };
    for (const bool mindShark : {true, false}) {
      for (const float swing : {0.0f, 60.0f, -45.0f, 105.0f, -90.0f, 150.0f, -135.0f}) {
        const Vec3 offset = AngleAxis(swing, kUp) * kUnderwaterOffset;
        const Ray sight{entry, HorizontalDirection(offset)};
        if (mindShark && !isClearOfShark(offset)) continue;
        if (!Physics::CastRay(sight, Length(offset) + kElbowRoom, MaskOf(Layer::kGround))) return offset;
      }
    }
    return kUnderwaterOffset;
  }

  /// From `point` to the segment between the diver's entry and the camera, seen from above.
  static float HorizontalDistanceToSight(Vec3 point, Vec3 entry, Vec3 camera) {
    const Vec3 from = Horizontal(entry);
    const Vec3 way = Horizontal(camera) - from;
    const float along = std::clamp(Dot(point - from, way) / std::max(LengthSquared(way), 1e-4f), 0.0f, 1.0f);
    return Distance(point, from + way * along);
  }
};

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
  director.followOffsetUnderwater = kUnderwaterOffset;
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
  mainCamera.Object().Add<UnderwaterScout>();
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
