#pragma once

#include "engine/render/gl/gl.h"

/// What the 3D picture is drawn into, apart from the window.
class BackBuffer {
 public:
  void Target(glm::ivec2 pixels, int samplesPerPixel);
  void Bind() const;     ///< Again, as it was last targeted.
  void Resolve() const;  ///< Ends the drawing.
  GLuint Picture() const { return picture; }
  glm::ivec2 Size() const { return size; }

 private:
  void Allocate();
  bool IsMultisampled() const { return samples > 1; }

  glm::ivec2 size;
  int samples = 0;
  GlTexture picture;
  GlRenderbuffer depth;
  GlRenderbuffer sampledColor;
  GlFramebuffer drawn;
  GlFramebuffer resolved;
};
