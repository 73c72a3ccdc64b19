/*
 * Builds the car, the helicopter and the balloon. Their fixed parts are single meshes shared by
 * name, while wheels and rotors are separate meshes on spinners, so they can turn. One wheel mesh
 * serves all four wheels, and one rotor mesh of unit radius is scaled for both the main and the
 * tail rotor. The balloon comes in three sets of colours.
 */
#include <array>

#include "content/actors/actor_kit.h"
#include "content/actors/actors.h"
#include "content/effects/particles.h"

namespace {

constexpr Color kRed = Color::Hex(0xF0384A);
constexpr Color kYellow = Color::Hex(0xFFC933);
constexpr Color kGlass = Color::Hex(0x8FD9F5);
constexpr Color kSteel = Color::Hex(0xCBD3DE);
constexpr Color kWicker = Color::Hex(0xB07A45);

// The car

void ModelCabin(MeshBuilder& car) {
  // Both levels list their corners in the same order, which lets Loft join each corner to the one
  // above it. A different order in one of them would twist the cabin.
  const auto level = [](float y, float halfWidth, float back, float front) {
    return std::vector<Vec3>{
        {-halfWidth, y, back}, {-halfWidth, y, front}, {halfWidth, y, front}, {halfWidth, y, back}};
  };
  car.Loft({level(0.3f, 0.76f, -1.4f, 0.85f), level(0.88f, 0.6f, -0.95f, 0.25f)}).Paint(kGlass);
  car.BevelledBox({1.3f, 0.12f, 1.32f}, 0.05f).Move(0, 0.9f, -0.35f).Paint(kIvory);
  // The pillars run along the edges of the glass and repeat its corner numbers, so the two must
  // change together.
  car.Rod({0.76f, 0.3f, 0.85f}, {0.6f, 0.88f, 0.25f}, 0.055f, 0.055f, 4).Paint(kRed).MirrorX();
  car.Rod({0.76f, 0.3f, -1.4f}, {0.6f, 0.88f, -0.95f}, 0.07f, 0.07f, 4).Paint(kRed).MirrorX();
  car.Rod({0.77f, 0.3f, -0.3f}, {0.61f, 0.88f, -0.35f}, 0.05f, 0.05f, 4).Paint(kRed).MirrorX();
  car.BevelledBox({0.26f, 0.14f, 0.12f}, 0.03f).Move(0.95f, 0.42f, 0.65f).Paint(kIvory).MirrorX();
}

void ModelCar(MeshBuilder& car) {
  car.BevelledBox({1.7f, 0.68f, 3.7f}, 0.2f).Paint(kRed);
  ModelCabin(car);
  for (const float z : {-1.15f, 1.15f})
    car.BevelledBox({1.88f, 0.3f, 1}, 0.12f).Move(0, 0.05f, z).Paint(kRed.Shaded(0.9f));
  for (const float z : {-1.88f, 1.88f}) car.BevelledBox({1.72f, 0.18f, 0.24f}, 0.07f).Move(0, -0.22f, z).Paint(kSteel);
  car.Box({0.16f, 0.02f, 0.8f}).Move(0.16f, 0.345f, 1.25f).Paint(kIvory).MirrorX();
  car.Sphere(0.19f, 8).Move(0.56f, 0.16f, 1.74f).Paint(Color::Hex(0xFFF2A8)).MirrorX();
  car.BevelledBox({0.34f, 0.2f, 0.2f}, 0.05f).Move(0.55f, 0.16f, -1.76f).Paint(kYellow).MirrorX();
  car.Box({0.62f, 0.22f, 0.06f}).Move(0, 0.02f, 1.85f).Paint(kCharcoal);
  car.Box({1.3f, 0.08f, 3.1f}).Move(0, -0.35f, 0).Paint(kCharcoal);
}

void ModelWheel(MeshBuilder& wheel) {
  wheel.Cylinder(0.41f, 0.34f, 10).Paint(Color::Hex(0x2B2F3D));
  // Slightly longer than the tyre, so the hub stands out by 0.02 on both sides.
  wheel.Cylinder(0.22f, 0.38f, 5).Paint(kSteel);
}

// The helicopter

void ModelHelicopter(MeshBuilder& craft) {
  craft
      .Tube({{{0, -0.2f, 2.3f}, 0},
             {{0, -0.15f, 2}, 0.5f},
             {{0, 0, 1.3f}, 0.88f},
             {{0, 0.05f, 0.4f}, 0.98f},
             {{0, 0.1f, -0.7f}, 0.82f},
             {{0, 0.35f, -1.6f}, 0.3f},
             {{0, 0.45f, -2.9f}, 0.2f},
             {{0, 0.48f, -3.5f}, 0.17f},
             {{0, 0.5f, -4.2f}, 0.13f}},
            10)
      .PaintFaces([](const Shape::Face& face) {
        // The face's centre decides. The section between 0.4 and 1.3 has its centre near 0.85 and
        // so counts as glass where it looks upward.
        if (face.center.z > 0.75f && face.normal.y > 0.1f) return kGlass;
        // The red band is the one segment between the sections at -2.9 and -3.5. If those move,
        // these limits must follow.
        return face.center.z < -2.9f && face.center.z > -3.5f ? kRed : kYellow;
      });
  craft.BevelledBox({0.8f, 0.45f, 1.5f}, 0.16f).Move(0, 0.98f, -0.25f).Paint(kRed);
  craft.BevelledBox({1.6f, 0.08f, 0.42f}, 0.03f).Move(0, 0.5f, -3.7f).Paint(kRed);
  craft.Extrude({{-3.8f, 0.5f}, {-4.3f, 1.45f}, {-4.55f, 1.45f}, {-4.3f, 0.1f}}, 0.1f).Rotate(0, -90, 0).Paint(kRed);
  craft.Capsule({1.15f, -1.2f, -1}, {1.15f, -1.2f, 1.7f}, 0.08f, 0.08f, 5).Paint(kCharcoal).MirrorX();
  // The struts end at the height and width of the skids, so they meet them.
  for (const float z : {-0.4f, 0.9f})
    craft.Rod({0.55f, -0.6f, z}, {1.15f, -1.2f, z}, 0.06f, 0.06f, 4).Paint(kSteel).MirrorX();
}

/// One unit in radius.
void ModelRotor(MeshBuilder& rotor) {
  rotor.Cylinder(0.07f, 0.1f, 6).Paint(kSteel);
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // The blade covers 0 to 0.86 and the pale tip below 0.86 to 1, which gives the unit radius
    // that AddRotor scales. Both are moved outward before the turn, which fans them out round the
    // hub.
    rotor.Box({0.07f, 0.012f, 0.86f}).Move(0, 0, 0.43f).Rotate(0, yaw, 0).Paint(kIron);
    rotor.Box({0.07f, 0.012f, 0.14f}).Move(0, 0, 0.93f).Rotate(0, yaw, 0).Paint(kIvory);
  }
}

