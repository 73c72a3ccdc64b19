/*
 * Asks the physics world about rays, spheres and bounds, mostly without running a frame, so the
 * answers must reflect objects as they stand at the moment of the call. Expected points follow
 * from simple geometry, and colliders are told apart by their objects' names.
 */
#include "engine/physics/physics_test.h"
#include "engine/render/modelling/mesh_builder.h"

namespace {

using testing::ElementsAre;
using QueriesTest = PhysicsTest;

std::string NameHitBy(const Ray& ray, float reach, LayerMask layers = kAllLayers,
                      Triggers triggers = Triggers::Include) {
  const auto hit = Physics::CastRay(ray, reach, layers, triggers);
  return hit ? hit->collider->Object().name : "nothing";
}

TEST_F(QueriesTest, ARayFindsTheNearestColliderThatItMay) {
  AddFloor();
  AddBox("Water", {0, 2, 0}, {4000, 2, 4000}).isTrigger = true;
  AddBox("Crate", {0, 6, 0}, Vec3(1)).Object().layer = 3;
  AddBox("Rail", {0, 8, 0}, Vec3(1)).isRail = true;
  const Ray down{{0, 10, 0}, kDown};

  // The rail at y = 8 is nearer, but rays pass through rails. The crate's top is 3.5 m away, out
  // of reach for the next ray of 3 m.
  EXPECT_EQ(NameHitBy(down, 100), "Crate");
  EXPECT_EQ(NameHitBy(down, 3), "nothing");
  EXPECT_EQ(NameHitBy(down, 100, MaskOf(0)), "Water");
  EXPECT_EQ(NameHitBy(down, 100, MaskOf(0), Triggers::Ignore), "Floor");
  EXPECT_EQ(NameHitBy({{0, 6, 0}, kDown}, 100), "Water") << "it starts inside the crate";
  EXPECT_EQ(NameHitBy({{0, -1, 0}, kUp}, 100), "Water") << "it starts behind the floor";
  // Falling 50 m to the water's top at y = 3 also takes the ray 50 m sideways.
  EXPECT_THAT(Physics::CastRay({{0, 53, 0}, Normalized(Vec3(1, -1, 0))}, 1000)->point, IsNear(Vec3(50, 3, 0), 1e-3f));
}

TEST_F(QueriesTest, AMeshIsFoundWhereItsParentHasJustPutIt) {
  SceneObject& floor = AddFloor();
  // Lets the floor be known at its old place before it moves.
  RunFrames(2);
  SceneObject& cliff = Scene::Create("Cliff");
  floor.SetParent(cliff);
  cliff.SetLocalScale(Vec3(0.1f));
  cliff.SetPose({0, 0, 5}, Euler(-45, 0, 0));

  const auto hit = Physics::CastRay({{0, 2, 0}, kForward}, 100);
  ASSERT_TRUE(hit);
  // The tilted surface follows y = z - 5, so height 2 is met at z = 7.
  EXPECT_THAT(hit->point, IsNear(Vec3(0, 2, 7), 1e-3f));
  EXPECT_THAT(hit->normal, IsNear(Normalized(Vec3(0, 1, -1)), 1e-3f));
  // Scaled by 0.1, the floor reaches only 10 m to each side.
  EXPECT_FALSE(Physics::CastRay({{11, 2, 0}, kForward}, 100));
  // The point lies 1 / sqrt(2), about 0.71 m, from the surface, between the two radii.
  EXPECT_TRUE(Physics::IsAnyInSphere({0, 1, 5}, 0.75f));
  EXPECT_FALSE(Physics::IsAnyInSphere({0, 1, 5}, 0.65f));
}

TEST_F(QueriesTest, AModelsTrianglesAreFoundAfterTheModelIsDroppedOrWhenItWasNeverShared) {
  MeshBuilder model;
  model.Box(Vec3(2));
  SharedMesh shared = model.Build();
  const Mesh owned = *shared;
  Place("Shared", {0, 0, 10}).Add<MeshCollider>().mesh = CollisionMesh::From(*shared);
  Place("Owned", {0, 0, 20}).Add<MeshCollider>().mesh = CollisionMesh::From(owned);
  // The collision mesh must go on working after the model's last outside owner lets go.
  shared.reset();

  EXPECT_EQ(NameHitBy({{0, 0, 0}, kForward}, 100), "Shared");
  EXPECT_THAT(Physics::CastRay({{0, 0, 0}, kForward}, 100)->point, IsNear(Vec3(0, 0, 9), 1e-3f));
  EXPECT_EQ(NameHitBy({{0, 0, 30}, -kForward}, 100), "Owned");
  EXPECT_THAT(Physics::CastRay({{0, 0, 30}, -kForward}, 100)->point, IsNear(Vec3(0, 0, 21), 1e-3f));
}

TEST_F(QueriesTest, ASphereListsWhatItTouchesInTheOrderOfMaking) {
  const Handle<Collider> zone = AddZone("Zone", {0, 0, 2}, 1.1f);
  const Handle<Collider> box = AddBox("Box", {}, Vec3(8));
  // Its centre is 1.73 m away, so its surface stays 1.23 m off and the sphere of 1 m misses it,
  // though their bounding boxes overlap.
  AddZone("Corner", {1, 1, 1}, 0.5f);
  // Switching it off and on must not move it behind the box.
  zone->SetEnabled(false);
  zone->SetEnabled(true);

  EXPECT_THAT(Physics::CollidersInSphere({}, 1), ElementsAre(zone, box));
  EXPECT_THAT(Physics::CollidersInSphere({}, 1000, kAllLayers, Triggers::Ignore), ElementsAre(box));
}

TEST_F(QueriesTest, BoundsFollowScaleAndAxis) {
  auto& capsule = Place("Log", {1, 2, 3}).Add<CapsuleCollider>();
  capsule.Object().SetLocalScale({1, 2, 3});
  capsule.axis = CapsuleCollider::Axis::Z;
  capsule.center = {0, 1, 0};
  // The offset is scaled too: 2 + 1 * 2 = 4.
  EXPECT_THAT(capsule.WorldBounds().Center(), IsNear(Vec3(1, 4, 3), 1e-3f));
  // Width and height agree despite scales of 1 and 2, because the cross-section stays round.
  EXPECT_THAT(capsule.WorldBounds().Size(), IsNear(Vec3(2, 2, 6), 1e-3f));
}

}  // namespace
