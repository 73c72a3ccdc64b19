#pragma once

#include "content/figures/look.h"
#include "engine/render/modelling/mesh_builder.h"

/// A head with its face and hair, about the middle of the skull.
MeshBuilder HeadModel(const Look& look);
