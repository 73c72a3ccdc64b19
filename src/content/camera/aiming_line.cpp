#include "content/camera/aiming_line.h"

#include "content/camera/dotted_arc.h"
#include "content/screens/theme.h"
#include "content/world/markers.h"
#include "diver/aiming/parabolic_jump_trajectory.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "flow/scene_contract.h"

namespace {

constexpr Color kAimColor = Color::Hex(0xFF86E4);  // Unlike the goal, the sea and any rock.

SharedTexture OutlinedDot() {
  return Texture::Generate({32, 32}, [](Vec2 uv) {
    const float radius = 2 * Distance(uv, Vec2(0.5f));
    return Lerp(kWhite, Theme::kInk, InverseLerp(0.64f, 0.76f, radius)).WithAlpha(InverseLerp(1.0f, 0.86f, radius));
  });
}

/// A ring of radius 1 with four ticks outside it, lying flat.
SharedMesh SightMesh(float halfWidth, Color color) {
  MeshBuilder mesh;
  mesh.Ring(1 - halfWidth, 1 + halfWidth, 40).Paint(color);
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    mesh.Plane({2 * halfWidth, 0.4f + 2 * halfWidth}).Move(0, 0, 1.2f).Rotate(0, yaw, 0).Paint(color);
  }
  return mesh.Build();
}

/// Rings the landing marker with a sight. Both keep their size on the screen, since the water may be 15 or 165 metres
/// away, and even the farthest goal shows whole inside the ring.
class LandingSight : public Component {
  static constexpr float kMarkerSizePerMetre = 0.008f;  // Of distance from the camera.
  static constexpr float kSightRadius = 4.1f;           // In marker diameters.

  void OnStart() override {
    marker = Object().FindChild("LandingMarker");
    if (!marker) return SetEnabled(false);

    SceneObject& sight = marker->AddChild("Sight");
    sight.SetLocalScale(Vec3(kSightRadius));
    AddMesh(sight.AddChild("Outline"), SightMesh(0.135f, Theme::kInk), OnTopMaterial(10));
    AddMesh(sight, SightMesh(0.085f, kAimColor), OnTopMaterial(11));
  }

  void OnAfterFrame() override {
    if (!marker->IsActive()) return;
    marker->SetLocalScale(Vec3(DistanceFromCamera(marker->Position()) * kMarkerSizePerMetre));
  }

  Handle<SceneObject> marker;
};

}  // namespace

ParabolicJumpTrajectory& AddAimingLine() {
  SceneObject& object = Scene::Create("ParabolicJumpTrajectory");
  object.Add<DottedArc>().material = OnTopMaterial(9, OutlinedDot());

  auto& trajectory = object.Add<ParabolicJumpTrajectory>([](ParabolicJumpTrajectory& aim) {
    aim.trajectoryColor = kAimColor;
    aim.landingMarkerMaterial = OnTopMaterial(12);
    aim.trajectoryCollisionMask = MaskOf(Layer::kGround);
    // With auto-flip a drag can only push the target out, so it starts nearer than the weakest throw.
    aim.initialTargetDistance = 1;
    aim.maxJumpDistance = 50;
    aim.dragSensitivity = 0.035f;
  });
  object.Add<LandingSight>();
  return trajectory;
}
