#include "engine/render/gl/shadow_maps.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace {

constexpr int kCascadeDivisor = 3;  ///< A cascade's resolution is the preset's divided by this.
constexpr float kWidthStep = 8;     ///< Cascades grow by whole steps, so that their texels rarely change.
constexpr float kMargin = 0.02f;    ///< Of a map's width, kept empty: its rim stands for all that lies outside.
constexpr std::array<float, ShadowMaps::kMaxCascades> kMaxWidths{22, 90};
constexpr float kMaxShadowLength = 60;  ///< Of a moving thing.
constexpr float kBlurReach = 0.15f;     ///< Metres by which filtering and bias may widen its shadow.

float Width(const Bounds& box) { return std::max(box.Size().x, box.Size().y); }

void Allocate(ShadowMaps::Map& map, int resolution) {
  map.resolution = resolution;
  map.depths = AllocateTexture(glm::ivec2(resolution), GL_DEPTH_COMPONENT16);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.depths, 0);
}

}  // namespace

void ShadowMaps::Casters::Add(const DrawItem& item, const Bounds& inSunSpace) {
  if (items.empty() || items.back() != &item) items.push_back(&item);
  if (!extent) extent = inSunSpace;
  extent->Enclose(inSunSpace);
  parts.push_back(inSunSpace);
}

bool ShadowMaps::Casters::MayShade(const Bounds& inSunSpace) const {
  const auto isOverIt = [&inSunSpace](const Bounds& caster) {
    return glm::all(glm::lessThanEqual(caster.min - kBlurReach, inSunSpace.max)) &&
           glm::all(glm::lessThanEqual(inSunSpace.min, caster.max + kBlurReach + kForward * kMaxShadowLength));
  };
  return extent && isOverIt(*extent) && std::ranges::any_of(parts, isOverIt);
}

void ShadowMaps::Casters::Clear() {
  items.clear();
  extent.reset();
  parts.clear();
}

ShadowMaps::ShadowMaps(ShaderLibrary& shaderLibrary, GeometryStore& geometryStore)
    : shaders(shaderLibrary), geometry(geometryStore), isDrawnByProcessor(IsDrawnByProcessor()) {}

void ShadowMaps::Update(const DrawList& list, Quat sunRotation, const QualityPreset& quality, bool hasSceneryChanged,
                        bool isSceneryForeseen) {
  const Mat4 toSun = Compose({}, Inverse(sunRotation));
  const bool hasSunTurned = std::exchange(worldToSun, toSun) != toSun;
  const bool isTaken = hasSceneryChanged && TakeForeseen(isSceneryForeseen, quality.shadowMapResolution);
  if (!isTaken && (hasSceneryChanged || hasSunTurned || maps[0].resolution != quality.shadowMapResolution)) {
    DrawScenery(list.Items(), maps[0], quality.shadowMapResolution);
  }

  SortIntoCascades(list, quality);
  bool hasDrawnCascades = false;
  for (int i = 0; i < kMaxCascades; ++i) {
    if (!cascades[i].extent) continue;
    DrawCascade(maps[1 + i], cascades[i], quality.shadowMapResolution / kCascadeDivisor);
    hasDrawnCascades = true;
  }
  // A CPU rasteriser that is asked to read a map which a queued picture draws into first waits until it has drawn
  // all that is queued. Left to the picture's first triangle under a moving shadow, that wait would take in all of the
  // picture that was set up before it, and the rasteriser's threads would then idle while the rest is set up. Here
  // only the small cascades are queued, and once they are drawn, the driver lets go of them before the picture starts.
  if (hasDrawnCascades && isDrawnByProcessor) glFinish();
}

int ShadowMaps::CascadesOver(const Bounds& bounds) const {
  const Bounds receiver = bounds.Transformed(worldToSun);
  for (int count = kMaxCascades; count > 0; --count) {
    if (cascades[count - 1].MayShade(receiver)) return count;
  }
  return 0;
}

std::span<uint32_t> ShadowMaps::TakeOutShaded(const DrawItem& item, std::span<uint32_t> indices,
                                              std::vector<uint32_t>& shaded) const {
  const Mat4 toSun = worldToSun * item.toWorld;
  const auto inSunSpace = [&](uint32_t vertex) { return Vec3(toSun * Vec4((*item.mesh)->positions[vertex], 1)); };
  shaded.clear();
  shaded.reserve((*item.mesh)->indices.size());
  size_t kept = 0;
  for (size_t first = 0; first < indices.size(); first += 3) {
    const std::array corners{indices[first], indices[first + 1], indices[first + 2]};
    const Vec3 a = inSunSpace(corners[0]), b = inSunSpace(corners[1]), c = inSunSpace(corners[2]);
    const Bounds bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    if (std::ranges::any_of(cascades, [&bounds](const Casters& casters) { return casters.MayShade(bounds); })) {
      shaded.insert(shaded.end(), corners.begin(), corners.end());
    } else {
      for (const uint32_t corner : corners) indices[kept++] = corner;
    }
  }
  return indices.first(kept);
}

