/*
 * Assembles a flying saucer from five shared meshes. The hull and its lamps hang under a spinner
 * and turn together, while the pilot, the dome and the beam are children of the model itself and
 * stay still. The hull, its panels and the ring of lamps are all laid out from kLamps.
 */
#include <array>

#include "content/actors/actor_kit.h"
#include "content/actors/actors.h"

namespace {

constexpr Color kSilver = Color::Hex(0xD9E1EE);
constexpr Color kViolet = Color::Hex(0x7B5BE0);
constexpr Color kAlienGreen = Color::Hex(0x6FE04A);
// Should stay even, since the lamps alternate between two colours round a closed ring.
constexpr int kLamps = 8;

void ModelHull(MeshBuilder& hull) {
  hull.Lathe({{0, -0.4f},
              {0.6f, -0.36f},
              {1.5f, -0.06f},
              {1.55f, 0.02f},
              {1.38f, 0.13f},
              {0.86f, 0.3f},
              {0.72f, 0.38f},
              {0.64f, 0.3f},
              {0, 0.28f}},
             2 * kLamps)
      .PaintFaces([](const Shape::Face& face) {
        // Paints by distance from the axis: dark to 0.6, violet to 0.86, silver to 1.36, and
        // violet again at the rim.
        const float radius = Length(Horizontal(face.center));
        if (radius < 0.6f) return Color::Hex(0x2C2560);
        if (radius < 0.86f || radius > 1.36f) return kViolet;
        // There are as many slices as the lathe has sides, 16, so the two shades change exactly at
        // the panels' edges.
        return kSilver.Shaded(SliceOf(face.center, 2 * kLamps) % 2 == 0 ? 1 : 0.88f);
      });
}

void ModelLamps(MeshBuilder& lamps) {
  constexpr std::array kColors{Color::Hex(0xFFE14D), Color::Hex(0xFF4F8B)};
  for (int i = 0; i < kLamps; ++i) {
    // Moved out first and then turned about the hull's axis: lamp 2 goes to 90 degrees. The other
    // way round, all the lamps would end up in one place. The centre lies on the sloping deck, so
    // half of the lamp is sunk in.
    lamps.Sphere(0.125f, 8)
        .Move(0, 0.22f, 1.12f)
        .Rotate(0, 360.0f * static_cast<float>(i) / kLamps, 0)
        .Paint(kColors[i % 2]);
  }
}

/// The pilot leans back to stare at the camera.
void ModelPilot(MeshBuilder& pilot) {
  pilot.Sphere(0.33f, 10).Taper(0.6f, 1.25f).Scale(1, 1.1f, 0.8f).Paint(kAlienGreen);
  pilot.Sphere(0.1f, 8)
      .Scale(0.8f, 1.35f, 0.5f)
      .Rotate(0, 0, -35)
      .Move(0.14f, 0.02f, -0.22f)
      .Paint(kCharcoal)
      .MirrorX();
  pilot.Rod({0.12f, 0.3f, 0}, {0.22f, 0.46f, 0}, 0.02f, 0.015f, 4).Paint(kAlienGreen).MirrorX();
  pilot.Sphere(0.05f, 6).Move(0.22f, 0.46f, 0).Paint(Color::Hex(0xFFE14D)).MirrorX();
  // Tilts body, eyes and antennae as one, then lifts them into the dome. The eyes were placed on
  // the -Z side, which this turn brings upward.
  pilot.All().Rotate(55, 0, 0).Move(0, 0.55f, -0.03f);
}

void ModelDome(MeshBuilder& dome) {
  // The bottom edge lies 0.04 below the hull's crest at the same radius, so no gap shows between
  // them.
  dome.Lathe({{0.72f, 0.34f}, {0.69f, 0.62f}, {0.52f, 0.9f}, {0.27f, 1.05f}, {0, 1.09f}}, 16)
      .Gradient(Color::Hex(0x7FF2F0, 0.65f), Color::Hex(0xD8FFFF, 0.05f))
      .Smooth();
}

void ModelBeam(MeshBuilder& beam) {
  beam.Lathe({{2.3f, -5.5f}, {0.55f, -0.35f}}, 16).Gradient(Color::Hex(0xB8FF66, 0), Color::Hex(0xB8FF66, 0.6f));
}

}  // namespace

void BuildUfo(SceneObject& model) {
  // At 140 degrees a second, a turn takes about 2.6 seconds.
  SceneObject& saucer = AddSpinner(model, {}, {}, 140);
  AddMesh(saucer, ActorMesh("UfoHull", ModelHull));
  AddMesh(saucer.AddChild("Lamps"), ActorMesh("UfoLamps", ModelLamps), Material::Unlit());
  AddMesh(model.AddChild("Pilot"), ActorMesh("UfoPilot", ModelPilot));
  AddMesh(model.AddChild("Dome"), ActorMesh("UfoDome", ModelDome), Material::Unlit(kWhite, Blend::Alpha));
  AddMesh(model.AddChild("Beam"), ActorMesh("UfoBeam", ModelBeam), Material::Unlit(kWhite, Blend::Alpha));
}
