#include "content/cliffs/kit/lying_places.h"
#include "content/cliffs/kit/shore.h"
#include "content/cliffs/kit/site.h"
#include "content/cliffs/kit/tide.h"
#include "content/effects/effects.h"
#include "content/goal/goal_marker.h"
#include "content/happenings/happenings.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/render/modelling/noise.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "flow/scene_contract.h"

namespace {

constexpr float kMeadowReach = 24;  // Metres from the stand, beyond which a tuft is less than a few pixels.
constexpr float kTuftsPerSquareMetre = 9;
constexpr Color kLavaLight{0.75f, 0.2f, -0.25f, 0};
constexpr float kDryLand = 0.4f;  // Metres above high water, from where a diver who lies on the ground has failed.
constexpr float kHips = 0.4f;     // Metres over the ground, as high as a box must reach that holds a body lying there.
constexpr float kHighLand = 3;    // The same above the goals, where land lower than this may pass a body on to one.
constexpr float kFanSlope = 0.58f;  // tan 30°: how far across the throws' fan reaches for each metre out to sea.

/// A mesh that stones and divers strike.
struct Surface {
  SharedMesh mesh;
  std::shared_ptr<const CollisionMesh> collision = mesh ? CollisionMesh::From(*mesh) : nullptr;

  MeshRenderer& AddTo(SceneObject& object) const {
    object.tag = Tag::kCliff;
    object.Add<MeshCollider>().mesh = collision;
    AddCliffImpact(object);
    return AddMesh(object, mesh);
  }
};

/// Small things that cast no shadow. The plants and stones on the land are kept with the scenery, which a camera that
/// stands still does not draw again; streams and lava, which run into the sea, and what floats are not, so that the sea
/// does not foam around them.
void AddTrimming(SceneObject& parent, const SharedMesh& mesh, bool isScenery, SharedMaterial material = nullptr) {
  if (!mesh) return;
  MeshRenderer& renderer = AddMesh(parent.AddChild("Trimming"), mesh, std::move(material));
  renderer.castsShadows = false;
  renderer.isScenery = isScenery;
}

/// A ball that bulges a little out of the lava.
void AddKillZone(SceneObject& cliff, Vec3 center, float radius) {
  SceneObject& zone = cliff.AddChild("Lava", center + kDown * (0.6f * radius));
  zone.tag = Tag::kKillZone;
  zone.layer = Layer::kZone;
  auto& ball = zone.Add<SphereCollider>();
  ball.radius = 1.1f * radius;
  ball.isTrigger = true;
}

/// From the stand, roughly.
bool IsInView(Vec3 point) { return std::max(std::abs(point.x), -point.z) < 2.3f - 0.33f * point.y; }

bool IsUnderStand(Vec3 point) { return std::abs(point.x) < 0.7f && point.y > -1; }

/// Where the diver stands and walks, with a body's width to spare: the rails keep the feet within 0.45 m of the middle
/// and 1 m behind the toes.
bool IsAroundTheStand(Vec3 point) { return std::abs(point.x) < 0.9f && point.z > -1.5f && point.y > -3; }

/// Out to sea, 45° to either side: wider than the throws, so every dive toward a goal goes there.
bool IsWhereTheDivesGo(Vec3 point) { return point.z > 0 && std::abs(point.x) < 2 + point.z; }

/// Where a body that rolls off a brink, or tumbles on over low land, may still come down in a goal: the throws' fan of
/// 30° to either side, and a goal's width beside it.
bool IsAboveTheGoals(Vec3 point) { return point.z > 0 && std::abs(point.x) < kGoalRadius + kFanSlope * point.z; }

/// Where the goals themselves lie at the water's edge: the throws' fan, without the goal's width beside it.
bool IsInTheFan(Vec3 point) { return point.z > 0 && std::abs(point.x) < kFanSlope * point.z; }

/// Under the land and the water alike, all that is looked at for a place to lie: as far as a diver is flung.
struct Area {
  Vec2 corner;
  float width;
};

Area AreaFor(float sea) {
  const float width = 40 - 1.4f * sea;
  return {{-width / 2, -0.3f * width}, width};
}

Bounds MirrorX(Bounds box, float mirror) {
  const float x[] = {box.min.x * mirror, box.max.x * mirror};
  std::tie(box.min.x, box.max.x) = std::minmax(x[0], x[1]);
  return box;
}

/// A diver who comes to lie on the ground here fails at once, however the player pushes the body about.
void AddLyingPlaces(SceneObject& parent, const std::vector<Bounds>& boxes) {
  // A few to each object: a collider finds its body by looking through every component of its object.
  constexpr size_t kBoxesEach = 16;
  for (size_t first = 0; first < boxes.size(); first += kBoxesEach) {
    SceneObject& zones = parent.AddChild("Ground");
    zones.tag = Tag::kKillZone;
    zones.layer = Layer::kZone;
    for (size_t i = first; i < std::min(first + kBoxesEach, boxes.size()); ++i) {
      zones.Add<BoxCollider>([&box = boxes[i]](BoxCollider& collider) {
        collider.center = box.Center();
        collider.size = box.Size();
        collider.isTrigger = true;
      });
    }
  }
}

}  // namespace

