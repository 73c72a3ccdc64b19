#pragma once

#include <optional>
#include <vector>

#include "engine/render/modelling/shape.h"

/// A place as seen from straight above: how high the topmost surface lies everywhere. It stands things on the ground,
/// and tells how much sky a point sees.
class Relief {
 public:
  /// Covers a square of `width` metres that begins at `corner`, in x and z. Where nothing stands it reads `floor`.
  Relief(Vec2 corner, float width, float floor);

  void Add(const Shape& shape, bool isSoil);

  float HeightAt(Vec2 place) const;
  /// Whether there is level soil here and for `margin` metres around, with nothing on it.
  bool IsFreeSoil(Vec2 place, float margin) const;
  /// 1 on a summit, about a half on a plain wall, and toward 0 in a crevice.
  float Openness(Vec3 point) const;

 private:
  static constexpr int kCells = 256;

  struct Cell {
    float height;  ///< At its middle.
    Vec2 slope;
    bool isSoil = false;
  };

  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, bool isSoil);
  glm::ivec2 IndexOf(Vec2 place) const { return glm::clamp(glm::ivec2((place - origin) / cellSize), 0, kCells - 1); }
  Vec2 MiddleOf(glm::ivec2 index) const { return origin + (Vec2(index) + 0.5f) * cellSize; }
  const Cell& CellAt(Vec2 place) const;

  Vec2 origin;
  float cellSize;
  std::vector<Cell> cells;
};
