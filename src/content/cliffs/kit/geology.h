#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "content/cliffs/kit/palette.h"
#include "engine/render/modelling/shape.h"

/// A column of layered rock that widens downward in ledges: a sea stack, a terrace, or one buttress of a wall.
struct Crag {
  Vec3 top;             ///< The middle of its flat top.
  Vec2 radii;           ///< Of the top, in x and z.
  float flare = 0.05f;  ///< Metres that it widens for each metre down.
  bool isBare = false;
};

/// Models the rock of one place. Its layers lie at the same heights in every formation, so that neighbours read as one
/// mass, and they grow coarser with their distance from the stand, which is the origin.
class Geology {
 public:
  Geology(const Palette& colors, float highWater, float lowWater, Visit visit);

  Shape Column(const Crag& crag);
  /// A natural bridge between the tops of two crags.
  Shape Span(Vec3 from, Vec3 to, float halfWidth);
  Shape Boulder(Vec3 center, float radius);
  /// A bank of sand whose `radii` are those of its shore at high water.
  Shape Beach(Vec2 center, Vec2 radii, Color sand);
  /// A furrowed cone that falls by `slope` metres for each metre outward from the rim of its crater.
  Shape Cone(Vec3 summit, float craterRadius, float slope, Color skirt);
  /// Six-sided pillars that step down by `fall` from the middle of the crag's top to its rim.
  Shape Basalt(const Crag& crag, float pillarRadius, float fall);

  /// Around each ledge of the columns so far, a layer's rim or a top's, as wide as the wider of its two rings: where a
  /// body may come to lie on a step that may be too narrow for any map to find.
  const std::vector<Bounds>& Ledges() const { return ledges; }

  /// Whether a point lies so deep inside the crag's column that nothing there can be seen.
  static bool Buries(const Crag& crag, Vec3 point);

 private:
  using Ring = std::vector<Vec3>;

  size_t LayerAt(float height) const;
  Ring Outline(const Crag& crag, int sides, size_t layer, float height) const;
  /// The top of a column, in facets about `facet` wide, down to `edge`, where its wall begins (geology_top.cpp).
  Shape Top(const Crag& crag, const Ring& rim, const Ring& edge, float lip, float facet) const;
  Color RockColor(const Shape::Face& face) const;
  Color TurfColor(Vec3 point) const;
  void PaintTop(Shape& shape) const;
  static bool JutsOut(const Crag& crag, const Ring& upper, const Ring& lower);
  void AddLedge(std::initializer_list<Ring> rings);

  const Palette& palette;
  std::array<Color, 2> turf;
  float sea;
  float wetBelow;
  std::vector<float> seams;  ///< The top of each layer, from the highest down; the last is the sea bed.
  uint32_t seed;
  std::vector<Bounds> ledges;
};
