#pragma once

#include <memory>
#include <string>

#include "engine/scene/object_template.h"
#include "presentation/happenings/happening_type.h"

class JsonReader;
class Sprite;

/// The data asset that describes one happening. Its file names the template and the icon by their paths.
struct HappeningDefinition {
  std::string happeningId;
  std::string displayName;
  HappeningType happeningType = HappeningType::Cat;
  std::string exclusionGroup;  ///< A level gets at most one happening of a group.
  Template happeningPrefab;
  float idleAnimationTime = 1;  ///< Seconds.
  float actionDuration = 3;     ///< Seconds.
  std::shared_ptr<const Sprite> resultIcon;

  const std::string& HappeningId() const { return happeningId; }
  const std::string& DisplayName() const { return displayName; }
  HappeningType Type() const { return happeningType; }
  const std::string& ExclusionGroup() const { return exclusionGroup; }
  bool HasExclusionGroup() const { return !exclusionGroup.empty(); }
  const Template& HappeningPrefab() const { return happeningPrefab; }
  float IdleAnimationTime() const { return idleAnimationTime; }
  float ActionDuration() const { return actionDuration; }
  const std::shared_ptr<const Sprite>& ResultIcon() const { return resultIcon; }
  bool IsValid() const { return !happeningId.empty() && happeningPrefab; }

  void Read(const JsonReader& json);
};
