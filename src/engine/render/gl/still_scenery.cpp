#include "engine/render/gl/still_scenery.h"

bool StillScenery::Restore(const BackBuffer& into) {
  if (keptDescription.empty() || description != keptDescription || into.Size() != keptSize) return false;
  Copy(copy, into.Framebuffer(), keptSize);
  into.Bind();
  return true;
}

bool StillScenery::IsWorthKeeping() const { return description == lastDescription; }

void StillScenery::Keep(const BackBuffer& from) {
  if (from.Size() != keptSize) {
    keptSize = from.Size();
    for (const auto& [storage, format, attachment] :
         {std::tuple(GLuint{color}, GL_RGBA8, GL_COLOR_ATTACHMENT0),
          std::tuple(GLuint{depth}, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT)}) {
      glBindRenderbuffer(GL_RENDERBUFFER, storage);
      glRenderbufferStorage(GL_RENDERBUFFER, format, keptSize.x, keptSize.y);
      glBindFramebuffer(GL_FRAMEBUFFER, copy);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    }
  }
  Copy(from.Framebuffer(), copy, keptSize);
  from.Bind();
  keptDescription = description;
}

void StillScenery::Finish() { std::swap(description, lastDescription); }

void StillScenery::Copy(GLuint from, GLuint to, glm::ivec2 size) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}
