#pragma once

#include <cstdint>

/// A set of the 32 layers, one bit each.
using LayerMask = uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }
constexpr bool HasLayer(LayerMask mask, int layer) { return (mask & MaskOf(layer)) != 0; }
