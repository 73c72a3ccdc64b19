#include "content/cliffs/cliffs.h"

#include "content/cliffs/stand.h"
#include "content/effects/effects.h"
#include "content/happenings/happenings.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/render/modelling/noise.h"
#include "flow/scene_contract.h"

namespace {

Color Strata(const Shape::Face& face) {
  if (face.normal.y > 0.8f) return Color::Hex(0x7CC24E);
  return Lerp(Color::Hex(0xB86F45), Color::Hex(0xF0C48C), 0.5f + Noise({0, face.center.y * 0.3f, 0}));
}

/// A sheer bluff whose top lies just under the plank, and whose foot is below the lowest sea.
SharedMesh HeadlandMesh() {
  constexpr Vec2 kRadii{26, 14};
  const Vec3 top = kStandPosition + Vec3{0, -0.2f, -1.6f - kRadii.y};
  std::vector<std::vector<Vec3>> rings;
  for (float depth = 0; depth < 175; depth += 1.5f + depth * 0.06f) {
    std::vector<Vec3>& ring = rings.emplace_back(Ellipse(top + kDown * depth, kRadii, 56));
    for (Vec3& point : ring) {
      const float roughness = std::min(0.3f + depth * 0.1f, 1.8f);
      point += HorizontalDirection(point - top) * roughness * FractalNoise(point * Vec3{0.2f, 0.12f, 0.2f}, 3);
    }
  }
  MeshBuilder mesh;
  mesh.Loft(rings).PaintFaces(Strata).Speckle(0.06f);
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