void ShadowMaps::Foresee(std::span<const DrawItem> scenery, const QualityPreset& quality) {
  foreseen.emplace(Foreseen{.worldToSun = worldToSun});
  DrawScenery(scenery, foreseen->map, quality.shadowMapResolution);
}

/// The scenery changed, so whatever was foreseen is either it or past.
bool ShadowMaps::TakeForeseen(bool isSceneryForeseen, int resolution) {
  if (!foreseen) return false;
  const bool isIt = isSceneryForeseen && foreseen->map.resolution == resolution && foreseen->worldToSun == worldToSun;
  if (isIt) std::swap(maps[0], foreseen->map);
  foreseen.reset();
  return isIt;
}

void ShadowMaps::DrawScenery(std::span<const DrawItem> items, Map& map, int resolution) {
  Casters scenery;
  for (const DrawItem& item : items) {
    if (item.shadow != DrawItem::Shadow::Scenery) continue;
    geometry.ForEachChunk(item,
                          [&](const Bounds& chunk, IndexRange) { scenery.Add(item, chunk.Transformed(worldToSun)); });
  }
  const Bounds extent = scenery.extent.value_or(Bounds{});
  const float margin = Width(extent) * kMargin + 0.1f;
  Draw(map, scenery, {extent.min - margin, extent.max + margin}, resolution);
}

void ShadowMaps::SortIntoCascades(const DrawList& list, const QualityPreset& quality) {
  const auto distance = [&list](const DrawItem* item) { return list.view.DistanceTo(item->bounds); };
  const Vec3 downSun = Vec3(glm::transpose(worldToSun)[2]);
  nearestFirst.clear();
  for (const DrawItem& item : list.Items()) {
    if (item.shadow != DrawItem::Shadow::Moving || distance(&item) > quality.shadowDistance) continue;
    Bounds shaded = item.bounds;
    shaded.Enclose({item.bounds.min + downSun * kWidthStep, item.bounds.max + downSun * kWidthStep});
    if (list.view.Sees(shaded)) nearestFirst.push_back(&item);
  }
  std::ranges::sort(nearestFirst, {}, distance);

  for (Casters& cascade : cascades) cascade.Clear();
  for (const DrawItem* item : nearestFirst) {
    const Bounds inSunSpace = item->bounds.Transformed(worldToSun);
    for (int i = 0; i < std::min(quality.shadowCascades, kMaxCascades); ++i) {
      Bounds grown = cascades[i].extent.value_or(inSunSpace);
      grown.Enclose(inSunSpace);
      if (cascades[i].extent && Width(grown) > std::max(kMaxWidths[i], Width(*cascades[i].extent))) continue;
      cascades[i].Add(*item, inSunSpace);
      break;
    }
  }
}

void ShadowMaps::DrawCascade(Map& map, const Casters& casters, int resolution) {
  const Bounds& extent = *casters.extent;
  const float width = std::ceil((Width(extent) + 0.1f) * (1 + 2 * kMargin) / kWidthStep) * kWidthStep;
  // Moving by whole texels keeps the edges of what stands still from crawling.
  const float texel = width / static_cast<float>(resolution);
  const Vec2 corner = glm::round((Vec2(extent.Center()) - width / 2) / texel) * texel;
  Draw(map, casters, {{corner, extent.min.z - 1}, {corner + width, extent.max.z + 1}}, resolution);
}

void ShadowMaps::Draw(Map& map, const Casters& casters, const Bounds& box, int resolution) {
  if (map.resolution != resolution) Allocate(map, resolution);
  const Mat4 worldToClip =
      glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z) * worldToSun;
  map.fromWorld = Compose(Vec3(0.5f), {}, Vec3(0.5f)) * worldToClip;
  map.texelSize = Width(box) / static_cast<float>(resolution);

  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
  glViewport(0, 0, resolution, resolution);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);  // As the scene's, which the first picture has not set yet: one program serves both.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);

  const Program* program = shaders.Use("shadow");
  if (!program) return;
  const Vec3 towardSun = -Vec3(glm::transpose(worldToSun)[2]);
  for (const DrawItem* item : casters.items) {
    program->Set("uToClip", worldToClip * item->toWorld);
    geometry.DrawCasters(*item, towardSun);
  }
}
