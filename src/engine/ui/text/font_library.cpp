/*
 * Finds the glyph for a character and draws it as a texture. Find keeps one Glyph per character,
 * and Load picks the first font that has it. PictureOf draws a glyph when it is first needed, in a
 * coarse or a fine version. Ordinary glyphs become distance fields packed into shared pages by
 * Reserve, while each emoji picture gets a colour texture of its own. Measures are in ems, so they
 * hold for any text size.
 */
#include "engine/ui/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/ui/text/glyph_field.h"

namespace {

/// In the order of `FontLibrary::Font`.
constexpr const char* kFontPatterns[] = {"M PLUS 1:black", "Droid Sans Fallback", "Noto Color Emoji"};

constexpr int kCoarseEm = 64;  ///< Texels.
constexpr int kFineEm = 160;
constexpr float kLargestCoarseEm = 48;  ///< Window pixels.
constexpr int kPageSide = 1024;

/// Opens the installed font that comes closest to a pattern.
FT_Face OpenFace(FT_Library library, FcConfig* installedFonts, const char* name) {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  // Both substitutions have to be done before FcFontMatch, which may settle on another font than
  // the one named.
  FcConfigSubstitute(installedFonts, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result{};
  FcPattern* match = FcFontMatch(installedFonts, wanted, &result);
  // Runs on return, after the face is opened: `file` points into `match` and would dangle if the
  // pattern went earlier.
  const ScopeExit release([&] {
    FcPatternDestroy(wanted);
    if (match) FcPatternDestroy(match);
  });

  FcChar8* file = nullptr;
  FT_Face face = nullptr;
  if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch ||
      FT_New_Face(library, reinterpret_cast<const char*>(file), 0, &face) != 0) {
    Log::Error("Cannot open the font \"{}\"", name);
    return nullptr;
  }
  return face;
}

/// Where the slot's bitmap lies, in ems.
Rect AreaOf(FT_GlyphSlot slot, float em) {
  // FreeType gives the top edge as a height above the baseline. At 64 texels per em, left 4, top
  // 48 and 32 by 48 texels make an area from (0.0625, 0) to (0.5625, 0.75).
  const Vec2 topLeft(slot->bitmap_left, slot->bitmap_top);
  return {(topLeft - Vec2(0, slot->bitmap.rows)) / em, (topLeft + Vec2(slot->bitmap.width, 0)) / em};
}

/// The mean of a square of premultiplied blue, green, red and alpha texels, as straight red, green, blue and alpha.
std::array<uint8_t, 4> Average(const FT_Bitmap& source, glm::ivec2 corner, int side) {
  glm::ivec4 sum(0);
  for (int i = 0; i < side * side; ++i) {
    const uint8_t* texel = source.buffer + (corner.y + i / side) * source.pitch + (corner.x + i % side) * 4;
    sum += glm::ivec4(texel[2], texel[1], texel[0], texel[3]);
  }
  // Dividing by the summed alpha undoes the premultiplication, and the 1 covers an empty square.
  // Two opaque red texels and two empty ones sum to red 510 and alpha 510, which gives red 255 and
  // alpha 127.
  const glm::u8vec3 color = glm::ivec3(sum) * 255 / std::max(sum.a, 1);
  return {color.r, color.g, color.b, static_cast<uint8_t>(sum.a / (side * side))};
}

/// Emoji come as pictures of one size, which is divided by `reduction`.
FontLibrary::GlyphPicture DrawEmoji(FT_Face face, unsigned index, int reduction) {
  // A glyph that fails to load, or is not in colour, gives an empty picture.
  if (FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
  const FT_Bitmap& source = face->glyph->bitmap;
  Bitmap bitmap{static_cast<int>(source.width) / reduction, static_cast<int>(source.rows) / reduction};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      std::ranges::copy(Average(source, glm::ivec2(x, y) * reduction, reduction), std::back_inserter(bitmap.pixels));
    }
  }
  auto texture = std::make_shared<Texture>(std::move(bitmap));
  texture->KeepOnlyUploaded();
  // Measured on the undivided bitmap, so both reductions cover the same area.
  return {texture, AreaOf(face->glyph, face->size->metrics.y_ppem), {{0, 0}, {1, 1}}};
}

}  // namespace

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
  installedFonts = FcInitLoadConfigAndFonts();
}

FontLibrary::~FontLibrary() {
  if (installedFonts) FcConfigDestroy(installedFonts);
  // This also closes the faces that were opened from the library.
  FT_Done_FreeType(library);
}

