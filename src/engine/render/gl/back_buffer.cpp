/*
 * Keeps the framebuffers that the picture is drawn into and makes them anew only when the size or
 * sample count changes. `Target` or `Bind` comes first, then the drawing, then `Resolve`. With one
 * sample the drawing goes straight into the picture's texture, and `Resolve` has nothing to do.
 */
#include "engine/render/gl/back_buffer.h"

#include <array>

void BackBuffer::Target(glm::ivec2 pixels, int samplesPerPixel) {
  if (pixels != size || samplesPerPixel != samples) {
    *this = {};
    size = pixels;
    samples = samplesPerPixel;
    std::array<GLint, 2> largestViewport{};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largestViewport.data());
    // With a limit of 16384, a width of 1920 gets the full margin of 1920 and a viewport of 5760.
    // With a limit of 4096 the margin is 1088.
    margin = glm::clamp((glm::ivec2(largestViewport[0], largestViewport[1]) - size) / 2, glm::ivec2(0), size);
    Allocate();
  }
  Bind();
}

void BackBuffer::Bind() const { BindInstead(drawn); }

void BackBuffer::BindInstead(GLuint framebuffer) const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(-margin.x, -margin.y, size.x + 2 * margin.x, size.y + 2 * margin.y);
}

Mat4 BackBuffer::Narrowed(const Mat4& toClip) const {
  // For 1920 in 5760 the share is 1/3, which puts the picture's right edge at pixel 1920 again.
  // Depth is untouched.
  const Vec2 share = Vec2(size) / Vec2(size + 2 * margin);
  return glm::scale(Mat4(1), Vec3(share, 1)) * toClip;
}

void BackBuffer::Resolve() const {
  if (!IsMultisampled()) return;
  // The blit reads from the framebuffer bound for reading, so `drawn` must still be bound.
  // Afterwards `resolved` stays bound for drawing.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void BackBuffer::Allocate() {
  static constexpr int kAlwaysSupportedSamples = 4;
  const auto attach = [this](GLuint storage, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    // Colour and depth must have the same sample count for the framebuffer to be complete. A
    // request for 8 becomes 4, and 1 becomes 0, plain storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, IsMultisampled() ? std::min(samples, kAlwaysSupportedSamples) : 0,
                                     format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
  };

  picture = AllocateTexture(size, GL_RGBA8);
  glBindFramebuffer(GL_FRAMEBUFFER, IsMultisampled() ? resolved : drawn);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);

  glBindFramebuffer(GL_FRAMEBUFFER, drawn);
  if (IsMultisampled()) attach(sampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH_COMPONENT32F, GL_DEPTH_ATTACHMENT);  // Floats, which `StillScenery` puts back exactly.
}
