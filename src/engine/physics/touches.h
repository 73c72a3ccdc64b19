#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/placed_shape.h"
#include "engine/physics/shape_index.h"

/// Remembers which colliders touch, gathers the touches that begin during a step, and tells of them after it.
class Touches {
 public:
  /// A point at which two solids press on each other.
  struct Point {
    Vec3 position;
    Vec3 normal;            ///< From the second toward the first.
    Vec3 relativeVelocity;  ///< Of the second as seen from the first.
  };

  /// `moment` is how much of the step had passed, 0..1.
  void NoteContact(const PlacedShape& first, const PlacedShape& second, const Point& point, float moment);
  /// Sleeping bodies report no contacts, yet still have them.
  void KeepContactsOf(const PlacedShape& sleeper);
  /// Tests the triggers along the paths that the movers took in this step, among themselves and against the still
  /// shapes, none of which has a path.
  void FindTriggerEntries(std::span<PlacedShape* const> movers, const ShapeIndex& stills);
  /// Ends the step. Game code runs inside, and may change anything.
  void Deliver();

 private:
  using Pair = std::pair<uint64_t, uint64_t>;

  struct Beginning {
    float moment = 0;
    Pair pair;
    Handle<Collider> first;
    Handle<Collider> second;
    bool isSolid = false;  ///< Otherwise a trigger was entered, and there is no point.
    Point point;
  };

  /// A trigger and what may enter it, with the path of the second in this step.
  struct Candidate {
    const PlacedShape* trigger;
    const PlacedShape* other;
    Bounds path;
  };

  void TestTrigger(const PlacedShape& trigger, const PlacedShape& other);

  std::vector<Pair> touchedBefore;
  std::vector<Pair> touchingNow;
  std::vector<Beginning> beginnings;
  // Kept for the memory
  std::vector<std::pair<const PlacedShape*, Bounds>> actors;  ///< And their paths in this step.
  std::vector<Candidate> candidates;
};