FontLibrary::Glyph& FontLibrary::Find(char32_t character) {
  const auto [entry, isNew] = glyphs.try_emplace(character);
  // A character that no font has is remembered too, so the fonts are searched once for each
  // character.
  if (isNew) entry->second = Load(character);
  return entry->second;
}

const FontLibrary::GlyphPicture& FontLibrary::PictureOf(Glyph& glyph, float pixelsPerEm) {
  const bool isFine = pixelsPerEm > kLargestCoarseEm;
  // Entry 0 is coarse and entry 1 fine: 48 pixels per em still takes the coarse one, 49 the fine
  // one.
  std::optional<GlyphPicture>& picture = glyph.pictures[isFine];
  // An empty result fills the entry as well, so a glyph without ink is not drawn again.
  if (!picture) {
    picture = glyph.isEmoji ? DrawEmoji(glyph.face, glyph.index, isFine ? 1 : 2)
                            : DrawField(glyph, isFine ? kFineEm : kCoarseEm);
  }
  return *picture;
}

FT_Face FontLibrary::Face(Font font) {
  // A null face is kept like any other, so a font that cannot be opened is tried and logged only
  // once.
  if (!faces[font]) faces[font] = OpenFace(library, installedFonts, kFontPatterns[font]);
  return *faces[font];
}

FontLibrary::Glyph FontLibrary::Load(char32_t character) {
  // If no font has the character, this stays as it is: index 0, the main font's sign for a missing
  // glyph.
  Glyph glyph{.face = Face(kMain)};
  for (const Font font : {kMain, kChinese, kEmoji}) {
    const FT_Face face = Face(font);
    // FreeType answers 0 when the font lacks the character.
    if (const unsigned index = face ? FT_Get_Char_Index(face, character) : 0) {
      glyph = {.face = face, .index = index, .isEmoji = FT_HAS_COLOR(face) && FT_HAS_FIXED_SIZES(face)};
      break;
    }
  }

  if (glyph.isEmoji) {
    // Such a font has only fixed sizes, and one must be selected before a glyph can be loaded.
    FT_Select_Size(glyph.face, 0);
    // Takes the right edge of the picture as the advance. This draws the coarse picture, which is
    // kept with the glyph.
    glyph.advance = PictureOf(glyph, 0).area.max.x;
  } else if (FT_Fixed advance = 0;
             glyph.face && FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &advance) == 0) {
    // Unscaled advances are in font units: 500 in a font of 1000 units per em is 0.5.
    glyph.advance = static_cast<float>(advance) / glyph.face->units_per_EM;
  }
  return glyph;
}

FontLibrary::GlyphPicture FontLibrary::DrawField(const Glyph& glyph, int em) {
  if (!glyph.face) return {};
  // Set for each drawing, because all glyphs of a face share its size and two sizes are in use.
  FT_Set_Pixel_Sizes(glyph.face, 0, static_cast<FT_UInt>(em));
  // Refers to the face's one glyph slot, which FT_Load_Glyph fills below; the next load overwrites
  // it.
  const FT_Bitmap& coverage = glyph.face->glyph->bitmap;
  if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      coverage.width == 0)
    return {};

  const auto reach = static_cast<int>(static_cast<float>(em) * kFieldReach);
  const GlyphField field =
      GlyphField::FromCoverage(coverage.buffer, {coverage.width, coverage.rows}, coverage.pitch, reach);
  // Must come before the write, since it may put a new page in place of the old one.
  const glm::ivec2 origin = Reserve(field.size);
  page->Write(origin, field.size, field.texels);

  const Rect ink = AreaOf(glyph.face->glyph, static_cast<float>(em));
  return {.texture = page,
          .area = {ink.min - kFieldReach, ink.max + kFieldReach},
          .uv = {Vec2(origin) / Vec2(kPageSide), Vec2(origin + field.size) / Vec2(kPageSide)}};
}

glm::ivec2 FontLibrary::Reserve(glm::ivec2 extent) {
  // Glyphs stand side by side on shelves. With the cursor at (1000, 0) and a shelf 70 high, an 80
  // by 60 field does not fit, so it goes to (0, 70) and the next one starts at (80, 70).
  if (cursor.x + extent.x > kPageSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
  // A full page is not reused; the pictures drawn on it keep it alive.
  if (!page || cursor.y + extent.y > kPageSide) {
    // Only its first, blank upload needs the whole page: each glyph after that is sent by itself.
    page = std::make_shared<Texture>(glm::ivec2(kPageSide), Texture::Format::Mask);
    page->KeepOnlyUploaded();
    cursor = {};
    shelfHeight = 0;
  }
  shelfHeight = std::max(shelfHeight, extent.y);
  return std::exchange(cursor, {cursor.x + extent.x, cursor.y});
}
