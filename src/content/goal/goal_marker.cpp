#include "content/goal/goal_marker.h"

#include "engine/render/camera.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace {

constexpr Color kCoral = Color::Hex(0xFF4B4B);
constexpr Color kGold = Color::Hex(0xFFC828);
constexpr Color kInk = Color::Hex(0x14305C);
constexpr float kFloatThickness = 0.24f;

/// Fog never hides the goal.
SharedMaterial Decal(int order = 0) {
  SharedMaterial material = Material::Sprite();
  material->isFogged = false;
  material->order = order;
  return material;
}

SharedMesh LifeRing() {
  MeshBuilder mesh;
  mesh.Torus(kGoalRadius, kFloatThickness, 32, 8)
      .PaintFaces([](const Shape::Face& face) { return Repeat(Yaw(face.center) + 22.5f, 90) < 45 ? kWhite : kCoral; })
      .Smooth();
  return mesh.Build();
}

SharedMesh Bullseye() {
  MeshBuilder mesh;
  mesh.Ring(kGoalRadius, kGoalRadius + 2 * kFloatThickness, 40).Paint(kWhite.WithAlpha(0.55f));
  mesh.Ring(kPerfectRadius + 0.12f, kGoalRadius, 40).Paint(kInk.WithAlpha(0.5f));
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
  mesh.Polygon({{0, 0, -0.2f}, {-0.85f, 0, 1.1f}, {0, 0, 0.8f}, {0.85f, 0, 1.1f}}).Paint(kInk.WithAlpha(0.75f));
  mesh.Polygon({{0, 0, 0.05f}, {-0.52f, 0, 0.84f}, {0, 0, 0.65f}, {0.52f, 0, 0.84f}}).Paint(kWhite);
  return mesh.Build();
}

SharedMesh FlatRing(float innerRadius, float outerRadius) {
  MeshBuilder mesh;
  mesh.Ring(innerRadius, outerRadius, 48);
  return mesh.Build();
}

/// Pops the target up, and keeps drawing the eye to it. The target is true to size; the arrows and the ripple around it
/// keep their size on the screen, from however high it is seen.
class GoalBeacon : public Component {
 public:
  Handle<SceneObject> target;
  std::vector<Handle<SceneObject>> arrows;
  Handle<MeshRenderer> ripple;

 private:
  static constexpr float kArrowSizePerMetre = 0.025f;  // Of distance from the camera.
  static constexpr float kPopSeconds = 0.45f;
  static constexpr float kPopSwing = 1.7f;
  static constexpr float kBeatSeconds = 1.2f;

  void OnCreate() override { birth = Time::Now(); }

  void OnAfterFrame() override {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const float age = Time::Since(birth);
    const float pop = std::max(Overshoot(Progress(age, kPopSeconds), kPopSwing), 0.01f);
    const float beat = Repeat(age / kBeatSeconds, 1);
    const float size = Distance(camera->Object().Position(), Object().Position()) * kArrowSizePerMetre * pop;

    target->SetLocalScale(Vec3(pop));
    target->SetLocalRotation(Euler(0, 14 * age, 0));
    ripple->Object().SetLocalScale(Vec3(kGoalRadius * pop + 4 * size * beat));
    ripple->material->SetMainColor(kWhite.WithAlpha(0.7f * (1 - beat)));

    const float gap = kGoalRadius + 2 * kFloatThickness + size * (0.7f + 0.4f * std::cos(beat * kTau));
    for (const Handle<SceneObject> arrow : arrows) {
      arrow->SetLocalPosition(arrow->LocalRotation() * kForward * gap);
      arrow->SetLocalScale(Vec3(size));
    }
  }

  double birth = 0;
};

}  // namespace

Template GoalMarkerTemplate() {
  return MakeTemplate("GoalMarker", [lifeRing = LifeRing(), bullseye = Bullseye(), star = Star(), arrow = Arrow(),
                                     ripple = FlatRing(0.95f, 1), decal = Decal()](SceneObject& marker) {
    GoalBeacon& beacon = marker.Add<GoalBeacon>();
    beacon.target = marker.AddChild("Target");
    AddMesh(*beacon.target, bullseye, decal);
    AddMesh(beacon.target->AddChild("Star"), star, Decal(1));
    AddMesh(beacon.target->AddChild("LifeRing"), lifeRing).castsShadows = false;
    beacon.ripple = AddMesh(marker.AddChild("Ripple"), ripple, decal->Copy());
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
      beacon.arrows.emplace_back(marker.AddChild("Arrow", {}, Euler(0, yaw, 0)));
      AddMesh(*beacon.arrows.back(), arrow, decal);
    }
  });
}

Template LandingRingTemplate() {
  return MakeTemplate("LandingRing", [mesh = FlatRing(kGoalRadius + 0.5f, kGoalRadius + 0.9f)](SceneObject& ring) {
    AddMesh(ring, mesh, Decal());
  });
}
