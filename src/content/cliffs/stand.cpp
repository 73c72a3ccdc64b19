#include "content/cliffs/stand.h"

#include "content/effects/effects.h"
#include "diver/jump_trigger_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/modelling/mesh_builder.h"
#include "flow/scene_contract.h"

namespace {

// In metres from the feet.
constexpr float kTip = 0.42f;
constexpr float kRoot = -3.5f;
constexpr float kHalfWidth = 0.45f;
constexpr float kThickness = 0.1f;
constexpr float kLength = kTip - kRoot;
constexpr float kMiddle = (kTip + kRoot) / 2;

SharedMesh PlankMesh() {
  constexpr int kBoards = 4;
  constexpr float kBoardWidth = 2 * kHalfWidth / kBoards;
  constexpr Color kWood = Color::Hex(0xE4EAEE);  // Whitewashed, so that bare skin stands out on it.

  MeshBuilder mesh;
  for (int board = 0; board < kBoards; ++board) {
    const float x = -kHalfWidth + kBoardWidth * (static_cast<float>(board) + 0.5f);
    const float shortfall = 0.03f * static_cast<float>(board * 2 % 3);
    mesh.BevelledBox({kBoardWidth - 0.012f, kThickness, kLength}, 0.012f)
        .Move(x, -kThickness / 2, kMiddle - shortfall)
        .Paint(kWood.Shaded(0.88f + 0.05f * static_cast<float>(board * 3 % 4)));
    for (const float z : {0.2f, -1.0f, -2.2f})
      mesh.Cylinder(0.016f, 0.01f, 6).Move(x, 0, z).Paint(Color::Hex(0x5B4636));
  }
  for (const float z : {0.2f, -1.0f, -2.2f}) {
    mesh.BevelledBox({2 * kHalfWidth + 0.16f, 0.1f, 0.14f}, 0.012f).Move(0, -0.15f, z).Paint(kWood.Shaded(0.62f));
  }
  mesh.Rod({0.35f, -0.2f, -1}, {0.6f, -2.2f, kRoot}, 0.06f, 0.07f, 6).Paint(kWood.Shaded(0.62f)).MirrorX();
  return mesh.Build();
}

BoxCollider& AddBox(SceneObject& object, Vec3 center, Vec3 size) {
  return object.Add<BoxCollider>([&](BoxCollider& box) {
    box.center = center;
    box.size = size;
  });
}

void AddRails(SceneObject& rails, StandEdge edge) {
  for (const float side : {-1.0f, 1.0f})
    AddBox(rails, {side * (kHalfWidth + 0.5f), 1, kMiddle}, {1, 3, kLength + 2}).isRail = true;
  AddBox(rails, {0, 1, -1.5f}, {3, 3, 1}).isRail = true;
  if (edge == StandEdge::Rail) AddBox(rails, {0, 1, kTip + 0.5f}, {3, 3, 1}).isRail = true;
}

void AddWalkOffJump(SceneObject& edge) {
  edge.layer = Layer::kZone;
  AddBox(edge, {0, 1, kTip + 0.65f}, {2, 2, 1}).isTrigger = true;
  edge.Add<JumpTriggerSystem>().enableDebugLogs = false;
}

}  // namespace

void AddStand(SceneObject& cliff, StandEdge edge) {
  SceneObject& stand = cliff.AddChild("Stand", kStandPosition);
  stand.tag = Tag::kCliff;
  AddMesh(stand, PlankMesh());
  AddBox(stand, {0, -kThickness / 2, kMiddle}, {2 * kHalfWidth, kThickness, kLength});
  AddCliffImpact(stand);
  AddRails(stand.AddChild("Rails"), edge);
  if (edge == StandEdge::WalkOffJump) AddWalkOffJump(stand.AddChild("WalkOffJump"));
}
