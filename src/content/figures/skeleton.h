#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

/// The bones of a person, parents first. At rest it stands straight with hanging arms, and no bone is turned.
namespace Skeleton {

enum Bone {
  kHips,
  kSpine,
  kChest,
  kNeck,
  kHead,
  kRightArm,
  kRightForearm,
  kRightHand,
  kRightThigh,
  kRightShin,
  kRightFoot,
  kLeftArm,
  kLeftForearm,
  kLeftHand,
  kLeftThigh,
  kLeftShin,
  kLeftFoot,
  kBoneCount,
};

std::string_view NameOf(int bone);
Vec3 RestPosition(int bone);  ///< From between the feet.
int Opposite(int bone);       ///< The same bone on the other side; one in the middle is its own.

/// Makes the bones below `root`, and lists them by number.
std::vector<Handle<SceneObject>> Build(SceneObject& root);

}  // namespace Skeleton
