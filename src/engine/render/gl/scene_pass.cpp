#include "engine/render/gl/scene_pass.h"

#include "engine/render/environment.h"
#include "engine/render/gl/frame_constants.h"
#include "engine/render/light.h"

namespace {

using Stage = DrawItem::Stage;

constexpr float kClearDepth = 7;  ///< Nothing shows through more water than this; common.glsl has the same figure.
constexpr std::array<std::string_view, 1 + ShadowMaps::kMaxCascades> kCascadeMacros{"", "CASCADES 1", "CASCADES 2"};

/// The meshes of the scenery, where each stands and what shadow it casts, in the order of their meshes.
ScenePass::SceneryKey KeyOf(std::span<const DrawItem> items) {
  ScenePass::SceneryKey key;
  for (const DrawItem& item : items) {
    if (item.isScenery && item.mesh) key.emplace_back(item.mesh->get(), item.toWorld, item.shadow);
  }
  std::ranges::sort(key, {}, [](const auto& piece) { return std::get<0>(piece); });
  return key;
}

bool IsVisible(const DrawList& list, Stage stage, const Bounds& bounds) {
  if (!list.view.Sees(bounds)) return false;
  if (!list.water || stage == Stage::Water || stage == Stage::Blended) return true;
  return list.IsUnderwater() ? bounds.min.y < list.water->height : bounds.max.y > list.water->height - kClearDepth;
}

void SetDrawingState(const DrawItem& item, bool isUnderwater) {
  const Material& material = *item.material;
  const bool isSeenThrough = item.stage == Stage::Water && !isUnderwater;
  SetCapability(GL_BLEND, item.stage == Stage::Blended || isSeenThrough);
  if (isSeenThrough) {
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_DST_ALPHA);
  } else {
    glBlendFunc(GL_ONE, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  }
  glDepthMask(item.stage == Stage::Opaque || item.stage == Stage::Water);
  SetCapability(GL_DEPTH_TEST, !material.isAlwaysOnTop);
}

/// Only a lit surface of no other kind has a program without lamps as well: those of the others would cost more memory
/// than their few vertices save.
bool HasLampFreeProgram(const Material& material) {
  return material.shader == Material::kLitShader && material.Keywords().empty();
}

/// One of each kind that comes and goes in play.
std::vector<SharedMaterial> CommonMaterials() {
  const auto picture = std::make_shared<const Texture>(glm::ivec2(2), Texture::Format::Picture);
  const SharedMaterial glowing = Material::Lit();
  glowing->SetKeyword(Material::kEmissionKeyword, true);
  std::vector materials{Material::Lit(), glowing, Material::Unlit(), Material::Sprite(picture, Blend::Additive)};
  for (const bool isOnTop : {false, true}) {
    for (const SharedTexture& texture : {picture, SharedTexture()}) {
      materials.emplace_back(Material::Sprite(texture))->isAlwaysOnTop = isOnTop;
    }
  }
  return materials;
}

}  // namespace

ScenePass::ScenePass(ShaderLibrary& shaderLibrary, TextureCache& textureCache)
    : shaders(shaderLibrary), textures(textureCache) {}

void ScenePass::Prepare(const DrawList& list, const QualityPreset& quality) {
  geometry.Prepare(list);
  const bool hasSceneryChanged = NoteScenery(list);
  if (hasSceneryChanged) {
    ++sceneryChanges;
    tracedWaterHeight.reset();
  }
  // Whatever was foreseen is then either this scenery or past.
  const bool isForeseen = hasSceneryChanged && std::exchange(foreseenScenery, std::nullopt) == KeyOf(list.Items());
  TraceShore(list, hasSceneryChanged, isForeseen);
  const Light* sun = FindSun();
  shadows.Update(list, sun ? sun->Object().Rotation() : Quat(), quality, hasSceneryChanged, isForeseen);
  if (hasSceneryChanged) shoreAhead.reset();
  if (wasSceneryStill) Foresee(list, quality);
}

/// While the scenery stands still a picture costs little, which leaves time for what the next scenery needs: its
/// shadow beside one such picture, and its waterline beside another.
void ScenePass::Foresee(const DrawList& list, const QualityPreset& quality) {
  if (shoreAhead) return ForeseeShore(*std::exchange(shoreAhead, std::nullopt), list);
  SceneryAhead::Coming coming = SceneryAhead::Take();
  std::vector<SharedMesh> meshes;
  const std::vector<DrawItem> items = ItemsOf(coming, meshes);
  if (items.empty()) return;
  shadows.Foresee(items, quality);
  foreseenScenery = KeyOf(items);
  if (coming.waterHeight) shoreAhead = std::move(coming);
}

