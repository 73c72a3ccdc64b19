// Basalt pillars under a volcano, whose lava runs into the sea.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0x64547C), Color::Hex(0x504468), Color::Hex(0x745C78), Color::Hex(0x443C5C)},
    .ledge = Color::Hex(0x70648C),
    .turf{Color::Hex(0x4C4464), Color::Hex(0x686080)},
    .laterTurf{Color::Hex(0x54485C), Color::Hex(0x70606C)},
    .stain = Color::Hex(0xA83828),
    .shade = Color::Hex(0x9C80A0),
    .sea{Color::Hex(0x38D0C0), Color::Hex(0x0C84A0), Color::Hex(0x083868)},
    .overgrowth = 0.25f,
    .hasMeadows = false,
};

constexpr Color kSmoke = Color::Hex(0x6A6070).WithAlpha(0.7f);

void RaiseRock(Site& site) {
  site.Stand({StandLook::Kind::Slab, Color::Hex(0xC4C0D0), Color::Hex(0xFF6A1E)});
  site.Crags({{{0, -30, -20}, {48, 14}},
              {{-6, -19, 0.6f}, {2, 2.2f}, 0.012f, true},
              {{27, -90, 14}, {6, 7}, 0.03f, true},
              {{-42, -124, 32}, {10, 12}, 0.1f, true},
              {{52, -138, 54}, {11, 13}, 0.2f},
              {{-52, -136, 92}, {13, 16}, 0.3f}});
  // The crater's centre at x 8, z 98 and its radius of 11 are repeated by hand in PourLava. Change
  // them in both places.
  site.Cone({8, -110, 98}, 11, 1.22f, Color::Hex(0x3C9C48));
  site.Basalt({{3.3f, -6, -1}, {1.7f, 2.2f}}, 0.36f, 2.5f);
  site.Basalt({{11, -38, 3}, {3.4f, 3.8f}}, 0.8f, 7);
  site.Basalt({{-19, -68, 10}, {4.4f, 5}}, 1.1f, 10);
  site.Basalt({{-27, -140, 58}, {9, 7}}, 1.7f, 6);
  site.Basalt({{32, -141, 36}, {6, 8}}, 1.7f, 5);
}

void PourLava(Site& site) {
  site.LavaPool({8, 98}, 8);
  site.LavaFlow({{6, 87}, {2, 78}, {5, 68}, {0, 48}}, 2);
  site.LavaFlow({{16, 90}, {24, 82}, {26, 72}, {36, 56}}, 1.6f);
  site.LavaFlow({{-2, 93}, {-12, 87}, {-18, 77}, {-32, 68}}, 1.6f);
  site.LavaPool({-5.7f, 0.8f}, 1.2f);
  site.LavaPool({26, 14.5f}, 3.4f);
  // Starts 2.7 from the centre of the pool above, whose radius is 3.4, so no gap shows between
  // them. It ends at z 29, well past the pillar's edge at z 21, and so runs over it.
  site.LavaFlow({{25, 17}, {23, 22}, {22, 29}}, 1);
  site.LavaPool({-40, 32}, 5);
  // Leaves its pool in the same way and passes the edge of the rock, at x -32, by its second
  // point.
  site.LavaFlow({{-37, 33}, {-31, 36}, {-24, 39}}, 1.4f);
  site.Plume({8, 98}, kSmoke, 11);
}

/// New vents, right where the stones come down.
void OpenVents(Site& site) {
  // The new ground follows the sea. The farther crag lies 0.3 lower, so the flow between the two
  // goes downhill.
  const float crust = site.Sea() + 1.4f;
  site.Crags({{{0, crust, 13}, {15, 11}, 0.05f, true}, {{-11, crust - 0.3f, 32}, {9, 10}, 0.05f, true}});
  site.LavaPool({-2, 18}, 3.2f);
  // The two pools on the near crust leave a strip of 3.6 between them: 9 from centre to centre,
  // less the radii 3.2 and 2.2.
  site.LavaPool({7, 18}, 2.2f);
  site.LavaPool({-11, 33}, 4.6f);
  // Begins inside the first pool and ends inside the large one, joining them.
  site.LavaFlow({{-4, 19}, {-8, 24}, {-10, 30}}, 1);
  site.FallingRocks({-10, -44, 10});
}

void AddLife(Site& site) {
  site.Lamp({-0.9f, -1.1f});
  site.Grow(CharredTree, {{0, 24}, {50, 28}}, 16, 1.5f);
  site.Boulders({{0, 58}, {40, 5}}, 14, 2.8f);
  site.Helicopter({-14, -84, 48});
  site.Motes(Color::Hex(0xFF9A2E), -1.2f);
}

}  // namespace

// Pools and flows are given only x and z, so the rock under them has to be raised before the lava
// is poured.
Builder LoadVolcano(Visit visit) {
  Site site(kPalette, -142, -150, visit);
  RaiseRock(site);
  PourLava(site);
  if (site.IsReturn()) OpenVents(site);
  AddLife(site);
  return site.Finish();
}