void Site::RemoveBuriedRock() {
  std::vector<bool> isBuried;
  isBuried.reserve(rock.points.size());
  for (const Shape::Point& point : rock.points) {
    isBuried.push_back(
        std::ranges::any_of(columns, [&](const Crag& crag) { return Geology::Buries(crag, point.position); }));
  }
  std::erase_if(rock.triangles, [&](const Shape::Triangle& triangle) {
    return std::ranges::all_of(triangle.corners, [&](uint32_t corner) { return isBuried[corner]; });
  });
}

void Site::SowNearTheStand() {
  for (const Shape::Triangle& triangle : rock.triangles) {
    const auto corner = [&](int i) { return rock.points[triangle.corners[i]].position; };
    const Vec3 area = Cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.0f;
    const float distance = Length(corner(0));
    if (distance > kMeadowReach || !IsInView(corner(0)) || area.y < 0.9f * Length(area)) continue;
    const Color soil = triangle.colors[0];
    const bool isGrass = palette.hasMeadows && soil.g > soil.b + 0.28f;

    const float scale = 1 + distance / 12;
    const float density = (isGrass ? kTuftsPerSquareMetre : 2) / (scale * scale);
    for (float left = area.y * density - random.Value(); left > 0; --left) {
      const Vec3 onEdge = Lerp(corner(1), corner(2), random.Value());
      const Vec3 root = Lerp(corner(0), onEdge, std::sqrt(random.Value()));
      if (IsUnderStand(root)) continue;
      if (!isGrass) {
        trimming.Add(geology.Boulder(root, scale * random.Range(0.04f, 0.11f)));
        continue;
      }
      Shape plant = random.Value() < 0.3f ? Plants::Flower(random) : Plants::Tuft(random, soil);
      trimming.Add(plant.Scale(scale * random.Range(0.5f, 0.9f)).Rotate(0, random.Range(0.0f, 360.0f), 0).Move(root));
    }
  }
}

void Site::ShadeRock() {
  std::vector<std::pair<Color, Color>> shadeAndGlow;
  for (const Shape::Point& point : rock.points) {
    float heat = 0;
    for (const Glow& glow : lava) {
      heat = std::max(heat, InverseLerp(1.6f * glow.radius + 1.2f, glow.radius, Distance(point.position, glow.center)));
    }
    const float light = SmoothStep(InverseLerp(0.08f, 0.75f, relief.Openness(point.position)));
    shadeAndGlow.emplace_back(Lerp(palette.shade, kWhite, light), kLavaLight * (heat * heat));
  }
  for (Shape::Triangle& triangle : rock.triangles) {
    for (int i = 0; i < 3; ++i) {
      const auto& [shade, glow] = shadeAndGlow[triangle.corners[i]];
      triangle.colors[i] = triangle.colors[i] * shade + glow;
    }
  }
}

SharedMesh Site::Build(MeshBuilder& model) const {
  Shape& all = model.All();
  if (all.triangles.empty()) return nullptr;
  all.Scale(Mirror(), 1, 1);
  // Uvs laid out the colours of some parts. The cliff is drawn without a texture, and its vertices go without them.
  for (Shape::Point& point : all.points) point.uv = {};
  return std::exchange(model, {}).Build();  // Its megabytes are free for the next mesh.
}

Builder Site::Troupe(std::vector<Cast> cast, Vec3 origin) const {
  return [cast = std::move(cast), origin, mirror = Vec3(Mirror(), 1, 1)](SceneObject& parent) {
    for (const Cast& member : cast) member.actor(parent, origin + member.position * mirror);
  };
}

