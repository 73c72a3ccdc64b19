#pragma once

#include "engine/render/gl/gl.h"

/// What the 3D picture is drawn into, apart from the window.
///
/// A CPU rasteriser clips each triangle that crosses the edge of its viewport, one by one on a slow path, but fills
/// only the pixels of its framebuffer. So the viewport reaches a picture's width and height beyond each edge, and a
/// triangle across the picture's edge is drawn as it is; `Narrowed` makes a projection fit it.
class BackBuffer {
 public:
  void Target(glm::ivec2 pixels, int samplesPerPixel);
  void Bind() const;  ///< Again, as it was last targeted.
  /// Another framebuffer of this size, with the same viewport.
  void BindInstead(GLuint framebuffer) const;
  /// The same picture in the viewport: clip space from the picture's edges to the viewport's.
  Mat4 Narrowed(const Mat4& toClip) const;
  void Resolve() const;  ///< Ends the drawing.
  GLuint Picture() const { return picture; }
  glm::ivec2 Size() const { return size; }
  bool IsMultisampled() const { return samples > 1; }

 private:
  void Allocate();

  glm::ivec2 size;
  glm::ivec2 margin{};  ///< Of the viewport, beyond the picture on each side.
  int samples = 0;
  GlTexture picture;
  GlRenderbuffer depth;
  GlRenderbuffer sampledColor;
  GlFramebuffer drawn;
  GlFramebuffer resolved;
};
