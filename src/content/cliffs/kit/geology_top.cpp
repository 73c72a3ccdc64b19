#include <algorithm>
#include <functional>
#include <utility>

#include "content/cliffs/kit/geology.h"
#include "engine/render/modelling/noise.h"

namespace {

constexpr float kSwell = 0.22f;  // Of a facet's width: how high the ground of a top rises and falls.

/// How far a ring of a top lies below its middle, in lips, by its share of the way out to the rim: level, then a
/// rounded edge.
float Drop(float share) {
  constexpr std::array<Vec2, 4> kProfile{{{0, 0}, {0.4f, 0}, {0.78f, 0.08f}, {0.97f, 0.4f}}};
  size_t i = 1;
  while (i + 1 < kProfile.size() && kProfile[i].x < share) ++i;
  return Lerp(kProfile[i - 1].y, kProfile[i].y, Clamp01(InverseLerp(kProfile[i - 1].x, kProfile[i].x, share)));
}

/// The stand's plank lies a hand's width above the rock, so the ground under it stays level.
float AwayFromStand(Vec3 point) {
  const float distance = Length(Vec2(point.x, point.z - std::clamp(point.z, -3.6f, 0.4f)));
  return SmoothStep(InverseLerp(0.9f, 2.2f, distance));
}

/// The points of one ring of a top, each with its place along the rim's corners as a share of the way round.
struct Stitch {
  std::vector<uint32_t> points;
  std::vector<float> along;
};

/// Points round a closed outline, where `settle` puts them: its corners, and between them others about `spacing` apart,
/// strewn a little along it so that no rows show. They lie on the outline, so that none cuts a corner.
Stitch Spread(Shape& shape, const std::vector<Vec3>& outline, float spacing, const std::function<Vec3(Vec3)>& settle) {
  Stitch ring;
  const size_t sides = outline.size();
  for (size_t i = 0; i < sides; ++i) {
    const Vec3 from = outline[i];
    const Vec3 to = outline[(i + 1) % sides];
    const long pieces = spacing > 0 ? std::max(1L, std::lround(Distance(from, to) / spacing)) : 1;
    for (long piece = 0; piece < pieces; ++piece) {
      const float strew = piece == 0 ? 0 : 0.3f * Scatter(Lerp(from, to, 0.5f), static_cast<uint32_t>(piece));
      const float within = (static_cast<float>(piece) + strew) / static_cast<float>(pieces);
      ring.points.push_back(shape.AddPoint(settle(Lerp(from, to, within))));
      ring.along.push_back((static_cast<float>(i) + within) / static_cast<float>(sides));
    }
  }
  return ring;
}

/// The line along a top's longer axis round which its rings run. Each place round the rim has its own point on it, the
/// same on either side, so that the rings close round the spine's two ends, which lie under two corners of the rim.
class Spine {
 public:
  Spine(const Crag& crag, const std::vector<Vec3>& rim)
      : middle(crag.top),
        axis(crag.radii.x > crag.radii.y ? kRight : kForward),
        reach(std::abs(crag.radii.x - crag.radii.y)),
        sides(static_cast<float>(rim.size())) {
    for (const Vec3& point : rim) {
      const Vec3 offset = point - crag.top;
      float turn = std::atan2(offset.z / crag.radii.y, offset.x / crag.radii.x) / kTau;
      if (!turns.empty()) turn = std::max(turn + std::round(turns.back() - turn), turns.back());
      turns.push_back(turn);
    }
    turns.push_back(turns.front() + 1);
    tip = Nearest(axis == kRight ? 0 : 0.25f);
    tail = Nearest(turns[tip] + 0.5f);
    tipTurn = turns[tip];
    tailTurn = turns[tail] + (tail < tip ? 1 : 0);
  }

  Vec3 Under(size_t corner) const { return At(turns[corner]); }

  /// As a ring that runs out to one end and back, through the same points.
  Stitch Spread(Shape& shape, float spacing, const std::function<Vec3(Vec3)>& settle) const {
    Stitch ring;
    const long pieces = std::lround(2 * reach / spacing);
    if (pieces < 1) {
      ring.points.push_back(shape.AddPoint(settle(middle)));
      ring.along.push_back(0);
      return ring;
    }
    std::vector<std::pair<float, uint32_t>> points;
    for (long piece = 0; piece <= pieces; ++piece) {
      const float half = std::acos(1 - 2 * static_cast<float>(piece) / static_cast<float>(pieces)) / kPi;
      const float turn = tipTurn + half * (tailTurn - tipTurn);
      const uint32_t point = shape.AddPoint(settle(At(turn)));
      if (piece == 0 || piece == pieces) {
        points.emplace_back(static_cast<float>(piece == 0 ? tip : tail) / sides, point);
        continue;
      }
      points.emplace_back(AlongAt(turn), point);
      points.emplace_back(AlongAt(tipTurn + 1 - half * (tipTurn + 1 - tailTurn)), point);
    }
    std::ranges::sort(points);
    for (const auto& [along, point] : points) {
      ring.along.push_back(along);
      ring.points.push_back(point);
    }
    return ring;
  }

 private:
  size_t Nearest(float turn) const {
    const auto away = [turn](float other) { return std::abs(other - turn - std::round(other - turn)); };
    return std::ranges::min_element(turns.begin(), turns.end() - 1, {}, away) - turns.begin();
  }

  /// 0 at one end, 1 at the other.
  float HalfAt(float turn) const {
    turn -= std::floor(turn - tipTurn);
    return turn <= tailTurn ? (turn - tipTurn) / (tailTurn - tipTurn) : (tipTurn + 1 - turn) / (tipTurn + 1 - tailTurn);
  }
  Vec3 At(float turn) const { return middle + axis * (reach * std::cos(kPi * HalfAt(turn))); }

