#pragma once

#include <functional>
#include <vector>

#include "engine/render/modelling/shape.h"

/// Where no lying place goes, at a spot on the ground.
struct Sparing {
  std::function<bool(Vec3)> always = [](Vec3) { return false; };
  std::function<bool(Vec3)> byTheShore = [](Vec3) { return false; };  ///< Within a few metres of the water.
};

/// Where a body that comes down on this ground would lie: boxes from just under its level land to a little above it,
/// wherever that land is higher than `waterLine`, not spared, and not at the brink of a drop. A diver who lies there
/// has failed, and a box of these made a kill zone ends the attempt however the body is pushed about. In the shape's
/// space.
///
/// `area` is the square of land in x and z that is looked at, as a corner and a width.
std::vector<Bounds> LyingPlaces(const Shape& ground, float waterLine, Vec2 corner, float width, const Sparing& sparing);

/// Boxes over things on which a body may lie, whose bounds are given (the ledges of the columns, the crowns of the
/// plants), from just under each to a little above it and beyond its brink, cut back from wherever `isSpared` holds. A
/// box takes in the rock and the air beside what it covers too: so it lies where no body may still come down in a goal.
std::vector<Bounds> PlacesOver(const std::vector<Bounds>& things, float waterLine, Vec2 corner, float width,
                               const std::function<bool(Vec3)>& isSpared);

/// Boxes over the tops of the columns, whose ledges are given from each top down, where the rock of another column
/// rises beside a top closer than a body falls through: a body that lies across that brink rests against the other, and
/// no dive passes between them. Each covers only the part of the top near the other, from just under it to a little
/// above it and no farther out than its bounds, less their corners, cut back from wherever `isSpared` holds: a dive
/// that passes a brink that stands free, or over a top higher than a body lies there, touches none.
std::vector<Bounds> PlacesAgainst(const std::vector<Bounds>& things, float waterLine, Vec2 corner, float width,
                                  const std::function<bool(Vec3)>& isSpared);

/// Boxes over things taller than a body in which one may be caught, whose bounds are given from above the ground (the
/// crowns of the plants), where a wall of something that stands beside one (a house, a crane) rises above its foot
/// closer than a body falls through: a body caught in that part of it, or lying on the other over it, rests against the
/// one and does not fall on. Each reaches as far into the thing as a body is long, from its foot to a little above it
/// and beyond its brink, cut back from wherever `isSpared` holds.
std::vector<Bounds> PlacesBeside(const std::vector<Bounds>& things, const std::vector<Bounds>& walls, float waterLine,
                                 Vec2 corner, float width, const std::function<bool(Vec3)>& isSpared);

/// The box over the top of a thing afloat, whose bounds are given with the water at 0, as far in from its rim as a
/// body lies on it whole: a diver who enters the water just beside it does not touch the box.
Bounds PlaceAfloat(const Bounds& thing);
