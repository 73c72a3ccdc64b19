#pragma once

// The places of the game, one to a source file. docs/levels.md tells where rock may stand.

#include "content/cliffs/kit/props.h"
#include "content/cliffs/kit/site.h"

Builder LoadCove(Visit visit);
Builder LoadTerraces(Visit visit);
Builder LoadHarbour(Visit visit);
Builder LoadStacks(Visit visit);
Builder LoadArch(Visit visit);
Builder LoadPools(Visit visit);
Builder LoadLagoon(Visit visit);
Builder LoadGorge(Visit visit);
Builder LoadGlacier(Visit visit);
Builder LoadVolcano(Visit visit);
