/*
 * Brings a texture's copy on the graphics card up to date whenever it is bound. The first bind
 * creates the copy and uploads the bytes there are; after that, only the rows and patches that the
 * source reports as changed are sent.
 */
#include "engine/render/gl/texture_cache.h"

namespace {

bool IsMask(const Texture& texture) { return texture.TexelFormat() == Texture::Format::Mask; }

std::vector<uint8_t> Premultiplied(std::span<const uint8_t> straight) {
  std::vector<uint8_t> bytes(straight.begin(), straight.end());
  for (size_t texel = 0; texel < bytes.size(); texel += 4) {
    for (size_t channel = texel; channel < texel + 3; ++channel) {
      // Adding 127 rounds to the nearest: 100 at alpha 130 gives 13127 / 255 = 51, where plain
      // division would give 50.
      bytes[channel] = static_cast<uint8_t>((bytes[channel] * bytes[texel + 3] + 127) / 255);
    }
  }
  return bytes;
}

}  // namespace

void TextureCache::Bind(TextureUnit unit, const SharedTexture& texture) {
  const Copy& copy = copies.Get(texture);
  // Uploads write to the bound texture, so this has to come before them.
  BindTexture(unit, copy.texture);
  const glm::ivec2 changed = texture->TakeChangedRows();
  if (changed.x < changed.y) copy.UploadRows(*texture, changed.x, changed.y);
  for (const Texture::Patch& patch : texture->TakePatches()) copy.UploadPatch(*texture, patch);
  texture->OnUploaded();
}

TextureCache::Copy::Copy(const Texture& source)
    : texture(AllocateTexture(source.Size(), IsMask(source) ? GL_R8 : GL_RGBA8, source.HowRead())) {
  if (IsMask(source)) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  // All rows are uploaded next, so changes noted so far are dropped; `Bind` would otherwise send
  // them again.
  source.TakeChangedRows();
  if (!source.Bytes().empty()) UploadRows(source, 0, source.Size().y);
}

void TextureCache::Copy::UploadRows(const Texture& source, int first, int end) const {
  constexpr int kBandRows = 32;  // Keeps the premultiplied copy small.
  const size_t rowBytes = size_t{1} * source.Size().x * source.BytesPerTexel();
  std::vector<uint8_t> premultiplied;
  // Rows 10 up to but not including 80 go as 32 from 10, 32 from 42 and 6 from 74.
  for (int row = first; row < end; row += kBandRows) {
    const int rows = std::min(kBandRows, end - row);
    std::span<const uint8_t> band = source.Bytes().subspan(row * rowBytes, rows * rowBytes);
    // `band` then points into `premultiplied`, which therefore has to outlive this statement.
    if (source.TexelFormat() == Texture::Format::Picture) band = premultiplied = Premultiplied(band);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, source.Size().x, rows, IsMask(source) ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, band.data());
  }
  // The smaller levels are made from the full one, so this waits for the last band.
  if (source.HowRead().hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureCache::Copy::UploadPatch(const Texture& source, const Texture::Patch& patch) const {
  // A patch carries its own bytes, so nothing is read from the source's.
  std::span<const uint8_t> rows = patch.rows;
  std::vector<uint8_t> premultiplied;
  if (source.TexelFormat() == Texture::Format::Picture) rows = premultiplied = Premultiplied(rows);
  glTexSubImage2D(GL_TEXTURE_2D, 0, patch.origin.x, patch.origin.y, patch.extent.x, patch.extent.y,
                  IsMask(source) ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  if (source.HowRead().hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}
