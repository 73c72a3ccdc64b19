/*
 * Gives the physics tests a common stock of bodies and a component that records touches. The
 * helpers create named objects in the running scene and return a reference to the object or its
 * part, for a test to adjust before it runs frames.
 */
#pragma once

#include "engine/physics/collision_mesh.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

/// Writes down what its object hears.
class TouchRecorder : public Component {
 public:
  struct Hit {
    // A copy of the name, so the record outlasts the object that was touched.
    std::string other;
    Vec3 point, normal, relativeVelocity;
  };

  std::vector<Hit> contacts;
  std::vector<std::string> entries;
  // Lets a test act in the midst of a callback, after the record is made. It starts as an empty
  // function because calling an unset std::function throws.
  std::function<void()> onTouch = [] {};

 protected:
  void OnContact(const Contact& contact) override {
    contacts.push_back({contact.other.Object().name, contact.point, contact.normal, contact.relativeVelocity});
    onTouch();
  }
  void OnTriggerEnter(Collider& other) override {
    entries.push_back(other.Object().name);
    onTouch();
  }
};

class PhysicsTest : public EngineTest {
 protected:
  static SceneObject& Place(std::string name, Vec3 position) {
    SceneObject& object = Scene::Create(std::move(name));
    object.SetPosition(position);
    return object;
  }

  /// Two triangles without thickness, 200 m across.
  static SceneObject& AddFloor(float height = 0) {
    // In this order the triangles face up, and a ray from below passes through them.
    const Vec3 corners[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    SceneObject& floor = Place("Floor", kUp * height);
    floor.SetLocalScale({100, 1, 100});
    floor.Add<MeshCollider>().mesh = std::make_shared<CollisionMesh>(corners, indices);
    return floor;
  }

  // The size is the full edge length: 1 m around y = 6 reaches from 5.5 to 6.5.
  static BoxCollider& AddBox(std::string name, Vec3 position, Vec3 size) {
    return Place(std::move(name), position).Add<BoxCollider>([size](BoxCollider& box) { box.size = size; });
  }

  static SphereCollider& AddZone(std::string name, Vec3 position, float radius) {
    auto& sphere = Place(std::move(name), position).Add<SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = true;
    return sphere;
  }

  static RigidBody& AddStone(Vec3 position, Vec3 velocity = {}) {
    SceneObject& stone = Place("Stone", position);
    // A stone at rest therefore has its centre 0.1 m above the surface.
    stone.Add<SphereCollider>().radius = 0.1f;
    auto& body = stone.Add<RigidBody>();
    body.SetVelocity(velocity);
    return body;
  }
};
