/*
 * Holds texel bytes in memory and tracks what the graphics card still lacks. While the bytes are
 * held, writes go into them and widen one range of changed rows; once OnUploaded has let them go,
 * writes queue up as patches instead. The uploading code collects either kind through the Take
 * methods, which empty what they return.
 */
#include "engine/render/texture.h"

#include <stdexcept>
#include <utility>

#include "engine/render/vertex.h"

Texture::Texture(Bitmap bitmap, Sampling howRead, Format texelFormat)
    : size(bitmap.width, bitmap.height), format(texelFormat), sampling(howRead), bytes(std::move(bitmap.pixels)) {
  if (format != Format::Mask) return;
  // The bitmap has four bytes a texel and a mask keeps the fourth: 16 bytes shrink to those at 3,
  // 7, 11 and 15.
  std::vector<uint8_t> alphas(bytes.size() / 4);
  for (size_t i = 0; i < alphas.size(); ++i) alphas[i] = bytes[4 * i + 3];
  bytes = std::move(alphas);
}

// The length of bytes comes from size and format, so both must stay declared before it.
Texture::Texture(glm::ivec2 texels, Format texelFormat, Sampling howRead)
    : size(texels), format(texelFormat), sampling(howRead), bytes(size_t{1} * size.x * size.y * BytesPerTexel()) {}

SharedTexture Texture::Generate(glm::ivec2 texels, const std::function<Color(Vec2)>& paint, Sampling howRead,
                                Format texelFormat) {
  Bitmap bitmap{texels.x, texels.y};
  bitmap.pixels.reserve(size_t{4} * texels.x * texels.y);
  for (int y = 0; y < texels.y; ++y) {
    for (int x = 0; x < texels.x; ++x) {
      // Half a texel is added to sample at centres: across a width of 4, x gives 0.125, 0.375,
      // 0.625 and 0.875.
      for (const uint8_t byte : Pack(paint((Vec2(x, y) + 0.5f) / Vec2(texels)))) bitmap.pixels.push_back(byte);
    }
  }
  auto texture = std::make_shared<Texture>(std::move(bitmap), howRead, texelFormat);
  texture->KeepOnlyUploaded();  // A const texture is never written again.
  return texture;
}

void Texture::Write(glm::ivec2 origin, glm::ivec2 extent, std::span<const uint8_t> rows) {
  const glm::ivec2 end = origin + extent;
  const size_t rowBytes = size_t{1} * extent.x * BytesPerTexel();
  if (std::min({origin.x, origin.y, extent.x, extent.y}) < 0 || end.x > size.x || end.y > size.y ||
      rows.size() < rowBytes * extent.y) {
    throw std::out_of_range("the rectangle does not fit the texture");
  }
  if (isOnlyUploaded) {
    patches.push_back({origin, extent, {rows.begin(), rows.begin() + static_cast<ptrdiff_t>(rowBytes * extent.y)}});
    return;
  }
  for (int row = 0; row < extent.y; ++row) {
    const ptrdiff_t offset = (ptrdiff_t{origin.y + row} * size.x + origin.x) * BytesPerTexel();
    std::ranges::copy(rows.subspan(row * rowBytes, rowBytes), bytes.begin() + offset);
  }
  const bool wasUnchanged = changedRows.x == changedRows.y;
  // Rows 10 to 20 and then 5 to 8 give {5, 20}. An empty range has no start worth keeping, so the
  // first write sets it.
  changedRows = {wasUnchanged ? origin.y : std::min(changedRows.x, origin.y), std::max(changedRows.y, end.y)};
}

glm::ivec2 Texture::TakeChangedRows() const { return std::exchange(changedRows, {}); }

void Texture::OnUploaded() const {
  if (keepsBytes) return;
  bytes = std::vector<uint8_t>();
  isOnlyUploaded = true;
}
