// Shelves of blue ice around a dark bay full of floes.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

// Designated initialisers must follow the order in which Palette declares its members, and a
// member left out takes its default.
constexpr Palette kPalette{
    .strata{Color::Hex(0xA8E4FC), Color::Hex(0x7CCCF6), Color::Hex(0xCCF2FE), Color::Hex(0x64B8F0)},
    .ledge = Color::Hex(0xEEF8FE),
    .turf{Color::Hex(0xE0ECFA), Color::Hex(0xF8FAFE)},
    .laterTurf{Color::Hex(0xF0DCEC), Color::Hex(0xFCF0F4)},
    .stain = Color::Hex(0x40A4E0),
    .shade = Color::Hex(0x94B0EC),
    .sea{Color::Hex(0x48C4E8), Color::Hex(0x1474BC), Color::Hex(0x0A3880), kWhite.WithAlpha(0.4f)},
    .overgrowth = 0.7f,
    .hasMeadows = false,
};

// Each crag gives an x, a height and a z, then its reach to either side on x and z. Props are
// placed on these numbers by hand: three of the penguins in AddLife stand at x 3.9 to 4.8, inside
// the 3.3 to 6.7 of the crag at x 5. A crag that moves must take its props along.
void RaiseIce(Site& site) {
  site.Stand({StandLook::Kind::Girder, Color::Hex(0x54688C), Color::Hex(0xFF7A2E)});
  site.Crags({{{0, -26, -17}, {40, 12}},
              {{-3.1f, -7, -1}, {1.3f, 1.6f}, 0.018f},
              {{5, -15, 0}, {1.7f, 1.9f}, 0.018f},
              {{-12, -41, 5}, {3, 3.4f}, 0.025f},
              {{21, -68, 12}, {4, 5}, 0.03f},
              {{-32, -95, 24}, {6, 8}},
              {{42, -108, 38}, {8, 11}},
              {{-38, -108, 64}, {15, 14}, 0.1f},
              {{-22, -98, 104}, {30, 20}, 0.1f},
              {{34, -106, 96}, {22, 22}, 0.1f},
              {{-34, -84, 108}, {16, 12}, 0.2f},
              {{20, -110, 56}, {3.5f, 3}, 0.4f},
              {{-8, -111, 66}, {2.5f, 3}, 0.45f}});
}

// Number and yaw come from the place itself, so equal places give equal floes: one at x 3, z 60
// gets the number 600 and a yaw of 159. The patch must lie at positive z, because converting a
// negative float to an unsigned integer is undefined.
void ScatterFloes(Site& site, Patch patch, int count, float radius) {
  // Asks for 5% more room than the floe takes, so a radius of 4.2 looks for 4.41.
  for (const Vec2& place : site.OpenWater(patch, count, 1.05f * radius)) {
    site.Raft(Floe(radius, static_cast<uint32_t>(place.y * 10)), place, {53 * place.x});
  }
}

// Each group is modelled round its own floe and floated as one piece, so its members keep their
// places on the ice.
void PackTheBay(Site& site) {
  MeshBuilder camp;
  camp.Add(Floe(15, 1));
  camp.Add(Igloo()).Rotate(0, 140, 0).Move(-4, 0.6f, 6);
  camp.Add(Tent(Color::Hex(0xFF7A2E))).Rotate(0, 30, 0).Move(3, 0.6f, 7);
  site.Float(camp.All(), {0, 11.5f});

  MeshBuilder colony;
  colony.Add(Floe(9, 2));
  // The ring reaches 3.4 by 2.2, well inside the floe's radius of 9. The turn comes before the
  // move, so the birds all face the same way instead of swinging round the middle.
  for (const Vec3& place : Ellipse({0, 0.6f, 0}, {3.4f, 2.2f}, 7))
    colony.Add(Penguin()).Scale(2).Rotate(0, 180, 0).Move(place);
  site.Float(colony.All(), {10, 32});
  site.Shark({-4, 46});
}

void AddLife(Site& site) {
  site.Float(Ship(kRed), {7, 68}, {230, 1.3f});
  ScatterFloes(site, {{0, 66}, {36, 20}}, 10, 4.2f);
  // Same centre as the large floes but 4 wider on each side, so small ice also fringes the pack.
  ScatterFloes(site, {{0, 66}, {40, 24}}, 34, 1.9f);
  ScatterFloes(site, {{-23, 32}, {6, 14}}, 6, 2);
  ScatterFloes(site, {{22, 28}, {6, 16}}, 7, 2);
  site.Put(Igloo(), {-11.4f, 5}, {60});
  site.Put(Tent(Color::Hex(0xFF7A2E)), {20, 12}, {-40, 1.3f});
  site.Put(House({4, 2.4f, 7}, kRed, kRed), {-30, 62}, {30, 1.4f});
  for (const Vec2& place : {Vec2{-2.5f, -0.1f}, {-2.7f, -1}, {3.9f, 0.4f}, {4.5f, 1.2f}, {4.8f, 0}}) {
    site.Put(Penguin(), place, {150 + 40 * place.x, 1.1f});
  }
  site.PlantAt(IceShards, {0.95f, -1.3f}, 0.3f);
  site.Grow(IceShards, {{0, 14}, {34, 16}}, 22, 1.5f);
  site.Grow(SnowyPine, {{0, 20}, {42, 22}}, 24, 1.5f);
  site.Grow(SnowyPine, {{0, 84}, {54, 38}}, 70, 2.2f);
  site.Helicopter({-7, -62, 42});
  site.Motes(kWhite, 1);
}

}  // namespace

// Rock goes first, since Put passes no height and has to get it from the site.
Builder LoadGlacier(Visit visit) {
  Site site(kPalette, -108, -118, visit);
  RaiseIce(site);
  if (site.IsReturn()) PackTheBay(site);
  AddLife(site);
  return site.Finish();
}
