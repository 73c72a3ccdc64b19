/*
 * Builds the sphere mesh through the shared assets and pairs it with a collider on a new scene
 * object.
 */
#include "engine/render/modelling/primitives.h"

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace {

// Mesh and collider both use this, so what is seen and what is touched keep the same size.
constexpr float kRadius = 0.5f;

}  // namespace

SharedMesh SphereMesh() {
  return Assets::Shared<const Mesh>("Sphere", [] {
    MeshBuilder sphere;
    sphere.Sphere(kRadius, 24).Smooth();
    return sphere.Build();
  });
}

SceneObject& CreateSphere(std::string name) {
  SceneObject& object = Scene::Create(std::move(name));
  AddMesh(object, SphereMesh());
  object.Add<SphereCollider>([](SphereCollider& collider) { collider.radius = kRadius; });
  return object;
}
