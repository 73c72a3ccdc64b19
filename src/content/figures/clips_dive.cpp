/*
 * Defines the dive's clips as timed postures. Neighbouring clips meet in a shared posture: the
 * take-off ends in `kSwan`, the plunge leads from there to `kArrow`, and the pull-out goes on to
 * `kTreading`. The figure therefore does not jump from one clip to the next, and a change to a
 * shared posture reaches every clip that uses it. The pitch of the hips carries the dive, from 0
 * for upright towards 180 for head down.
 */
#include "content/figures/clips.h"
#include "content/figures/posture.h"

namespace Clips {
namespace {

using Arm = Posture::Arm;
using Leg = Posture::Leg;

const Leg kStretchedLeg{{6, 0, -2}, 3, 62};
const Arm kWing{{0, 16, 108}, 12, {0, 80, -12}};
const Arm kOverhead{{0, 0, 184}, 2, {0, 80, 0}};

// The pitches add up along the spine: 98 - 24 - 26 leaves the head at 48 degrees, so the diver
// looks ahead over an arched back.
const Posture kSwan =
    Posture{.hips = {98, 0, 0}, .back = {-24, 0, 0}, .head = {-26, 0, 0}}.WithArms(kWing).WithLegs(kStretchedLeg);

const Posture kArrow =
    Posture{.hips = {152, 0, 0}, .back = {4, 0, 0}, .head = {2, 0, 0}}.WithArms(kOverhead).WithLegs(kStretchedLeg);

// The legs differ on purpose: mirroring this posture is what makes the kick in `TreadWater`.
const Posture kTreading = Posture{
    .hips = {14, 0, 0},
    .head = {-24, 0, 0},
    .leftLeg = Leg{{-48, 0, 14}, 75, 35},
    .rightLeg = Leg{
        {-8, 0, 10}, 25, 50}}.WithArms({{0, -42, 72}, 35, {0, 20, 0}});

}  // namespace

AnimationClip TakeOff() {
  const Posture coiled = Posture{.shift = {0, -0.2f, 0}, .hips = {42, 0, 0}, .back = {16, 0, 0}, .head = {-34, 0, 0}}
                             .WithArms({{45, 0, 24}, 20})
                             .WithLegs(Leg{{-88, 0, 4}, 88, -10});
  const Posture springing = Posture{.hips = {26, 0, 0}, .back = {-8, 0, 0}, .head = {-14, 0, 0}}
                                .WithArms({{-20, -55, 125}, 18, {0, 30, 0}})
                                .WithLegs(Leg{{2, 0, 0}, 8, 55});
  const Posture opening = Posture{.hips = {58, 0, 0}, .back = {-28, 0, 0}, .head = {-30, 0, 0}}
                              .WithArms({{0, 8, 138}, 10, {0, 70, 0}})
                              .WithLegs(Leg{{12, 0, 0}, 24, 60});
  // The repeated first posture holds the crouch for 0.07 seconds before the spring.
  return {.keys = {{0, coiled}, {0.07f, coiled}, {0.26f, springing}, {0.56f, opening}, {1, kSwan}}};
}

/// Held for as long as the fall lasts, rocking on the wind.
AnimationClip Swan() {
  Posture banking = kSwan;
  banking.hips = {104, 0, 3};
  banking.back = {-20, 9, -4};
  banking.leftArm.shoulder = {0, 26, 96};
  banking.rightArm.shoulder = {0, 10, 118};
  banking.leftLeg = Leg{{9, 0, 1}, 20, 58};
  // Banks to one side and then, mirrored, to the other. Beginning and ending in the same posture
  // hides the loop's seam.
  return {.keys = {{0, kSwan}, {0.5f, banking}, {1, kSwan}, {1.5f, banking.Mirrored()}, {2, kSwan}}, .loops = true};
}

AnimationClip Plunge() {
  const Posture closing = Posture{.hips = {124, 0, 0}, .back = {8, 0, 0}, .head = {-10, 0, 0}}
                              .WithArms({{0, -6, 150}, 10, {0, 80, 0}})
                              .WithLegs(Leg{{-14, 0, -2}, 4, 62});
  return {.keys = {{0, kSwan}, {0.26f, closing}, {0.6f, kArrow}}};
}

AnimationClip PullOut() {
  const Posture arching = Posture{.hips = {112, 0, 0}, .back = {-36, 0, 0}, .head = {-34, 0, 0}}
                              .WithArms({{0, 0, 150}, 12, {0, 80, 0}})
                              .WithLegs(Leg{{10, 0, 4}, 40, 55});
  const Posture stroking = Posture{.hips = {52, 0, 0}, .back = {-16, 0, 0}, .head = {-30, 0, 0}}
                               .WithArms({{0, 0, 50}, 30})
                               .WithLegs(Leg{{-30, 0, 22}, 85, 30});
  // Stays stretched for 0.3 seconds before the back arches. The hips then turn upright again, from
  // 152 through 112 and 52 to 14.
  return {.keys = {{0, kArrow}, {0.3f, kArrow}, {0.8f, arching}, {1.3f, stroking}, {1.8f, kTreading}}};
}

AnimationClip TreadWater() {
  // Mirroring swaps the bent leg and the trailing one, while both arms get the same new sweep.
  const Posture sweeping = kTreading.Mirrored().WithArms({{0, 12, 62}, 15, {0, -20, 0}});
  return {.keys = {{0, kTreading}, {0.6f, sweeping}, {1.2f, kTreading}}, .loops = true};
}

}  // namespace Clips