void ScenePass::Draw(const DrawList& list, const BackBuffer& into) {
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  const FrameConstants constants(list, shadows, into);
  lamps.assign(constants.Lamps().begin(), constants.Lamps().end());
  BindSharedInputs(constants);
  DescribeStillScenery(constants, list);
  const bool hasStillScenery = DrawStillScenery(list, into);
  Queue(list);
  bool isShoreBound = false;
  for (const Queued& queued : queue) {
    if (queued.stage == Stage::Water && !std::exchange(isShoreBound, true)) BindShore();
    DrawItemOf(list, *queued.item, hasStillScenery);
  }
  stillScenery.Finish();
  shoreTracing.Await();  // It reads the list, which the next picture fills anew.
}

void ScenePass::Rehearse(const DrawList& list, const BackBuffer& into) {
  GlVertices point;
  point.Upload(std::array<Vertex, 1>{}, GL_STATIC_DRAW);
  // Most scenery has no uvs and comes in a smaller layout, for which the driver builds each vertex program again.
  GlVertices pointWithoutUvs;
  Mesh shape;
  shape.positions.emplace_back();
  pointWithoutUvs.Upload(shape);
  const auto rehearse = [&](const DrawItem& item, int cascades, bool isUnderwater, bool isLampLit) {
    if (!UseMaterial(item, cascades, isUnderwater, isLampLit)) return;
    point.Draw(kEmptyTriangle);
    if (!item.material->texture && item.stage != Stage::Water && item.stage != Stage::Sky) {
      pointWithoutUvs.Draw(kEmptyTriangle);
    }
  };
  for (const SharedMaterial& material : CommonMaterials()) {
    const DrawItem item{.material = material.get(), .stage = material->IsBlended() ? Stage::Blended : Stage::Opaque};
    rehearse(item, 0, false, true);
    if (material->shader == Material::kLitShader) rehearse(item, 1, false, true);
    if (!HasLampFreeProgram(*material)) continue;
    rehearse(item, 0, false, false);
    rehearse(item, 1, false, false);
  }
  for (const DrawItem& item : list.Items()) {
    if (item.stage == Stage::Water || item.stage == Stage::Sky) rehearse(item, 0, true, false);
  }
  if (!into.IsMultisampled()) stillScenery.Rehearse(into);
}

void ScenePass::TraceShore(const DrawList& list, bool hasSceneryChanged, bool isForeseen) {
  shoreTracing.Await();
  std::unique_ptr<ForeseenShore> foreseen = hasSceneryChanged ? std::move(foreseenShore) : nullptr;
  if (!list.water || tracedWaterHeight == list.water->height) return;
  tracedWaterHeight = list.water->height;
  if (isForeseen && foreseen && foreseen->waterHeight == list.water->height &&
      foreseen->area == list.water->shoreArea) {
    std::swap(shoreline, foreseen->shoreline);
    return;
  }
  // While the sea rises this comes every frame, and takes milliseconds: it is done beside the shadows and the opaque
  // surfaces, which do not read it.
  shoreTracing.Start([this, &list] { shoreline.Trace(list.Items(), list.water->height, list.water->shoreArea); });
}

/// Draw items of scenery that is not shown yet, whose meshes are kept in `meshes` for as long as the items are used.
std::vector<DrawItem> ScenePass::ItemsOf(const SceneryAhead::Coming& coming, std::vector<SharedMesh>& meshes) {
  static const SharedMaterial kSolid = Material::Lit();
  for (const SceneryAhead::Piece& piece : coming.pieces) meshes.push_back(piece.mesh.lock());
  std::vector<DrawItem> items;
  for (size_t i = 0; i < meshes.size(); ++i) {
    if (!meshes[i]) continue;
    const SceneryAhead::Piece& piece = coming.pieces[i];
    items.push_back({.material = kSolid.get(),
                     .mesh = &meshes[i],
                     .toWorld = piece.toWorld,
                     .bounds = meshes[i]->bounds.Transformed(piece.toWorld),
                     .shadow = piece.castsShadows ? DrawItem::Shadow::Scenery : DrawItem::Shadow::None,
                     .isScenery = true});
  }
  return items;
}

void ScenePass::ForeseeShore(const SceneryAhead::Coming& coming, const DrawList& list) {
  std::vector<SharedMesh> meshes;
  const std::vector<DrawItem> items = ItemsOf(coming, meshes);
  if (items.empty() || !coming.waterHeight || !list.water) return;
  foreseenShore =
      std::make_unique<ForeseenShore>(ForeseenShore{.waterHeight = *coming.waterHeight, .area = list.water->shoreArea});
  foreseenShore->shoreline.Trace(items, foreseenShore->waterHeight, foreseenShore->area);
}

