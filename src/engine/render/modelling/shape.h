#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/mesh.h"

/// One part of a model under construction. It starts white and faceted; each operation returns it for the next, and
/// acts on the shape as it stands at that moment.
class Shape {
 public:
  struct Point {
    Vec3 position;
    Vec2 uv;
    BoneWeights weights;
  };
  struct Triangle {
    std::array<uint32_t, 3> corners;
    std::array<Color, 3> colors;
    float creaseAngle = 0;
  };
  /// What a painter is told of a triangle.
  struct Face {
    Vec3 center;
    Vec3 normal;
    Color color;
  };
  /// Where a bone begins, in the model's space.
  struct Joint {
    int bone;
    Vec3 position;
  };

  std::vector<Point> points;
  std::vector<Triangle> triangles;

  // Placing. Turning and scaling are about the model's origin, so do them before `Move`.

  Shape& Move(Vec3 offset) { return Transform(Compose(offset, {})); }
  Shape& Move(float x, float y, float z) { return Move({x, y, z}); }
  Shape& Rotate(Quat rotation) { return Transform(Compose({}, rotation)); }
  Shape& Rotate(float x, float y, float z) { return Rotate(Euler(x, y, z)); }
  Shape& Scale(Vec3 factors) { return Transform(Compose({}, {}, factors)); }
  Shape& Scale(float x, float y, float z) { return Scale({x, y, z}); }
  Shape& Scale(float factor) { return Scale(Vec3(factor)); }
  Shape& Aim(Vec3 direction) { return Rotate(FromToRotation(kUp, direction)); }  ///< Turns its +Y that way.
  Shape& Transform(const Mat4& matrix);

  // Sculpting

  Shape& Warp(const std::function<Vec3(Vec3)>& move);
  Shape& Jitter(float distance, uint32_t seed = 0) { return Jitter(Vec3(distance), seed); }
  Shape& Jitter(Vec3 distances, uint32_t seed = 0);  ///< Points that coincide stay together.
  Shape& Taper(float bottomScale, float topScale);   ///< Scales x and z about the Y axis, by height.
  Shape& Subdivide(int times = 1);                   ///< Splits each triangle in four.
  Shape& RemoveFaces(const std::function<bool(const Face&)>& isUnwanted);
  /// Shades across the edges at which faces meet at less than `creaseAngle`.
  Shape& Smooth(float creaseAngle = 70);
  Shape& Flip();      ///< Turns it inside out.
  Shape& TwoSided();  ///< Adds a back to every face, for fins, leaves and wings.
  /// Adds its reflection across x = 0. `mirrorBone` names the bone of the other side.
  Shape& MirrorX(const std::function<int(int)>& mirrorBone = {});
  Shape& Append(const Shape& other);

  // Painting

  Shape& Paint(Color color);
  Shape& PaintFaces(const std::function<Color(const Face&)>& paint);  ///< Crisp: stripes, strata, a pale belly.
  Shape& PaintPoints(const std::function<Color(Vec3)>& paint);        ///< Blended across faces.
  Shape& Gradient(Color from, Color to, Vec3 direction = kUp);        ///< From one end of the shape to the other.
  Shape& Speckle(float amount, uint32_t seed = 0);                    ///< Varies each face's brightness by this share.

  // Skinning

  Shape& Bind(int bone);
  Shape& Bind(const std::function<BoneWeights(Vec3)>& weigh);
  /// Binds a limb or spine to the bones that run along it, blending over `blendDistance` on each side of a joint.
  Shape& BindChain(const std::vector<Joint>& joints, float blendDistance);

  // By hand

  uint32_t AddPoint(Vec3 position, Vec2 uv = {});
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);          ///< Clockwise seen from the front.
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);  ///< The same.
  void AddPolygon(const std::vector<uint32_t>& outline);         ///< The same; it may be concave.

  Face FaceOf(const Triangle& triangle) const;
  Bounds Extent() const;
};
