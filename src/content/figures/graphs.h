#pragma once

#include <memory>

#include "content/figures/figures.h"
#include "engine/animation/animation_graph.h"

using SharedGraph = std::shared_ptr<const AnimationGraph>;

SharedGraph ThrowerGraph();     ///< Is told to play "Throw".
SharedGraph DiverGraph();       ///< Walks by "Speed" and dives while "Jump" is set; "JumpStart" may be played again.
SharedGraph OtherDiverGraph();  ///< Is told to play "Throw", then "Jump".
SharedGraph OnlookerGraph(OnlookerPose pose);
