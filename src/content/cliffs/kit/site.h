#pragma once

#include <functional>
#include <vector>

#include "content/cliffs/kit/geology.h"
#include "content/cliffs/kit/plants.h"
#include "content/cliffs/kit/relief.h"
#include "content/cliffs/stand.h"
#include "content/figures/figures.h"
#include "engine/render/modelling/mesh_builder.h"

/// An ellipse on the map, in x and z.
struct Patch {
  Vec2 center;
  Vec2 radii;
};

/// How something is set down.
struct Placing {
  float yaw = 0;
  float scale = 1;
};

/// A cliff under construction, on any thread. Positions are in metres from the diver's feet, with the sea toward +Z;
/// where only x and z are given, a thing stands on whatever is there by then. So: rock, then buildings, then plants.
class Site {
 public:
  /// Adds live things below `parent`, at a position in its space.
  using Actor = std::function<void(SceneObject& parent, Vec3 position)>;

  /// The two heights are the highest and the lowest water of the place's levels, in the world.
  Site(const Palette& colors, float highWater, float lowWater, Visit which);

  bool IsReturn() const { return visit == Visit::Return; }
  float Sea() const { return sea; }  ///< At high water.

  // Rock (site.cpp)

  /// The stand, and the spur that holds it.
  void Stand(const StandLook& look, StandEdge edge = StandEdge::Rail);
  void Crags(std::initializer_list<Crag> crags);
  void Arch(Vec3 from, Vec3 to, float halfWidth);
  void Beach(Patch patch, Color sand);
  void Cone(Vec3 summit, float craterRadius, float slope, Color skirt);
  void Basalt(const Crag& crag, float pillarRadius, float fall);
  /// On the ground, or awash where there is none.
  void Boulders(Patch patch, int count, float radius);
  /// A brook along the path, which falls over every edge on its way.
  void Stream(std::initializer_list<Vec2> path, float halfWidth);
  /// Lava fails a diver who touches it.
  void LavaFlow(std::initializer_list<Vec2> path, float halfWidth);
  void LavaPool(Vec2 place, float radius);

  // Things that stand still

  void Put(Shape model, Vec2 place, Placing placing = {});
  void PutAt(Shape model, Vec3 position, Placing placing = {});
  void PlantAt(Plant plant, Vec2 place, float scale = 1);
  /// Up to `count` plants, wherever the patch has free soil.
  void Grow(Plant plant, Patch patch, int count, float scale = 1);

  // Things that follow the water

  const Shape& Float(Shape model, Vec2 place, Placing placing = {});
  /// A flat thing afloat, such as a floe, on which a body may come to lie.
  void Raft(Shape model, Vec2 place, Placing placing = {});
  /// Stones and divers pass through these.
  void Drift(Shape model, Vec2 place, Placing placing = {});
  void Reef(Patch patch, int count, float scale = 1);
  /// Up to `count` places on open water, with `margin` metres around each.
  std::vector<Vec2> OpenWater(Patch patch, int count, float margin);

  // Life (site_life.cpp)

  void Onlooker(Vec2 place, float yaw, int look, OnlookerPose pose);
  /// On a plank of their own, whose tip is at `position`.
  void OtherDiver(Vec3 position, float yaw, int look);
  void Gulls(Vec3 center, int count, float radius);
  void Balloon(Vec3 position, int look);
  void Helicopter(Vec3 position);
  void FallingRocks(Vec3 position);
  void Lamp(Vec2 place);
  void Plume(Vec2 place, Color color, float size);
  void Motes(Color color, float sinking);
  void Boat(Vec2 place, float yaw, int look);
  void Buoy(Vec2 place);
  void Fish(Vec2 place);
  void Shark(Vec2 place);

  /// Shades and builds the meshes, which ends the site (site_finish.cpp).
  Builder Finish();

 private:
  struct Cast {
    Actor actor;
    Vec3 position;
  };
  struct Glow {
    Vec3 center;
    float radius;
  };

  void AddRock(Shape shape);
  Vec2 AnywhereIn(Patch patch) { return patch.center + random.InsideUnitDisc() * patch.radii; }
  Vec3 Ground(Vec2 place) const { return {place.x, relief.HeightAt(place), place.y}; }
  std::vector<Vec3> Course(std::initializer_list<Vec2> path, float step) const;
  float Mirror() const { return IsReturn() ? -1 : 1; }

  void RemoveBuriedRock();
  void SowNearTheStand();
  void ShadeRock();
  SharedMesh Build(MeshBuilder& model) const;
  Builder Troupe(std::vector<Cast> cast, Vec3 origin) const;

  const Palette& palette;
  Visit visit;
  float sea;
  float ebb;  ///< The lowest water.
  RandomStream random;
  Geology geology;
  Relief relief;

  std::vector<Crag> columns;
  Shape rock;
  MeshBuilder solids;          ///< What stands on the rock.
  std::vector<Bounds> props;   ///< Around each thing that is put there, such as a house.
  MeshBuilder growth;          ///< Plants: as solid, but a body that comes down under a crown lies on the ground.
  std::vector<Bounds> crowns;  ///< Around each plant, above the ground.
  MeshBuilder trimming;        ///< Too fine to collide with or to cast a shadow.
  MeshBuilder unlit;
  MeshBuilder afloat;  ///< This and the next have the water's surface at 0.
  MeshBuilder adrift;
  std::vector<Bounds> rafts;  ///< Around each raft, with the water at 0 too.
  std::vector<Glow> lava;
  std::vector<Cast> ashore;
  std::vector<Cast> craft;
  std::vector<Cast> swimmers;
  std::vector<Cast> divers;
};
