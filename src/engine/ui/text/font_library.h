#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/texture.h"

struct _FcConfig;  // NOLINT(bugprone-reserved-identifier): fontconfig's own name.
struct FT_FaceRec_;
struct FT_LibraryRec_;

/// Finds characters in the system's fonts and keeps their pictures. A font is opened when a character first needs it.
/// Lengths are ems, +Y up from the baseline.
class FontLibrary {
 public:
  /// How far a glyph's distance field reaches to each side of its rim, where its value is a half.
  static constexpr float kFieldReach = 0.25f;

  struct GlyphPicture {
    SharedTexture texture;  ///< A distance field, or an emoji's colours. Null for a blank.
    Rect area;
    Rect uv;  ///< From the texture's top left.
  };

  struct Glyph {
    FT_FaceRec_* face = nullptr;  ///< Null when no font could be opened.
    unsigned index = 0;
    float advance = 0;
    bool isEmoji = false;
    std::array<std::optional<GlyphPicture>, 2> pictures;  ///< Coarse and fine.
  };

  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  /// Stays valid as long as the library. A character that no font has shows the main font's empty box.
  Glyph& Find(char32_t character);
  const GlyphPicture& PictureOf(Glyph& glyph, float pixelsPerEm);

 private:
  enum Font { kMain, kChinese, kEmoji, kFontCount };

  FT_FaceRec_* Face(Font font);
  Glyph Load(char32_t character);
  GlyphPicture DrawField(const Glyph& glyph, int em);
  glm::ivec2 Reserve(glm::ivec2 extent);

  FT_LibraryRec_* library = nullptr;
  _FcConfig* installedFonts = nullptr;
  std::array<std::optional<FT_FaceRec_*>, kFontCount> faces;
  std::map<char32_t, Glyph> glyphs;

  std::shared_ptr<Texture> page;  ///< The atlas being filled, shelf by shelf. Full ones live on in their glyphs.
  glm::ivec2 cursor;
  int shelfHeight = 0;
};
