/*
 * Builds up a place from rock, streams, lava, props, plants and things on the water. Most calls
 * put a shape into a mesh and also into the relief, which later calls read for ground height, free
 * soil and open water. Order therefore matters: ground has to come before what stands on it.
 * Heights count from the stand, so the sea is a level relative to it. All chance comes from one
 * stream, so an added or moved draw changes whatever is drawn after it.
 */
#include "content/cliffs/kit/site.h"

#include "engine/render/modelling/noise.h"
#include "flow/scene_contract.h"

namespace {

// Bounds the search: a crowded patch ends up with fewer things instead of looping for ever.
constexpr int kTriesEach = 12;
constexpr float kOverGround = 0.5f;  // Metres, from where a plant is more than the ground's lying places take in.

Shape& Place(Shape& model, Vec3 position, Placing placing) {
  return model.Transform(Compose(position, Euler(0, placing.yaw, 0), Vec3(placing.scale)));
}

/// All that the camera sees from the stand, and a little more.
Relief MapFor(float sea) {
  // The sea is negative, below the stand, so the map widens with the drop: -20 gives 58 m, from z
  // = -8.12 to 49.88.
  const float width = 30 - 1.4f * sea;
  return {{-width / 2, -0.14f * width}, width, sea};
}

/// A band along a course, whose colour runs from `core` in its middle to `bank` at its sides.
void AddRibbon(MeshBuilder& model, const std::vector<Vec3>& course, float halfWidth, Color core, Color bank) {
  constexpr int kStrips = 4;
  const int last = static_cast<int>(course.size()) - 1;
  Shape& ribbon = model.Surface(kStrips, last, [&](float u, float v) {
    // Rounded, because v is a fraction and cutting it off could land on the point before.
    const auto i = static_cast<int>(std::lround(v * static_cast<float>(last)));
    // Looking two points back and two ahead smooths the bends; the limits hold at both ends.
    const Vec3 across = Cross(kUp, HorizontalDirection(course[std::min(i + 2, last)] - course[std::max(i - 2, 0)]));
    const float offset = (2 * u - 1) * (1 + 0.35f * Noise(course[i] / (2 * halfWidth)));
    // Arched: the middle lies 0.35 half-widths above the course and an even edge 0.1.
    return course[i] + (across * offset + kUp * (0.35f - 0.25f * offset * offset)) * halfWidth;
  });
  for (Shape::Triangle& triangle : ribbon.triangles) {
    for (int i = 0; i < 3; ++i) {
      const Shape::Point& point = ribbon.points[triangle.corners[i]];
      // Zero in the middle and 1 at either side, roughened by position, so triangles that meet at
      // a point agree on its colour.
      triangle.colors[i] = Lerp(core, bank, std::abs(2 * point.uv.x - 1) + 0.35f * Scatter(point.position));
    }
  }
}

constexpr Color kWhiteHeat = Color::Hex(0xFFD83A);
constexpr Color kRedHeat = Color::Hex(0xF0380F);

}  // namespace

// Members are initialised in the order of their declaration, and geology and relief read `sea`, so
// it has to be declared before them. High water must not lie above zero, since its negative
// becomes an unsigned seed.
Site::Site(const Palette& colors, float highWater, float lowWater, Visit which)
    : palette(colors),
      visit(which),
      sea(highWater - kStandPosition.y),
      ebb(lowWater - kStandPosition.y),
      random(static_cast<uint64_t>(-highWater)),
      geology(colors, sea, lowWater - kStandPosition.y, which),
      relief(MapFor(sea)) {}

// Rock

void Site::AddRock(Shape shape) {
  relief.Add(shape, true);
  rock.Append(shape);
}

void Site::Stand(const StandLook& look, StandEdge edge) {
  Crags({{{0, -0.22f, -2.7f}, {1.9f, 2}, 0.018f}});
  // AddStand runs later, from the list, so look and edge are captured as copies.
  ashore.push_back({[look, edge](SceneObject& cliff, Vec3) { AddStand(cliff, edge, look); }, {}});
}

void Site::Crags(std::initializer_list<Crag> crags) {
  for (const Crag& crag : crags) {
    columns.push_back(crag);
    AddRock(geology.Column(crag));
  }
}

void Site::Arch(Vec3 from, Vec3 to, float halfWidth) { AddRock(geology.Span(from, to, halfWidth)); }

// Its few corners are too far apart to carry baked shade.
void Site::Beach(Patch patch, Color sand) {
  relief.Add(solids.Add(geology.Beach(patch.center, patch.radii, sand)), true);
}

