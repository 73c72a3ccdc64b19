// Shelves of blue ice around a dark bay full of floes.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0x9CDCF8), Color::Hex(0x6CC0F0), Color::Hex(0xC4EEFC), Color::Hex(0x58ACE8)},
    .ledge = Color::Hex(0xE6F4FC),
    .turf = Color::Hex(0xD8E8F8),
    .paleTurf = Color::Hex(0xF4F8FC),
    .stain = Color::Hex(0x2C8CCC),
    .shade = Color::Hex(0x6C8CD8),
    .sea{Color::Hex(0x58D0EC), Color::Hex(0x1478B8), Color::Hex(0x0A3478)},
    .overgrowth = 0.7f,
    .hasMeadows = false,
};

void RaiseIce(Site& site) {
  site.Stand({StandLook::Kind::Girder, Color::Hex(0x54688C), Color::Hex(0xFF7A2E)});
  site.Crags({{{0, -26, -15}, {40, 13}},
              {{-3.4f, -5, -0.6f}, {1.8f, 2}, 0.03f},
              {{5.4f, -13, 0.4f}, {2.5f, 2.7f}, 0.03f},
              {{-11, -32, 5}, {3.8f, 4.4f}, 0.04f},
              {{18, -54, 11}, {5.5f, 6.5f}, 0.04f},
              {{-27, -78, 22}, {8, 10}},
              {{37, -98, 34}, {10, 13}},
              {{-36, -104, 62}, {16, 16}, 0.1f},
              {{-22, -98, 104}, {30, 20}, 0.1f},
              {{34, -106, 96}, {22, 22}, 0.1f},
              {{-34, -84, 108}, {16, 12}, 0.2f},
              {{20, -110, 56}, {3.5f, 3}, 0.4f},
              {{-8, -111, 66}, {2.5f, 3}, 0.45f}});
}

void ScatterFloes(Site& site, Patch patch, int count, float radius) {
  for (const Vec2& place : site.OpenWater(patch, count, 1.05f * radius)) {
    site.Float(Floe(radius, static_cast<uint32_t>(place.y * 10)), place, {53 * place.x});
  }
}

void PackTheBay(Site& site) {
  ScatterFloes(site, {{0, 27}, {20, 15}}, 9, 4);
  ScatterFloes(site, {{0, 25}, {18, 15}}, 10, 2);
  site.Shark({-4, 46});
}

void AddLife(Site& site) {
  site.Float(Ship(kRed), {6, 66}, {200, 1.3f});
  ScatterFloes(site, {{0, 66}, {36, 20}}, 10, 4.2f);
  ScatterFloes(site, {{0, 66}, {40, 24}}, 34, 1.9f);
  ScatterFloes(site, {{-23, 32}, {6, 14}}, 6, 2);
  ScatterFloes(site, {{22, 28}, {6, 16}}, 7, 2);
  site.Put(Igloo(), {-10.2f, 5.4f}, {60});
  site.Put(Tent(Color::Hex(0xFF7A2E)), {16, 12}, {-40, 1.3f});
  site.Put(House({4, 2.4f, 7}, kRed, kRed), {-27, 60}, {30, 1.4f});
  for (const Vec2& place : {Vec2{-2.5f, 0.3f}, {-2.9f, -0.5f}, {3.8f, 1}, {4.4f, 1.9f}, {4.7f, 0.4f}}) {
    site.Put(Penguin(), place, {150 + 40 * place.x, 1.1f});
  }
  site.Grow(IceShards, {{1.2f, -1.6f}, {0.2f, 0.2f}}, 1, 0.3f);
  site.Grow(IceShards, {{0, 14}, {34, 16}}, 22, 1.5f);
  site.Grow(SnowyPine, {{0, 20}, {42, 22}}, 24, 1.5f);
  site.Grow(SnowyPine, {{0, 84}, {54, 38}}, 70, 2.2f);
  site.Helicopter({-7, -62, 42});
  site.Motes(kWhite, 1);
}

}  // namespace

Builder LoadGlacier(Visit visit) {
  Site site(kPalette, -108, -118, visit);
  RaiseIce(site);
  if (site.IsReturn()) PackTheBay(site);
  AddLife(site);
  return site.Finish();
}
