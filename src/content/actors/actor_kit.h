#pragma once

#include <fmt/format.h>

// What the builders of actors have in common.

#include <initializer_list>
#include <string_view>

#include "content/world/paints.h"
#include "engine/animation/animation_graph.h"
#include "engine/assets/assets.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/render/renderers/mesh_renderer.h"

class RigidBody;

/// The mesh known as `name`; `model` is given a builder to fill the first time.
template <class Model>
SharedMesh ActorMesh(std::string_view name, const Model& model) {
  return Assets::Shared<const Mesh>(fmt::format("Actors/{}", name), [&model] {
    MeshBuilder builder;
    model(builder);
    return builder.Build();
  });
}

struct BoneSpec {
  std::string_view name;
  int parent;     ///< An earlier bone's number, or -1.
  Vec3 position;  ///< In the model's space.
};

/// Gives `model` a skeleton, a skin over it and an animator.
void AddAnimatedSkin(SceneObject& model, SharedMesh skin, std::initializer_list<BoneSpec> bones, AnimationGraph graph);

/// A new child that spins about its own Y axis.
SceneObject& AddSpinner(SceneObject& parent, Vec3 position, Quat rotation, float degreesPerSecond);

/// Makes `actor` a body that touches the cliffs and the sea, and never a diver or a stone.
RigidBody& AddPropBody(SceneObject& actor, Vec3 center, Vec3 size);

/// Which of `count` equal slices around the Y axis a point lies in.
int SliceOf(Vec3 point, int count);
