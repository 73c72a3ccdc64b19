/*
 * Turns the few numbers of a posture into a pose of named bones. Limbs are worked out as right
 * ones, and the results for the left are mirrored when they are written. A leg given as a step is
 * solved backwards from where its foot should be, which depends on how the hips are shifted and
 * turned.
 */
#include "content/figures/posture.h"

#include "content/figures/skeleton.h"

namespace {

using namespace Skeleton;

// A mirror from left to right keeps turns about X and reverses those about Y and Z.
Vec3 MirroredAngles(Vec3 angles) { return {angles.x, -angles.y, -angles.z}; }

Vec3 SignedEuler(Quat rotation) {
  const Vec3 angles = ToEuler(rotation);
  return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
}

/// The angles of the three bones of a right limb.
using LimbAngles = std::array<Vec3, 3>;

// An elbow folds forward, which is a negative turn about X; a knee folds the other way and keeps
// its sign.
LimbAngles AnglesOf(const Posture::Arm& arm) { return {arm.shoulder, kRight * -arm.elbow, arm.wrist}; }

/// A shoulder rises with its arm.
Vec3 Shrug(const Posture::Arm& arm) { return Vec3(-0.02f, 0.06f, 0) * Clamp01((Euler(arm.shoulder) * kDown).y); }

LimbAngles Reach(const Posture::Step& step, const Posture& posture) {
  const float thigh = Distance(RestPosition(kRightThigh), RestPosition(kRightShin));
  const float shin = Distance(RestPosition(kRightShin), RestPosition(kRightFoot));
  const Quat hips = Euler(posture.hips);
  // Where the hip joint ends up once the hips are shifted and turned about their own centre.
  const Vec3 socket = RestPosition(kHips) + posture.shift + hips * (RestPosition(kRightThigh) - RestPosition(kHips));
  const Vec3 ankle{step.outward, RestPosition(kRightFoot).y + step.lift, step.forward};

  // The knee points where the toes do, and bends until the leg is as long as the way to the ankle.
  const float twist = step.turnOut - posture.hips.y;
  // The way from hip to ankle as the twisted thigh sees it. It is cut to the leg's length of 0.77,
  // so a foot placed too far away is not reached and the leg just points at it, straight.
  const Vec3 way = ClampLength(Inverse(hips * Euler(0, twist, 0)) * (ankle - socket), thigh + shin);
  // The law of cosines, with 0 for a straight leg: a way of 0.6 gives about 78 degrees. The clamp
  // keeps `acos` defined when the ankle is too near or rounding slips past 1.
  const float knee =
      std::acos(std::clamp((LengthSquared(way) - thigh * thigh - shin * shin) / (2 * thigh * shin), -1.0f, 1.0f));
  const float drop = thigh + shin * std::cos(knee);
  const float spread = std::asin(std::clamp(way.x / drop, -1.0f, 1.0f));
  // Aims at the ankle, then swings the thigh further forward by the angle at which the bent shin
  // trails behind it.
  const float swing = std::atan2(-way.z, -way.y) - std::atan2(shin * std::sin(knee), drop * std::cos(spread));

  const Vec3 hip{swing * kRadToDeg, twist, spread * kRadToDeg};
  const Vec3 bend = kRight * knee * kRadToDeg;
  // Undoes the turns of hips, thigh and shin, so that the foot keeps its own angles however the
  // leg bends.
  return {hip, bend, SignedEuler(Inverse(hips * Euler(hip) * Euler(bend)) * Euler(step.toes, step.turnOut, 0))};
}

LimbAngles RightLegAngles(const Posture& posture) {
  if (const auto* step = std::get_if<Posture::Step>(&posture.rightLeg)) return Reach(*step, posture);
  const auto& leg = std::get<Posture::Leg>(posture.rightLeg);
  return {leg.hip, kRight * leg.knee, kRight * leg.toes};
}

}  // namespace

// Arms and legs trade places unchanged, because both sides are written as right ones.
Posture Posture::Mirrored() const {
  return {{-shift.x, shift.y, shift.z},
          MirroredAngles(hips),
          MirroredAngles(back),
          MirroredAngles(head),
          rightArm,
          leftArm,
          rightLeg,
          leftLeg};
}

Posture Posture::WithArms(const Arm& both) const {
  Posture changed = *this;
  changed.leftArm = changed.rightArm = both;
  return changed;
}

Posture Posture::WithLegs(const std::variant<Step, Leg>& both) const {
  Posture changed = *this;
  changed.leftLeg = changed.rightLeg = both;
  return changed;
}

Posture::operator Pose() const {
  Pose pose = Pose().Shift(NameOf(kHips), shift);
  const auto turn = [&pose](int bone, Vec3 angles) { pose = pose.Turn(NameOf(bone), angles.x, angles.y, angles.z); };
  const auto turnLimbs = [&turn](int firstRightBone, const LimbAngles& right, const LimbAngles& left) {
    // Relies on the three bones of a limb following one another in `Skeleton::Bone`.
    for (int joint = 0; joint < 3; ++joint) {
      turn(firstRightBone + joint, right[joint]);
      turn(Opposite(firstRightBone + joint), MirroredAngles(left[joint]));
    }
  };

  turn(kHips, hips);
  // Two bones share each bend equally: a back of 30 degrees turns spine and chest by 15 each.
  for (const Bone bone : {kSpine, kChest}) turn(bone, back / 2.0f);
  for (const Bone bone : {kNeck, kHead}) turn(bone, head / 2.0f);
  turnLimbs(kRightArm, AnglesOf(rightArm), AnglesOf(leftArm));
  // The left leg is solved as the right leg of the mirrored posture, so that a step sees the hips
  // mirrored as well.
  turnLimbs(kRightThigh, RightLegAngles(*this), RightLegAngles(Mirrored()));
  return pose.Shift(NameOf(kRightArm), Shrug(rightArm)).Shift(NameOf(kLeftArm), Shrug(leftArm) * Vec3(-1, 1, 1));
}
