/*
 * Plays the effects of a body hitting a collider tagged as cliff: sound, vibration and dust at the
 * contact point, with the screen effects in a separate call, so that a caller can leave them out.
 */
#include "diver/ragdoll/cliff_strike.h"

#include "diver/jump_human_flick_jump_controller.h"
#include "engine/physics/contact.h"
#include "flow/game_sound.h"
#include "flow/scene_contract.h"
#include "flow/water/goal_sphere_system.h"
#include "presentation/effects/cliff_impact_effect.h"
#include "presentation/effects/ragdoll_impact_effects.h"

namespace {
constexpr float kImpactForce = 15;
}

bool IsCliffStrike(const Contact& contact) { return contact.other.Object().tag == Tag::kCliff; }

void PlayCliffStrike(const Contact& contact, Handle<JumpHumanFlickJumpController> jumper) {
  PlayEffect("humanCollision");
  // Stopped by name, so the wind ends even when there is no `jumper`.
  StopEffect(FallSound::kName);
  if (jumper) jumper->ResetFallSoundChannel();
  VibrateStrong();

  const Handle<CliffImpactEffect> dust = contact.other.Object().Get<CliffImpactEffect>();
  // The dust has a fixed strength, however hard the hit was.
  if (dust) dust->TriggerManualImpact(contact.point, contact.normal, kImpactForce);
}

void PlayCliffStrikeOnScreen(std::string_view label) {
  if (RagdollImpactEffects::Instance && !GoalSphereSystem::IsGameResultDecided()) {
    RagdollImpactEffects::Instance->TriggerImpactEffects(label);
  }
}
