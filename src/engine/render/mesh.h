#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/per_launch.h"

struct MeshChunks;

/// How a vertex follows a skeleton: two bones are enough to bend a joint.
struct BoneWeights {
  int bone = 0;
  int otherBone = 0;
  float otherShare = 0;  ///< 0..1; `bone` has the rest.
};

/// Triangles in memory. Any thread may build or destroy one; it reaches the graphics card when it is first drawn, and
/// must not change after that. Models are made with a `MeshBuilder`.
struct Mesh : std::enable_shared_from_this<Mesh> {
  std::vector<Vec3> positions;
  // Each of these is either empty or as long as `positions`. The first three are only let go by `OnUploaded`.
  mutable std::vector<Vec3> normals;
  mutable std::vector<Color> colors;
  mutable std::vector<Vec2> uvs;  ///< From the texture's top left.
  std::vector<BoneWeights> skin;

  std::vector<uint32_t> indices;  ///< Three to a triangle; `Cross(b - a, c - a)` points out of its front.
  Bounds bounds;
  std::shared_ptr<const MeshChunks> chunks;  ///< For drawing; null until its first picture, unless it was cut ahead.
  /// For a mesh that only a `MeshRenderer` of this launch shows: once the graphics card has its vertices, its own
  /// normals, colours and uvs are let go. Its positions and indices stay, for culling, shadows, the shoreline and
  /// collisions.
  bool keepsOnlyShape = false;

  size_t TriangleCount() const { return indices.size() / 3; }
  void RecalculateBounds();
  /// For the code that uploads it.
  void OnUploaded() const;
};

using SharedMesh = std::shared_ptr<const Mesh>;

/// Meshes to reach the graphics card before their first picture, one a frame, so that the picture that first shows
/// them need not upload them. For the main thread. A mesh that is gone by its turn is passed over.
class UploadAhead {
 public:
  static void Add(const SharedMesh& mesh);
  static SharedMesh Next();  ///< Null when none is waiting.
  static bool IsEmpty();

 private:
  static inline PerLaunch<std::deque<std::weak_ptr<const Mesh>>> waiting;
};

/// Scenery that is about to take the stage in place of what is shown. Once the meshes waiting for `UploadAhead` are on
/// the graphics card, its shadow and its waterline are found beside the frames, and the picture that first shows it as
/// scenery, with the same sun and water, takes them instead of finding them. For the main thread.
class SceneryAhead {
 public:
  struct Piece {
    std::weak_ptr<const Mesh> mesh;
    Mat4 toWorld;
    bool castsShadows = true;
  };
  struct Coming {
    std::vector<Piece> pieces;
    std::optional<float> waterHeight;  ///< Where the water will then stand, if it is known.
  };

  static void Foresee(Coming scenery);
  static Coming Take();  ///< With no pieces when none is waiting, or while meshes still wait to be uploaded.

 private:
  static inline PerLaunch<Coming> waiting;
};