void Site::Cone(Vec3 summit, float craterRadius, float slope, Color skirt) {
  AddRock(geology.Cone(summit, craterRadius, slope, skirt));
}

void Site::Basalt(const Crag& crag, float pillarRadius, float fall) {
  AddRock(geology.Basalt(crag, pillarRadius, fall));
}

void Site::Boulders(Patch patch, int count, float radius) {
  for (int i = 0; i < count; ++i) {
    const Vec2 place = AnywhereIn(patch);
    // The first boulder gets the full radius and the rest are smaller.
    const float size = radius * (i == 0 ? 1 : random.Range(0.35f, 0.85f));
    const Vec3 ground = Ground(place);
    // On land it needs free soil. A failed place is not tried again, so `count` is an upper limit.
    if (ground.y > sea && !relief.IsFreeSoil(place, size / 2)) continue;

    Shape boulder = geology.Boulder(ground, size);
    // Whatever lies deeper than 0.3 of its size is stretched: a point half its size under the sea
    // goes to 7 m below it, however large the boulder.
    if (ground.y <= sea) {
      // It reaches down, so that low water does not leave it in the air.
      boulder.Warp([&](Vec3 p) { return p.y < sea - 0.3f * size ? WithY(p, sea + 14 * (p.y - sea) / size) : p; });
    }
    relief.Add(boulder, false);
    rock.Append(boulder);
  }
}

// Follows the ground along the path, which needs at least one point. Legs are cut into equal steps
// no longer than `step`: 5 m at a step of 2 makes three.
std::vector<Vec3> Site::Course(std::initializer_list<Vec2> path, float step) const {
  std::vector<Vec3> course{Ground(*path.begin())};
  for (const Vec2* leg = path.begin(); leg + 1 != path.end(); ++leg) {
    const float steps = std::ceil(Distance(leg[0], leg[1]) / step);
    for (float taken = 1; taken <= steps; ++taken) {
      const Vec2 place = Lerp(leg[0], leg[1], taken / steps);
      const Vec3 ground = Ground(place + 0.6f * step * Vec2(Noise({place / (4 * step), 0}), 0));
      const Vec3 behind = course.back();
      // It shoots out over an edge before it falls.
      if (ground.y < behind.y - step) course.push_back(WithY(ground, behind.y - 0.3f * step));
      course.push_back(ground + HorizontalDirection(ground - behind) * (0.3f * step));
      // The course ends at the first point that is not above the sea, and the rest of the path is
      // dropped. The extra 20 m let it still reach the water when that falls.
      if (ground.y > sea) continue;
      course.push_back(course.back() + kDown * 20.0f);
      return course;
    }
  }
  return course;
}

void Site::Stream(std::initializer_list<Vec2> path, float halfWidth) {
  const std::vector<Vec3> course = Course(path, halfWidth);
  MeshBuilder stream;
  AddRibbon(stream, course, halfWidth, kWhite, palette.sea.shallow);
  // Added only after Course has read the ground, and not as soil, so nothing grows in the stream
  // later.
  relief.Add(unlit.Add(stream), false);
  Plume({course.back().x, course.back().z}, kWhite.WithAlpha(0.55f), 2.2f * halfWidth);
}

void Site::LavaFlow(std::initializer_list<Vec2> path, float halfWidth) {
  const std::vector<Vec3> course = Course(path, halfWidth);
  MeshBuilder flow;
  AddRibbon(flow, course, halfWidth, kWhiteHeat, kRedHeat);
  relief.Add(unlit.Add(flow), false);
  // Every other point is enough, as they lie about a half-width apart.
  for (size_t i = 0; i + 1 < course.size(); i += 2) lava.push_back({course[i], halfWidth});
  // Only a course that met the water ends below the sea, so a flow that stops on land gives no
  // steam.
  if (course.back().y < sea) Plume({course.back().x, course.back().z}, kWhite.WithAlpha(0.6f), 3 * halfWidth);
}

