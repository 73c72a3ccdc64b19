#include "engine/render/graphics.h"

#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/render/gl/back_buffer.h"
#include "engine/render/gl/lens_pass.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_pass.h"

namespace {

/// Pixels that the window cannot show are not worth drawing.
glm::ivec2 BackBufferSize(const Viewport& viewport, const QualityPreset& quality) {
  const glm::ivec2 wanted = glm::round(Vec2(Screen::Resolution()) * quality.renderScale);
  return glm::max(glm::min(wanted, viewport.size), 1);
}

void TargetWindow(const Viewport& viewport, bool clears) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glClearColor(0, 0, 0, 1);
  if (clears) glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct Graphics::Passes {
  ShaderLibrary shaders;
  TextureCache textures;
  DrawList list;
  BackBuffer backBuffer;
  ScenePass scene{shaders, textures};
  LensPass lens{shaders};
  OverlayPass overlay{shaders, textures};
};

Graphics::Graphics() : passes(std::make_unique<Passes>()) {
  glDisable(GL_DITHER);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Graphics::~Graphics() { glUseProgram(0); }  // A program in use would outlive its deletion.

void Graphics::Draw(const Viewport& viewport, const Overlay& overlay) {
  passes->textures.ReleaseUnused();
  const bool hasScene = !overlay.hidesScene && DrawScene(viewport);
  TargetWindow(viewport, !hasScene || viewport.size != viewport.windowSize);
  if (hasScene) passes->lens.Draw(passes->backBuffer.Picture(), passes->list.view);
  passes->overlay.Draw(overlay, viewport);
}

bool Graphics::DrawScene(const Viewport& viewport) {
  if (Camera::AllLive().empty()) return false;
  const QualityPreset quality = QualityPreset::Active() ? *QualityPreset::Active() : QualityPreset{};
  passes->list.Collect(View::From(*Camera::AllLive().back()));
  passes->scene.Prepare(passes->list, quality);
  passes->backBuffer.Target(BackBufferSize(viewport, quality), quality.msaaSamples);
  passes->scene.Draw(passes->list);
  passes->backBuffer.Resolve();
  return true;
}

Bitmap Graphics::ReadPicture(const Viewport& viewport) const {
  Bitmap picture{viewport.size.x, viewport.size.y};
  picture.pixels.resize(size_t{4} * picture.width * picture.height);
  glReadPixels(viewport.origin.x, viewport.origin.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());

  const auto row = [&picture](int y) { return picture.pixels.begin() + ptrdiff_t{4} * picture.width * y; };
  for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
  for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
  return picture;
}
