#include "engine/render/gl/back_buffer.h"

void BackBuffer::Target(glm::ivec2 pixels, int samplesPerPixel) {
  if (pixels != size || samplesPerPixel != samples) {
    *this = {};
    size = pixels;
    samples = samplesPerPixel;
    Allocate();
  }
  Bind();
}

void BackBuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawn);
  glViewport(0, 0, size.x, size.y);
}

void BackBuffer::Resolve() const {
  if (!IsMultisampled()) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void BackBuffer::Allocate() {
  static constexpr int kAlwaysSupportedSamples = 4;
  const auto attach = [this](GLuint storage, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, IsMultisampled() ? std::min(samples, kAlwaysSupportedSamples) : 0,
                                     format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
  };

  picture = AllocateTexture(size, GL_RGBA8);
  glBindFramebuffer(GL_FRAMEBUFFER, IsMultisampled() ? resolved : drawn);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);

  glBindFramebuffer(GL_FRAMEBUFFER, drawn);
  if (IsMultisampled()) attach(sampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}
