/*
 * Records the life of a cliff as functions to be run later, each stored with its position. They go
 * into separate lists because Finish hands these to different owners: what is ashore is built with
 * the cliff, while Tide builds craft, swimmers and divers as the water and the level require. On a
 * return visit Troupe mirrors the positions but no angles, so yaw is mirrored here. Ground reads
 * the relief at once, so the rock must be raised before these calls.
 */
#include "content/cliffs/kit/air.h"
#include "content/cliffs/kit/props.h"
#include "content/cliffs/kit/site.h"
#include "content/scenery/scenery.h"
#include "content/stones/stones.h"
#include "engine/scene/scene_object.h"

namespace {

// Height 0 is the surface itself, since Tide builds these lists at the position of its own object,
// which rides the water.
Vec3 OnWater(Vec2 place) { return {place.x, 0, place.y}; }

}  // namespace

void Site::Onlooker(Vec2 place, float yaw, int look, OnlookerPose pose) {
  const auto add = [=, facing = Euler(0, yaw * Mirror(), 0)](SceneObject& cliff, Vec3 at) {
    BuildOnlooker(cliff.AddChild("Onlooker", at, facing), look, pose);
  };
  ashore.push_back({add, Ground(place)});
}

void Site::OtherDiver(Vec3 position, float yaw, int look) {
  constexpr float kLength = 2;
  MeshBuilder plank;
  plank.BevelledBox({0.7f, 0.12f, kLength}, 0.02f).Move(0, -0.06f, 0.3f - kLength / 2).Paint(Props::kTimber);
  // The plank takes the plain yaw, because Build flips the finished mesh as a whole. The diver is
  // an object of its own, so its facing is flipped by hand: 30 becomes -30.
  PutAt(plank.All(), position, {yaw});
  const auto add = [=, facing = Euler(0, yaw * Mirror(), 0)](SceneObject& cliff, Vec3 at) {
    BuildOtherDiver(cliff.AddChild("OtherDiver", at, facing), look, NpcStoneTemplate());
  };
  divers.push_back({add, position});
}

void Site::Gulls(Vec3 center, int count, float radius) {
  ashore.push_back({[=](SceneObject& cliff, Vec3 at) { AddGulls(cliff, at, count, radius); }, center});
}

void Site::Balloon(Vec3 position, int look) {
  ashore.push_back({[=](SceneObject& cliff, Vec3 at) { AddBalloon(cliff, at, look); }, position});
}

void Site::Helicopter(Vec3 position) {
  ashore.push_back({[](SceneObject& cliff, Vec3 at) { AddHelicopter(cliff, at); }, position});
}

void Site::FallingRocks(Vec3 position) {
  ashore.push_back({[](SceneObject& cliff, Vec3 at) { AddFallingRocks(cliff, at, 1); }, position});
}

void Site::Lamp(Vec2 place) { ashore.push_back({AddLamp, Ground(place)}); }

void Site::Plume(Vec2 place, Color color, float size) {
  ashore.push_back({[=](SceneObject& cliff, Vec3 at) { AddPlume(cliff, at, color, size); }, Ground(place)});
}

void Site::Motes(Color color, float sinking) {
  // The drop is copied in because naming sea inside the function would capture this, and the Site
  // is gone by the time the cliff is built.
  ashore.push_back({[=, drop = -sea](SceneObject& cliff, Vec3 at) { AddMotes(cliff, at, drop, color, sinking); }, {}});
}

void Site::Boat(Vec2 place, float yaw, int look) {
  const float heading = yaw * Mirror();
  craft.push_back({[=](SceneObject& water, Vec3 at) { AddBoat(water, at, heading, look); }, OnWater(place)});
}

void Site::Buoy(Vec2 place) { craft.push_back({AddBuoy, OnWater(place)}); }

void Site::Fish(Vec2 place) {
  swimmers.push_back({[](SceneObject& water, Vec3 at) { AddFishSchool(water, at, 9); }, OnWater(place)});
}

void Site::Shark(Vec2 place) {
  swimmers.push_back(
      {[drop = -sea](SceneObject& water, Vec3 at) { AddLeapingShark(water, at, drop); }, OnWater(place)});
}
