/*
 * Draws the interface's batches over the picture, in their given order. Draw converts the vertices
 * to clip space and uploads them together, then sets the clip and program of each batch and draws
 * its range of indices. Rehearse takes the same path through UseStyle with throwaway textures and
 * an empty triangle.
 */
#include "engine/render/gl/overlay_pass.h"

#include "engine/platform/host.h"

namespace {

void SetClip(const std::optional<Rect>& clip, const Viewport& viewport) {
  // A batch without a clip must switch off the scissor that the one before may have left on.
  SetCapability(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const auto toWindow = [&viewport](Vec2 point) {
    return viewport.origin + glm::ivec2(glm::round(point / Screen::Size() * Vec2(viewport.size)));
  };
  const glm::ivec2 corner = toWindow(clip->min);
  // Both corners are rounded rather than the size, so clips that share an edge meet without gap or
  // overlap. An inverted clip becomes empty, as glScissor rejects negative sizes.
  const glm::ivec2 size = glm::max(toWindow(clip->max) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

/// Over what is drawn already, in premultiplied alpha.
void BlendOver() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

OverlayPass::OverlayPass(ShaderLibrary& shaderLibrary, TextureCache& textureCache)
    : shaders(shaderLibrary), textures(textureCache) {}

void OverlayPass::Draw(const Overlay& overlay, const Viewport& viewport) {
  if (overlay.upcoming) textures.Bind(TextureUnit::Main, overlay.upcoming);
  Upload(overlay);
  BlendOver();
  for (const Overlay::Batch& batch : overlay.Batches()) {
    SetClip(batch.style.clip, viewport);
    // A batch whose program is unavailable is skipped, and the rest are still drawn.
    if (UseStyle(batch.style)) uploaded.Draw(overlay.Indices().subspan(batch.firstIndex, batch.indexCount));
  }
  // The scissor would otherwise cut later drawing too, glClear included.
  glDisable(GL_SCISSOR_TEST);
}

/// The driver builds a program again for each kind of texture that it reads: by its format, and by which of its sides
/// are powers of two.
void OverlayPass::Rehearse() {
  GlVertices point;
  point.Upload(std::array<Vertex, 1>{}, GL_STREAM_DRAW);
  BlendOver();
  for (const Texture::Format format : {Texture::Format::Picture, Texture::Format::Mask}) {
    // Of the two widths and heights, 2 is a power of two and 3 is not, which makes eight textures
    // over both formats.
    for (const int width : {2, 3}) {
      for (const int height : {2, 3}) {
        const OverlayStyle style{.texture = std::make_shared<const Texture>(glm::ivec2(width, height), format)};
        if (UseStyle(style)) point.Draw(kEmptyTriangle);
      }
    }
  }
}

void OverlayPass::Upload(const Overlay& overlay) {
  vertices.clear();
  for (const OverlayVertex& vertex : overlay.Vertices()) {
    // Screen position zero maps to -1, the middle to 0 and the full size to 1.
    vertices.push_back({{vertex.position / Screen::Size() * 2.0f - 1.0f, 0}, {}, Pack(vertex.color), vertex.uv});
  }
  uploaded.Upload(vertices, GL_STREAM_DRAW);
}

bool OverlayPass::UseStyle(const OverlayStyle& style) {
  // A field matters to this choice only alongside a texture.
  const Program* program = shaders.Use("overlay", {style.texture ? style.field ? "DISTANCE_FIELD" : "TEXTURED" : ""});
  if (!program) return false;
  if (style.texture) textures.Bind(TextureUnit::Main, style.texture);
  if (style.field) program->Set("uEdge", Vec4(style.field->edge));
  return true;
}
