/*
 * Builds poses by copying and changing one bone's entry. An operation replaces that part of the
 * offset and does not add to it: turning a bone by 10 and then by 20 leaves 20.
 */
#include "engine/animation/pose.h"

Pose Pose::Turn(std::string_view bone, float x, float y, float z) const {
  Pose changed = *this;
  changed.Edit(bone).angles = {x, y, z};
  return changed;
}

Pose Pose::Shift(std::string_view bone, Vec3 shift) const {
  Pose changed = *this;
  changed.Edit(bone).shift = shift;
  return changed;
}

Pose Pose::Scale(std::string_view bone, Vec3 scale) const {
  Pose changed = *this;
  changed.Edit(bone).scale = scale;
  return changed;
}

BoneOffset Pose::Of(std::string_view bone) const {
  const auto found = std::ranges::find(entries, bone, &Entry::bone);
  return found != entries.end() ? found->offset : BoneOffset{};
}

// A bone not yet named gets an entry at rest. The reference holds only until another entry is
// added.
BoneOffset& Pose::Edit(std::string_view bone) {
  const auto found = std::ranges::find(entries, bone, &Entry::bone);
  return (found != entries.end() ? *found : entries.emplace_back(std::string(bone))).offset;
}
