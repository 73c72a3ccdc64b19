#include "content/happenings/happenings.h"
#include "presentation/happenings/cliff_happening_locators.h"

namespace {

/// Beside the plank's tip, clear of the throwing arm, facing the sea. The cat brings its own perch.
HappeningLocator CatSeat(SceneObject& places) {
  return {.locator = places.AddChild("CatSeat", {-0.78f, 0, 0.85f}), .happeningType = HappeningType::Cat};
}

/// Hovers high on the screen beside the line to the goal, weaves down ahead of the diver, and shoots off.
HappeningPath UfoPath(SceneObject& places, float side, float drop) {
  const float hoverDepth = std::min(12.0f, drop - 3);
  const Vec3 hover{(0.9f + 0.1f * hoverDepth) * side, -hoverDepth, 2.6f + 0.55f * hoverDepth};
  const Vec3 lowest{3 * side, 3 - 0.85f * drop, 10 + 0.3f * drop};  // Beyond the goal, so as not to hide it.

  HappeningPath path{.pathName = side < 0 ? "Left" : "Right", .happeningType = HappeningType::UFO};
  const auto addWaypoint = [&](Vec3 position) { path.waypoints.emplace_back(places.AddChild("Waypoint", position)); };
  for (const float share : {0.0f, 0.3f, 0.65f, 1.0f}) {
    const Vec3 point = Lerp(hover, lowest, share);
    addWaypoint(path.waypoints.size() % 2 == 0 ? point : point * Vec3(-1, 1, 1));
  }
  addWaypoint(lowest + Vec3(70 * side, 6, 110));
  return path;
}

}  // namespace

void AddHappeningPlaces(SceneObject& cliff, Vec3 stand, float drop) {
  SceneObject& places = cliff.AddChild("HappeningPlaces", stand);
  auto& locators = places.Add<CliffHappeningLocators>();
  locators.locators = {CatSeat(places)};
  locators.paths = {UfoPath(places, -1, drop), UfoPath(places, 1, drop)};
}
