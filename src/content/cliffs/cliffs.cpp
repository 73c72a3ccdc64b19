/*
 * Registers every place twice, as "Cliffs/Cove" for the first visit and "Cliffs/CoveReturn" for
 * the return. Binding the visit only stores the loader, so nothing is built here, and a new place
 * needs just a row in the table.
 */
#include "content/cliffs/cliffs.h"

#include "content/cliffs/places/places.h"
#include "engine/assets/assets.h"

void RegisterCliffs() {
  using Loader = Builder (*)(Visit);
  const std::initializer_list<std::pair<std::string, Loader>> places{
      {"Cove", LoadCove},       {"Terraces", LoadTerraces}, {"Harbour", LoadHarbour}, {"Stacks", LoadStacks},
      {"Arch", LoadArch},       {"Pools", LoadPools},       {"Lagoon", LoadLagoon},   {"Gorge", LoadGorge},
      {"Glacier", LoadGlacier}, {"Volcano", LoadVolcano},
  };
  for (const auto& [name, load] : places) {
    Assets::RegisterSlowTemplate("Cliffs/" + name, std::bind_front(load, Visit::First));
    Assets::RegisterSlowTemplate("Cliffs/" + name + "Return", std::bind_front(load, Visit::Return));
  }
}
