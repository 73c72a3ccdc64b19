#include "content/goal/goal_marker.h"

#include "content/screens/theme.h"
#include "content/world/markers.h"
#include "diver/jump_human_flick_jump_controller.h"
#include "engine/render/camera.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "flow/game_manager.h"

namespace {

constexpr Color kCoral = Color::Hex(0xFF4B4B);
constexpr Color kGold = Color::Hex(0xFFC828);
constexpr float kFloatThickness = 0.24f;
constexpr float kSignpostSize = 0.06f;  // It hangs a metre before the camera.

SharedMesh LifeRing() {
  MeshBuilder mesh;
  mesh.Torus(kGoalRadius, kFloatThickness, 32, 8)
      .PaintFaces([](const Shape::Face& face) { return Repeat(Yaw(face.center) + 22.5f, 90) < 45 ? kWhite : kCoral; })
      .Move(0, 0.7f * kFloatThickness, 0)
      .Smooth();
  return mesh.Build();
}

/// Lit like the sea around it, but kept clear of fog, so that the goal is found even when the weather closes in.
SharedMaterial LifeRingMaterial() {
  SharedMaterial material = Material::Lit();
  material->isFogged = false;
  return material;
}

SharedMesh Bullseye() {
  MeshBuilder mesh;
  mesh.Ring(kGoalRadius, kGoalRadius + 2 * kFloatThickness, 40).Paint(kWhite.WithAlpha(0.55f));
  mesh.Ring(kPerfectRadius + 0.12f, kGoalRadius, 40).Paint(Theme::kInk.WithAlpha(0.5f));
  mesh.Ring(kPerfectRadius, kPerfectRadius + 0.12f, 40).Paint(kWhite);
  mesh.Disc(kPerfectRadius, 40).Paint(kGold);
  return mesh.Build();
}

SharedMesh Star() {
  MeshBuilder mesh;
  for (const float yaw : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f}) {
    mesh.Polygon({{0, 0, 0}, {-0.176f, 0, 0.243f}, {0, 0, 0.68f}, {0.176f, 0, 0.243f}})
        .Scale(kPerfectRadius)
        .Rotate(0, yaw, 0);
  }
  return mesh.Build();
}

/// Its tip is at the origin and points along -Z.
SharedMesh Arrow() {
  MeshBuilder mesh;
  mesh.Polygon({{0, 0, -0.2f}, {-0.85f, 0, 1.1f}, {0, 0, 0.8f}, {0.85f, 0, 1.1f}}).Paint(Theme::kInk.WithAlpha(0.75f));
  mesh.Polygon({{0, 0, 0.05f}, {-0.52f, 0, 0.84f}, {0, 0, 0.65f}, {0.52f, 0, 0.84f}}).Paint(kWhite);
  return mesh.Build();
}

SharedMesh FlatRing(float innerRadius, float outerRadius) {
  MeshBuilder mesh;
  mesh.Ring(innerRadius, outerRadius, 48);
  return mesh.Build();
}

/// From almost 0 to 1, by way of a little more.
float PopAt(float age) {
  constexpr float kPopSeconds = 0.45f;
  constexpr float kPopSwing = 1.7f;
  return std::max(Overshoot(Progress(age, kPopSeconds), kPopSwing), 0.01f);
}

/// The target itself, true to size. The marker is removed the moment a dive is judged, but this floats on while the
/// result shows, so that the diver is seen to go through it or beside it.
class Buoy : public Component {
 public:
  Handle<SceneObject> marker;

 private:
  void OnCreate() override { birth = Time::Now(); }

  void OnAfterFrame() override {
    if (!marker && !(GameManager::Instance && GameManager::Instance->IsAttemptOver())) {
      return Object().DestroyNow();  // Before the first picture of the next attempt.
    }
    const float age = Time::Since(birth);
    Object().SetLocalScale(Vec3(PopAt(age)));
    Object().SetLocalRotation(Euler(0, 14 * age, 0));
  }

  double birth = 0;
};

