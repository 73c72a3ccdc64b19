#pragma once

#include <string_view>
#include <vector>

#include "content/figures/look.h"
#include "content/figures/skeleton.h"

class SkinnedMeshRenderer;

/// A skeleton and the skin that follows it.
struct Person {
  std::vector<Handle<SceneObject>> bones;  ///< By `Skeleton::Bone`.
  Handle<SkinnedMeshRenderer> skin;

  static Person AddTo(SceneObject& root, const Look& look);
  /// A hidden second skin on the same bones, which must still be at rest.
  Person AddStandIn(SceneObject& root) const;
};

/// Makes `root` a person who falls limp. Only the hips bear `hipsTag`, so that a trigger counts it once.
void BuildRagdoll(SceneObject& root, const Look& look, std::string_view hipsTag, int layer);