void ModelRotorBlur(MeshBuilder& blur) { blur.Ring(0.84f, 1, 24).Paint(kWhite.WithAlpha(0.25f)); }

void AddRotor(SceneObject& craft, Vec3 position, Quat rotation, float radius) {
  SceneObject& rotor = AddSpinner(craft, position, rotation, 780);
  // Set on the spinner, so the blur below it grows along with the blades. The scale is uniform, so
  // a larger rotor is thicker too.
  rotor.SetLocalScale(Vec3(radius));
  AddMesh(rotor, ActorMesh("Rotor", ModelRotor));
  AddMesh(rotor.AddChild("Blur"), ActorMesh("RotorBlur", ModelRotorBlur), Material::Sprite());
}

// The balloon

using Silks = std::array<Color, 4>;
constexpr std::array<Silks, 3> kBalloonSilks{{{kRed, kIvory, kRed, kIvory},
                                              {kYellow, Color::Hex(0xFF7A33), kRed, Color::Hex(0x8A5BE0)},
                                              {Color::Hex(0xFF6FA8), kIvory, kYellow, kIvory}}};

void ModelBalloon(MeshBuilder& balloon, const Silks& silks) {
  // A multiple of the four silks, so that the colours repeat evenly and no two like gores meet
  // where the ring closes.
  constexpr int kGores = 16;
  balloon
      .Lathe(
          {{0.55f, 1.9f}, {1.3f, 2.8f}, {2.15f, 3.9f}, {2.5f, 5}, {2.3f, 6.1f}, {1.6f, 7}, {0.55f, 7.45f}, {0, 7.5f}},
          kGores)
      .PaintFaces([&silks](const Shape::Face& face) {
        // The crown's faces lie between 7.45 and 7.5, so this limit picks out the cap alone. Below
        // it, gore 5 takes silk 1.
        return face.center.y > 7.44f ? silks[0].Shaded(0.8f) : silks[SliceOf(face.center, kGores) % silks.size()];
      })
      .Smooth(20);
  // Moved up by half its height, which puts the basket's floor on the model's origin.
  balloon.BevelledBox({1.15f, 0.8f, 1.15f}, 0.1f).Taper(0.85f, 1).Move(0, 0.4f, 0).Paint(kWicker).Speckle(0.08f);
  balloon.Box({0.9f, 0.04f, 0.9f}).Move(0, 0.8f, 0).Paint(kWicker.Shaded(0.5f));
  for (const float z : {-1.0f, 1.0f}) {
    // The ropes end a little above the mouth of the envelope and just inside it: 0.64 from the
    // axis, where the silk is about 0.68 out.
    balloon.Rod({0.5f, 0.8f, 0.5f * z}, {0.45f, 2.05f, 0.45f * z}, 0.03f, 0.03f, 3).Paint(kCharcoal).MirrorX();
  }
}

}  // namespace

void BuildCar(SceneObject& model) {
  AddMesh(model, ActorMesh("Car", ModelCar));
  for (const float x : {-0.92f, 0.92f}) {
    for (const float z : {-1.15f, 1.15f}) {
      // A spinner turns about its own Y axis, so that axis is laid sideways to serve as the axle.
      // 900 degrees a second is two and a half turns.
      AddMesh(AddSpinner(model, {x, -0.36f, z}, Euler(0, 0, -90), 900), ActorMesh("Wheel", ModelWheel));
    }
  }
  // Starts 0.1 behind the rear bumper, on one side.
  AddPuffTrail(model, {0.5f, -0.2f, -2.1f}, kWhite.WithAlpha(0.55f), 1.3f);
}

void BuildHelicopter(SceneObject& model) {
  AddMesh(model, ActorMesh("Helicopter", ModelHelicopter));
  AddRotor(model, {0, 1.38f, 0}, {}, 3.1f);
  // The quarter turn about Z makes this rotor spin in an upright plane, and the offset in x holds
  // it beside the tail fin.
  AddRotor(model, {0.16f, 0.9f, -4.25f}, Euler(0, 0, 90), 0.65f);
}

void BuildBalloon(SceneObject& model, int look) {
  // Looks wrap round the three sets, so look 5 shares the mesh "Balloon2" with look 2.
  const size_t kind = static_cast<size_t>(look) % kBalloonSilks.size();
  AddMesh(model, ActorMesh(fmt::format("Balloon{}", kind),
                           [kind](MeshBuilder& balloon) { ModelBalloon(balloon, kBalloonSilks[kind]); }));
}
