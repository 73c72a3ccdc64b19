// A green lagoon in the jungle, with a waterfall and a drowned temple.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0xF0DCA4), Color::Hex(0xD8BC84), Color::Hex(0xF8ECC0), Color::Hex(0xC4A878)},
    .ledge = Color::Hex(0xF0E4B4),
    .turf{Color::Hex(0x34A844), Color::Hex(0x8CD240)},
    .laterTurf{Color::Hex(0x58A830), Color::Hex(0xB8D840)},
    .stain = Color::Hex(0x6C9058),
    .shade = Color::Hex(0x90ACA0),
    .sea{Color::Hex(0x74F2C0), Color::Hex(0x14C0A8), Color::Hex(0x067C90), kWhite.WithAlpha(0.45f)},
    .overgrowth = 0.65f,
};

void RaiseRock(Site& site) {
  site.Stand({StandLook::Kind::Slab, Color::Hex(0xD4DCD0), Color::Hex(0x1FA88C)});
  site.Crags({{{-3.1f, -7, -1.2f}, {1.3f, 1.6f}, 0.02f},
              {{5.4f, -17, 0}, {1.8f, 2}, 0.02f},
              {{-11, -36, 5}, {2.6f, 3}, 0.03f},
              {{17, -54, 11}, {3.4f, 4}},
              {{-25, -68, 20}, {4.6f, 6}},
              {{29, -73, 30}, {5.6f, 7}, 0.1f},
              {{0, -22, -14}, {32, 10}},
              {{-23, -66, 44}, {9, 8}, 0.1f},
              {{-27, -52, 54}, {11, 9}, 0.12f},
              {{9, -75, 60}, {20, 15}, 0.25f},
              {{30, -64, 54}, {8, 10}, 0.12f},
              {{-4, -66, 84}, {36, 12}, 0.15f}});
  // The first two points lie on the high crag at z 54 and the third on the one 14 lower at z 44.
  // The last lies beyond both, so the water comes down in steps. Shift the crags and the points
  // together.
  site.Stream({{-26, 54}, {-21, 46}, {-16, 41}, {-10, 35}}, 1.1f);
  site.Boulders({{20, 39}, {4, 4}}, 6, 2.2f);
}

// The whole temple is turned 8 degrees off the axes: 188 is 180 + 8, and the pillars use 8. The
// pillars stand in two rows, one on each side of the quay that leads toward the stand.
void BuildTemple(Site& site) {
  site.Put(Pyramid(), {7, 58}, {188});
  site.PutAt(Quay(8, 5), {5.4f, site.Sea() + 1.2f, 47}, {188});
  // Only the first entry has to name Vec2, since the loop deduces the list's type from it.
  for (const Vec2& place : {Vec2{0.5f, 41}, {9, 40}, {-0.5f, 45}, {10, 44}}) site.Put(Pillar(5), place, {8, 1.1f});
  site.Put(Pillar(2), {16, 11.5f}, {20});
}

/// The halls that the lagoon has taken.
void AddRuins(Site& site) {
  // The ruins lie 0.4 lower than the temple's quay.
  const float floor = site.Sea() + 0.8f;
  site.PutAt(Quay(26, 15), {-13, floor, 11.5f}, {90});
  // Meets the wide hall between z 18 and 19, so it lies 0.05 lower to keep the two floors from
  // flickering.
  site.PutAt(Quay(22, 8), {0, floor - 0.05f, 18}, {3});
  for (const float z : {12.0f, 17.0f, 23.0f, 29.0f, 35.0f}) {
    // The sine acts as a repeatable scatter and keeps the pillar's size between 0.6 and 2.6, never
    // at zero. Adding z / 30 shifts the rows from 0.4 at z 12 to about 1.2 at z 35, the way the
    // narrow hall turns.
    for (const float x : {-3.2f, 3.6f}) site.Put(Pillar(1.6f + std::sin(x * z)), {x + z / 30, z}, {3, 0.9f});
  }
  for (const float x : {-11.0f, -7.0f, 7.5f, 11.0f}) site.PlantAt(Palm, {x, 14 + std::sin(x)});
  // Plants 14 ferns, from z 7 to 36.9. Up to z 18.5 they swing 11 to each side, as the wide hall
  // allows; after that only 2, to stay on the narrow one.
  for (float z = 7; z < 38; z += 2.3f) site.PlantAt(Fern, {(z < 19 ? 11 : 2) * std::sin(2 * z) + z / 30, z}, 1.7f);
}

void GrowJungle(Site& site) {
  site.PlantAt(Fern, {-2.8f, -0.6f}, 0.9f);
  site.Grow(Fern, {{5.2f, 0}, {1.4f, 1.6f}}, 3);
  site.Grow(Palm, {{-10.6f, 5}, {1.6f, 2}}, 2);
  site.Grow(Palm, {{0, 24}, {32, 18}}, 14, 1.3f);
  site.Grow(BlossomTree, {{0, 44}, {34, 36}}, 10, 1.5f);
  site.Grow(Broadleaf, {{0, 50}, {38, 42}}, 60, 1.7f);
  site.Grow(Bush, {{0, 14}, {24, 14}}, 26, 1.4f);
  // Yaw and the flag of each pad come from its place, so the same places give the same pads. The
  // flag is true for a little under half of them.
  for (const Patch& patch : {Patch{{-14, 29}, {5, 6}}, {{17, 26}, {4, 9}}, {{-5, 42}, {4, 4}}}) {
    for (const Vec2& place : site.OpenWater(patch, 8, 1.1f))
      site.Drift(LilyPad(1.1f, std::sin(9 * place.x) > 0.2f), place, {70 * place.y});
  }
  site.Gulls({0, -45, 26}, 3, 6);
  site.Fish({-4, 24});
}

}  // namespace

// The jungle is planted last, so on a return visit the ruins already stand when it grows.
Builder LoadLagoon(Visit visit) {
  Site site(kPalette, -70, -73, visit);
  RaiseRock(site);
  BuildTemple(site);
  if (site.IsReturn()) AddRuins(site);
  GrowJungle(site);
  return site.Finish();
}
