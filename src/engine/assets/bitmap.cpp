#include "engine/assets/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr float kMaxSide = 4096;  // Pixels.

SDL_Surface* DecodeSvg(const std::string& svg, SDL_RWops* source, float scale) {
  Vec2 size = StatedSvgSize(svg).value_or(Vec2(0));
  if (size == Vec2(0)) {  // Only the decoder knows the size.
    const Surface natural(IMG_LoadSVG_RW(source), &SDL_FreeSurface);
    if (!natural) return nullptr;
    size = {natural->w, natural->h};
    SDL_RWseek(source, 0, RW_SEEK_SET);
  }
  size = glm::round(size * scale);
  if (!(size.x >= 1 && size.y >= 1 && size.x <= kMaxSide && size.y <= kMaxSide)) {
    SDL_SetError("its size is out of range");
    return nullptr;
  }
  return IMG_LoadSizedSVG_RW(source, static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace

std::optional<Bitmap> Bitmap::Load(std::string_view file, float scale) {
  const std::optional<std::string> contents = Assets::ReadFile(file);
  if (!contents) return std::nullopt;

  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(contents->data(), static_cast<int>(contents->size())), &SDL_RWclose);
  const Surface decoded(!source                  ? nullptr
                        : file.ends_with(".svg") ? DecodeSvg(*contents, source.get(), scale)
                                                 : IMG_LoadPNG_RW(source.get()),
                        &SDL_FreeSurface);
  const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     &SDL_FreeSurface);
  if (!rgba) {
    Log::Error("Asset \"{}\" is not a picture: {}", file, SDL_GetError());
    return std::nullopt;
  }
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  return Bitmap{rgba->w, rgba->h, {pixels, pixels + static_cast<size_t>(rgba->pitch) * rgba->h}};
}

Color Bitmap::At(int x, int y) const {
  const auto channel = [&](int index) { return pixels.at((static_cast<size_t>(y) * width + x) * 4 + index) / 255.0f; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32),
                        &SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

std::optional<Vec2> StatedSvgSize(std::string_view svg) {
  const size_t start = std::min(svg.find("<svg"), svg.size());
  const std::string_view root = svg.substr(start, svg.find('>', start) - start);
  const auto number = [root](std::string_view attribute) {
    float value = 0;
    if (const size_t at = root.find(attribute); at != root.npos) {
      std::from_chars(root.data() + at + attribute.size(), root.data() + root.size(), value);
    }
    return value;
  };
  const Vec2 size(number(" width=\""), number(" height=\""));
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}