/// Sets the buoy afloat, and keeps drawing the eye to it. The arrows and the ripple keep their size on the screen,
/// from however high they are seen.
class GoalBeacon : public Component {
 public:
  Builder buildBuoy;
  std::vector<Handle<SceneObject>> arrows;
  Handle<MeshRenderer> ripple;
  Handle<SceneObject> signpost;

 private:
  static constexpr float kArrowSizePerMetre = 0.025f;  // Of distance from the camera.
  static constexpr float kBeatSeconds = 1.2f;

  void OnCreate() override {
    birth = Time::Now();
    Scene::Build("Buoy", buildBuoy, {.position = Object().Position()}).Add<Buoy>().marker = Object();
  }

  void OnAfterFrame() override {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const float age = Time::Since(birth);
    const float pop = PopAt(age);
    const float beat = Repeat(age / kBeatSeconds, 1);
    const float size = DistanceFromCamera(Object().Position()) * kArrowSizePerMetre * pop;

    ripple->Object().SetLocalScale(Vec3(kGoalRadius * pop + 4 * size * beat));
    ripple->material->SetMainColor(kWhite.WithAlpha(0.7f * (1 - beat)));

    const float gap = kGoalRadius + kFloatThickness + size * (1.3f + 0.3f * std::cos(beat * kTau));
    for (const Handle<SceneObject> arrow : arrows) {
      arrow->SetLocalPosition(arrow->LocalRotation() * kForward * gap);
      arrow->SetLocalScale(Vec3(size));
    }
    PointFromTheEdge(*camera, beat);
  }

  /// A wild throw can leave the goal off the side of the screen.
  void PointFromTheEdge(const Camera& camera, float beat) const {
    const Vec3 seen = camera.WorldToViewport(Object().Position());
    const auto diver = JumpHumanFlickJumpController::Current;
    const bool isDiving = diver && diver->IsInPhysicsMode();
    signpost->SetActive(!isDiving && seen.z > 0 && (seen.x < 0 || seen.x > 1));
    if (!signpost->IsActive()) return;

    const float side = seen.x < 0 ? -1 : 1;
    const Vec3 tip{0.5f + side * (0.46f - 0.02f * std::cos(beat * kTau)), std::clamp(seen.y, 0.2f, 0.8f), 1};
    signpost->SetPose(camera.ViewportToWorld(tip),
                      camera.Object().Rotation() * LookRotation(kRight * -side, -kForward));
  }

  double birth = 0;
};

}  // namespace

Template GoalMarkerTemplate() {
  const SharedMaterial decal = MarkerMaterial();
  const Builder buildBuoy = [lifeRing = LifeRing(), paint = LifeRingMaterial(), bullseye = Bullseye(), star = Star(),
                             decal](SceneObject& buoy) {
    buoy.SetLocalScale(Vec3(PopAt(0)));
    AddMesh(buoy, bullseye, decal);
    AddMesh(buoy.AddChild("Star"), star, MarkerMaterial(1));
    AddMesh(buoy.AddChild("LifeRing"), lifeRing, paint).castsShadows = false;
  };
  return MakeTemplate("GoalMarker", [=, arrow = Arrow(), ripple = FlatRing(0.95f, 1)](SceneObject& marker) {
    GoalBeacon& beacon = marker.Add<GoalBeacon>();
    beacon.buildBuoy = buildBuoy;
    beacon.ripple = AddMesh(marker.AddChild("Ripple"), ripple, decal->Copy());
    beacon.signpost = marker.AddChild("Signpost");
    beacon.signpost->SetLocalScale(Vec3(kSignpostSize));
    beacon.signpost->SetActive(false);
    AddMesh(*beacon.signpost, arrow, decal);
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
      beacon.arrows.emplace_back(marker.AddChild("Arrow", {}, Euler(0, yaw, 0)));
      AddMesh(*beacon.arrows.back(), arrow, decal);
    }
  });
}

Template LandingRingTemplate() {
  return MakeTemplate("LandingRing", [mesh = FlatRing(kGoalRadius + 0.5f, kGoalRadius + 0.9f)](SceneObject& ring) {
    AddMesh(ring, mesh, MarkerMaterial());
  });
}
