#pragma once

#include <array>
#include <cstdint>

#include "engine/render/mesh.h"

using PackedColor = std::array<uint8_t, 4>;

inline PackedColor Pack(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

inline Vec4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

/// A vertex as the shaders read it.
struct Vertex {
  Vec3 position;
  Vec3 normal;
  PackedColor color;
  Vec2 uv;

  /// One of a mesh's, with defaults for what the mesh lacks.
  static Vertex Of(const Mesh& mesh, size_t index, Color tint = kWhite) {
    return {mesh.positions[index], mesh.normals.empty() ? kUp : mesh.normals[index],
            Pack(mesh.colors.empty() ? tint : mesh.colors[index] * tint), mesh.uvs.empty() ? Vec2() : mesh.uvs[index]};
  }

  Vertex Transformed(const Mat4& matrix) const {
    return {matrix * Vec4(position, 1), glm::mat3(matrix) * normal, color, uv};
  }
};
