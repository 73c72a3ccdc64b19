#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/render/draw_list.h"

/// Owns one object of the current context.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &name); }
  GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~GlObject() { Delete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Each sampler of the shaders has a unit of its own.
enum class TextureUnit { Main, Shore, SceneryShadow, NearShadow, FarShadow, Depths };

void BindTexture(TextureUnit unit, GLuint texture);
/// A new texture without texels, which is left bound to the main unit.
GlTexture AllocateTexture(glm::ivec2 size, GLenum format, const Sampling& sampling = {});
void SetCapability(GLenum capability, bool enabled);
/// Whether the current context is drawn by the processor's own rasteriser.
bool IsDrawnByProcessor();

/// A triangle without an area. Drawing it changes no pixel, but has the driver compile all that it would need.
inline constexpr std::array<uint32_t, 3> kEmptyTriangle{0, 0, 0};

/// Vertices on the graphics card. Their indices come with each draw, because most are picked anew for each picture.
class GlVertices {
 public:
  GlVertices();

  void Upload(std::span<const Vertex> vertices, GLenum usage);
  /// A mesh without uvs takes two thirds the memory, and the shaders read uvs of zero.
  void Upload(const Mesh& mesh);
  void Draw(std::span<const uint32_t> indices) const;

 private:
  void SetCompact(bool compact);

  GlVertexArray layout;
  GlBuffer buffer;
  bool isCompact = false;
};
