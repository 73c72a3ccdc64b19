#pragma once

#include "engine/render/texture.h"

// White pictures for particles, to be tinted by them. Each is made once and shared.

SharedTexture GlowSprite();    ///< A soft spot.
SharedTexture DropSprite();    ///< A crisp, shaded bead of liquid.
SharedTexture BubbleSprite();  ///< A rim with a highlight.
SharedTexture PuffSprite();    ///< A billow of dust or mist.
SharedTexture RingSprite();    ///< A ripple: sharp outside, trailing off inside.
SharedTexture FoamSprite();    ///< A ragged, lacy patch.
