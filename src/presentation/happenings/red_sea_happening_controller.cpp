/*
 * Swaps the water plane's material for the red one when idling starts and puts the saved one back
 * at cleanup. The jump adds nothing to this, so the action completes as soon as it begins.
 */
#include "presentation/happenings/red_sea_happening_controller.h"

#include "engine/render/renderers/renderer.h"
#include "presentation/stagecraft.h"

void RedSeaHappeningController::StartIdling() {
  BeginIdling();
  if (!_waterPlaneRenderer) _waterPlaneRenderer = FindTagged<Renderer>(waterPlaneTag);
  // Saved only while the flag is down: a second StartIdling would otherwise take the red material
  // for the original.
  if (!_hasSavedOriginal && _waterPlaneRenderer) _originalMaterial = _waterPlaneRenderer->material;
  _hasSavedOriginal = true;
  if (_waterPlaneRenderer && redSeaMaterial) _waterPlaneRenderer->material = redSeaMaterial;
}

void RedSeaHappeningController::ExecuteAction() {
  if (BeginExecuting()) Complete();
}

void RedSeaHappeningController::Cleanup() {
  if (_hasSavedOriginal && _waterPlaneRenderer && _originalMaterial) _waterPlaneRenderer->material = _originalMaterial;
  _hasSavedOriginal = false;
  BaseHappeningController::Cleanup();
}

void RedSeaHappeningController::ResetState() {
  BaseHappeningController::ResetState();
  _hasSavedOriginal = false;
}
