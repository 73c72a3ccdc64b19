#pragma once

#include <vector>

#include "engine/render/renderers/line_renderer.h"

/// Shows a flight as dots that march from its first point to its last. The player looks down along the plane of the
/// flight, where its true image is a hairpin that overshoots the landing. So its profile is laid on its side instead.
class DottedArc : public LineRenderer {
 public:
  // In screen pixels.
  float dotRadius = 19;  ///< Where the line is opaque. The dots shrink as it fades.
  float spacing = 52;
  float startGap = 70;  ///< Left free around the first point.
  float endGap = 50;
  float marchSpeed = 70;  ///< A second.

  float bow = 0.11f;  ///< How far it bends aside, as a share of its length.

  void Submit(DrawList& list) override;

 private:
  void LayProfile(Vec2 from, Vec2 to);

  std::vector<Vec2> profile;  ///< On the screen.
};
