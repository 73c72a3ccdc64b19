#pragma once

#include <variant>

#include "engine/animation/pose.h"

/// A pose of the whole person, in a few numbers. Angles are Euler degrees: +X bows, +Y turns right, +Z tips left.
/// Limbs are all written as if they were right ones, so equal values give a symmetric pose.
struct Posture {
  struct Arm {
    Vec3 shoulder;    ///< -X swings it forward and +Z out to the side; from there +Y sweeps it back.
    float elbow = 0;  ///< Degrees of bend.
    Vec3 wrist;       ///< +Y turns the palm forward.
  };
  /// A leg in the air.
  struct Leg {
    Vec3 hip;  ///< As for a shoulder.
    float knee = 0;
    float toes = 0;  ///< Degrees by which they point down.
  };
  /// A leg that bends as it must to put its foot here.
  struct Step {
    float outward = 0.12f;  ///< Metres, as are the next two.
    float forward = 0;
    float lift = 0;
    float turnOut = 10;
    float toes = 0;
  };

  Vec3 shift;  ///< Of the hips, in metres.
  Vec3 hips;
  Vec3 back;
  Vec3 head;
  Arm leftArm;
  Arm rightArm;
  std::variant<Step, Leg> leftLeg = Leg{};
  std::variant<Step, Leg> rightLeg = Leg{};

  Posture Mirrored() const;
  Posture WithArms(const Arm& both) const;
  Posture WithLegs(const std::variant<Step, Leg>& both) const;

  operator Pose() const;
};
