#include "engine/render/graphics.h"

#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/render/gl/back_buffer.h"
#include "engine/render/gl/lens_pass.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_pass.h"

namespace {

/// The preset is chosen for the pixels asked for. A window that shows fewer gains little from the finest shadow map.
QualityPreset QualityFor(const Viewport& viewport) {
  constexpr int kAmpleShadowMap = 1536;
  QualityPreset quality = QualityPreset::Active() ? *QualityPreset::Active() : QualityPreset{};
  if (viewport.size.y < kAmpleShadowMap) {
    quality.shadowMapResolution = std::min(quality.shadowMapResolution, kAmpleShadowMap);
  }
  return quality;
}

/// Pixels that the window cannot show are not drawn. Where that is about half of those asked for, multisampling takes
/// their place: it smooths the edges as they would have, at about their cost.
///
/// A processor takes over twice as long with it, so in a large window it is not offered at all: the adaptive resolution
/// would try it every few levels, and lose half the frames each time.
void TargetBackBuffer(BackBuffer& buffer, const Viewport& viewport, const QualityPreset& quality) {
  constexpr float kSurplusWorthSamples = 1.35f;  // Along one side.
  constexpr int kMostPixelsSampledByProcessor = 700'000;
  const Vec2 wanted = glm::round(Vec2(Screen::Resolution()) * quality.renderScale);
  const glm::ivec2 size = glm::max(glm::min(glm::ivec2(wanted), viewport.size), 1);
  if (size.x * size.y > kMostPixelsSampledByProcessor && IsDrawnByProcessor()) return buffer.Target(size, 1);
  const bool hasSurplus = wanted.y >= kSurplusWorthSamples * static_cast<float>(viewport.size.y);
  buffer.Target(size, hasSurplus ? 4 : quality.msaaSamples);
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
  GLsync lastPicture = nullptr;
};

Graphics::Graphics() : passes(std::make_unique<Passes>()) {
  glDisable(GL_DITHER);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Graphics::~Graphics() {
  glDeleteSync(passes->lastPicture);
  glUseProgram(0);  // A program in use would outlive its deletion.
}

void Graphics::Draw(const Viewport& viewport, const Overlay& overlay) {
  passes->textures.ReleaseUnused();
  const bool hasScene = !overlay.hidesScene && DrawScene(viewport);
  TargetWindow(viewport, !hasScene || viewport.size != viewport.windowSize);
  if (hasScene) {
    passes->lens.Draw(passes->backBuffer, viewport.size, passes->list.view);
    // Handed over now, the lens is drawn while the interface is set up; a CPU rasteriser would otherwise wait for both.
    glFlush();
  }
  passes->overlay.Draw(overlay, viewport);
  AwaitLastPicture();
}

void Graphics::Rehearse(const Viewport& viewport) {
  if (!DrawScene(viewport)) return;
  passes->backBuffer.Bind();
  passes->scene.Rehearse(passes->list, passes->backBuffer);
  TargetWindow(viewport, false);
  passes->lens.Rehearse(passes->backBuffer);
  passes->overlay.Rehearse();
}

void Graphics::ReleaseShaderCompiler() { glReleaseShaderCompiler(); }

/// A driver left to itself queues up many pictures, which costs memory and makes the pointer lag.
void Graphics::AwaitLastPicture() {
  constexpr GLuint64 kPatienceNanoseconds = 1'000'000'000;
  GLsync last = std::exchange(passes->lastPicture, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  if (!last) return;
  glClientWaitSync(last, GL_SYNC_FLUSH_COMMANDS_BIT, kPatienceNanoseconds);
  glDeleteSync(last);
}

bool Graphics::DrawScene(const Viewport& viewport) {
  if (Camera::AllLive().empty()) return false;
  const QualityPreset quality = QualityFor(viewport);
  passes->list.Collect(View::From(*Camera::AllLive().back()));
  passes->scene.Prepare(passes->list, quality);
  TargetBackBuffer(passes->backBuffer, viewport, quality);
  passes->scene.Draw(passes->list, passes->backBuffer);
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
