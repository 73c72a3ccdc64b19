#include "engine/render/gl/still_scenery.h"

namespace {

constexpr std::array<uint32_t, 6> kCoverCorners{0, 1, 2, 0, 2, 3};

}  // namespace

StillScenery::StillScenery(ShaderLibrary& shaderLibrary) : shaders(shaderLibrary) {
  const std::array<Vertex, 4> corners{{
      {.position = {-1, -1, 0}},
      {.position = {1, -1, 0}},
      {.position = {1, 1, 0}},
      {.position = {-1, 1, 0}},
  }};
  cover.Upload(corners, GL_STATIC_DRAW);
}

/// Drawn rather than copied: the driver would copy it on the main thread alone, while a drawing is shared among the
/// rasteriser's threads as the main thread sets up what moves.
bool StillScenery::Restore(const BackBuffer& into) {
  if (keptDescription.empty() || description != keptDescription || into.Size() != keptSize) return false;
  return Cover(kCoverCorners, into);
}

bool StillScenery::IsWorthKeeping() const { return description == lastDescription; }

void StillScenery::BeginKeeping(const BackBuffer& into) {
  Allocate(into.Size());
  into.BindInstead(copy);
}

/// The copy is drawn into and then put back, rather than copied from the back buffer, for the same reason.
bool StillScenery::Keep(const BackBuffer& into) {
  if (!Cover(kCoverCorners, into)) return false;
  keptDescription = description;
  return true;
}

void StillScenery::Finish() { std::swap(description, lastDescription); }

void StillScenery::Rehearse(const BackBuffer& into) {
  Allocate(into.Size());
  Cover(kEmptyTriangle, into);
}

void StillScenery::Allocate(glm::ivec2 size) {
  if (size == keptSize) return;
  keptSize = size;
  keptDescription.clear();
  // Depths go back exactly as they were only as floats: the scenery under moving shadows is drawn again over them.
  color = AllocateTexture(size, GL_RGBA8, {.isSmooth = false});
  depth = AllocateTexture(size, GL_DEPTH_COMPONENT32F, {.isSmooth = false});
  glBindFramebuffer(GL_FRAMEBUFFER, copy);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

/// Draws into the back buffer, and leaves it bound and the depth test as the scene pass has it.
bool StillScenery::Cover(std::span<const uint32_t> corners, const BackBuffer& into) {
  into.Bind();
  const Program* program = shaders.Use("still_scenery", {});
  if (!program) return false;
  BindTexture(TextureUnit::Main, color);
  BindTexture(TextureUnit::Depths, depth);
  glViewport(0, 0, into.Size().x, into.Size().y);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_ALWAYS);
  cover.Draw(corners);
  glDepthFunc(GL_LEQUAL);
  into.Bind();
  return true;
}
