#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/geometry_store.h"
#include "engine/render/gl/shader_library.h"
#include "engine/render/quality_preset.h"

/// The sun's shadows. The scenery has one large map that is drawn only when it changes. Moving things have one or two
/// small cascades, fitted tightly around those nearest to the camera and drawn for each picture.
class ShadowMaps {
 public:
  static constexpr int kMaxCascades = 2;

  struct Map {
    Mat4 fromWorld;       ///< To texture coordinates and depth.
    float texelSize = 0;  ///< In metres.
    int resolution = 0;
    GlTexture depths;
    GlFramebuffer framebuffer;
  };

  ShadowMaps(ShaderLibrary& shaderLibrary, GeometryStore& geometryStore);

  /// `isSceneryForeseen`: the scenery changed to that of the last `Foresee`.
  void Update(const DrawList& list, Quat sunRotation, const QualityPreset& quality, bool hasSceneryChanged,
              bool isSceneryForeseen);
  /// Draws the shadow of scenery that is about to be shown, under the sun as it is, for `Update` to take.
  void Foresee(std::span<const DrawItem> scenery, const QualityPreset& quality);

  /// The scenery's map, then the cascades.
  const std::array<Map, 1 + kMaxCascades>& Maps() const { return maps; }
  /// How many cascades a surface within these bounds has to read.
  int CascadesOver(const Bounds& bounds) const;
  /// Moves those of a mesh's triangles that have to read any into `shaded`, and returns the rest. Both keep their
  /// order.
  std::span<uint32_t> TakeOutShaded(const DrawItem& item, std::span<uint32_t> indices,
                                    std::vector<uint32_t>& shaded) const;

 private:
  struct Casters {
    std::vector<const DrawItem*> items;
    std::optional<Bounds> extent;  ///< In the sun's space.
    std::vector<Bounds> parts;     ///< Of that extent, one for each addition.

    bool MayShade(const Bounds& inSunSpace) const;
    void Add(const DrawItem& item, const Bounds& inSunSpace);
    void Clear();
  };

  struct Foreseen {
    Map map;
    Mat4 worldToSun;
  };

  bool TakeForeseen(bool isSceneryForeseen, int resolution);
  void DrawScenery(std::span<const DrawItem> items, Map& map, int resolution);
  void SortIntoCascades(const DrawList& list, const QualityPreset& quality);
  void DrawCascade(Map& map, const Casters& casters, int resolution);
  void Draw(Map& map, const Casters& casters, const Bounds& box, int resolution);

  ShaderLibrary& shaders;
  GeometryStore& geometry;
  Mat4 worldToSun;
  std::array<Map, 1 + kMaxCascades> maps;
  std::array<Casters, kMaxCascades> cascades;
  std::vector<const DrawItem*> nearestFirst;
  std::optional<Foreseen> foreseen;
  bool isDrawnByProcessor;  ///< Of the context that it was made in.
};
