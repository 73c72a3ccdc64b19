#pragma once

#include <vector>

#include "engine/render/gl/shader_library.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/overlay.h"

struct Viewport;

/// Draws an overlay into the window.
class OverlayPass {
 public:
  OverlayPass(ShaderLibrary& shaderLibrary, TextureCache& textureCache);

  void Draw(const Overlay& overlay, const Viewport& viewport);
  /// Into the window, with every kind of picture that the interface shows, so that none costs a frame when first shown.
  void Rehearse();

 private:
  void Upload(const Overlay& overlay);
  bool UseStyle(const OverlayStyle& style);

  ShaderLibrary& shaders;
  TextureCache& textures;
  GlVertices uploaded;
  std::vector<Vertex> vertices;
};
