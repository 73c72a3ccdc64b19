#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

class Animator;
class RigidBody;

/// Tells a diver's animator how near the water is, so that a dive from any height closes head first just in time.
class DiveTiming : public Component {
 public:
  static constexpr std::string_view kNearWater = "NearWater";
  static constexpr std::string_view kUnderWater = "UnderWater";

  Handle<Animator> animator;
  Handle<RigidBody> body;
  float lead = 0.7f;  ///< Seconds before the entry.

 protected:
  void OnFrame() override;

 private:
  std::optional<float> surfaceHeight;  ///< Known once the water is near.
};
