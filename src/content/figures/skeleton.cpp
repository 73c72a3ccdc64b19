/*
 * Defines the bones in one table and builds the scene objects from it. A bone's number is its
 * index in the table, in the parent links and in the list that `Build` returns, so the table must
 * keep the order of the `Bone` enum, with parents before their children.
 */
#include "content/figures/skeleton.h"

namespace Skeleton {
namespace {

struct Definition {
  std::string_view name;
  int parent;
  // Measured from between the feet, not from the parent.
  Vec3 position;
};

const std::array<Definition, kBoneCount> kBones{{
    {"rig1_Hips", -1, {0, 0.90f, 0}},
    {"rig1_Spine", kHips, {0, 1.00f, 0}},
    {"rig1_Chest", kSpine, {0, 1.16f, 0}},
    {"rig1_Neck", kChest, {0, 1.41f, 0}},
    {"rig1_Head", kNeck, {0, 1.49f, 0}},
    {"rig1_RightArm", kChest, {0.2f, 1.325f, 0}},
    {"rig1_RightForearm", kRightArm, {0.2f, 1.06f, 0}},
    {"rig1_RightHand", kRightForearm, {0.2f, 0.83f, 0}},
    {"rig1_RightThigh", kHips, {0.088f, 0.85f, 0}},
    {"rig1_RightShin", kRightThigh, {0.088f, 0.47f, 0}},
    {"rig1_RightFoot", kRightShin, {0.088f, 0.08f, 0}},
    {"rig1_LeftArm", kChest, {-0.2f, 1.325f, 0}},
    {"rig1_LeftForearm", kLeftArm, {-0.2f, 1.06f, 0}},
    {"rig1_LeftHand", kLeftForearm, {-0.2f, 0.83f, 0}},
    {"rig1_LeftThigh", kHips, {-0.088f, 0.85f, 0}},
    {"rig1_LeftShin", kLeftThigh, {-0.088f, 0.47f, 0}},
    {"rig1_LeftFoot", kLeftShin, {-0.088f, 0.08f, 0}},
}};

}  // namespace

// `at` throws for a number outside the table, such as the hips' parent of -1.
std::string_view NameOf(int bone) { return kBones.at(bone).name; }

Vec3 RestPosition(int bone) { return kBones.at(bone).position; }

// Works by distance in the enum: the sides are 6 apart, so 5 becomes 11 and 11 becomes 5. Both
// sides must list their bones in the same order.
int Opposite(int bone) {
  constexpr int kBonesPerSide = kLeftArm - kRightArm;
  if (bone < kRightArm) return bone;
  return bone < kLeftArm ? bone + kBonesPerSide : bone - kBonesPerSide;
}

std::vector<Handle<SceneObject>> Build(SceneObject& root) {
  std::vector<Handle<SceneObject>> bones;
  bones.reserve(kBones.size());
  for (const auto& [name, parent, position] : kBones) {
    // Children are placed relative to their parent: a forearm at 1.06 under an arm at 1.325 sits
    // at -0.265. A plain difference is enough because no bone is turned at rest.
    bones.emplace_back(parent < 0 ? root.AddChild(std::string(name), position)
                                  : bones[parent]->AddChild(std::string(name), position - RestPosition(parent)));
  }
  return bones;
}

}  // namespace Skeleton
