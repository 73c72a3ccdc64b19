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

/// Three buttresses, the middle one just under the plank, with their feet below the lowest sea.
SharedMesh HeadlandMesh() {
  MeshBuilder mesh;
  uint32_t seed = 1;
  for (const Vec3& offset : {Vec3{0, -0.2f, -6.2f}, {-7, -3, -7}, {7.5f, -6, -7}}) {
    AddCrag(mesh, {.top = kStandPosition + offset, .radii{5, 5}, .foot = -165, .flare = 0.02f, .seed = seed++});
  }
  return mesh.Build();
}

Builder LoadHeadland() {
  const SharedMesh mesh = HeadlandMesh();
  return [mesh, surface = CollisionMesh::From(*mesh)](SceneObject& cliff) {
    SceneObject& rock = cliff.AddChild("Rock");
    rock.tag = Tag::kCliff;
    AddMesh(rock, mesh).isScenery = true;
    rock.Add<MeshCollider>().mesh = surface;
    AddCliffImpact(rock);
    AddStand(cliff);
    AddHappeningPlaces(cliff, kStandPosition, 40);
  };
}

}  // namespace

void RegisterCliffs() { Assets::RegisterSlowTemplate("Cliffs/Headland", LoadHeadland); }
