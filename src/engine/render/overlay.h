#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture.h"

struct OverlayVertex {
  Vec2 position;  ///< `Screen` pixels from the bottom left.
  Vec2 uv;        ///< From the texture's top left.
  Color color;
};

/// Reads a mask texture as a distance field, whose values rise toward the inside of a glyph.
struct DistanceField {
  float edge = 0.5f;  ///< The value at the rim of what is filled.

  friend bool operator==(const DistanceField&, const DistanceField&) = default;
};

struct OverlayStyle {
  SharedTexture texture;     ///< Null draws plain colour, which is the cheapest.
  std::optional<Rect> clip;  ///< In `Screen` pixels.
  std::optional<DistanceField> field;
};

/// Blended 2D triangles, drawn in order over the 3D picture at the window's own pixels. It is filled anew for each
/// picture and keeps its memory; neighbours of one style go to the graphics card together.
class Overlay {
 public:
  struct Batch {
    OverlayStyle style;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  /// Set this when something opaque covers the whole screen, and the 3D picture is not drawn at all.
  bool hidesScene = false;

  /// Not drawn yet, but soon: it goes to the graphics card with this picture.
  SharedTexture upcoming;

  void Begin(float windowPixelsPerScreenPixel);
  float PixelScale() const { return pixelScale; }  ///< Window pixels to a `Screen` pixel.

  void AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> corners, std::span<const uint32_t> order);
  void AddQuad(const OverlayStyle& style, const std::array<OverlayVertex, 4>& around);
  /// `uv.min` is the top left of the texture's part.
  void AddRect(const OverlayStyle& style, const Rect& area, Color color, const Rect& uv = {{0, 0}, {1, 1}});

  std::span<const OverlayVertex> Vertices() const { return vertices; }
  std::span<const uint32_t> Indices() const { return indices; }
  std::span<const Batch> Batches() const { return batches; }

 private:
  float pixelScale = 1;
  std::vector<OverlayVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};
