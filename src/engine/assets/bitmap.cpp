/*
 * Decodes PNG and SVG assets into RGBA bytes, and reads or saves the result. Load screens the
 * input before the picture is made: numbers, gradient stops and size for an SVG, the size in the
 * header for a PNG. A refusal sets SDL's error text, so Load reports it in the same way as a
 * failure of the decoder.
 */
#include "engine/assets/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr float kMaxSide = 4096;  // Pixels.
constexpr const char* kBadSize = "its size is out of range";

/// The decoder reads out of bounds once its arithmetic overflows, and takes minutes over a shape that is miles long.
bool HasOnlyModestNumbers(std::string_view svg) {
  constexpr double kLargest = 1e5, kSmallest = 1e-12;
  for (size_t at = 0; (at = svg.find_first_of("#0123456789", at)) != svg.npos;) {
    if (svg[at] == '#') {  // A colour or a name.
      // Digits in a colour such as "#1e9" are hexadecimal and not a huge number, so the whole
      // value is skipped. If no end is found this is npos, which ends the loop.
      at = svg.find_first_of("\"';) ", at);
      continue;
    }
    // Takes ".5" as 0.5 and not as 5. A minus sign is never included, so the limits hold for the
    // magnitude of negative numbers too.
    if (at > 0 && svg[at - 1] == '.') --at;
    double number = 0;
    const auto [end, error] = std::from_chars(svg.data() + at, svg.data() + svg.size(), number);
    if (error != std::errc() || number >= kLargest || (number > 0 && number < kSmallest)) return false;
    at = end - svg.data();
  }
  return true;
}

/// The decoder reads 256 stops from a gradient that has just one. It gives each stop to the gradient opened last.
bool HasGradientWithOneStop(std::string_view svg) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  int stops = 0;
  for (size_t open = 0, close = 0;
       (open = svg.find('<', close)) != svg.npos && (close = svg.find('>', open)) != svg.npos;) {
    const size_t start = svg.find_first_not_of(kBlanks, open + 1);
    const std::string_view tag = svg.substr(start, close - start);
    const std::string_view name = tag.substr(0, tag.find_first_of(kBlanks));
    if (name == "stop") ++stops;
    // The count belongs to the gradient before this one, so it is judged and cleared when the next
    // one opens; the last is judged after the loop. Closing tags begin with a slash and do not
    // match.
    if ((name == "linearGradient" || name == "radialGradient") && std::exchange(stops, 0) == 1) return true;
  }
  return stops == 1;
}

SDL_Surface* Refuse(const char* reason) {
  SDL_SetError("%s", reason);
  return nullptr;
}

SDL_Surface* DecodeSvg(const std::string& svg, SDL_RWops* source, float scale) {
  if (!HasOnlyModestNumbers(svg)) return Refuse("a number is out of range");
  if (HasGradientWithOneStop(svg)) return Refuse("a gradient has only one stop");
  Vec2 size = StatedSvgSize(svg).value_or(Vec2(0));
  if (size == Vec2(0)) {  // Only the decoder knows the size.
    const Surface natural(IMG_LoadSVG_RW(source), &SDL_FreeSurface);
    if (!natural) return nullptr;
    size = {natural->w, natural->h};
    // The first decoding moved the read position, and the second needs the start.
    SDL_RWseek(source, 0, RW_SEEK_SET);
  }
  size = glm::round(size * scale);
  // Written as a negation so that NaN is refused too. A 10 by 10 picture at scale 0.04 rounds to 0
  // and is refused.
  if (!(size.x >= 1 && size.y >= 1 && size.x <= kMaxSide && size.y <= kMaxSide)) return Refuse(kBadSize);
  return IMG_LoadSizedSVG_RW(source, static_cast<int>(size.x), static_cast<int>(size.y));
}

/// The decoder would take all the memory that the header asks for.
SDL_Surface* DecodePng(SDL_RWops* source) {
  // In a PNG, 8 bytes of signature and 8 of chunk length and type come before the width; the
  // height follows it.
  constexpr int kWidthOffset = 16;
  SDL_RWseek(source, kWidthOffset, RW_SEEK_SET);
  const uint32_t width = SDL_ReadBE32(source), height = SDL_ReadBE32(source);
  SDL_RWseek(source, 0, RW_SEEK_SET);
  return static_cast<float>(std::max(width, height)) <= kMaxSide ? IMG_LoadPNG_RW(source) : Refuse(kBadSize);
}

}  // namespace

std::optional<Bitmap> Bitmap::Load(std::string_view file, float scale) {
  const std::optional<std::string> contents = Assets::ReadFile(file);
  if (!contents) return std::nullopt;

  // The stream reads `contents` in place, so it must be closed first; the order of declaration
  // sees to that.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(contents->data(), static_cast<int>(contents->size())), &SDL_RWclose);
  Surface decoded(!source                  ? nullptr
                  : file.ends_with(".svg") ? DecodeSvg(*contents, source.get(), scale)
                                           : DecodePng(source.get()),
                  &SDL_FreeSurface);
  // A large picture is megabytes, so no more than two copies of it are made at once.
  Surface rgba(nullptr, &SDL_FreeSurface);
  // Only rows without padding can be taken as they are, because At finds a pixel by the width
  // alone.
  if (decoded && decoded->format->format == SDL_PIXELFORMAT_RGBA32 && decoded->pitch == 4 * decoded->w) {
    rgba.swap(decoded);
  } else if (decoded) {
    rgba.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  decoded.reset();
  if (!rgba) {
    Log::Error("Asset \"{}\" is not a picture: {}", file, SDL_GetError());
    return std::nullopt;
  }
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  return Bitmap{rgba->w, rgba->h, {pixels, pixels + static_cast<size_t>(rgba->pitch) * rgba->h}};
}

Color Bitmap::At(int x, int y) const {
  // In a picture 4 wide, (2, 1) starts at byte (1 * 4 + 2) * 4 = 24. The check covers only the
  // buffer as a whole, so x must be below the width.
  const auto channel = [&](int index) { return pixels.at((static_cast<size_t>(y) * width + x) * 4 + index) / 255.0f; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  // The surface borrows `pixels` and is gone before this returns.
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
  // The leading blank keeps `stroke-width` from matching. Units are ignored, so "32px" gives 32.
  // If either number is missing, neither counts.
  const Vec2 size(number(" width=\""), number(" height=\""));
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}
