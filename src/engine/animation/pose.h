#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// How far one bone is from where its template put it.
struct BoneOffset {
  Vec3 angles;  ///< Euler degrees. They are eased as numbers, so 0 to 360 is a full turn.
  Vec3 shift;   ///< In the space of the bone's parent.
  Vec3 scale{1};
};

/// Offsets for bones, which are the objects below an animator, by name. Bones that are not named are at rest.
///
///     const Pose wingsUp = Pose().Turn("WingL", 0, 0, -40).Turn("WingR", 0, 0, 40).Shift("Body", {0, -0.05f, 0});
///
/// Each operation returns a changed copy, so that one pose can be written as a variation of another.
class Pose {
 public:
  struct Entry {
    std::string bone;
    BoneOffset offset;
  };

  [[nodiscard]] Pose Turn(std::string_view bone, float x, float y = 0, float z = 0) const;
  [[nodiscard]] Pose Shift(std::string_view bone, Vec3 shift) const;
  [[nodiscard]] Pose Scale(std::string_view bone, Vec3 scale) const;

  const std::vector<Entry>& Entries() const { return entries; }
  BoneOffset Of(std::string_view bone) const;

 private:
  BoneOffset& Edit(std::string_view bone);

  std::vector<Entry> entries;
};
