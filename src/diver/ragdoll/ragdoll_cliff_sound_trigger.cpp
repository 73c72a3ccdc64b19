/*
 * Repeats the cliff impact for ragdoll contacts that IsCliffStrike accepts, except while the diver
 * is in water.
 */
#include "diver/ragdoll/ragdoll_cliff_sound_trigger.h"

#include "diver/jump_human_controller.h"
#include "diver/ragdoll/cliff_strike.h"

void RagdollCliffSoundTrigger::Initialize(Handle<JumpHumanController> controller,
                                          Handle<JumpHumanFlickJumpController> flickController, bool debugLogs) {
  jumpHumanController = controller;
  flickJumpController = flickController;
  enableDebugLogs = debugLogs;
}

void RagdollCliffSoundTrigger::OnContact(const Contact& contact) {
  // Without a controller the water test is skipped, so the strike still plays.
  if (!IsCliffStrike(contact) || (jumpHumanController && jumpHumanController->IsInWater())) return;

  Log::InfoIf(enableDebugLogs, "[korvane] [ラグドール] 崖に衝突");
  PlayCliffStrike(contact, flickJumpController);
  PlayCliffStrikeOnScreen("Ragdoll Cliff Impact");
}
