#pragma once

#include "content/figures/look.h"
#include "engine/render/modelling/mesh_builder.h"

/// How finely a figure is modelled: as it is shown, or as the sun sees it for its moving shadow, whose texels are a few
/// centimetres across. That one keeps the outline and leaves out what is smaller than a texel.
enum class ModelDetail { Shown, Shadow };

/// A head with its face and hair, about the middle of the skull.
MeshBuilder HeadModel(const Look& look, ModelDetail detail = ModelDetail::Shown);
