/*
 * Builds looping and one-shot animation clips for people on the ground: standing, walking,
 * running, weighing and throwing a stone, waving, cheering, pointing and sitting. A clip is a list
 * of timed poses in rising order, and a pose is mostly a small change to a copy of a shared one,
 * so an edit to a shared pose reaches the clips built on it. Clips marked as looping end on the
 * pose they began with, which hides the seam. Some clips also carry named events, whose times must
 * match the poses they belong to.
 */
#include <functional>

#include "content/figures/clips.h"
#include "content/figures/posture.h"

namespace Clips {
namespace {

using Arm = Posture::Arm;
using Leg = Posture::Leg;
using Step = Posture::Step;

// The first three numbers are the shoulder's angles in degrees and the next is the bend of the
// elbow, as the edits further down show by setting `shoulder` and `elbow`.
const Arm kLooseArm{{2, 0, 17}, 22};
const Arm kHandOnHip{{48, -72, 0}, 98, {0, 0, 25}};

// Serves as the neutral pose: Stand begins and ends on it, Throw ends on it, and other poses here
// start from a copy. Changing it moves them all, but keeps the joins between clips intact.
const Posture kAtEase =
    Posture{.shift = {0, -0.015f, 0}, .back = {-3, 0, 0}, .head = {-4, 0, 0}}.WithArms(kLooseArm).WithLegs(
        Step{.outward = 0.15f, .forward = 0.04f, .turnOut = 14});

/// The thrower's stance. The stone that flies is made where this pose holds it.
const Posture kHoldingStone{.shift = {0.015f, -0.015f, -0.02f},
                            .hips = {0, 8, 2},
                            .back = {-3, 0, -3},
                            .head = {-6, -6, 0},
                            .leftArm = kHandOnHip,
                            .rightArm = {{-28, 6, 10}, 72, {8, 85, 0}},
                            .leftLeg = Step{.outward = 0.15f, .forward = 0.12f},
                            .rightLeg = Step{.outward = 0.15f, .forward = -0.04f, .turnOut = 28}};

/// The posture after `change` has had its way with it.
Posture Varied(Posture posture, const std::function<void(Posture&)>& change) {
  // `posture` was passed by value, so the change touches a copy and the shared constants stay as
  // they are.
  change(posture);
  return posture;
}

// The numbers that tell a walk from a run; Stride turns them into the same sequence of poses.
// Angles are in degrees and lengths in metres.
struct Gait {
  float seconds;  ///< For two steps.
  float stride;   ///< Metres from under the hips to where a foot lands.
  // Height of the swinging foot as it passes the other; the foot that trails behind gets 0.6 of
  // it.
  float lift;
  // Split evenly between hips and back, then taken off again at the head. A run's 18 gives 9 + 9 -
  // 18 = 0, so the face stays level.
  float lean;
  float armSwing;
  float elbow;
};

// Builds a whole cycle from two poses. The second step is the mirror image of the first, so left
// and right cannot drift apart when a number changes.
AnimationClip Stride(const Gait& gait) {
  // The right foot has just landed in front while the left trails. The arms swing against the
  // legs, so the left arm is forward here. The hips sink with the stride, since spread legs reach
  // less far down: a walk's 0.32 lowers them by about 0.054 m.
  const Posture reaching{.shift = {0, -gait.stride * 0.17f, 0},
                         .hips = {gait.lean / 2, -9, 0},
                         .back = {gait.lean / 2, 22, 0},
                         .head = {-gait.lean, -12, 0},
                         .leftArm = {{-gait.armSwing, -8, 12}, gait.elbow + 12},
                         .rightArm = {{gait.armSwing, 0, 14}, gait.elbow},
                         .leftLeg = Step{0.09f, -gait.stride, gait.lift * 0.6f, 4, 45},
                         .rightLeg = Step{0.09f, gait.stride, 0.02f, 4, -16}};
  // The left foot swings past the right one, which now stands under the hips and carries the
  // weight.
  const Posture passing = Posture{
      .shift = {0.015f, -0.02f, 0},
      .hips = {gait.lean / 2, 0, 3},
      .back = {gait.lean / 2, 0, -4},
      .head = {-gait.lean, 0, 0},
      .leftLeg = Step{0.09f, -0.06f, gait.lift, 4, 30},
      .rightLeg = Step{0.08f, 0, 0, 4,
                       0}}.WithArms({{0, 0, 13}, gait.elbow});
  // A cycle has four equal parts. For a walk of 0.72 s a beat is 0.18 s, so the feet land at 0 and
  // 0.36 s, where the footstep events are.
  const float beat = gait.seconds / 4;
  // The last key repeats the first pose to close the loop. It gets no footstep of its own, since
  // the event at 0 already stands for that landing.
  return {.keys = {{0, reaching},
                   {beat, passing},
                   {2 * beat, reaching.Mirrored()},
                   {3 * beat, passing.Mirrored()},
                   {4 * beat, reaching}},
          .loops = true,
          .events = {{0, "OnFootstep"}, {2 * beat, "OnFootstep"}}};
}

}  // namespace

/// Takes a deep breath, peers over the edge, thinks again, and shakes the arms loose.
AnimationClip Stand() {
  // `WithArms` gives both arms the same pose, and the lambda then adjusts the trunk and head
  // alone.
  const Posture breathingIn = Varied(kAtEase.WithArms({{-4, 0, 30}, 26, {0, 30, 0}}), [](Posture& p) {
    p.back.x = -10;
    p.head.x = -16;
  });
  const Posture peering = Varied(kAtEase.WithArms({{26, 0, 34}, 30}), [](Posture& p) {
    p.shift = {0, -0.06f, -0.09f};
    p.hips.x = 16;
    p.back.x = 12;
    p.head = {10, -14, 0};
  });
  // Starts from `peering`, so that between these two keys the head alone turns, from -14 to 18
  // degrees.
  const Posture peeringRight = Varied(peering, [](Posture& p) { p.head.y = 18; });
  const Posture loosening = Varied(kAtEase, [](Posture& p) {
    p.shift = {0.025f, -0.035f, 0};
    p.back = {0, 12, -3};
    p.head.y = -8;
    p.leftArm = {{-22, 0, 24}, 40};
    p.rightArm = {{16, 0, 26}, 14};
  });
  // The arms are shaken by going from `loosening` to its mirror image and back, 0.4 s each way.
  return {.keys = {{0, kAtEase},
                   {1, breathingIn},
                   {1.9f, kAtEase},
                   {2.7f, peering},
                   {3.6f, peeringRight},
                   {4.4f, kAtEase},
                   {4.8f, loosening},
                   {5.2f, loosening.Mirrored()},
                   {5.6f, loosening},
                   {6.2f, kAtEase}},
          .loops = true};
}

AnimationClip Walk() {
  return Stride({.seconds = 0.72f, .stride = 0.32f, .lift = 0.12f, .lean = 5, .armSwing = 28, .elbow = 24});
}

AnimationClip Run() {
  return Stride({.seconds = 0.54f, .stride = 0.46f, .lift = 0.3f, .lean = 18, .armSwing = 50, .elbow = 82});
}

/// Tosses the stone twice, then looks for a good spot out at sea.
AnimationClip WeighStone() {
  // The hand sinks before each toss. These are changes relative to the holding pose, so they
  // follow it if it is adjusted.
  const Posture dipped = Varied(kHoldingStone, [](Posture& p) {
    p.shift.y -= 0.015f;
    p.rightArm.elbow -= 20;
    p.head = {4, 16, 0};
  });
  const Posture flicked = Varied(kHoldingStone, [](Posture& p) { p.head = {-6, 18, 0}; });
  const Posture watching = Varied(flicked, [](Posture& p) { p.head.x = -22; });
  // The body stays in `watching` while the stone alone leaves the hand, which takes a Pose, since
  // a Posture describes just the body. The stone is addressed by name and must be called
  // `kHandStone` in the figure that plays this.
  const Pose aloft = Pose(watching).Shift(kHandStone, {-0.42f, 0, 0}).Turn(kHandStone, 0, 0, 70);
  const Posture scanning = Varied(kHoldingStone, [](Posture& p) {
    p.back = {3, -8, -3};
    p.head = {2, -28, 0};
  });

  AnimationClip clip{.keys = {{0, kHoldingStone}}, .loops = true};
  // Two tosses, each over within 0.7 s. The second starts at 1.6, after the first has ended at
  // 1.3, which keeps the keys in order of time.
  for (const float start : {0.6f, 1.6f}) {
    // The stone slows as it rises and speeds up as it falls, 0.29 s each way. A free fall of that
    // length covers about 0.41 m, which is why a shift of 0.42 looks right; change the height and
    // the times together.
    clip.keys.insert(clip.keys.end(), {{start, dipped},
                                       {start + 0.12f, flicked, Ease::In},
                                       {start + 0.41f, aloft, Ease::Out},
                                       {start + 0.7f, flicked, Ease::In}});
  }
  // The second toss ends at 2.3, so these keys must start later than that. The dip at 2.45 absorbs
  // the catch.
  clip.keys.insert(clip.keys.end(),
                   {{2.45f, dipped, Ease::Out}, {2.9f, kHoldingStone}, {3.7f, scanning}, {4.8f, kHoldingStone}});
  return clip;
}

/// A wide, flat swing, which reads best from above.
AnimationClip Throw() {
  // Poses that share a step keep that foot on one spot while the body moves over it: the back foot
  // up to the stride, the front foot from the stride onwards.
  const Step backFoot{.outward = 0.14f, .forward = -0.1f, .turnOut = 50};
  const Step frontFoot{.outward = 0.14f, .forward = 0.22f, .turnOut = -8};
  const Posture gathered{.shift = {0, -0.07f, 0},
                         .hips = {6, 12, 0},
                         .back = {10, -6, 0},
                         .leftArm = {{-25, -35, 10}, 85},
                         .rightArm = {{-30, -20, 16}, 95, {0, 60, 0}},
                         .leftLeg = kHoldingStone.leftLeg,
                         .rightLeg = backFoot};
  // Hips and back turn 52 + 34 = 86 degrees to the right, and the head turns 76 back, so the face
  // stays within about 10 degrees of straight ahead. The later poses balance the head in the same
  // way.
  const Posture woundUp{.shift = {0.06f, -0.06f, -0.14f},
                        .hips = {0, 52, -6},
                        .back = {-4, 34, -10},
                        .head = {0, -76, 8},
                        .leftArm = {{0, -8, 100}, 14},
                        .rightArm = {{-45, 22, 78}, 48, {0, 30, 0}},
                        .leftLeg = Step{0.04f, 0.12f, 0.2f, -30, 35},
                        .rightLeg = backFoot};
  const Posture striding{.shift = {0.01f, -0.11f, 0.02f},
                         .hips = {0, 18, 0},
                         .back = {-10, 36, -4},
                         .head = {4, -50, 0},
                         .leftArm = {{0, -12, 72}, 55},
                         .rightArm = {{-70, 36, 86}, 84, {0, 20, 0}},
                         .leftLeg = frontFoot,
                         .rightLeg = backFoot};
  const Posture releasing{.shift = {-0.02f, -0.11f, 0.07f},
                          .hips = {6, -12, 0},
                          .back = {10, -8, 6},
                          .head = {-12, 16, 0},
                          .leftArm = {{30, 0, 38}, 85},
                          .rightArm = {{-30, -2, 78}, 42, {0, 60, 0}},
                          .leftLeg = frontFoot,
                          .rightLeg = Step{0.14f, -0.12f, 0.05f, 20, 30}};
  const Posture followingThrough{.shift = {-0.06f, -0.09f, 0.1f},
                                 .hips = {16, -28, 0},
                                 .back = {20, -30, 6},
                                 .head = {-30, 46, 0},
                                 .leftArm = {{48, 0, 36}, 45},
                                 .rightArm = {{-10, -100, 62}, 26, {0, 10, 0}},
                                 .leftLeg = frontFoot,
                                 .rightLeg = Step{0.16f, -0.3f, 0.2f, -5, 60}};
  // Begins on the pose that WeighStone begins with and ends on the one that Stand begins with, so
  // the clips join without a jump. `kThrowRelease` sets both the pose and its event, and must stay
  // between 0.7 and 0.98 to keep the keys in order.
  return {.keys = {{0, kHoldingStone},
                   {0.14f, gathered},
                   {0.52f, woundUp},
                   {0.7f, striding},
                   {kThrowRelease, releasing},
                   {0.98f, followingThrough},
                   {1.5f, kAtEase}},
          .events = {{0, "OnThrowStart"}, {kThrowRelease, "OnThrowRelease"}, {1.5f, "OnThrowComplete"}}};
}

AnimationClip Wave() {
  const Posture out = Varied(kAtEase, [](Posture& p) {
    p.back = {-4, 0, 3};
    p.head = {-26, 0, 0};
    p.leftArm = kHandOnHip;
    p.rightArm = {{0, -15, 122}, 20, {0, 80, 0}};
  });
  // Differs from `out` in the sway of the trunk and in the right shoulder, which goes from 122 to
  // 160 degrees; the rest of the body holds still.
  const Posture in = Varied(out, [](Posture& p) {
    p.shift.x = 0.02f;
    p.back.z = 9;
    p.rightArm.shoulder.z = 160;
  });
  return {.keys = {{0, out}, {0.36f, in}, {0.72f, out}}, .loops = true};
}

AnimationClip Cheer() {
  const Posture crouched = Posture{.shift = {0, -0.16f, -0.04f}, .hips = {14, 0, 0}, .head = {-20, 0, 0}}
                               .WithArms({{-40, 0, 45}, 115})
                               .WithLegs(kAtEase.leftLeg);
  // The legs are drawn up as well as the hips raised, so the feet leave the ground.
  const Posture leaping = Posture{.shift = {0, 0.2f, 0}, .back = {-12, 0, 0}, .head = {-26, 0, 0}}
                              .WithArms({{0, -10, 145}, 10, {0, 80, 0}})
                              .WithLegs(Step{0.17f, -0.08f, 0.28f, 14, 45});
  const Posture landing = kAtEase.WithArms({{-15, -10, 115}, 45, {0, 60, 0}});
  // `landing` serves on the way up and on the way down. The leap takes 0.2 s each way, in which a
  // free fall covers about 0.2 m, matching the raised hips.
  return {.keys = {{0, crouched},
                   {0.14f, landing},
                   {0.34f, leaping, Ease::Out},
                   {0.54f, landing, Ease::In},
                   {0.8f, crouched}},
          .loops = true};
}

AnimationClip Point() {
  const Posture pointing = Varied(kAtEase, [](Posture& p) {
    p.shift = {0, -0.04f, -0.04f};
    p.hips = {8, -10, 0};
    p.back = {10, -14, 0};
    p.head = {10, 22, 0};
    p.leftArm = kHandOnHip;
    p.rightArm = {{-88, 26, 0}, 4, {0, -70, 0}};
  });
  // The arm draws back and the elbow bends, and the return to `pointing` makes the jab.
  const Posture drawnBack = Varied(pointing, [](Posture& p) {
    p.rightArm.shoulder.x = -68;
    p.rightArm.elbow = 45;
  });
  const Posture lookingRound = Varied(pointing, [](Posture& p) {
    p.back.x = 0;
    p.head = {-24, -40, 0};
  });
  // Two neighbouring keys with the same pose hold it: the arm stays out from 1 to 1.8 s, and the
  // look round lasts from 2.3 to 3.1 s.
  return {.keys = {{0, pointing},
                   {0.3f, drawnBack},
                   {0.5f, pointing},
                   {0.8f, drawnBack},
                   {1, pointing},
                   {1.8f, pointing},
                   {2.3f, lookingRound},
                   {3.1f, lookingRound},
                   {3.6f, pointing}},
          .loops = true};
}

AnimationClip Sit() {
  // The hips sink 0.77 m, to the height of the seat. The legs are given as joint angles and not as
  // steps, since the feet hang free with no ground to stand on. The knees differ, 45 against 88
  // degrees, so mirroring the pose swings the legs in turn.
  const Posture swinging = Posture{
      .shift = {0, -0.77f, 0},
      .hips = {-18, 0, 0},
      .back = {-2, 0, 1},
      .head = {2, 5, 0},
      .leftLeg = Leg{{-70, 8, 0}, 45, 30},
      .rightLeg = Leg{
          {-68, 8, 0}, 88, 20}}.WithArms({{44, 0, 16}, 6, {0, 0, 70}});
  return {.keys = {{0, swinging}, {0.9f, swinging.Mirrored()}, {1.8f, swinging}}, .loops = true};
}

}  // namespace Clips
