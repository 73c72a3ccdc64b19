#pragma once

#include <functional>
#include <vector>

#include "engine/render/modelling/shape.h"

/// Where a body that comes down on this ground would lie: boxes from just under its level land to a little above it,
/// wherever that land is higher than `waterLine` and not at the brink of a drop. A diver who lies there has failed, and
/// a box of these made a kill zone ends the attempt however the body is pushed about. In the shape's space.
///
/// `area` is the square of land in x and z that is looked at, as a corner and a width. Spots for which `isSpared`
/// holds get no box, and neither do those within a few metres of the water for which `isSparedByTheShore` holds.
std::vector<Bounds> LyingPlaces(const Shape& ground, float waterLine, Vec2 corner, float width,
                                const std::function<bool(Vec3)>& isSpared,
                                const std::function<bool(Vec3)>& isSparedByTheShore);

/// Boxes over ledges whose bounds are given, from just under each to a little above it, cut back from wherever
/// `isSpared` holds. A box takes in the rock inside its ring, where no body can be, and the air beside the ring.
std::vector<Bounds> LedgePlaces(const std::vector<Bounds>& ledges, float waterLine, Vec2 corner, float width,
                                const std::function<bool(Vec3)>& isSpared);
