#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/side_thread.h"
#include "engine/render/gl/back_buffer.h"
#include "engine/render/gl/shadow_maps.h"
#include "engine/render/gl/still_scenery.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/shoreline.h"

struct FrameConstants;

/// Draws a draw list, lit and shadowed.
///
/// Opaque surfaces write into the alpha channel how well they show through the water above them, and the water blends
/// by it. That gives clear shallows without a copy of the picture or its depth.
class ScenePass {
 public:
  using SceneryKey = std::vector<std::tuple<const Mesh*, Mat4, DrawItem::Shadow>>;

  ScenePass(ShaderLibrary& shaderLibrary, TextureCache& textureCache);

  void Prepare(const DrawList& list, const QualityPreset& quality);  ///< Binds framebuffers of its own.
  void Draw(const DrawList& list, const BackBuffer& into);           ///< Which is bound.
  void Rehearse(const DrawList& list, const BackBuffer& into);       ///< After `Draw`; see `Graphics::Rehearse`.

 private:
  struct SceneryPiece {
    SharedMesh mesh;
    Mat4 toWorld;
    DrawItem::Shadow shadow;

    friend bool operator==(const SceneryPiece&, const SceneryPiece&) = default;
  };
  struct Queued {
    DrawItem::Stage stage;
    int order;
    float distance;
    const DrawItem* item;

    friend auto operator<=>(const Queued&, const Queued&) = default;
  };

  bool NoteScenery(const DrawList& list);
  void Foresee(const DrawList& list, const QualityPreset& quality);
  static std::vector<DrawItem> ItemsOf(const SceneryAhead::Coming& coming, std::vector<SharedMesh>& meshes);
  void ForeseeShore(const SceneryAhead::Coming& coming, const DrawList& list);
  void TraceShore(const DrawList& list, bool hasSceneryChanged, bool isForeseen);
  void Clear();
  void BindSharedInputs(const FrameConstants& constants);
  void BindShore();
  void DescribeStillScenery(FrameConstants constants, const DrawList& list);
  bool DrawStillScenery(const DrawList& list, const BackBuffer& into);
  void Queue(const DrawList& list);
  void DrawItemOf(const DrawList& list, const DrawItem& item, bool hasStillScenery);
  template <class IsWanted>
  void DrawPicked(const DrawList& list, const DrawItem& item, const IsWanted& isWanted, int cascades);
  void DrawIndices(const DrawList& list, const DrawItem& item, std::span<const uint32_t> indices, int cascades,
                   bool isLampLit);
  bool LampsReach(const Bounds& bounds) const;
  bool UseMaterial(const DrawItem& item, int cascades, bool isUnderwater, bool isLampLit);

  ShaderLibrary& shaders;
  TextureCache& textures;
  GeometryStore geometry;
  ShadowMaps shadows{shaders, geometry};
  Shoreline shoreline;
  std::optional<float> tracedWaterHeight;
  /// The waterline of scenery that is about to be shown, with what it was traced for.
  struct ForeseenShore {
    Shoreline shoreline;
    float waterHeight = 0;
    Rect area;
  };
  std::unique_ptr<ForeseenShore> foreseenShore;
  std::optional<SceneryAhead::Coming> shoreAhead;  ///< Whose shadow is drawn already.
  std::optional<SceneryKey> foreseenScenery;
  GlBuffer frameBlock;
  StillScenery stillScenery{shaders};
  uint64_t sceneryChanges = 0;
  bool wasSceneryStill = false;  ///< In the last picture, which put it back.
  std::vector<SceneryPiece> scenery;
  std::vector<SceneryPiece> formerScenery;
  std::vector<Queued> queue;
  std::vector<uint32_t> shaded;
  std::vector<Vec4> lamps;  ///< Of this picture, as `FrameConstants::Lamps` has them.
  SideThread shoreTracing;  ///< Of `shoreline`, which only the water reads.
};
