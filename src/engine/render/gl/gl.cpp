/*
 * Wraps the OpenGL objects and state that the render passes share: texture binding and allocation,
 * and vertex buffers in two layouts. Both layouts feed the same four attribute locations:
 * position, normal, colour and uv. A mesh is converted batch by batch into whichever layout suits
 * it, while a span of ready vertices goes up in one call. GlVertices remembers in isCompact which
 * layout its vertex array describes, and describes it anew only when that changes. The buffer has
 * to be bound before a layout is described, as the vertex array records whichever buffer is bound
 * then.
 */
#include "engine/render/gl/gl.h"

#include <bit>
#include <string_view>
#include <type_traits>

namespace {

/// A vertex of a mesh without uvs, as most are, with its normal in fixed point: two thirds the size. A large cliff has
/// a hundred thousand, one for each corner of each face.
struct CompactVertex {
  Vec3 position;
  std::array<int16_t, 4> normal;  ///< Of length 32767. The last is not read.
  PackedColor color;

  static CompactVertex Of(const Vertex& vertex) {
    CompactVertex compact{.position = vertex.position, .normal = {}, .color = vertex.color};
    const Vec3 unit = Normalized(vertex.normal);
    // A unit component fits without overflow: 1 becomes 32767, -1 becomes -32767 and 0.5 rounds to
    // 16384, which the shader reads as about 0.50002.
    for (glm::length_t i = 0; i < 3; ++i) compact.normal[i] = static_cast<int16_t>(std::lround(unit[i] * 32767));
    return compact;
  }
};

template <class Layout>
constexpr bool kIsWhole = std::is_same_v<Layout, Vertex>;

template <class Layout>
void DescribeAttribute(GLuint location, GLint components, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  // Integer types are normalised, so a short of 32767 and a byte of 255 both reach the shader as
  // 1. The last argument is an offset into the bound buffer, despite its pointer type.
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Layout),
                        std::bit_cast<const void*>(offset));
}

/// Of the bound vertex array, for vertices in the bound buffer.
template <class Layout>
void DescribeLayout() {
  DescribeAttribute<Layout>(0, 3, GL_FLOAT, offsetof(Layout, position));
  DescribeAttribute<Layout>(1, 3, kIsWhole<Layout> ? GL_FLOAT : GL_SHORT, offsetof(Layout, normal));
  DescribeAttribute<Layout>(2, 4, GL_UNSIGNED_BYTE, offsetof(Layout, color));
  if constexpr (kIsWhole<Layout>) {
    DescribeAttribute<Layout>(3, 2, GL_FLOAT, offsetof(Layout, uv));
  } else {
    // The whole layout may have left this array enabled. Once disabled, each vertex gets the
    // context's constant value instead, which is zero in x and y by default.
    glDisableVertexAttribArray(3);
  }
}

/// Fills the bound buffer in small batches: a packed copy of a whole cliff would take longer to find memory for than to
/// fill.
template <class Layout>
void UploadInBatches(const Mesh& mesh) {
  const auto bytes = [](size_t count) { return static_cast<GLsizeiptr>(count * sizeof(Layout)); };
  // Reserves the full size first, since glBufferSubData can only write within existing storage.
  glBufferData(GL_ARRAY_BUFFER, bytes(mesh.positions.size()), nullptr, GL_STATIC_DRAW);

  std::array<Layout, 1024> batch;
  for (size_t first = 0; first < mesh.positions.size(); first += batch.size()) {
    // The last batch may be short: 2500 vertices go up as 1024, 1024 and 452.
    const size_t count = std::min(batch.size(), mesh.positions.size() - first);
    for (size_t i = 0; i < count; ++i) {
      const Vertex vertex = Vertex::Of(mesh, first + i);
      if constexpr (kIsWhole<Layout>) {
        batch[i] = vertex;
      } else {
        batch[i] = CompactVertex::Of(vertex);
      }
    }
    glBufferSubData(GL_ARRAY_BUFFER, bytes(first), bytes(count), batch.data());
  }
}

}  // namespace

void BindTexture(TextureUnit unit, GLuint texture) {
  // The unit stays active afterwards, so texture calls that follow act on this texture. The
  // enumerators' order gives the number: NearShadow is GL_TEXTURE3.
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

GlTexture AllocateTexture(glm::ivec2 size, GLenum format, const Sampling& sampling) {
  GlTexture texture;
  BindTexture(TextureUnit::Main, texture);
  // Enough levels to halve the longer side down to one texel: 256 by 100 needs 9. The storage is
  // immutable, so size and level count are final.
  const auto levels = sampling.hasMipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
  glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), format, size.x, size.y);

  const GLint filter = sampling.isSmooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // With mipmaps, shrinking is smoothed within the nearest level even if isSmooth is false.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  return texture;
}

void SetCapability(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

bool IsDrawnByProcessor() {
  // glGetString gives null when it fails, as without a current context, and the answer is then
  // false.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && std::string_view(name).starts_with("llvmpipe");
}

GlVertices::GlVertices() {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  DescribeLayout<Vertex>();
}

void GlVertices::Upload(std::span<const Vertex> vertices, GLenum usage) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  SetCompact(false);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
}

void GlVertices::Upload(const Mesh& mesh) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  SetCompact(mesh.uvs.empty());
  if (isCompact) {
    UploadInBatches<CompactVertex>(mesh);
  } else {
    UploadInBatches<Vertex>(mesh);
  }
  mesh.OnUploaded();
}

/// With the buffer bound.
void GlVertices::SetCompact(bool compact) {
  // Stores the new layout and compares the old one in a single step, so repeated uploads of one
  // kind skip the description.
  if (std::exchange(isCompact, compact) == compact) return;
  glBindVertexArray(layout);
  if (compact) {
    DescribeLayout<CompactVertex>();
  } else {
    DescribeLayout<Vertex>();
  }
}

void GlVertices::Draw(std::span<const uint32_t> indices) const {
  glBindVertexArray(layout);
  // The vertex array has no element buffer, so GL reads the indices straight from the caller's
  // memory. Binding one would turn this pointer into an offset.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
}
