#include "content/camera/aiming_line.h"

#include "diver/aiming/parabolic_jump_trajectory.h"
#include "engine/render/camera.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "flow/scene_contract.h"

namespace {

constexpr Color kAimColor = Color::Hex(0xFFE14A);
constexpr Color kOutlineColor = Color::Hex(0x14305C);

SharedMaterial OnTop(int order) {
  SharedMaterial material = Material::Sprite();
  material->isAlwaysOnTop = true;
  material->isFogged = false;
  material->order = order;
  return material;
}

/// A ring of radius 1 with four ticks, lying flat.
SharedMesh SightMesh(float halfWidth, Color color) {
  MeshBuilder mesh;
  mesh.Ring(1 - halfWidth, 1 + halfWidth, 40).Paint(color);
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    mesh.Plane({2 * halfWidth, 0.45f + 2 * halfWidth}).Move(0, 0, 1.1f).Rotate(0, yaw, 0).Paint(color);
  }
  return mesh.Build();
}

/// Rings the landing marker with a turning sight. Both keep their size on the screen, since the water may be 15 or
/// 165 metres away.
class LandingSight : public Component {
  static constexpr float kMarkerSizePerMetre = 0.009f;  // Of distance from the camera.
  static constexpr float kSightRadius = 3.2f;           // In marker diameters.
  static constexpr float kTurnSpeed = 50;

  void OnStart() override {
    marker = Object().FindChild("LandingMarker");
    if (!marker) return SetEnabled(false);

    sight = marker->AddChild("Sight");
    sight->SetLocalScale(Vec3(kSightRadius));
    AddMesh(sight->AddChild("Outline"), SightMesh(0.13f, kOutlineColor), OnTop(10));
    AddMesh(*sight, SightMesh(0.07f, kAimColor), OnTop(11));
  }

  void OnAfterFrame() override {
    if (!marker->IsActive()) return;
    marker->SetLocalScale(
        Vec3(Distance(marker->Position(), Camera::Main()->Object().Position()) * kMarkerSizePerMetre));
    sight->SetLocalRotation(Euler(0, kTurnSpeed * Time::Delta(), 0) * sight->LocalRotation());
  }

  Handle<SceneObject> marker;
  Handle<SceneObject> sight;
};

}  // namespace

ParabolicJumpTrajectory& AddAimingLine() {
  SceneObject& object = Scene::Create("ParabolicJumpTrajectory");
  object.Add<LineRenderer>([](LineRenderer& line) {
    line.material = Material::Sprite();
    line.material->isFogged = false;
    line.minScreenWidth = 14;
  });

  auto& trajectory = object.Add<ParabolicJumpTrajectory>([](ParabolicJumpTrajectory& aim) {
    aim.trajectoryColor = kAimColor;
    aim.lineWidth = 0.05f;
    aim.trajectoryRollAngle = 8;  // Seen from straight above, an upright arc would be a straight line.
    aim.landingMarkerMaterial = OnTop(12);
    aim.trajectoryCollisionMask = MaskOf(Layer::kGround);
    // With auto-flip a drag can only push the target out, so it starts nearer than the weakest throw.
    aim.initialTargetDistance = 1;
    aim.maxJumpDistance = 50;
    aim.dragSensitivity = 0.035f;
  });
  object.Add<LandingSight>();
  return trajectory;
}
