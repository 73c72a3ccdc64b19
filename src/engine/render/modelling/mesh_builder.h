#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/render/modelling/shape.h"

/// Makes a vertex-coloured model out of simple shapes. Each call adds one and returns it to be placed and painted:
///
///     MeshBuilder buoy;
///     buoy.Sphere(0.5f).Scale(1, 0.7f, 1).Paint(kRed).Smooth();
///     buoy.Rod({0, 0, 0}, {0, 1.2f, 0}, 0.04f, 0.02f).Paint(kSteel);
///     buoy.Polygon({{0, 1.2f, 0}, {0.5f, 1, 0}, {0, 0.8f, 0}}).Paint(kYellow).TwoSided();
///     AddMesh(object, buoy.Build());
///
/// Solids are centred on the origin, with their axis along Y, unless they are given points. They always face outward.
class MeshBuilder {
 public:
  /// A cross-section of a tube.
  struct Section {
    Vec3 center;
    float radius;
    float aspect = 1;  ///< Its other radius as a share of `radius`, which lies along the tube's `side`.
  };
  enum class Ends { Closed, Open };

  // Solids

  Shape& Box(Vec3 size);
  Shape& BevelledBox(Vec3 size, float bevel);
  Shape& Sphere(float radius, int sides = 12);           ///< Meridians and parallels; good for stripes.
  Shape& Icosphere(float radius, int subdivisions = 1);  ///< 20, 80, 320... even faces; jitter it for a stone.
  Shape& Cylinder(float radius, float height, int sides = 12);
  Shape& Cone(float radius, float height, int sides = 12);                         ///< Its tip is up.
  Shape& Torus(float radius, float thickness, int sides = 24, int tubeSides = 8);  ///< `thickness` is a radius too.
  Shape& Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
  Shape& Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 10);  ///< A rod with round ends.

  /// Spins a profile of (radius, height) about Y. Listed from the bottom up, it faces outward; radius 0 closes an end.
  /// Its u runs around and its v along the profile.
  Shape& Lathe(const std::vector<Vec2>& profile, int sides = 12);
  /// A limb, tail or body through the sections. A radius of 0 makes a tip.
  Shape& Tube(const std::vector<Section>& sections, int sides = 8, Vec3 side = kRight, Ends ends = Ends::Closed);
  /// A skin over closed rings with equally many points each; a ring of one point is a tip.
  Shape& Loft(const std::vector<std::vector<Vec3>>& rings, Ends ends = Ends::Closed);
  /// An outline in x and y, concave or not, given `depth` along Z.
  Shape& Extrude(const std::vector<Vec2>& outline, float depth);

  // Sheets, seen from one side. The first three lie flat, face up and carry a texture with its top toward +Z.

  Shape& Plane(Vec2 size, int columns = 1, int rows = 1);
  Shape& Disc(float radius, int sides = 24);
  Shape& Ring(float innerRadius, float outerRadius, int sides = 32);
  Shape& Polygon(const std::vector<Vec3>& outline);  ///< Clockwise seen from the front.
  /// Any surface, from its points for u and v in 0..1. It faces the viewer for whom u runs right and v up.
  Shape& Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& pointAt);

  // Assembling

  Shape& Add(Shape shape = {});          ///< A copy of a shape, or an empty one to fill by hand.
  Shape& Add(const MeshBuilder& model);  ///< A copy of a whole model, as one shape.
  Shape& All();                          ///< Joins everything so far into one shape; earlier references end.

  /// A large mesh is cut into chunks here, on the builder's thread, and not at its first picture. Unless it has a skin,
  /// it keeps only its shape once it is uploaded (`Mesh::keepsOnlyShape`): a particle system cannot show it.
  SharedMesh Build() const;

 private:
  Shape Joined() const;

  std::deque<Shape> shapes;
};

/// `sides` points around `center` on a level ellipse with these radii in x and z: a ring for `MeshBuilder::Loft`.
std::vector<Vec3> Ellipse(Vec3 center, Vec2 radii, int sides);

/// A smooth curve through the sections, with `steps` of them for each one given.
std::vector<MeshBuilder::Section> Rounded(const std::vector<MeshBuilder::Section>& sections, int steps = 3);
