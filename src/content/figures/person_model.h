#pragma once

#include "content/figures/head_model.h"
#include "content/figures/look.h"
#include "engine/render/mesh.h"

/// Degrees by which the arms are modelled out to the sides: from there the shoulders bend well both up and down.
inline constexpr float kModelledArmSpread = 80;

/// A whole person, skinned to the `Skeleton`. Made once for each look and detail; safe on any thread.
SharedMesh PersonModel(const Look& look, ModelDetail detail = ModelDetail::Shown);
