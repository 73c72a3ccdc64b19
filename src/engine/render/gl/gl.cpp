#include "engine/render/gl/gl.h"

#include <bit>
#include <string_view>

namespace {

void DescribeAttribute(GLuint location, GLint components, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex),
                        std::bit_cast<const void*>(offset));
}

}  // namespace

void BindTexture(TextureUnit unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

GlTexture AllocateTexture(glm::ivec2 size, GLenum format, const Sampling& sampling) {
  GlTexture texture;
  BindTexture(TextureUnit::Main, texture);
  const auto levels = sampling.hasMipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
  glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), format, size.x, size.y);

  const GLint filter = sampling.isSmooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  return texture;
}

void SetCapability(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

bool IsDrawnByProcessor() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && std::string_view(name).starts_with("llvmpipe");
}

GlVertices::GlVertices() {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DescribeAttribute(3, 2, GL_FLOAT, offsetof(Vertex, uv));
}

void GlVertices::Upload(std::span<const Vertex> vertices, GLenum usage) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
}

/// In small batches: a packed copy of a whole cliff would take longer to find memory for than to fill.
void GlVertices::Upload(const Mesh& mesh) {
  const auto bytes = [](size_t count) { return static_cast<GLsizeiptr>(count * sizeof(Vertex)); };
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, bytes(mesh.positions.size()), nullptr, GL_STATIC_DRAW);

  std::array<Vertex, 1024> batch;
  for (size_t first = 0; first < mesh.positions.size(); first += batch.size()) {
    const size_t count = std::min(batch.size(), mesh.positions.size() - first);
    for (size_t i = 0; i < count; ++i) batch[i] = Vertex::Of(mesh, first + i);
    glBufferSubData(GL_ARRAY_BUFFER, bytes(first), bytes(count), batch.data());
  }
  mesh.OnUploaded();
}

void GlVertices::Draw(std::span<const uint32_t> indices) const {
  glBindVertexArray(layout);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
}
