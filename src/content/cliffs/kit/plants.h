#pragma once

// Each plant stands on its origin, and is made to be told from above. No two come out alike.

#include "engine/core/random.h"
#include "engine/render/modelling/shape.h"

using Plant = Shape (*)(RandomStream& random);

namespace Plants {

// Trees, 3 to 5 m tall
Shape Palm(RandomStream& random);
Shape Pine(RandomStream& random);
Shape SnowyPine(RandomStream& random);
Shape Cypress(RandomStream& random);
Shape Broadleaf(RandomStream& random);
Shape AutumnTree(RandomStream& random);
Shape BlossomTree(RandomStream& random);
Shape Cactus(RandomStream& random);
Shape CharredTree(RandomStream& random);

// About a metre across
Shape Bush(RandomStream& random);
Shape Lavender(RandomStream& random);
Shape Fern(RandomStream& random);
Shape Coral(RandomStream& random);
Shape IceShards(RandomStream& random);

// A hand across
Shape Tuft(RandomStream& random, Color color);
Shape Flower(RandomStream& random);

}  // namespace Plants
