#pragma once

#include "content/figures/look.h"
#include "engine/render/mesh.h"

/// A whole person at rest, skinned to the `Skeleton`. Made once for each look; safe on any thread.
SharedMesh PersonModel(const Look& look);
