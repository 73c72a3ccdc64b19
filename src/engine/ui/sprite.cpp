/*
 * Makes pictures for the interface at the scales they are drawn at. Load, Panel, Disc and
 * FromBitmap each wrap a function that makes pixels into a Sprite. RasterFor rounds the wanted
 * scale to one of a few steps, looks for a raster of that step, and calls the function only when
 * there is none. Rasters stay in the sprite, so each further request for a step costs just a
 * search.
 */
#include "engine/ui/sprite.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace {

constexpr float kOversampling = 1.4f;       ///< Keeps edges crisp when texels do not line up with pixels.
constexpr float kLargestOversampled = 400;  ///< Window pixels. Larger pictures have no fine lines, and cost megabytes.
constexpr float kStepsPerDoubling = 3;      ///< Few sizes are ever made, however the window is resized.
constexpr float kLargestSide = 1280;        ///< Texels.

SpriteRef LoadFile(const std::string& file, std::optional<Vec2> size, float slicedBorder) {
  // Holds its own copy of the name, because the sprite calls it long after this function has
  // returned.
  const auto decode = [file](float scale) { return Bitmap::Load(file, scale); };
  return std::make_shared<Sprite>(decode, size, Sprite::Slicing{.border = slicedBorder});
}

Bitmap DrawDisc(float diameter) {
  const int side = static_cast<int>(std::ceil(diameter));
  const float radius = static_cast<float>(side) / 2;
  Bitmap disc{side, side};
  for (int i = 0; i < side * side; ++i) {
    // The last texel of the middle row is centred half a texel inside the rim and gets about half
    // cover, so the soft edge stays within the bitmap.
    const float cover = Clamp01(radius - Length(Vec2(i % side, i / side) + 0.5f - radius));
    disc.pixels.insert(disc.pixels.end(), {255, 255, 255, static_cast<uint8_t>(cover * 255)});
  }
  return disc;
}

/// Premultiplied, every texel of a white picture is its alpha four times over, which is what a mask reads as.
bool IsWhite(const Bitmap& bitmap) {
  for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
    const uint8_t* texel = &bitmap.pixels[i];
    // The colour of a fully transparent texel does not matter. The AND of three bytes is 255 only
    // if all of them are.
    if (texel[3] != 0 && (texel[0] & texel[1] & texel[2]) != 255) return false;
  }
  return true;
}

bool IsOpaque(const Bitmap& bitmap) {
  for (size_t i = 3; i < bitmap.pixels.size(); i += 4) {
    if (bitmap.pixels[i] != 255) return false;
  }
  return true;
}

// Styles with equal keys share one sprite, so a new field that changes the look has to be added
// here too.
std::string KeyOf(const PanelStyle& style) {
  return fmt::format("panel {} {:.3f} {:.3f} {} {:.3f} {} {:.3f} {} {}", style.radius, style.fill,
                     style.fillBottom.value_or(style.fill), style.outline, style.outlineColor, style.lip,
                     style.lipColor, style.shine, style.shadow);
}

}  // namespace

SpriteRef Sprite::Load(std::string_view path, float slicedBorder) {
  // The border is part of the key, since the same file with another border is another sprite.
  return Assets::Shared<const Sprite>(fmt::format("{} {}", path, slicedBorder), [=]() -> SpriteRef {
    if (const std::string svg = fmt::format("{}.svg", path); Assets::Exists(svg)) {
      return LoadFile(svg, StatedSvgSize(Assets::ReadFile(svg).value_or("")), slicedBorder);
    }
    // A PNG gets no size of its own, so it has a single raster, at scale 1.
    if (const std::string png = fmt::format("{}.png", path); Assets::Exists(png))
      return LoadFile(png, {}, slicedBorder);
    Log::Error("There is no picture {0}.svg or {0}.png", path);
    return nullptr;
  });
}

bool Sprite::Exists(std::string_view path) {
  return Assets::Exists(fmt::format("{}.svg", path)) || Assets::Exists(fmt::format("{}.png", path));
}

SpriteRef Sprite::Panel(const PanelStyle& style) {
  return Assets::Shared<const Sprite>(KeyOf(style), [&style] {
    const auto draw = [style](float scale) { return style.Draw(scale); };
    return std::make_shared<Sprite>(draw, style.Size(), Slicing{style.Border(), style.shadow});
  });
}

SpriteRef Sprite::Disc() {
  // With a size of 1 by 1 the scale handed to DrawDisc is the diameter in texels.
  return Assets::Shared<const Sprite>("disc", [] { return std::make_shared<Sprite>(DrawDisc, Vec2(1), Slicing{}); });
}

SpriteRef Sprite::FromBitmap(Bitmap bitmap) {
  // Ignores the scale and hands out a copy, so the source can be called again.
  return std::make_shared<Sprite>([bitmap = std::move(bitmap)](float) { return bitmap; }, std::nullopt, Slicing{});
}

Sprite::Sprite(Source makePixels, std::optional<Vec2> ownSize, Slicing slices)
    : source(std::move(makePixels)), size(ownSize), slicing(slices) {}

Vec2 Sprite::Size() const {
  if (size) return *size;
  // The size is known only from the pixels here, so asking for it may make them. A failed source
  // counts as 1 by 1.
  const SharedTexture& texture = RasterFor(1).texture;
  return texture ? Vec2(texture->Size()) : Vec2(1);
}

const Sprite::Raster& Sprite::RasterFor(float scale) const {
  const float rasterScale = ScaleOfRasterFor(scale);
  const Raster* known = FindRaster(rasterScale);
  // A failed source is stored as well, with a null texture, and is not tried again at this scale.
  // The reference holds until another raster is added.
  return known ? *known : rasters.emplace_back(MakeRaster(rasterScale));
}

float Sprite::ScaleOfRasterFor(float scale) const {
  if (!size) return 1;
  const float side = std::max(size->x, size->y);
  const float oversampling = side * scale < kLargestOversampled ? kOversampling : 1;
  // Rounds up, so the raster is not coarser than asked until the upper limit applies. A 100 by 50
  // sprite at scale 2 wants 2.8, which becomes 2^(5/3), about 3.17, or 317 texels along its longer
  // side.
  const float step = std::ceil(std::log2(scale * oversampling) * kStepsPerDoubling) / kStepsPerDoubling;
  // Keeps the longer side between 2 and 1280 texels; a scale of 0 ends up at 2.
  return std::clamp(std::exp2(step), 2 / side, kLargestSide / side);
}

const Sprite::Raster* Sprite::FindRaster(float rasterScale) const {
  // Comparing floats exactly works because both sides come from ScaleOfRasterFor.
  const auto found = std::ranges::find(rasters, rasterScale, &Raster::scale);
  return found != rasters.end() ? &*found : nullptr;
}

// Leaves `rasters` alone and returns the result, so that the caller decides where and when it is
// stored.
Sprite::Raster Sprite::MakeRaster(float rasterScale) const {
  std::optional<Bitmap> bitmap = source(rasterScale);
  if (!bitmap) return {.scale = rasterScale};
  // The pixels must be examined before the bitmap is moved into the texture.
  const bool isOpaque = IsOpaque(*bitmap);
  // Rays, waves and the panels that are tinted take a quarter of the memory so.
  const Texture::Format format = IsWhite(*bitmap) ? Texture::Format::Mask : Texture::Format::Picture;
  const auto texture = std::make_shared<Texture>(std::move(*bitmap), Sampling{}, format);
  texture->KeepOnlyUploaded();
  return {rasterScale, texture, isOpaque};
}
