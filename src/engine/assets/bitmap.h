#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// A picture in memory: 8-bit RGBA with straight alpha, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  /// Decodes a PNG or SVG asset; an SVG is drawn at `scale` times its own size. Logs an error when it cannot.
  static std::optional<Bitmap> Load(std::string_view file, float scale = 1);

  Color At(int x, int y) const;
  bool SavePng(const std::filesystem::path& file) const;
};

/// The width and height that an SVG's root element states.
std::optional<Vec2> StatedSvgSize(std::string_view svg);
