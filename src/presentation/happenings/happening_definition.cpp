#include "presentation/happenings/happening_definition.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/ui/sprite.h"

namespace {

/// In the order of `HappeningType`.
constexpr std::string_view kTypeNames[] = {"Cat", "UFO", "Shark", "Fog", "Rockfall", "RedSea", "Car"};

HappeningType ReadType(const JsonReader& json) {
  std::string name;
  json.To(name);
  const auto found = std::ranges::find(kTypeNames, name);
  if (found == std::end(kTypeNames)) json.Fail(fmt::format("one of {}", fmt::join(kTypeNames, ", ")));
  return static_cast<HappeningType>(found - std::begin(kTypeNames));
}

}  // namespace

void HappeningDefinition::Read(const JsonReader& json) {
  json.Read("happeningId", happeningId);
  json.Read("displayName", displayName);
  if (json.Has("happeningType")) happeningType = ReadType(json.Member("happeningType"));
  json.Read("exclusionGroup", exclusionGroup);
  json.Read("idleAnimationTime", idleAnimationTime);
  json.Read("actionDuration", actionDuration);

  std::string templatePath, iconPath;
  json.Read("happeningPrefab", templatePath);
  json.Read("resultIcon", iconPath);
  happeningPrefab = Assets::LoadTemplate(templatePath);
  if (!iconPath.empty()) resultIcon = Sprite::Load(iconPath);
}
