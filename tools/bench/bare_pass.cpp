/*
 * Draws one textured full-window triangle for 60 frames on the host's default framebuffer and
 * returns the cost of each. The texture, program and GL state are set up once before the loop, so
 * that the loop times little but the copy.
 */
#include "bench/bare_pass.h"

#include "engine/platform/input.h"
#include "engine/render/gl/shader_library.h"

namespace {

constexpr int kFrames = 60;

// Needs no vertex buffer: vertex ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), a
// triangle that covers the whole window.
constexpr const char* kShader = R"(
precision highp float;
#ifdef VERTEX
out vec2 vUv;
void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 oColor;
void main() { oColor = texture(uTexture, vUv); }
#endif
)";

}  // namespace

std::vector<FrameCost> TimeBarePass(TimedHost& host) {
  const glm::ivec2 size = host.BeginDrawing().windowSize;
  const GlTexture texture = AllocateTexture(size, GL_RGBA8);
  const std::vector<uint32_t> texels(static_cast<size_t>(size.x * size.y), 0xff808080);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  const Program program("bare pass", kShader);
  program.Use();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_BLEND);

  Input input;
  std::vector<FrameCost> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    host.AwaitFrame(input);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    host.Present();
    frames.push_back(host.FrameSoFar());
  }
  return frames;
}
