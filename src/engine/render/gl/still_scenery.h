#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/gl/back_buffer.h"
#include "engine/render/gl/shader_library.h"

/// A copy of the picture with only its scenery, for the pictures that see the scenery just as it was then. The scenery
/// is most of the triangles that a CPU rasteriser sets up on its one thread; putting its pixels back costs far less.
///
/// Whatever the scenery's pixels depend on is described to it as bytes. A copy is made only once the same description
/// has come twice in a row, so that a moving camera pays nothing for it.
class StillScenery {
 public:
  explicit StillScenery(ShaderLibrary& shaderLibrary);

  /// Starts the description of this picture's scenery.
  void Describe() { description.clear(); }
  template <class Value>
  void Add(const Value& value) {
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    description.insert(description.end(), bytes, bytes + sizeof value);
  }

  /// Puts the copy into the bound back buffer, with its depths, if it shows this description.
  bool Restore(const BackBuffer& into);
  /// Whether the last picture had the same description, so that a copy is likely to be used.
  bool IsWorthKeeping() const;
  /// Binds the copy in place of the back buffer, for the scenery to be drawn into it.
  void BeginKeeping(const BackBuffer& into);
  /// Keeps what was drawn since `BeginKeeping` and puts it into the back buffer, which it binds again; false if it
  /// could not, when the copy is not kept and the back buffer is as it was.
  bool Keep(const BackBuffer& into);
  /// Ends the picture's use of the description.
  void Finish();
  /// Has the driver compile what `Restore` draws with, into the bound back buffer.
  void Rehearse(const BackBuffer& into);

 private:
  void Allocate(glm::ivec2 size);
  bool Cover(std::span<const uint32_t> corners, const BackBuffer& into);

  ShaderLibrary& shaders;
  std::vector<std::byte> description;
  std::vector<std::byte> lastDescription;
  std::vector<std::byte> keptDescription;
  glm::ivec2 keptSize{};
  GlTexture color;
  GlTexture depth;
  GlFramebuffer copy;
  GlVertices cover;  ///< A square over the picture.
};