/// Returns whether it differs from that of the last picture.
bool ScenePass::NoteScenery(const DrawList& list) {
  std::swap(scenery, formerScenery);
  for (const DrawItem& item : list.Items()) {
    if (item.isScenery) scenery.push_back({*item.mesh, item.toWorld, item.shadow});
  }
  const bool hasChanged = scenery != formerScenery;
  formerScenery.clear();
  return hasChanged;
}

void ScenePass::Clear() {
  const Color background = Environment::Current().background;
  glClearColor(background.r, background.g, background.b, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ScenePass::BindSharedInputs(const FrameConstants& constants) {
  glBindBufferBase(GL_UNIFORM_BUFFER, ShaderLibrary::kFrameBlockBinding, frameBlock);
  glBufferData(GL_UNIFORM_BUFFER, sizeof constants, &constants, GL_STREAM_DRAW);

  BindTexture(TextureUnit::SceneryShadow, shadows.Maps()[0].depths);
  BindTexture(TextureUnit::NearShadow, shadows.Maps()[1].depths);
  BindTexture(TextureUnit::FarShadow, shadows.Maps()[2].depths);
}

void ScenePass::BindShore() {
  shoreTracing.Await();
  textures.Bind(TextureUnit::Shore, shoreline.Map());
}

/// All that the opaque scenery's pixels depend on, when the shadows of moving things are left off it.
void ScenePass::DescribeStillScenery(FrameConstants constants, const DrawList& list) {
  constants.camera.w = 0;  // The clock moves only the sea.
  for (size_t cascade = 1; cascade < constants.worldToShadow.size(); ++cascade) {
    constants.worldToShadow[cascade] = {};
    constants.shadowTexels[static_cast<glm::length_t>(cascade)] = 0;
  }
  stillScenery.Describe();
  stillScenery.Add(constants);
  stillScenery.Add(Environment::Current().background);
  stillScenery.Add(sceneryChanges);
  for (const DrawItem& item : list.Items()) {
    if (!item.isScenery || item.stage != Stage::Opaque) continue;
    const Material& material = *item.material;
    stillScenery.Add(std::tuple(item.material, material.texture.get(), material.isFogged, material.isTwoSided,
                                material.isAlwaysOnTop, std::hash<std::string>()(material.shader)));
    for (const Material::NamedColor& color : material.Colors()) stillScenery.Add(color.value);
    for (const std::string& keyword : material.Keywords()) stillScenery.Add(std::hash<std::string>()(keyword));
  }
}

/// Returns whether the scenery is in the picture without the shadows of moving things, which are left to be added.
///
/// Most pictures before a throw see the scenery as the last one did, and putting it back costs far less than setting
/// up its triangles again. The first of them draws it into the copy, and puts that back as well. A multisampled
/// picture is always drawn whole.
bool ScenePass::DrawStillScenery(const DrawList& list, const BackBuffer& into) {
  wasSceneryStill = !into.IsMultisampled() && stillScenery.Restore(into);
  if (wasSceneryStill) return true;
  const bool isKept = !into.IsMultisampled() && stillScenery.IsWorthKeeping();
  if (isKept) stillScenery.BeginKeeping(into);
  Clear();
  if (!isKept) return false;

  queue.clear();
  for (const DrawItem& item : list.Items()) {
    if (item.isScenery && item.stage == Stage::Opaque && IsVisible(list, item.stage, item.bounds)) {
      queue.push_back({item.stage, 0, list.view.DistanceTo(item.bounds), &item});
    }
  }
  std::ranges::sort(queue, std::less());
  for (const Queued& queued : queue) {
    const DrawItem& item = *queued.item;
    const auto isVisible = [&](const Bounds& chunk) { return IsVisible(list, item.stage, chunk); };
    DrawPicked(list, item, isVisible, 0);
  }
  if (stillScenery.Keep(into)) return true;
  Clear();  // Nothing reached the back buffer, so it is drawn whole.
  return false;
}

/// Opaque surfaces go from near to far, so that hidden ones are not shaded; blended ones from far to near.
void ScenePass::Queue(const DrawList& list) {
  queue.clear();
  for (const DrawItem& item : list.Items()) {
    if (!IsVisible(list, item.stage, item.bounds)) continue;
    const float distance = Distance(list.view.position, item.bounds.Center());
    queue.push_back({item.stage, item.material->order, item.stage == Stage::Blended ? -distance : distance, &item});
  }
  std::ranges::sort(queue, std::less());
}

/// Reading a cascade doubles what a pixel costs, so only the triangles that a moving shadow may fall on do it. Over
/// still scenery that is in the picture already, only those are drawn again, at the same depths.
void ScenePass::DrawItemOf(const DrawList& list, const DrawItem& item, bool hasStillScenery) {
  const auto isVisible = [&](const Bounds& chunk) { return IsVisible(list, item.stage, chunk); };
  const bool isDrawn = hasStillScenery && item.isScenery && item.stage == Stage::Opaque;
  const int cascades = item.material->shader == Material::kLitShader ? shadows.CascadesOver(item.bounds) : 0;
  const bool isWorthSplitting = item.mesh && item.stage == Stage::Opaque && item.shadow != DrawItem::Shadow::Moving;
  if (isDrawn && (cascades == 0 || !isWorthSplitting)) return;
  if (cascades == 0 || !isWorthSplitting) return DrawPicked(list, item, isVisible, cascades);

  const auto isUnderCascade = [&](const Bounds& chunk) { return shadows.CascadesOver(chunk) > 0; };
  const std::span<uint32_t> underCascade =
      geometry.Pick(item, [&](const Bounds& chunk) { return isVisible(chunk) && isUnderCascade(chunk); });
  const std::span<uint32_t> unshaded = shadows.TakeOutShaded(item, underCascade, shaded);
  const bool isLampLit = LampsReach(item.bounds);  // Few triangles lie under a moving shadow.
  if (!isDrawn) DrawIndices(list, item, unshaded, 0, isLampLit);
  DrawIndices(list, item, shaded, cascades, isLampLit);
  const auto isClearOfCascades = [&](const Bounds& chunk) { return isVisible(chunk) && !isUnderCascade(chunk); };
  if (!isDrawn) DrawPicked(list, item, isClearOfCascades, 0);
}

/// Lamps reach a few metres, so the chunks out of their reach are drawn by a shader without them, which is cheaper.
template <class IsWanted>
void ScenePass::DrawPicked(const DrawList& list, const DrawItem& item, const IsWanted& isWanted, int cascades) {
  const bool mayBeLampLit = LampsReach(item.bounds);
  if (!mayBeLampLit || !HasLampFreeProgram(*item.material)) {
    return DrawIndices(list, item, geometry.Pick(item, isWanted), cascades, mayBeLampLit);
  }
  for (const bool isLampLit : {true, false}) {
    const auto isWantedAndLitSo = [&](const Bounds& chunk) {
      return isWanted(chunk) && LampsReach(chunk) == isLampLit;
    };
    DrawIndices(list, item, geometry.Pick(item, isWantedAndLitSo), cascades, isLampLit);
  }
}

void ScenePass::DrawIndices(const DrawList& list, const DrawItem& item, std::span<const uint32_t> indices, int cascades,
                            bool isLampLit) {
  if (!indices.empty() && UseMaterial(item, cascades, list.IsUnderwater(), isLampLit)) geometry.Draw(item, indices);
}

/// Whether a lamp of this picture may light any point within the bounds.
bool ScenePass::LampsReach(const Bounds& bounds) const {
  constexpr float kMargin = 1.01f;  // For the rounding of the shader's distances.
  return std::ranges::any_of(lamps, [&bounds](Vec4 lamp) {
    const Vec3 place(lamp);
    return LengthSquared(bounds.NearestTo(place) - place) * lamp.w < kMargin;
  });
}

bool ScenePass::UseMaterial(const DrawItem& item, int cascades, bool isUnderwater, bool isLampLit) {
  const Material& material = *item.material;
  const Program* program = shaders.Use(material.shader,
                                       {
                                           material.texture ? "TEXTURED" : "",
                                           item.stage == Stage::Blended ? "BLENDED" : "",
                                           item.stage == Stage::Water && isUnderwater ? "FROM_BELOW" : "",
                                           kCascadeMacros[cascades],
                                           !isLampLit && HasLampFreeProgram(material) ? "WITHOUT_LAMPS" : "",
                                       },
                                       material.Keywords());
  if (!program) return false;

  program->Set("uToWorld", item.toWorld);
  program->Set("uFogResponse", Vec4(material.isFogged, material.blend == Blend::Additive, 0, 0));
  for (const Material::NamedColor& color : material.Colors()) program->Set(color.name, ToVector(color.value));
  if (material.texture) textures.Bind(TextureUnit::Main, material.texture);
  SetDrawingState(item, isUnderwater);
  return true;
}
