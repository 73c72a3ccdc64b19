/*
 * Builds the plank a diver jumps from, as one child of the cliff with a mesh, a collider and
 * invisible limits for walking. The look's kind picks one of four modelling functions, which fill
 * a MeshBuilder; the colliders are the same for each kind. All parts share one frame: the feet at
 * the origin, the deck's top at height 0 and the sea toward positive z. The edge setting decides
 * whether a rail or a jump trigger waits at the tip.
 */
#include "content/cliffs/stand.h"

#include "content/effects/effects.h"
#include "content/world/paints.h"
#include "diver/jump_trigger_system.h"
#include "engine/physics/collider.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "flow/scene_contract.h"

namespace {

// In metres from the feet.
constexpr float kTip = 0.42f;
constexpr float kRoot = -3.5f;
constexpr float kHalfWidth = 0.45f;
constexpr float kThickness = 0.1f;
// The deck is 3.92 long with its middle at z -1.54. Models, collider and rails derive from these
// values, so changing the tip or the root moves them together.
constexpr float kLength = kTip - kRoot;
constexpr float kMiddle = (kTip + kRoot) / 2;

/// Paint that lies on the deck.
Shape& AddMarking(MeshBuilder& mesh, Vec2 size, float x, float z) { return mesh.Plane(size).Move(x, 0.004f, z); }

void ModelBoards(MeshBuilder& mesh, const StandLook& look) {
  constexpr int kBoards = 4;
  constexpr float kBoardWidth = 2 * kHalfWidth / kBoards;
  for (int board = 0; board < kBoards; ++board) {
    const float x = -kHalfWidth + kBoardWidth * (static_cast<float>(board) + 0.5f);
    // Gives 0, 0.06, 0.03 and 0 for the four boards. Boards are only ever moved back, so none
    // sticks out past the tip.
    const float shortfall = 0.03f * static_cast<float>(board * 2 % 3);
    mesh.BevelledBox({kBoardWidth - 0.012f, kThickness, kLength}, 0.012f)
        .Move(x, -kThickness / 2, kMiddle - shortfall)
        .Paint((board % 3 == 0 ? look.accent : look.color).Shaded(0.9f + 0.03f * static_cast<float>(board * 3 % 4)));
    // The nails sit over the first two crossbeams below, at the same z. They float 0.004 above the
    // wood, since at equal height the faces would flicker.
    for (const float z : {0.2f, -1.0f}) mesh.Disc(0.016f, 6).Move(x, 0.004f, z).Paint(kIron);
  }
  for (const float z : {0.2f, -1.0f, -2.2f}) {
    // Centred at -0.15 and 0.1 thick, so its top touches the underside of the boards at -0.1.
    mesh.BevelledBox({2 * kHalfWidth + 0.16f, 0.1f, 0.14f}, 0.012f).Move(0, -0.15f, z).Paint(kBark);
  }
}

void ModelSpringboard(MeshBuilder& mesh, const StandLook& look) {
  mesh.BevelledBox({2 * kHalfWidth, kThickness, kLength}, 0.04f).Move(0, -kThickness / 2, kMiddle).Paint(look.color);
  // One stripe is modelled at x 0.35 and mirrored to the other side. It ends at z 0.07, short of
  // the band across the tip, which starts at 0.23.
  AddMarking(mesh, {0.05f, kLength - 0.5f}, kHalfWidth - 0.1f, kMiddle - 0.1f).Paint(look.accent).MirrorX();
  AddMarking(mesh, {2 * kHalfWidth - 0.15f, 0.1f}, 0, kTip - 0.14f).Paint(look.accent);
  // A ribbed grip down the middle, so the deck reads as a surface and not a flat block of paint up close.
  for (float z = kTip - 0.36f; z > kRoot + 0.3f; z -= 0.11f) {
    // The ribs reach 0.27 to each side and the stripes begin at 0.325, so they never overlap at
    // their shared height.
    AddMarking(mesh, {2 * kHalfWidth - 0.36f, 0.04f}, 0, z).Paint(look.color.Shaded(0.8f));
  }
  mesh.Rod({-0.62f, -0.16f, -1.1f}, {0.62f, -0.16f, -1.1f}, 0.08f, 0.08f).Paint(Color::Hex(0xB8C4D4)).Smooth();
  mesh.BevelledBox({0.1f, 0.3f, 0.4f}, 0.02f).Move(0.6f, -0.2f, -1.1f).Paint(kIron).MirrorX();
}

void ModelGirder(MeshBuilder& mesh, const StandLook& look) {
  mesh.Box({2 * kHalfWidth, kThickness, kLength}).Move(0, -kThickness / 2, kMiddle).Paint(look.color);
  mesh.BevelledBox({0.12f, 0.2f, kLength}, 0.015f).Move(kHalfWidth, -0.08f, kMiddle).Paint(look.accent).MirrorX();
  // Starts at z 0.1, clear of the coloured band that covers the last 0.2 before the tip.
  for (float z = kTip - 0.32f; z > kRoot; z -= 0.14f) {
    AddMarking(mesh, {0.7f, 0.03f}, 0, z).Paint(look.color.Shaded(0.75f));
  }
  AddMarking(mesh, {2 * kHalfWidth, 0.2f}, 0, kTip - 0.1f).Paint(look.accent);
  for (const float x : {-0.36f, -0.16f, 0.04f, 0.24f}) {
    // Lies at 0.008, above the band's 0.004, so the dark marks show on top of it.
    mesh.Polygon({{}, {0.06f, 0, 0.2f}, {0.15f, 0, 0.2f}, {0.09f, 0, 0}}).Move(x, 0.008f, kTip - 0.2f).Paint(kIron);
  }
}

void ModelSlab(MeshBuilder& mesh, const StandLook& look) {
  constexpr float kBlock = 0.78f;
  // Works back from the tip in steps of 0.78 and lays five blocks. The last ends near z -3.48,
  // just within the root; each is modelled 0.015 shorter than its step, which leaves a joint.
  for (float z = kTip - kBlock / 2; z > kRoot; z -= kBlock) {
    mesh.BevelledBox({2 * kHalfWidth + 0.08f, 0.4f, kBlock - 0.015f}, 0.05f)
        .Move(0, -0.2f, z)
        .Paint(look.color.Shaded(0.96f + 0.04f * std::sin(5 * z)));
    mesh.Ring(0.24f, 0.31f, 4).Move(0, 0.004f, z).Paint(look.accent);
    mesh.Disc(0.12f, 4).Move(0, 0.004f, z).Paint(look.accent);
  }
}

SharedMesh StandMesh(const StandLook& look) {
  // Indexed by StandLook::Kind, so the order must match the enum. A new kind needs its function at
  // the same position, because this index is not checked.
  constexpr std::array kModels{ModelBoards, ModelSpringboard, ModelGirder, ModelSlab};
  MeshBuilder mesh;
  kModels[static_cast<size_t>(look.kind)](mesh, look);
  return mesh.Build();
}

BoxCollider& AddBox(SceneObject& object, Vec3 center, Vec3 size) {
  return object.Add<BoxCollider>([&](BoxCollider& box) {
    box.center = center;
    box.size = size;
  });
}

// Side rails are 1 thick and centred 0.5 outside the deck, so their inner faces meet its edges.
// The rear one ends at z -1, which leaves the diver 1.42 to walk in. Thick boxes are harder to
// pass through in one step than thin ones.
void AddRails(SceneObject& rails, StandEdge edge) {
  for (const float side : {-1.0f, 1.0f})
    AddBox(rails, {side * (kHalfWidth + 0.5f), 1, kMiddle}, {1, 3, kLength + 2}).isRail = true;
  AddBox(rails, {0, 1, -1.5f}, {3, 3, 1}).isRail = true;
  if (edge == StandEdge::Rail) AddBox(rails, {0, 1, kTip + 0.5f}, {3, 3, 1}).isRail = true;
}

void AddWalkOffJump(SceneObject& edge) {
  edge.layer = Layer::kZone;
  // Begins 0.15 beyond the tip, so a diver still standing on the deck's end does not touch it.
  AddBox(edge, {0, 1, kTip + 0.65f}, {2, 2, 1}).isTrigger = true;
  edge.Add<JumpTriggerSystem>().enableDebugLogs = false;
}

}  // namespace

void AddStand(SceneObject& cliff, StandEdge edge, const StandLook& look) {
  SceneObject& stand = cliff.AddChild("Stand", kStandPosition);
  stand.tag = Tag::kCliff;
  AddMesh(stand, StandMesh(look));
  // One flat box serves every kind, so the feet meet the same surface whatever the mesh looks
  // like.
  AddBox(stand, {0, -kThickness / 2, kMiddle}, {2 * kHalfWidth, kThickness, kLength});
  AddCliffImpact(stand);
  AddRails(stand.AddChild("Rails"), edge);
  if (edge == StandEdge::WalkOffJump) AddWalkOffJump(stand.AddChild("WalkOffJump"));
}
