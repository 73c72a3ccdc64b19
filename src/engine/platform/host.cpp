/*
 * Scales the screen's size by the tighter of the two window ratios, then centres the result.
 */
#include "engine/platform/host.h"

Viewport Viewport::Letterboxed(glm::ivec2 windowSize) {
  const Vec2 fit = Vec2(windowSize) / Screen::Size();
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Screen::Size() * std::min(fit.x, fit.y))), 1);
  return {windowSize, (windowSize - size) / 2, size};
}
