#pragma once

#include "engine/render/gl/gl.h"

/// What the 3D picture is drawn into, apart from the window.
class BackBuffer {
 public:
  void Target(glm::ivec2 pixels, int samplesPerPixel);
  void Bind() const;     ///< Again, as it was last targeted.
  void Resolve() const;  ///< Ends the drawing.
  GLuint Picture() const { return picture; }
  GLuint Framebuffer() const { return drawn; }  ///< What is drawn into.
  glm::ivec2 Size() const { return size; }
  bool IsMultisampled() const { return samples > 1; }

 private:
  void Allocate();

  glm::ivec2 size;
  int samples = 0;
  GlTexture picture;
  GlRenderbuffer depth;
  GlRenderbuffer sampledColor;
  GlFramebuffer drawn;
  GlFramebuffer resolved;
};
