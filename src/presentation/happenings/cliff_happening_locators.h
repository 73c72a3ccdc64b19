#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "presentation/happenings/happening_type.h"

using Waypoints = std::vector<Handle<SceneObject>>;

/// Where a cat sits, and which way it leaps.
struct HappeningLocator {
  Handle<SceneObject> locator;
  HappeningType happeningType = HappeningType::Cat;
  std::string happeningId;

  bool IsUsable() const { return static_cast<bool>(locator); }
};

/// Where a UFO flies.
struct HappeningPath {
  std::string pathName;
  Waypoints waypoints;
  HappeningType happeningType = HappeningType::Cat;
  std::string happeningId;

  bool IsUsable() const { return !waypoints.empty(); }
};

/// The places that a cliff offers to happenings. A cliff without any gets no happening at all.
class CliffHappeningLocators : public Component {
 public:
  std::vector<HappeningLocator> locators;
  std::vector<HappeningPath> paths;

  std::vector<HappeningLocator> UsableLocators(HappeningType type) const;
  std::vector<HappeningPath> UsablePaths(HappeningType type) const;
  bool HasPlaceFor(HappeningType type) const { return !UsableLocators(type).empty() || !UsablePaths(type).empty(); }
  bool HasAnyPlace() const;
};
