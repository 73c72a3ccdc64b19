// Basalt pillars under a volcano, whose lava runs into the sea.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0x5C5064), Color::Hex(0x483E54), Color::Hex(0x6C5C6C), Color::Hex(0x3C3448)},
    .ledge = Color::Hex(0x7C7084),
    .turf = Color::Hex(0x4C4458),
    .paleTurf = Color::Hex(0x6C6074),
    .stain = Color::Hex(0x2C2838),
    .shade = Color::Hex(0x7C607C),
    .sea{Color::Hex(0x3CC8B8), Color::Hex(0x0E7C90), Color::Hex(0x0A3458)},
    .overgrowth = 0.3f,
    .hasMeadows = false,
};

constexpr Color kSmoke = Color::Hex(0x6A6070).WithAlpha(0.7f);

void RaiseRock(Site& site) {
  site.Stand({StandLook::Kind::Slab, Color::Hex(0xA8A4B8), Color::Hex(0xFF6A1E)});
  site.Crags({{{0, -30, -17}, {48, 15}},
              {{-14, -42, 5}, {5, 5.5f}, 0.04f},
              {{25, -76, 14}, {8, 9}},
              {{-37, -112, 30}, {12, 14}, 0.1f},
              {{46, -130, 48}, {14, 16}, 0.2f},
              {{6, -104, 92}, {13, 12}, 0.75f, true},
              {{-44, -128, 100}, {14, 16}, 0.7f, true}});
  site.Basalt({{-3.9f, -5, -0.4f}, {2, 2.4f}}, 0.42f, 2.5f);
  site.Basalt({{5.6f, -13, 0.8f}, {3, 3.4f}}, 0.6f, 4);
  site.Basalt({{13, -40, 5}, {4.4f, 5}}, 1, 8);
  site.Basalt({{-22, -80, 15}, {6, 7}}, 1.5f, 12);
  site.Basalt({{-22, -138, 52}, {9, 7}}, 1.7f, 6);
  site.Basalt({{27, -139, 36}, {6, 8}}, 1.7f, 5);
}

void PourLava(Site& site) {
  site.LavaPool({6, 92}, 9);
  site.LavaFlow({{4, 85}, {0, 74}, {4, 62}, {-1, 44}}, 2.2f);
  site.LavaFlow({{12, 86}, {22, 76}, {24, 64}, {30, 52}}, 1.7f);
  site.LavaFlow({{-1, 89}, {-14, 82}, {-22, 72}, {-32, 60}}, 1.7f);
  site.LavaPool({-13.4f, 5.5f}, 2.4f);
  site.LavaPool({23.5f, 15}, 3.6f);
  site.LavaFlow({{22, 17}, {19, 22}, {17, 29}}, 1.1f);
  site.LavaPool({-34, 31}, 5);
  site.LavaFlow({{-31, 32}, {-25, 35}, {-19, 38}}, 1.4f);
  site.Plume({6, 92}, kSmoke, 11);
}

/// New vents, right where the stones come down.
void OpenVents(Site& site) {
  for (const Vec3& vent : {Vec3{-7.5f, 22, 4.6f}, {8.5f, 31, 5}, {-6, 37, 4}, {5, 15, 3.4f}}) {
    site.Crags({{{vent.x, site.Sea() + 2, vent.y}, Vec2(vent.z), 0.15f, true}});
    site.LavaPool({vent.x, vent.y}, 0.65f * vent.z);
  }
  site.FallingRocks({-10, -44, 12});
}

void AddLife(Site& site) {
  site.Lamp({-1.1f, -1.4f});
  site.Grow(CharredTree, {{0, 24}, {50, 28}}, 16, 1.5f);
  site.Boulders({{0, 54}, {40, 6}}, 14, 2.8f);
  site.Helicopter({14, -84, 48});
  site.Motes(Color::Hex(0xFF9A2E), -1.2f);
}

}  // namespace

Builder LoadVolcano(Visit visit) {
  Site site(kPalette, -138, -150, visit);
  RaiseRock(site);
  PourLava(site);
  if (site.IsReturn()) OpenVents(site);
  AddLife(site);
  return site.Finish();
}