void Site::LavaPool(Vec2 place, float radius) {
  const Vec3 center = Ground(place) + kUp * 0.3f;
  // Pool and crust share this warp, so their edges wander together.
  const auto ragged = [&](Vec3 p) { return center + p * (1 + 0.18f * Noise(p / radius * 1.5f + center)); };
  Shape& pool = unlit.Lathe({{radius, 0}, {0.66f * radius, 0}, {0.33f * radius, 0}, {0, 0}}, 14).Warp(ragged);
  pool.PaintPoints(
      [&](Vec3 p) { return Lerp(kWhiteHeat, kRedHeat, Distance(p, center) / radius + 0.4f * Scatter(p)); });
  relief.Add(pool, false);

  MeshBuilder crust;
  // The inner edge, at 0.92 of the radius, overlaps the rim of the pool and hides the seam.
  crust.Lathe({{1.35f * radius, -0.4f * radius}, {1.1f * radius, 0.14f * radius}, {0.92f * radius, 0}}, 14);
  AddRock(crust.All().Warp(ragged).Jitter(0.04f * radius).Paint(palette.strata[0]).Speckle(0.1f));
  lava.push_back({center, radius});
}

// Things that stand still

void Site::Put(Shape model, Vec2 place, Placing placing) { PutAt(std::move(model), Ground(place), placing); }

void Site::PutAt(Shape model, Vec3 position, Placing placing) {
  const Shape& put = solids.Add(std::move(Place(model, position, placing)));
  relief.Add(put, false);
  props.push_back(put.Extent());
}

void Site::PlantAt(Plant plant, Vec2 place, float scale) {
  const Placing placing{random.Range(0.0f, 360.0f), scale};
  Shape grown = plant(random);
  const Vec3 ground = Ground(place);
  const Shape& planted = growth.Add(std::move(Place(grown, ground, placing)));
  relief.Add(planted, false);
  // A plant without points has no crown to record.
  if (planted.points.empty()) return;
  Bounds crown{ground, ground};
  for (const Shape::Point& point : planted.points) crown.Enclose(point.position);
  // Lifts the crown's underside off the ground. A plant lower than that would turn the box inside
  // out, so its own top is the limit.
  crown.min.y = std::min(ground.y + kOverGround, crown.max.y);
  crowns.push_back(crown);
}

void Site::Grow(Plant plant, Patch patch, int count, float scale) {
  for (int tries = count * kTriesEach; tries > 0 && count > 0; --tries) {
    const Vec2 place = AnywhereIn(patch);
    // PlantAt marks the relief, so each plant also keeps clear of those before it.
    if (!relief.IsFreeSoil(place, 0.45f * scale) || relief.HeightAt(place) < sea + 0.6f) continue;
    if (Length(place) < 4 * scale) continue;  // It would fill the picture.
    PlantAt(plant, place, scale * random.Range(0.75f, 1.15f));
    --count;
  }
}

// Things that follow the water

const Shape& Site::Float(Shape model, Vec2 place, Placing placing) {
  // Modelled with the waterline at zero, as it has to move with the sea. Only the copy for the
  // relief is lifted to high water.
  Place(model, {place.x, 0, place.y}, placing);
  relief.Add(Shape(model).Move(kUp * sea), false);
  return afloat.Add(std::move(model));
}

void Site::Raft(Shape model, Vec2 place, Placing placing) {
  rafts.push_back(Float(std::move(model), place, placing).Extent());
}

void Site::Drift(Shape model, Vec2 place, Placing placing) {
  // Left out of the relief, so it blocks neither plants nor open water.
  adrift.Add(std::move(Place(model, {place.x, 0, place.y}, placing)));
}

void Site::Reef(Patch patch, int count, float scale) {
  for (const Vec2& place : OpenWater(patch, count, 0)) {
    const Placing placing{random.Range(0.0f, 360.0f), scale * random.Range(0.7f, 1.3f)};
    // Sunk before it is scaled: at a scale of 2, 0.7 becomes 1.4 m, before the random factor.
    Drift(Plants::Coral(random).Move(kDown * (0.5f + 0.4f / scale)), place, placing);
  }
}

std::vector<Vec2> Site::OpenWater(Patch patch, int count, float margin) {
  std::vector<Vec2> places;
  for (int tries = count * kTriesEach; tries > 0 && std::ssize(places) < count; --tries) {
    const Vec2 place = AnywhereIn(patch);
    // Empty cells of the relief read the sea's own level, so only what is strictly higher counts
    // as dry.
    const auto isDry = [&](Vec3 offset) { return relief.HeightAt(place + Vec2(offset.x, offset.z)) > sea; };
    const auto isNear = [&](Vec2 other) { return Distance(place, other) < 2 * margin; };
    // Tests the middle and eight points around it. Places also keep two margins apart, so circles
    // of that radius do not overlap.
    if (isDry({}) || std::ranges::any_of(Ellipse({}, Vec2(margin), 8), isDry)) continue;
    if (std::ranges::none_of(places, isNear)) places.push_back(place);
  }
  return places;
}
