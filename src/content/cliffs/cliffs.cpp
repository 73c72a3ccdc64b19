#include "content/cliffs/cliffs.h"

#include "content/cliffs/stand.h"
#include "content/effects/effects.h"
#include "content/happenings/happenings.h"
#include "content/world/crag.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "flow/scene_contract.h"

namespace {

constexpr float kFoot = -160;  ///< Below the lowest sea.

/// The spur that holds the plank.
const Crag kSpur{.top = kStandPosition + Vec3(0, -0.15f, -2.5f),
                 .radii{1.9f, 2.1f},
                 .foot = kFoot,
                 .flare = 0.025f,
                 .sides = 16,
                 .seed = 1};

/// Buttresses step down from the spur, and stacks stand to the sides of the line of the dive.
SharedMesh HeadlandMesh() {
  const std::vector<Crag> crags{
      kSpur,
      {.top{0, 9, -20}, .radii{16, 9}, .flare = 0.03f, .sides = 26},
      {.top{-3.4f, 1, -8}, .radii{2.2f, 2.6f}, .flare = 0.035f},
      {.top{4.6f, -7, -7.5f}, .radii{2.6f, 2.8f}, .flare = 0.035f},
      {.top{-9.5f, -9, 3}, .radii{1.8f, 2.2f}, .flare = 0.04f, .sides = 11},
      {.top{13, -20, 19}, .radii{2.4f, 2}, .flare = 0.04f, .sides = 11},
      {.top{-16, -38, 36}, .radii{1.8f, 1.6f}, .flare = 0.045f, .sides = 9, .isGrassy = false},
      {.top{24, -64, 58}, .radii{3, 3}, .flare = 0.05f, .sides = 10},
  };
  MeshBuilder mesh;
  uint32_t seed = kSpur.seed;
  for (Crag crag : crags) {
    crag.foot = kFoot;
    crag.seed = seed++;
    AddCrag(mesh, crag);
  }
  AddBoulder(mesh, {-4, 1.2f, -8}, 0.6f, seed++);
  AddBoulder(mesh, {5, -6.8f, -6.6f}, 0.8f, seed++);
  return mesh.Build();
}

SharedMesh MeadowMesh() {
  MeshBuilder mesh;
  AddMeadow(mesh, kSpur, 30);
  return mesh.Build();
}

Builder LoadHeadland() {
  const SharedMesh mesh = HeadlandMesh();
  return [mesh, meadow = MeadowMesh(), surface = CollisionMesh::From(*mesh)](SceneObject& cliff) {
    SceneObject& rock = cliff.AddChild("Rock");
    rock.tag = Tag::kCliff;
    AddMesh(rock, mesh).isScenery = true;
    rock.Add<MeshCollider>().mesh = surface;
    AddCliffImpact(rock);
    AddMesh(cliff.AddChild("Meadow"), meadow);
    AddStand(cliff);
    AddHappeningPlaces(cliff, kStandPosition, 40);
  };
}

}  // namespace

void RegisterCliffs() { Assets::RegisterSlowTemplate("Cliffs/Headland", LoadHeadland); }
