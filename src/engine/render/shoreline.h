#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

/// A map of how far each place on the water is from the line where the scenery breaks its surface.
class Shoreline {
 public:
  static constexpr int kTexels = 512;
  /// A texel's red is its distance as a share of the first, which is fine enough for foam. Its green is the square root
  /// of its share of the second.
  static constexpr float kNearReach = 6;
  static constexpr float kFarReach = 32;

  /// `area` is the part of the world, in x and z, that the map covers; its first row is the lowest z.
  void Trace(std::span<const DrawItem> items, float waterHeight, const Rect& area);
  const SharedTexture& Map() const { return shared; }

 private:
  void Slice(const Mesh& mesh, const Mat4& toWorld, float waterHeight, const Rect& area);
  void MarkSegment(Vec2 from, Vec2 to);
  void Spread(int rowStep);
  void Encode(float metresPerTexel);

  std::shared_ptr<Texture> map = std::make_shared<Texture>(glm::ivec2(kTexels), Texture::Format::Data);
  SharedTexture shared = map;
  std::vector<bool> isUnder;       ///< Each vertex of the mesh being sliced.
  std::vector<int16_t> distances;  ///< In fractions of a texel.
  std::vector<PackedColor> texelAtDistance;
};
