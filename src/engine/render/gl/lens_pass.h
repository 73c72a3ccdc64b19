#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl/back_buffer.h"
#include "engine/render/gl/shader_library.h"

/// Stretches the back buffer over the viewport, through the lens effects. They are worked out at the vertices of a
/// grid, so distortion is free, and only the cells away from the middle pay for blur.
class LensPass {
 public:
  explicit LensPass(ShaderLibrary& shaderLibrary);

  void Draw(const BackBuffer& buffer, glm::ivec2 viewportSize, const View& view);
  void Rehearse(const BackBuffer& buffer);

 private:
  void FollowCamera(const View& view);
  void DrawCells(std::span<const uint32_t> cells, float distortion, Vec4 streak);

  ShaderLibrary& shaders;
  GlVertices grid;
  std::vector<uint32_t> innerCells;
  std::vector<uint32_t> outerCells;

  Vec3 lastPosition;
  double lastTime = 0;
  Vec3 cameraVelocity;
};
