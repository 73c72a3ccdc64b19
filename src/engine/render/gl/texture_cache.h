#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/gl/upload_cache.h"

/// Pictures are stored multiplied by their alpha, so that filtering leaves no dark fringes; a mask reads the same in
/// all four channels, which makes it such a picture too.
class TextureCache {
 public:
  void Bind(TextureUnit unit, const SharedTexture& texture);
  void ReleaseUnused() { copies.ReleaseUnused(); }

 private:
  struct Copy {
    explicit Copy(const Texture& source);
    void UploadRows(const Texture& source, int first, int end) const;
    void UploadPatch(const Texture& source, const Texture::Patch& patch) const;

    GlTexture texture;
  };

  UploadCache<Texture, Copy> copies;
};