Builder Site::Finish() {
  RemoveBuriedRock();
  SowNearTheStand();
  ShadeRock();
  solids.Add(std::move(rock));
  const Area area = AreaFor(sea);
  // Only the shore within the fan: its reach from the water is a goal's width already, and beside the fan it would take
  // in land that no goal reaches.
  const auto isLowInTheFan = [highLand = sea + kHighLand](Vec3 point) {
    return IsInTheFan(point) && point.y < highLand;
  };
  // The ledges and the crowns first, which need no margin from their brinks where no body falls on into a goal; the
  // map of the bare ground then covers only what they leave. A stone that glances off rock may make a goal anywhere
  // out where the dives go, and a dive to it may graze the columns on its way: there their ledges are left as the map
  // finds them, but where one column rises beside another's top, too close for a body to fall between them.
  const auto isNearTheGoals = [&](Vec3 point) { return IsAroundTheStand(point) || IsAboveTheGoals(point); };
  const auto isOnTheWay = [&](Vec3 point) { return isNearTheGoals(point) || IsWhereTheDivesGo(point); };
  // Near the goals, or outside the dives' 45°, where the ledges are covered already.
  const auto isAside = [&](Vec3 point) { return isNearTheGoals(point) || !IsWhereTheDivesGo(point); };
  std::vector<Bounds> onLand = PlacesOver(geology.Ledges(), sea + kDryLand, area.corner, area.width, isOnTheWay);
  for (const Bounds& box : PlacesAgainst(geology.Ledges(), sea + kDryLand, area.corner, area.width, isAside)) {
    onLand.push_back(box);
  }
  for (const Bounds& box : PlacesOver(crowns, sea + kDryLand, area.corner, area.width, isNearTheGoals)) {
    onLand.push_back(box);
  }
  // Near the goals too, where a crown stands against a house or the like: a body held between them falls on nowhere.
  for (const Bounds& box : PlacesBeside(crowns, props, sea + kDryLand, area.corner, area.width, IsAroundTheStand)) {
    onLand.push_back(box);
  }
  const auto isHeld = [&onLand](Vec3 ground) {
    return std::ranges::any_of(
        onLand, [&](const Bounds& box) { return box.Contains(ground) && box.Contains(ground + kUp * kHips); });
  };
  // Low land above the goals passes a body on into the water only near it: elsewhere a player could push a body
  // about on it for good.
  const auto isLeftClear = [&](Vec3 point) { return IsAroundTheStand(point) || isHeld(point); };
  const std::vector<Bounds> onMap = LyingPlaces(solids.All(), sea + kDryLand, area.corner, area.width,
                                                {.always = isLeftClear, .byTheShore = isLowInTheFan});
  onLand.insert(onLand.end(), onMap.begin(), onMap.end());
  // What the water bares on the lower levels, for the levels that bare it.
  std::vector<Bounds> onShore =
      LyingPlaces(solids.All(), ebb + kDryLand, area.corner, area.width,
                  {.always = [&](Vec3 point) { return point.y > sea + kDryLand || isLeftClear(point); },
                   .byTheShore = isLowInTheFan});
  solids.Add(std::move(growth.All()));
  // A floe is too small for the map's cells, and a body on one has failed wherever it floats.
  std::vector<Bounds> onWater = LyingPlaces(afloat.All(), kDryLand, area.corner, area.width, {});
  std::ranges::transform(rafts, std::back_inserter(onWater), &PlaceAfloat);
  for (Bounds& box : onLand) box = MirrorX(box, Mirror());
  for (Bounds& box : onShore) box = MirrorX(box, Mirror());
  for (Bounds& box : onWater) box = MirrorX(box, Mirror());
  for (const Glow& glow : lava) {
    ashore.push_back({[glow](SceneObject& cliff, Vec3 at) { AddKillZone(cliff, at, glow.radius); }, glow.center});
  }

  const Builder land = [ground = Surface{Build(solids)}, trim = Build(trimming),
                        glowing = Build(unlit)](SceneObject& object) {
    ground.AddTo(object).isScenery = true;
    AddTrimming(object, trim, /*isScenery=*/true);
    AddTrimming(object, glowing, /*isScenery=*/false, Material::Unlit());
  };
  const Builder water = [rafts = Surface{Build(afloat)}, flotsam = Build(adrift)](SceneObject& object) {
    if (rafts.mesh) rafts.AddTo(object).castsShadows = false;
    AddTrimming(object, flotsam, /*isScenery=*/false);
  };
  const Tide::Setup tide{palette.sea, Troupe(craft, {}), Troupe(swimmers, {}), Troupe(divers, kStandPosition)};
  return [land, water, tide, onLand = std::move(onLand), onShore = std::move(onShore), onWater = std::move(onWater),
          life = Troupe(ashore, kStandPosition), drop = -sea](SceneObject& cliff) {
    SceneObject& ground = cliff.AddChild("Land", kStandPosition);
    land(ground);
    AddLyingPlaces(ground, onLand);
    SceneObject& shore = ground.AddChild("Shore");
    AddLyingPlaces(shore, onShore);
    shore.Add<Shore>();
    SceneObject& surface = cliff.AddChild("Tide", kStandPosition + kDown * drop);
    water(surface);
    AddLyingPlaces(surface, onWater);
    surface.Add<Tide>().setup = tide;
    life(cliff);
    AddHappeningPlaces(cliff, kStandPosition, drop);
  };
}
