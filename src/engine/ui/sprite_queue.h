#pragma once

#include <deque>
#include <optional>

#include "engine/core/pending.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

/// Makes the pixels of sprites that will soon be drawn, one sprite at a time and beside the frame loop.
class SpriteQueue {
 public:
  /// `scale` is as for `Sprite::RasterFor`. Does nothing when those pixels are there or on their way.
  void Add(const Sprite& sprite, float scale);
  /// Call this each frame. Returns the texture that has just been finished, if any.
  SharedTexture Advance();

 private:
  struct Order {
    SpriteRef sprite;
    float rasterScale;

    bool operator==(const Order&) const = default;
    bool IsFilled() const { return sprite->FindRaster(rasterScale); }
  };

  std::deque<Order> orders;
  std::optional<Pending<Sprite::Raster>> work;  ///< On the first of them.
};
