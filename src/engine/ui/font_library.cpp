/*
 * Finds characters in the installed fonts and makes their pictures on demand: distance fields
 * packed into shared pages for text, a separate texture for each emoji. `Find` keeps one entry for
 * each character and weight, and `PictureOf` fills in its pictures when first asked. Advances and
 * areas are in ems, so they hold for every text size. A face has one current size and one glyph
 * slot, both overwritten by the next drawing, so each picture is copied out at once.
 */
#include "engine/ui/font_library.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"

namespace {

/// In the order of `FontLibrary::Font`.
constexpr const char* kFontPatterns[] = {"M PLUS 1:medium", "M PLUS 1:black", "Droid Sans Fallback",
                                         "Noto Color Emoji"};

constexpr int kCoarseEm = 56;  ///< Texels.
constexpr int kFineEm = 128;
constexpr int kPageSide = 1024;

/// Opens the installed font that comes closest to a pattern.
FT_Face OpenFace(FT_Library library, const char* name) {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result{};
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  // `file` points into `match`, so the patterns must live until the face is open.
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
  // FreeType counts up from the baseline. At 56 texels per em, a bitmap with left 4, top 40, width
  // 28 and 42 rows spans (4, -2) to (32, 40), divided by 56.
  const Vec2 topLeft(slot->bitmap_left, slot->bitmap_top);
  return {(topLeft - Vec2(0, slot->bitmap.rows)) / em, (topLeft + Vec2(slot->bitmap.width, 0)) / em};
}

/// Emoji come as pictures of one size, in premultiplied blue, green, red and alpha.
FontLibrary::GlyphPicture DrawEmoji(FT_Face face, unsigned index) {
  if (FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
  const FT_Bitmap& source = face->glyph->bitmap;
  Bitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows)};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // `pitch` is the length of a row in bytes, which can be more than width times 4.
      const uint8_t* texel = source.buffer + y * source.pitch + x * 4;
      // Divides the alpha back out: 64 at alpha 128 becomes 127. Fully transparent texels give 0
      // instead of dividing by zero.
      const auto straight = [texel](int i) { return static_cast<uint8_t>(texel[3] ? texel[i] * 255 / texel[3] : 0); };
      bitmap.pixels.insert(bitmap.pixels.end(), {straight(2), straight(1), straight(0), texel[3]});
    }
  }
  return {std::make_shared<Texture>(std::move(bitmap), Sampling{.hasMipmaps = true}),
          AreaOf(face->glyph, face->size->metrics.y_ppem),
          {{0, 0}, {1, 1}}};
}

}  // namespace

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
}

// This also closes every face opened from the library, so the faces need no release of their own.
FontLibrary::~FontLibrary() { FT_Done_FreeType(library); }

FontLibrary::Glyph& FontLibrary::Find(char32_t character, FontWeight weight) {
  const auto [entry, isNew] = glyphs.try_emplace({character, weight});
  if (isNew) entry->second = Load(character, weight == FontWeight::Heavy ? kHeavy : kMedium);
  return entry->second;
}

const FontLibrary::GlyphPicture& FontLibrary::PictureOf(Glyph& glyph, float pixelsPerEm) {
  // Up to 56 pixels per em the coarse field serves, above that the fine one. Emoji have a single
  // picture, kept in the first place.
  const bool isFine = !glyph.isEmoji && pixelsPerEm > kCoarseEm;
  // An empty picture is stored too, so a blank or failed glyph is not drawn again on each request.
  std::optional<GlyphPicture>& picture = glyph.pictures[isFine];
  if (!picture)
    picture = glyph.isEmoji ? DrawEmoji(glyph.face, glyph.index) : DrawField(glyph, isFine ? kFineEm : kCoarseEm);
  return *picture;
}

FT_Face FontLibrary::Face(Font font) {
  // A null face is remembered as well, so a missing font is looked up and logged once.
  if (!faces[font]) faces[font] = OpenFace(library, kFontPatterns[font]);
  return *faces[font];
}

FontLibrary::Glyph FontLibrary::Load(char32_t character, Font mainFont) {
  // If no font has the character, this stays: index 0 of the main font, which is its sign for a
  // missing glyph.
  Glyph glyph{.face = Face(mainFont)};
  // The first font that has the character wins, so emoji are used only for what both text fonts
  // lack.
  for (const Font font : {mainFont, kChinese, kEmoji}) {
    const FT_Face face = Face(font);
    if (const unsigned index = face ? FT_Get_Char_Index(face, character) : 0) {
      glyph = {.face = face, .index = index, .isEmoji = FT_HAS_COLOR(face) && FT_HAS_FIXED_SIZES(face)};
      break;
    }
  }

  if (glyph.isEmoji) {
    // Must precede the drawing, which divides by the `y_ppem` of the selected size.
    FT_Select_Size(glyph.face, 0);
    glyph.advance = PictureOf(glyph, 0).area.max.x;
  } else if (FT_Fixed advance = 0;
             glyph.face && FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &advance) == 0) {
    // Unscaled advances are in font units: 600 in a font of 1000 units per em gives 0.6.
    glyph.advance = static_cast<float>(advance) / glyph.face->units_per_EM;
  }
  return glyph;
}

FontLibrary::GlyphPicture FontLibrary::DrawField(const Glyph& glyph, int em) {
  if (!glyph.face) return {};
  // Grows with the em, so that the field covers the same share of an em at both sizes.
  const FT_Int reach = static_cast<FT_Int>(static_cast<float>(em) * kFieldReach);
  FT_Property_Set(library, "bsdf", "spread", &reach);
  FT_Set_Pixel_Sizes(glyph.face, 0, static_cast<FT_UInt>(em));

  // A field made from the rendered bitmap is many times quicker than one from the outline, and survives overlaps.
  const FT_GlyphSlot slot = glyph.face->glyph;
  if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || slot->bitmap.width == 0 ||
      FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
    return {};
  }

  // Read only now, because the second rendering has enlarged the bitmap by the reach on every
  // side.
  const glm::ivec2 extent(slot->bitmap.width, slot->bitmap.rows);
  const glm::ivec2 origin = Reserve(extent);
  for (int y = 0; y < extent.y; ++y) {
    page->Write({origin.x, origin.y + y}, {extent.x, 1},
                {slot->bitmap.buffer + y * slot->bitmap.pitch, slot->bitmap.width});
  }
  // The picture shares ownership of its page, which therefore outlives its replacement in
  // `Reserve`.
  return {page,
          AreaOf(slot, static_cast<float>(em)),
          {Vec2(origin) / Vec2(kPageSide), Vec2(origin + extent) / Vec2(kPageSide)}};
}

// Fills a page in shelves, left to right and then downwards. With the cursor at (1000, 0) and a
// shelf 60 high, a box of 40 by 50 would end at 1040, past 1024, so it goes to (0, 60) and the
// cursor moves on to (40, 60). A box that does not fit below starts a new page.
glm::ivec2 FontLibrary::Reserve(glm::ivec2 extent) {
  if (cursor.x + extent.x > kPageSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
  if (!page || cursor.y + extent.y > kPageSide) {
    page = std::make_shared<Texture>(glm::ivec2(kPageSide), Texture::Format::Mask);
    cursor = {};
    shelfHeight = 0;
  }
  shelfHeight = std::max(shelfHeight, extent.y);
  return std::exchange(cursor, {cursor.x + extent.x, cursor.y});
}