  /// Where a turn lies among the rim's corners, as a share of the way round.
  float AlongAt(float turn) const {
    turn -= std::floor(turn - turns.front());
    const auto after = std::ranges::upper_bound(turns, turn) - turns.begin();
    const size_t i = std::clamp<size_t>(after, 1, turns.size() - 1) - 1;
    return (static_cast<float>(i) + Clamp01(InverseLerp(turns[i], turns[i + 1], turn))) / sides;
  }

  Vec3 middle;
  Vec3 axis;
  float reach;  ///< Of each end, from the middle.
  float sides;
  std::vector<float> turns;  ///< Of the rim's corners round the middle, as on an ellipse of the top's radii; rising.
  size_t tip = 0;
  size_t tail = 0;
  float tipTurn = 0;
  float tailTurn = 0;
};

/// A triangle of a top, whichever way round its corners come: it faces the sky.
void AddGround(Shape& shape, uint32_t a, uint32_t b, uint32_t c) {
  const auto at = [&shape](uint32_t corner) { return shape.points[corner].position; };
  if (Cross(at(b) - at(a), at(c) - at(a)).y < 0) std::swap(b, c);
  shape.AddTriangle(a, b, c);
}

/// Joins two rings with the triangles that follow their points round in step, from the outer ring's first point and the
/// inner point that lies nearest behind it.
void Zip(Shape& shape, const Stitch& inner, const Stitch& outer) {
  const size_t n = inner.points.size();
  const size_t m = outer.points.size();
  const float start = outer.along.front();
  const auto behind = [start](float along) { return along - start - std::ceil(along - start - 1e-6f); };  // -1..0
  const size_t first = std::ranges::max_element(inner.along, {}, behind) - inner.along.begin();
  std::vector<float> innerSteps{behind(inner.along[first])};
  for (size_t k = 1; k < n; ++k) {
    float along = inner.along[(first + k) % n] - start;
    while (along < innerSteps.back()) along += 1;
    innerSteps.push_back(along);
  }
  innerSteps.push_back(innerSteps.front() + 1);
  std::vector<float> outerSteps;
  for (const float along : outer.along) outerSteps.push_back(along - start);
  outerSteps.push_back(1);

  // The order round the rings decides which diagonal to take, unless it is a near thing and the diagonal would fold a
  // facet under its neighbour, as it can where an end of the spine juts past the rays beside it.
  const auto at = [&shape](uint32_t point) {
    return Vec2(shape.points[point].position.x, shape.points[point].position.z);
  };
  const auto turn = [&](uint32_t a, uint32_t b, uint32_t c) {
    return Cross(Vec3(at(b) - at(a), 0), Vec3(at(c) - at(a), 0)).z;
  };
  float winding = 0;
  for (size_t j = 0; j < m; ++j)
    winding += Cross(Vec3(at(outer.points[j]), 0), Vec3(at(outer.points[(j + 1) % m]), 0)).z;
  const auto innerPoint = [&](size_t k) { return inner.points[(first + k) % n]; };
  for (size_t i = 0, j = 0; i < n || j < m;) {
    bool stepsInner = j == m || (i < n && innerSteps[i + 1] <= outerSteps[j + 1]);
    const bool isClose =
        i < n && j < m && std::abs(innerSteps[i + 1] - outerSteps[j + 1]) < 0.5f * (outerSteps[j + 1] - outerSteps[j]);
    if (isClose) {
      const bool innerFolds = turn(innerPoint(i), outer.points[j], innerPoint(i + 1)) * winding <= 0;
      const bool outerFolds = turn(innerPoint(i), outer.points[j], outer.points[(j + 1) % m]) * winding <= 0;
      if (stepsInner ? innerFolds && !outerFolds : outerFolds && !innerFolds) stepsInner = !stepsInner;
    }
    if (stepsInner) {
      AddGround(shape, innerPoint(i), outer.points[j % m], innerPoint(i + 1));
      ++i;
    } else {
      AddGround(shape, innerPoint(i), outer.points[j], outer.points[(j + 1) % m]);
      ++j;
    }
  }
}

}  // namespace

// Rings of even facets round a spine along the top's longer axis, out to its rounded edge, so that a long top has no
// slivers; the last ring is joined to `edge`, where the wall begins.
Shape Geology::Top(const Crag& crag, const Ring& rim, const Ring& edge, float lip, float facet) const {
  const Spine spine(crag, rim);
  const auto outline = [&](float share) {
    Ring ring;
    for (size_t i = 0; i < rim.size(); ++i) {
      const Vec3 middle = spine.Under(i);
      const float drop = lip * Drop(share) * (1 + 0.4f * Scatter(rim[i]));
      ring.push_back(middle + (rim[i] - middle) * share + kDown * drop);
    }
    return ring;
  };
  const auto settle = [&](Vec3 point) {
    const float swell = 0.7f * Noise(point / (2.5f * facet), seed) + 0.3f * Scatter(point, seed + 2);
    return point + kUp * (kSwell * facet * swell * AwayFromStand(point));
  };

  Shape top;
  Stitch inner = spine.Spread(top, facet, settle);
  const int steps = std::max(1, static_cast<int>(std::lround(0.97f * std::min(crag.radii.x, crag.radii.y) / facet)));
  for (int step = 1; step <= steps; ++step) {
    Stitch outer =
        Spread(top, outline(0.97f * Progress(static_cast<float>(step), static_cast<float>(steps))), facet, settle);
    Zip(top, inner, outer);
    inner = std::move(outer);
  }
  Zip(top, inner, Spread(top, edge, 0, [](Vec3 point) { return point; }));
  return top;
}
