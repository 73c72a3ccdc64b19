// A green lagoon in the jungle, with a waterfall and a drowned temple.

#include "content/cliffs/places/places.h"

namespace {

using namespace Plants;
using namespace Props;

constexpr Palette kPalette{
    .strata{Color::Hex(0xA8B49C), Color::Hex(0x8C9C88), Color::Hex(0xC0C6A8), Color::Hex(0x788C80)},
    .ledge = Color::Hex(0xC4CCA4),
    .turf = Color::Hex(0x2E9E44),
    .paleTurf = Color::Hex(0x74C63E),
    .stain = Color::Hex(0x3E5C48),
    .shade = Color::Hex(0x4C7480),
    .sea{Color::Hex(0x74F2B8), Color::Hex(0x14BC98), Color::Hex(0x067C80)},
    .overgrowth = 0.75f,
};

void RaiseRock(Site& site) {
  site.Stand({StandLook::Kind::Slab, Color::Hex(0xC8D2C0), Color::Hex(0x1FA88C)});
  site.Crags({{{-3.5f, -5.5f, -0.6f}, {1.8f, 2}, 0.04f},
              {{5.2f, -12, 0.4f}, {2.4f, 2.6f}, 0.04f},
              {{-10, -28, 5}, {3.4f, 4}},
              {{15, -42, 11}, {4.6f, 5.4f}},
              {{-22, -58, 19}, {6, 8}},
              {{28, -68, 28}, {7, 9}, 0.1f},
              {{0, -22, -13}, {32, 11}},
              {{-22, -62, 43}, {11, 9}, 0.12f},
              {{-27, -52, 54}, {11, 9}, 0.12f},
              {{9, -75, 60}, {20, 15}, 0.25f},
              {{30, -64, 54}, {8, 10}, 0.12f},
              {{-4, -66, 84}, {36, 12}, 0.15f}});
  site.Stream({{-26, 54}, {-20, 45}, {-14, 39}, {-9, 34}}, 1.3f);
  site.Boulders({{20, 39}, {4, 4}}, 6, 2.2f);
}

void BuildTemple(Site& site) {
  site.Put(Pyramid(), {7, 58}, {188});
  site.PutAt(Quay(8, 5), {5.4f, site.Sea() + 1.2f, 47}, {188});
  for (const Vec2& place : {Vec2{0.5f, 41}, {9, 40}, {-0.5f, 45}, {10, 44}}) site.Put(Pillar(5), place, {8, 1.1f});
  site.Put(Pillar(2), {13.4f, 12.5f}, {20});
  site.Lamp({-1.05f, -1.35f});
  site.Lamp({1.05f, -1.35f});
}

/// The halls that the lagoon has taken.
void AddRuins(Site& site) {
  const float floor = site.Sea() + 0.8f;
  site.PutAt(Quay(15, 4.5f), {-12, floor, 22}, {70});
  site.PutAt(Quay(9, 5), {7, floor, 14}, {20});
  site.PutAt(Quay(8, 4), {2, floor, 33}, {100});
  for (const Vec2& place : {Vec2{-3, 13}, {1, 18}, {-7, 31}, {13, 28}, {-6, 17}, {5, 27}}) {
    site.Put(Pillar(2.4f), place, {20, 1.2f});
  }
}

void GrowJungle(Site& site) {
  site.Grow(Fern, {{0, -0.5f}, {7, 2.5f}}, 9, 0.75f);
  site.Grow(Palm, {{-10, 5}, {2.5f, 3}}, 2);
  site.Grow(Palm, {{0, 24}, {32, 18}}, 14, 1.3f);
  site.Grow(BlossomTree, {{0, 44}, {34, 36}}, 10, 1.5f);
  site.Grow(Broadleaf, {{0, 50}, {38, 42}}, 60, 1.7f);
  site.Grow(Bush, {{0, 14}, {24, 14}}, 26, 1.4f);
  for (const Patch& patch : {Patch{{-14, 29}, {5, 6}}, {{17, 26}, {4, 9}}, {{-5, 42}, {4, 4}}}) {
    for (const Vec2& place : site.OpenWater(patch, 8, 1.1f))
      site.Drift(LilyPad(1.1f, std::sin(9 * place.x) > 0.2f), place, {70 * place.y});
  }
  site.Gulls({0, -45, 26}, 3, 6);
  site.Fish({-4, 24});
}

}  // namespace

Builder LoadLagoon(Visit visit) {
  Site site(kPalette, -70, -73, visit);
  RaiseRock(site);
  BuildTemple(site);
  if (site.IsReturn()) AddRuins(site);
  GrowJungle(site);
  return site.Finish();
}
