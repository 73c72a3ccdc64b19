#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/animation/animation_clip.h"

/// One moment of a clip, from which each bone's offset is read.
class ClipCursor {
 public:
  /// `keys` are the clip's key poses by bone number; `phase` is the share of the clip that has played.
  ClipCursor(const AnimationClip& clip, std::span<const std::vector<BoneOffset>> keys, float phase);

  BoneOffset Sample(size_t bone) const;

 private:
  Vec3 Blend(size_t bone, Vec3 BoneOffset::*channel) const;

  /// The key before the last one passed, that one, the next, and the one after it.
  std::array<const std::vector<BoneOffset>*, 4> around{};
  std::array<float, 3> spans{};  ///< Seconds between them; zero beyond the clip's ends.
  float progress = 0;
  bool flows = false;
};
