#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/core/math.h"

class Texture;
using SharedTexture = std::shared_ptr<const Texture>;

/// How a texture is read.
struct Sampling {
  bool repeats = false;
  bool hasMipmaps = false;  ///< For pictures that are drawn far smaller than they are. Slower to read.
  bool isSmooth = true;     ///< False shows square texels.
};

/// A picture to draw with. Texture coordinates run from (0, 0) at its top left to (1, 1). Any thread may build or
/// destroy one; it reaches the graphics card when it is first drawn.
class Texture {
 public:
  enum class Format {
    Picture,  ///< Four bytes a texel: red, green, blue and straight alpha.
    Data,     ///< Four unrelated bytes a texel.
    Mask,     ///< One byte a texel: the alpha of a white picture, or a distance field.
  };

  explicit Texture(Bitmap bitmap, Sampling howRead = {}, Format texelFormat = Format::Picture);
  /// All zero, to be filled with `Write`.
  Texture(glm::ivec2 texels, Format texelFormat, Sampling howRead = {});

  /// A picture whose colour at each texture coordinate is given by `paint`. Its bytes go once it is uploaded.
  static SharedTexture Generate(glm::ivec2 texels, const std::function<Color(Vec2)>& paint, Sampling howRead = {},
                                Format texelFormat = Format::Picture);

  glm::ivec2 Size() const { return size; }
  Format TexelFormat() const { return format; }
  int BytesPerTexel() const { return format == Format::Mask ? 1 : 4; }
  const Sampling& HowRead() const { return sampling; }
  std::span<const uint8_t> Bytes() const { return bytes; }

  /// Replaces a rectangle, given from the top left, with tightly packed rows. Throws when it does not fit.
  void Write(glm::ivec2 origin, glm::ivec2 extent, std::span<const uint8_t> rows);

  /// For one that is not read again: its bytes are let go once the graphics card has them. What is written after that
  /// is kept only until it is uploaded.
  void KeepOnlyUploaded() { keepsBytes = false; }

  /// A rectangle written after the bytes were let go.
  struct Patch {
    glm::ivec2 origin;
    glm::ivec2 extent;
    std::vector<uint8_t> rows;
  };

  // For the code that uploads it. Empty bytes mean that the graphics card has the whole picture.

  /// The rows of `Bytes` written since the last call, as first and one past the last.
  glm::ivec2 TakeChangedRows() const;
  std::vector<Patch> TakePatches() const { return std::exchange(patches, {}); }
  void OnUploaded() const;

 private:
  glm::ivec2 size;
  Format format;
  Sampling sampling;
  mutable std::vector<uint8_t> bytes;
  bool keepsBytes = true;
  mutable bool isOnlyUploaded = false;
  mutable glm::ivec2 changedRows;
  mutable std::vector<Patch> patches;
};
