"""The properties for sale, cheapest first, and the picture of each."""

import math

from diorama import *

CATALOGUE = []


def built_on(ground):
    def register(draw):
        CATALOGUE.append((f"Properties/{draw.__name__}", ground, draw))

    return register


def draw_all():
    for path, ground, draw in CATALOGUE:
        scene = Diorama(ground)
        draw(scene)
        scene.save(path)


# The beach

@built_on(SAND)
def beach_hut(s):
    s.palm(-3.6, 1.6, 4.6, -0.5)
    s.box(0, 0.2, 4.4, 5.4, 0.35, WOOD)
    s.box(0, -0.4, 3.8, 3.8, 3, WHITE, 0.35).stripes(RED).door(BLUE, 0, 1.3, 2.3).gable(BLUE, 1.7).porthole(3.5)
    s.ball(3.3, 2, 0.5, 0.55, YELLOW)


@built_on(GRASS)
def camp_site(s):
    s.pine(-3, -2.8, 1.6)
    s.pine(2.4, -3.4, 1.3)
    tent = s.box(-0.6, -0.2, 4.6, 4.4, 0, YELLOW).gable(ORANGE, 3.7, 0.1, CREAM)
    tent.on_front([(-1, 0), (1, 0), (0, 2.7)], BARK)
    s.rock(3.1, 2.6, 0.9, 0.25, STONE)
    s.onion(3.1, 2.6, 0.25, 0.55, RED)
    s.onion(3.3, 2.8, 0.4, 0.3, YELLOW)


@built_on(SAND)
def ice_cream_stand(s):
    stand = s.box(-0.4, -0.6, 4.4, 3.2, 3.1, PINK).band(0, 0.6, WHITE).windows(1, 1, share=0.7, color=NAVY)
    stand.awning(TEAL, 3, 0.7).cap(WHITE)
    s.drum(-0.4, -0.6, 3.3, 0.15, 2.2, THATCH, WOOD, top_radius=0.8)
    s.ball(-0.4, -0.6, 5.9, 1.05, MINT)
    s.ball(-0.4, -0.6, 7, 0.85, PINK)
    s.ball(-0.4, -0.6, 7.9, 0.25, RED)
    s.parasol(3.5, 1.4, PINK)


@built_on(SAND)
def lifeguard_tower(s):
    s.shadow(-0.3, -0.5, 0, 4, 4)
    s.deck(-0.3, -0.5, 4.4, 4.4, 2.6, WHITE)
    s.box(-0.3, -0.8, 3, 3, 2.4, YELLOW, 2.6).band(0, 0.5, RED).windows(1, 1, share=0.7).hip(RED, 1.3)
    s.flag(-0.3, -0.8, 6.4)
    for x in (-1.4, -0.2):
        s.line([(x, 1.7, 2.5), (x, 3.6, 0)], BARK, 0.2)
    for t in (0.2, 0.4, 0.6, 0.8):
        s.line([(x, 1.7 + 1.9 * t, 2.5 - 2.5 * t) for x in (-1.4, -0.2)], WOOD, 0.2)
    s.lifebuoy(1.1, 1.8, 2.4)
    s.surfboard(3.6, -1, RED)


@built_on(SAND)
def surf_shack(s):
    s.palm(-3.2, -2.8, 4.8, 0.4)
    s.box(0, -0.6, 5, 3.8, 3, TEAL).boards().windows(2, 1).door(ORANGE, -1.25, 1.3, 2.3).hip(THATCH, 1.9, 0.6)
    for x, y, color in ((3.8, -0.6, PINK), (3.6, 0.8, YELLOW), (3.1, 2, RED)):
        s.surfboard(x, y, color)


@built_on(GRASS)
def camper_van(s):
    s.tree(-2.6, -3, 1.7)
    s.patch(0, 0.5, 9, 3.8, SAND)
    s.shadow(0, 0.3, 0, 6, 2.8)
    van = s.box(0, 0.3, 6.2, 2.8, 1.3, CORAL, 0.55).band(1.05, 0.25, WHITE)
    s.box(-0.1, 0.3, 6, 2.8, 1.5, CREAM, van.top).windows(4, 1, frame=None, share=0.78).cap(WHITE, -0.15, 0.25)
    s.loft(ring(0, 0.3, 3.8, 2.5, depth=0.55), ring(0, 0.3, 3.95, 2.5, depth=0.55), TEAL)
    for at in (-1.9, 1.9):
        for radius, color in ((0.68, NAVY), (0.34, WHITE)):
            van.on_front([(u, v) for u, v, _ in ring(at, 0.05, 0, radius)], color)
    for y in (-0.6, 1.2):
        s.ball(3.1, y, 1.15, 0.24, YELLOW)


@built_on(SAND)
def tiki_bar(s):
    s.palm(-3.8, 1.4, 4.4, -0.4)
    s.drum(0.3, -0.3, 0, 2.1, 1.3, WOOD, BARK, sides=22)
    s.drum(0.3, -0.3, 1.3, 2.35, 0.2, CREAM)
    s.posts(ring(0.3, -0.3, 1.5, 1.9, 5), 2.6)
    for x, y, color in ((1.9, 0.2, RED), (1.4, 1.1, TEAL), (0.4, 1.5, PINK)):
        s.drum(x, y, 1.5, 0.16, 0.55, color)
    s.drum(0.3, -0.3, 4, 2.8, 1.1, THATCH, GOLD, top_radius=1.5, sides=18)
    s.cone(0.3, -0.3, 5, 1.8, 1.7, GOLD, THATCH, sides=18)
    for x, y in ((3.5, -0.6), (2.8, 2), (0.4, 3.1)):
        s.posts([(x, y, 0)], 0.7)
        s.drum(x, y, 0.7, 0.42, 0.22, RED)


@built_on(SEA)
def fishing_cabin(s):
    s.deck(-0.6, -0.9, 5.4, 5.6, 1.3)
    s.box(-0.8, -1.4, 3.8, 3.6, 2.5, RED, 1.3).boards().windows(0, 2).door(NAVY, -0.6).gable(SLATE, 1.7)
    s.lifebuoy(0.4, 0.4, 2.7)
    s.hull(1.6, 3.4, 3.8, 1.6, 0.6, BLUE)


@built_on(SAND)
def hut_row(s):
    for x, color in ((-2.8, TEAL), (0, YELLOW), (2.8, PINK)):
        hut = s.box(x, -0.6, 2.3, 3.2, 2.8, color).stripes(WHITE, 0.75).door(BLUE, 0, 0.9, 2)
        hut.gable(mix(color, NAVY, 0.12), 1.2, 0.15)
    s.patch(-1, 3.2, 1.1, 2, RED)
    s.parasol(2.6, 3.4, ORANGE, size=0.9)


@built_on(SEA)
def boathouse(s):
    s.deck(2.9, -0.4, 1.6, 6.4, 0.6)
    house = s.box(-0.7, -1.3, 4.6, 4.6, 3, BLUE).boards().windows(0, 3).door(NAVY, 0, 2.8, 2.6, True)
    house.gable(CORAL, 2).porthole(3.7, 0.4)
    s.flag(-0.7, 1, 5, YELLOW)
    s.hull(-0.2, 3.2, 4, 1.7, 0.7, RED)
    s.box(0, 3.2, 0.2, 1.1, 0.5, GLASS, 0.7)


# Homes and small businesses

@built_on(GRASS)
def forest_lodge(s):
    s.pine(-3.6, -1.6, 1.6)
    s.pine(2.6, -3.6, 1.5)
    s.box(-0.2, 0.2, 5.6, 6.4, 0.4, WOOD)
    lodge = s.box(-0.2, -0.5, 4.8, 4.4, 0, WOOD, 0.4).gable(RED, 5.4, 0.12, CREAM)
    lodge.on_front([(-0.9, 2.5), (0.9, 2.5), (0, 4.5)], GLASS)
    lodge.door(GLASS, 0, 2, 1.9)
    s.pine(3.8, 1.6, 0.8)


@built_on(GRASS)
def cottage(s):
    s.tree(-3.6, -1.6, 1.5)
    s.patch(0, 3, 1.2, 3.6, SAND)
    s.box(0, -0.8, 5.2, 3.8, 2.8, CREAM).windows(3, 2, frame=TEAL).door(RED, 0, 1.1, 2.1, True).hip(THATCH, 2.2)
    s.box(1.3, -0.6, 0.7, 0.7, 1.5, TILE, 4.2).cap(WHITE, 0.08, 0.15)
    s.bush(-1.9, 1.8, PINK)
    s.bush(1.9, 1.8, PURPLE)
    s.fence((-3.4, 3.9, 0), (-0.9, 3.9, 0), 5)
    s.fence((0.9, 3.9, 0), (3.6, 3.9, 0), 5)


@built_on(PAVING)
def beach_cafe(s):
    cafe = s.box(-0.6, -1.4, 5.6, 3.8, 3.2, MINT).windows(3, 2, share=0.68).door(BARK, 0, 1.2, 2.2)
    cafe.awning(RED, 3.1).terrace(WHITE, TEAL)
    s.drum(-0.6, -1.4, 3.5, 1.4, 0.15, WHITE)
    s.line([(0.1, -2.1, 5), (0.6, -2.6, 4.9), (0.5, -2.5, 4.3), (0, -2, 4.1)], WHITE, 0.28)
    s.drum(-0.6, -1.4, 3.65, 0.7, 1.6, WHITE, top_radius=1.1)
    s.flat(ring(-0.6, -1.4, 5.25, 0.9), BARK)
    s.parasol(-2, 3.6, RED, size=0.9)
    s.parasol(3.6, 2, YELLOW)


@built_on(SEA)
def houseboat(s):
    s.hull(0.2, 0, 9.4, 4.4, 1.1, TEAL)
    cabin = s.box(-0.7, 0, 5, 2.9, 2.2, YELLOW, 1.1).boards().windows(3, 1).terrace(RED, WOOD)
    s.drum(-2.3, -0.5, cabin.top, 0.3, 1.3, NAVY)
    s.parasol(0.2, 0, TEAL, cabin.top, 1.15)
    s.bush(3.2, 0, PINK, 1.1)
    s.lifebuoy(-1, 2.1, 0.7)


@built_on(GRASS)
def tree_house(s):
    for x, y, z, radius in ((-1.4, -1.4, 5.6, 2.2), (-2.2, 0.6, 5, 1.9), (0.8, -2.2, 5.2, 2)):
        s.ball(x, y, z, radius, "#45bd55")
    s.flat(ring(0.4, 0, 0, 2.8), NAVY, 0.14)
    s.drum(0, 0, 0, 1.1, 3, BARK, top_radius=0.7, sides=7)
    s.box(0.2, 0.3, 3.8, 4, 0.3, WOOD, 3.2)
    s.box(0.1, 0, 2.8, 2.6, 1.9, YELLOW, 3.5).boards().windows(0, 1).door(TEAL, 0, 0.9, 1.5, True).gable(RED, 1.3)
    s.posts([(-0.6, 2.4, 0), (0.3, 2.4, 0)], 3.3, CREAM, 0.12)
    for step in range(1, 6):
        s.line([(-0.6, 2.4, step * 0.55), (0.3, 2.4, step * 0.55)], CREAM, 0.14)
    s.bush(3.2, 1.4, PINK)


@built_on(SAND)
def dive_shop(s):
    s.palm(3, -3.4, 4.4, 0.3)
    shop = s.box(-0.5, -0.8, 5.4, 4, 3.1, BLUE).windows(2, 2, share=0.7).door(YELLOW, 1.35, 1.5, 2.3)
    shop.awning(YELLOW, 3, 0.7).terrace()
    sign = s.box(-0.5, -0.6, 3.2, 0.3, 2, RED, 3.5)
    sign.on_front([(-1.6, 2), (-1.6, 1.55), (1.1, 0), (1.6, 0), (1.6, 0.45), (-1.1, 2)], WHITE)
    for y, color in ((0, YELLOW), (1, ORANGE), (2, YELLOW)):
        s.drum(3.3, y, 0, 0.36, 1.2, color)
        s.dome(3.3, y, 1.2, 0.36, SLATE)


@built_on(GRASS)
def windmill(s):
    for y, color in ((2.6, RED), (3.3, YELLOW), (4, PINK)):
        s.box(0, y, 6.4, 0.45, 0.3, color)
    s.flat(ring(0, -0.7, 0, 2.4), NAVY, 0.14)
    s.drum(-0.4, -0.8, 0, 2.1, 4.8, CREAM, top_radius=1.4, sides=8)
    s.box(-0.4, 1.1, 1.3, 0.3, 1.7, CREAM, 0.01).door(TEAL, 0, 0.8, 1.4, True)
    s.cone(-0.4, -0.8, 4.8, 1.75, 2, RED, sides=8)
    for turn in (0.5 + i * math.pi / 2 for i in range(4)):
        at = lambda out, across: (-0.4 + out * math.cos(turn) - across * math.sin(turn), 1.3,
                                  5.3 + out * math.sin(turn) + across * math.cos(turn))
        s.flat([at(0.8, 0), at(3.4, 0), at(3.4, 0.95), at(0.8, 0.75)], WHITE)
        s.line([at(0, 0), at(3.4, 0), at(3.4, 0.95), at(0.8, 0.75), at(0.8, 0)], BARK, 0.13)
    s.ball(-0.4, 1.3, 5.3, 0.3, GOLD)


@built_on(GRASS)
def farm(s):
    s.drum(-3, -1, 0, 1.2, 4.8, STONE, WHITE)
    s.dome(-3, -1, 4.8, 1.2, BLUE)
    barn = s.box(0.9, -0.6, 4.4, 4.8, 2.8, RED).boards().windows(0, 3).door(RED, 0, 2.2, 2.2)
    barn.gable(SLATE, 2).porthole(3.5, 0.4, color=YELLOW)
    s.line([(-0.2, 1.8, 0), (2, 1.8, 2.2), (2, 1.8, 0), (-0.2, 1.8, 2.2)], WHITE, 0.14)
    s.box(-2.4, 3, 1.3, 0.9, 0.75, YELLOW)
    s.fence((0.4, 4, 0), (3.6, 4, 0), 5)


@built_on(PAVING)
def white_house_with_dome(s):
    s.box(-1, -1.4, 4, 4, 4.2, WHITE).windows(2, 2, 2, BLUE, None, True, 0.36).cap(WHITE)
    s.drum(-1, -1.4, 4.45, 1.6, 0.5, WHITE)
    s.dome(-1, -1.4, 4.95, 1.6, BLUE)
    s.box(2.4, -0.6, 2.8, 3.4, 2.2, CREAM).windows(1, 2, 1, BLUE, None, True, 0.36).terrace(WHITE, WOOD)
    s.box(-1.2, 1.7, 3.2, 2.2, 2, WHITE).door(BLUE, 0, 1, 1.6, True).terrace(WHITE, SEA)
    for x, y, z in ((-3.2, 3, 0), (1, 2.8, 0), (1.6, 2, 0), (3, -1.4, 2.5)):
        s.bush(x, y, "#f55fa6", z)


@built_on(GRASS)
def pool_bungalow(s):
    s.palm(-3.8, -2.6, 4.4)
    s.box(0, -2, 6.4, 3.4, 2.6, "#ffc9a0").windows(4, 2, share=0.6).hip(TILE, 1.7)
    s.pool(-0.6, 2.4, 4.6, 2.4)
    s.parasol(3.4, 2, BLUE)


@built_on(SEA)
def lighthouse(s):
    s.flat(ring(0, 0, 0, 3.9), WHITE, 0.55)
    s.rock(0, 0, 3.6, 1.2)
    s.flat(ring(0, 0, 1.2, 2.5, 7), GRASS)
    for i in range(4):
        s.drum(0, -0.5, 1.2 + i * 1.2, 1.45 - i * 0.14, 1.2, WHITE if i % 2 else RED, top_radius=1.31 - i * 0.14)
    s.drum(0, -0.5, 6, 1.35, 0.25, NAVY)
    s.polygon([(160, 58), (268, 26), (268, 82)], YELLOW, 0.5)
    s.drum(0, -0.5, 6.25, 0.72, 1.2, YELLOW)
    s.cone(0, -0.5, 7.45, 1, 1.1, RED)
    s.box(-0.4, 1.5, 1.8, 1.4, 1.2, WHITE, 1.2).door(NAVY, 0, 0.6, 0.9).gable(RED, 0.8, 0.15)
    s.rock(3.6, 1.8, 0.6, 0.6)


@built_on(PAVING)
def town_houses(s):
    for x, color, height in ((-2.6, CORAL, 4.2), (0, YELLOW, 5), (2.6, TEAL, 4.2)):
        house = s.box(x, -0.6, 2.6, 4, height, color).windows(2, 3, 3).door(NAVY, -0.65, 0.7, 1.25)
        house.gable(TILE, 1.4, 0.08).porthole(height + 0.45, 0.22)
    s.car(-0.6, 3.2, RED)
    s.tree(3, 3.2, 0.7)


@built_on(SEA)
def seafood_restaurant(s):
    s.deck(0, 0, 7.6, 7.6, 0.9)
    hall = s.box(-0.6, -1.6, 5.6, 3.6, 2.8, WHITE, 0.9).windows(3, 2, 1, YELLOW, NAVY, share=0.6)
    hall.awning(BLUE, 2.7, 0.7).hip(BLUE, 1.2, 0.2)
    s.begin(166, 56, 1, 12)
    s.path("M-44 0Q-14-34 22-6L42-20Q35 0 42 20L22 6Q-14 34-44 0z", CORAL)
    s.path("M-44 0Q-14 14 22 6Q-14 34-44 0z", CREAM)
    s.disc(-27, -5, 3.5, NAVY)
    s.end()
    s.parasol(-2, 2.7, RED, 0.9, 0.85)
    s.parasol(2.7, 2.2, RED, 0.9, 0.85)


@built_on(PAVING)
def motel(s):
    s.palm(-4, 2, 4, -0.3)
    for z in (0, 2.05):
        s.box(-0.4, -1.8, 6.8, 3.2, 1.8, PINK, z).windows(5, 2, color=TEAL).cap(WHITE, 0.35)
    s.patch(-0.4, -1.8, 6.6, 3, TEAL, 4.1)
    s.car(-1.8, 1.8, YELLOW)
    s.car(-0.2, 3.4, BLUE)
    s.posts([(3.7, 1.2, 0)], 4, SLATE)
    s.box(3.7, 1.2, 2, 0.3, 1.5, RED, 3.6).porthole(0.75, 0.45, color=YELLOW)


# Leisure

@built_on(SEA)
def water_bungalows(s):
    s.deck(0.2, 0.6, 1.2, 7.6, 0.8)
    for x, y in ((-2.2, -2.2), (2.5, -1.6), (-2.1, 2.2)):
        s.deck(x, y, 3.4, 3.2, 0.9)
        s.box(x, y, 2.4, 2.2, 1.7, CREAM, 0.9).windows(1, 1, frame=BARK).hip(THATCH, 1.7)
    s.hull(3, 2.8, 2.6, 0.9, 0.35, RED)


@built_on(SEA)
def sailing_yacht(s):
    s.sailboat(0, 0, 2.9, NAVY)
    s.flag(-3.6, 0.3, 1.2, YELLOW)


@built_on(GRASS)
def vineyard(s):
    s.box(-2.6, -2.4, 2, 2, 5, "#ffd79a").windows(1, 1, 3, BARK, None, True, 0.35).hip(TILE, 1.1, 0.3)
    s.box(0.7, -2.2, 4.6, 3, 3.2, "#ffd79a").windows(3, 2, 2, LEAF, None).door(BARK, 0, 1.1, 1.4, True).hip(TILE, 1.3)
    for y in (0.9, 2.3, 3.7):
        s.box(0, y, 6.6, 0.5, 0.75, LEAF)
        for i in range(6):
            s.ball(-2.7 + i * 1.1, y + 0.3, 0.4, 0.24, PURPLE)


@built_on(GRASS)
def modern_villa(s):
    s.palm(3, -3.6, 4.6)
    s.box(-0.3, -1.6, 6.6, 3.6, 2.1, WOOD).windows(3, 2, frame=None, share=0.85).cap(WHITE, 0.35)
    s.box(-1.6, -1.2, 3.8, 4.4, 2.1, WHITE, 2.35).windows(1, 2, frame=NAVY, share=0.8).terrace(WHITE, SLATE)
    s.parasol(2, -1.2, ORANGE, 2.35, 0.8)
    s.pool(0.8, 2.7, 5, 2)
    s.bush(-3.2, 3)


@built_on(PAVING)
def carousel(s):
    s.drum(0, 0, 0, 3.7, 0.5, PURPLE)
    s.flat(ring(0, 0, 0.5, 3.4), CREAM)
    s.drum(0, 0, 0.5, 0.9, 3.6, TEAL, WHITE)
    for (x, y, z), color in zip(ring(0, 0, 0.5, 2.8, 7), (PINK, BLUE, ORANGE, TEAL) * 2):
        s.posts([(x, y, z)], 3.7, GOLD, 0.15)
        s.line([(x - 0.4, y + 0.4, 0.9), (x - 0.3, y + 0.3, 1.5), (x + 0.2, y - 0.2, 1.5), (x + 0.3, y - 0.3, 0.9)],
               color, 0.22)
        s.line([(x - 0.2, y + 0.2, 1.5), (x + 0.2, y - 0.2, 1.5), (x + 0.3, y - 0.3, 2), (x + 0.45, y - 0.45, 1.9)],
               color, 0.45)
    s.drum(0, 0, 4.2, 3.5, 0.5, GOLD, YELLOW, sides=16)
    s.cone(0, 0, 4.7, 3.5, 2.5, RED, WHITE, sides=16)
    s.flag(0, 0, 7.2, BLUE)


@built_on(PAVING)
def apartments(s):
    s.palm(-3.9, 2, 3.6, -0.3)
    for floor in range(4):
        storey = s.box(0, -0.6, 5, 4, 1.5, ORANGE, floor * 1.5).windows(3, 3, share=0.55)
        if floor:
            s.box(0, 1.7, 4.4, 0.6, 0.45, WHITE, storey.z)
    storey.terrace(WHITE, GRASS)
    s.box(-1, -1.2, 1.6, 1.4, 0.9, WHITE, 6.3)
    s.tree(3.7, 1.6, 0.75)


@built_on(SEA)
def marina(s):
    s.deck(-2.7, 0, 3, 8, 0.7)
    s.box(-2.7, -2, 2.4, 3, 2.2, WHITE, 0.7).windows(1, 2, frame=BLUE).gable(BLUE, 1.2)
    s.sailboat(1.4, -2.6, 1.55, RED)
    s.deck(1.2, 0, 4.8, 1, 0.7)
    s.flag(-3.4, 3, 0.7, YELLOW)
    s.sailboat(1.6, 2.6, 1.45, BLUE)


@built_on(GRASS)
def tea_pagoda(s):
    s.tree(-3.6, 1.8, 1.2, PINK)
    z = s.box(0, -0.4, 5, 5, 0.5, STONE).top
    for width in (3.7, 2.8, 1.9):
        tier = s.box(0, -0.4, width, width, 1.75, RED, z).windows(3, 3, color=CREAM, frame=None)
        eaves = tier.cap(GOLD, 0.65, 0.12)
        z = eaves.top + 0.55
        s.loft(oblong(0, -0.4, eaves.top, eaves.width, eaves.width), oblong(0, -0.4, z, width - 0.9, width - 0.9), TEAL)
    s.cone(0, -0.4, z, 0.35, 1.3, GOLD)
    s.tree(3.8, 1.6, 0.9, PINK)


@built_on(GRASS)
def tennis_club(s):
    s.box(0, -3, 5.6, 2.4, 2.6, WHITE).windows(4, 1, arched=True, frame=None).awning(LEAF, 2.5, 0.6).hip(LEAF, 1.3)
    s.patch(0, 1.7, 7.8, 4.8, TILE)
    for width, depth in ((7, 4), (7, 3), (3.6, 3)):
        corners = oblong(0, 1.7, 0, width, depth)
        s.line(corners + corners[:1], WHITE, 0.1)
    s.flat([(0, -0.5, 0), (0, 3.9, 0), (0, 3.9, 0.9), (0, -0.5, 0.9)], NAVY, 0.45)
    s.line([(0, -0.5, 0), (0, -0.5, 0.9), (0, 3.9, 0.9), (0, 3.9, 0)], WHITE, 0.15)
    s.ball(2.4, 1.6, 0.9, 0.34, "#e4f542")


@built_on(GRASS)
def observatory(s):
    s.pine(-3.8, 1.4, 1.1)
    s.rock(0, 0, 3.7, 1)
    s.drum(0, 0, 1, 2.3, 2.2, CREAM)
    s.drum(0, 0, 3.2, 2.5, 0.3, BLUE)
    s.dome(0, 0, 3.5, 2.3, WHITE)
    s.line([(0.2 + 2.15 * math.cos(a), -0.3, 3.6 + 2.25 * math.sin(a)) for a in (0.2, 0.6, 1, 1.5)], NAVY, 0.95)
    s.line([(1.4, -0.3, 5), (2.4, -1, 6.7)], GOLD, 0.7)
    s.line([(2.3, -0.93, 6.5), (2.5, -1.07, 6.9)], BLUE, 0.95)
    s.box(0, 2.3, 1.6, 0.8, 1.6, CREAM, 1).door(BLUE, 0, 0.8, 1.25, True).cap(BLUE, 0.1)
    s.sparkle(250, 50)
    s.sparkle(80, 66, 8)


@built_on(PAVING)
def aquarium(s):
    s.drum(0, -0.3, 0, 3.5, 0.7, WHITE, sides=20)
    s.drum(0, -0.3, 0.7, 3.3, 3.2, "#22b4ee", sides=20)
    for u, v, color in ((104, 164, ORANGE), (150, 186, YELLOW), (196, 172, PINK), (212, 150, YELLOW)):
        s.path(f"M{u - 14} {v}q11-13 22-2l8-7v18l-8-7q-11 11-22-2z", color)
        s.disc(u - 7, v - 1, 1.6, NAVY)
    s.drum(0, -0.3, 3.9, 3.5, 0.4, WHITE, sides=20)
    s.flat(ring(0, -0.3, 4.3, 3.1, 20), "#5fe0f7")
    s.ellipse(156, 112, 28, 10, WHITE, 0.7)
    s.path("M144 112q8-26-2-42q-26 0-32-28q30-4 44 14q14-20 44-16q-4 28-32 30q-2 20 6 42q-14 6-28 0z", "#3766c9")


@built_on(SEA)
def pleasure_pier(s):
    s.deck(0, 0.4, 8, 4.6, 0.8)
    spokes = [(3.3 * math.cos(i * math.tau / 10), 0, 5.2 + 3.3 * math.sin(i * math.tau / 10)) for i in range(10)]
    s.line([(-1.6, -0.8, 0.8), (0, 0, 5.2), (1.6, -0.8, 0.8)], SLATE, 0.26)
    for end in spokes:
        s.line([(0, 0, 5.2), end], PINK, 0.12)
    s.line(spokes + spokes[:1], RED, 0.24)
    for (x, y, z), color in zip(spokes, (YELLOW, BLUE, PINK, TEAL, ORANGE) * 2):
        s.box(x, y, 0.8, 0.7, 0.65, color, z - 0.7).cap(WHITE, 0.05, 0.1)
    s.line([(-1.6, 0.9, 0.8), (0, 0, 5.2), (1.6, 0.9, 0.8)], NAVY, 0.28)
    s.ball(0, 0, 5.2, 0.45, GOLD)


@built_on(SAND)
def water_park(s):
    s.pool(0.6, 1.4, 6.2, 4.6)
    s.palm(3.2, -3.4, 3.8)
    s.deck(-2.2, -2.4, 2.4, 2.4, 4.2, WHITE)
    s.posts(oblong(-2.2, -2.4, 4.2, 1.8, 1.8), 1.4, WHITE, 0.16)
    s.cone(-2.2, -2.4, 5.6, 1.6, 1.1, PURPLE, WHITE, sides=10)
    steps = [i / 24 for i in range(25)]
    for color, slide in (
            (RED, [(-1 + 3.8 * t + 1.5 * math.sin(7 * t) * (1 - t), -2.4 + 3.4 * t * t, 4.2 - 3.9 * t) for t in steps]),
            (YELLOW, [(-2.2 + 1.8 * t - 1.2 * math.sin(math.tau * t), -1.2 + 3.6 * t, 4.2 - 3.9 * t) for t in steps])):
        s.flat(ring(*slide[-1], 0.85), WHITE, 0.8)
        s.line(slide, mix(color, NAVY, 0.2), 0.9)
        s.line(raised(slide, 0.1), color, 0.62)


# Landmarks

@built_on(GRASS)
def mansion(s):
    s.patch(0, 2.6, 2, 4.4, SAND)
    s.box(0, -1.8, 7.4, 3.4, 3.8, CREAM).windows(6, 2, 2, frame=None).door(BARK).hip(SLATE, 1.6, 0.25)
    s.box(0, 0.6, 3.2, 1.4, 0.3, WHITE)
    s.posts([(x, 1.1, 0.4) for x in (-1.3, -0.45, 0.45, 1.3)], 3.2, WHITE, 0.32)
    s.box(0, 0.3, 3.2, 2, 0.35, WHITE, 3.5).gable(SLATE, 1, 0.1).porthole(0.65, 0.2, color=GOLD)
    for x in (-2.6, 2.6):
        s.box(x, 3.4, 2.2, 0.6, 0.6, LEAF)
    s.drum(0, 3.2, 0, 0.9, 0.35, WHITE)
    s.flat(ring(0, 3.2, 0.35, 0.7), SEA)
    s.cone(0, 3.2, 0.35, 0.25, 1.1, GLASS)


@built_on(PAVING)
def seafront_hotel(s):
    s.box(-2.5, -1.2, 2.2, 3.4, 4.4, MINT).windows(2, 0, 4, frame=None, color=BLUE).terrace(WHITE, PINK)
    tower = s.box(0, -1, 2.8, 4.2, 6.2, WHITE).windows(3, 3, 5, frame=None, color=BLUE).cap(PINK, 0.12)
    s.box(0, -1, 1.7, 2.6, 0.8, WHITE, tower.top).cap(PINK, 0.1)
    s.box(2.5, -1.2, 2.2, 3.4, 4.4, MINT).windows(2, 3, 4, frame=None, color=BLUE).terrace(WHITE, PINK)
    s.box(0, 1.6, 2.2, 1, 1.5, WHITE).door(GOLD, 0, 1.2, 1.2).cap(PINK, 0.3)
    s.palm(-3.2, 3.2, 3, -0.3)
    s.car(2.4, 3.2, RED)


@built_on(SEA)
def super_yacht(s):
    s.hull(0, 0, 11.4, 4.2, 1.7, NAVY)
    z = 1.7
    for x, length, beam in ((-0.7, 6.2, 2.9), (-1, 4.4, 2.4), (-1.2, 2.6, 1.9)):
        z = s.box(x, 0, length, beam, 1, WHITE, z).band(0.35, 0.45, "#2b6cb8").cap(WHITE, 0.25, 0.16).top
    s.posts([(-1.6, 0, z)], 1.2, WHITE)
    s.ball(-0.7, 0, z + 0.3, 0.4, WHITE)
    s.flag(-1.6, 0, z + 0.8, GOLD)
    s.flat(ring(3.6, 0, 1.7, 0.7), WHITE)
    s.flat(ring(3.6, 0, 1.7, 0.52), SEA)


@built_on(PAVING)
def stadium(s):
    for x, y in ((-4, 1.2), (-2.8, -2.8), (1.2, -4)):
        s.posts([(x, y, 0)], 5.2, SLATE)
        s.box(x, y, 1.1, 0.4, 0.8, YELLOW, 5.2).cap(WHITE, 0.08, 0.1)
    s.drum(0, 0, 0, 3.8, 2, WHITE, NAVY, top_radius=4.2, sides=32)
    s.drum(0, 0, 2, 4.4, 0.5, WHITE, sides=32)
    s.loft(ring(0, 0, 2.5, 3.9, 16), ring(0, 0, 1.9, 2.7, 16), RED, YELLOW)
    s.flat(ring(0, 0, 1.9, 2.7, 16), "#4fc455")
    for marking in (oblong(0, 0, 1.9, 4, 2.8), oblong(1, 0, 1.9, 2, 2.8), ring(0, 0, 1.9, 0.55)):
        s.line(marking + marking[:1], WHITE, 0.09)


@built_on(GRASS)
def grand_hotel(s):
    def turret(x):
        s.box(x, -0.8, 1.8, 3.4, 5.2, "#ffd9b0").windows(1, 3, 4, arched=True, frame=None).cap(WHITE, 0.12)
        s.dome(x, -0.4, 5.45, 0.95, TEAL)
        s.flag(x, -0.4, 6.4)

    s.patch(0, 2.6, 1.4, 4.2, RED)
    turret(-3.1)
    hall = s.box(0, -1.2, 4.4, 3.4, 4.8, CREAM).windows(4, 0, 4, arched=True, frame=None).door(GOLD, 0, 1.3, 1.3)
    hall.awning(RED, 1.9).hip(TEAL, 1.5, 0.1)
    turret(3.1)
    s.tree(-2.4, 3.4, 0.7)
    s.tree(2.4, 3.4, 0.7)


@built_on(SEA)
def sea_castle(s):
    def tower(x, y):
        s.drum(x, y, 0.9, 0.8, 3.2, CREAM, sides=10)
        s.cone(x, y, 4.1, 1.05, 1.8, BLUE, sides=10)

    s.flat(ring(0, 0, 0, 4.9), WHITE, 0.55)
    s.drum(0, 0, 0, 4.6, 0.9, "#c9a58a", top_radius=4.1, sides=9)
    s.flat(ring(0, 0, 0.9, 4, 9), GRASS)
    tower(2.2, -2.2)
    tower(-2.2, 2.2)
    walls = s.box(0, 0, 3.8, 3.8, 2.1, CREAM, 0.9).door(BARK, 0.2, 1.3, 1.7, True)
    walls.windows(0, 2, 1, NAVY, None, True, 0.25)
    s.box(-0.4, -0.4, 2.2, 2.2, 3, CREAM, walls.top).windows(2, 2, 2, NAVY, None, True, 0.35).hip(BLUE, 1.9, 0.25)
    walls.battlements()
    s.flag(-0.4, -0.4, 8)


@built_on(PAVING)
def sky_tower(s):
    z = s.box(0, 0, 5.6, 5.6, 1.2, WHITE).windows(5, 5, frame=None, share=0.75).terrace(WHITE, GRASS).top
    for width, height in ((3.6, 3.2), (2.7, 2), (1.8, 1.2)):
        tier = s.box(0, 0, width, width, height, "#3b9cf0", z)
        z = tier.windows(3, 3, round(height / 0.65), "#bdf0ff", None, share=0.7).cap(WHITE, 0.1, 0.15).top
    s.cone(0, 0, z, 0.4, 1.5, GOLD)
    s.tree(-2.4, 4, 0.65)
    s.tree(4, -2.4, 0.65)
    s.sparkle(200, 60)


@built_on(SEA)
def cruise_ship(s):
    s.hull(0, 0, 11.6, 4.4, 2.2, RED, CREAM)
    z = 2.2
    for length, beam in ((7.2, 3.3), (6.6, 3.1), (6, 2.9)):
        cabins = s.box(-0.9, 0, length, beam, 0.8, WHITE, z).windows(9, 4, 1, BLUE, None, share=0.6)
        z = cabins.cap(WHITE, 0.14, 0.1).top
    s.patch(-0.9, 0, 5.8, 2.7, WOOD, z)
    for x in (-2.8, -1):
        s.drum(x, 0, z, 0.68, 1.3, YELLOW)
        s.drum(x, 0, z + 1.3, 0.68, 0.35, NAVY)
    s.pool(1, 0, 1.2, 1.4, z)
    s.flag(4.6, 0, 2.2, BLUE)


@built_on(PAVING)
def golden_palace(s):
    def minaret(x, y):
        s.drum(x, y, 0, 0.5, 4.4, WHITE, sides=10)
        s.drum(x, y, 4.4, 0.7, 0.2, TEAL, sides=10)
        s.onion(x, y, 4.6, 0.6, GOLD)

    minaret(2.8, -3.6)
    minaret(-3.8, 1.2)
    hall = s.box(-0.4, -1, 5.4, 4.2, 3, WHITE).windows(5, 4, 1, TEAL, GOLD, True).door(PURPLE, 0, 1.3, 2.3, True)
    s.drum(-0.4, -1, hall.terrace(GOLD, CREAM).top, 1.4, 0.8, WHITE)
    s.onion(-0.4, -1, 4.1, 1.75, GOLD)
    s.pool(-0.4, 3.1, 3.6, 1.5)
    minaret(3.6, 1)
    s.sparkle(104, 52)


@built_on(SAND)
def spaceport(s):
    s.drum(0, 0, 0, 3.5, 0.4, SLATE, sides=8)
    s.flat(ring(0, 0, 0.4, 2.6), YELLOW)
    s.flat(ring(0, 0, 0.4, 2.3), STONE)
    s.box(0.6, -2.4, 1, 1, 6.2, ORANGE, 0.4).windows(1, 1, 7, NAVY, None, share=0.6).cap(WHITE)
    s.line([(0.6, -2, 5.2), (0, 0, 5.2)], ORANGE, 0.35)
    for side in (-1, 1):
        s.flat([(k * side, -k * side, z) for k, z in ((0.5, 3.6), (1.35, 2), (1.35, 0.5), (0.5, 1.4))], RED)
    s.turned(0, 0, 1, ((0.7, 0), (1.1, 1.4), (1.2, 3), (1.1, 4.6), (0.85, 5.8)), WHITE)
    s.turned(0, 0, 6.8, ((0.85, 0), (0.5, 1.1), (0, 2)), RED)
    s.ball(0.8, 0.8, 5.4, 0.62, SLATE)
    s.ball(0.8, 0.8, 5.4, 0.45, GLASS)
    s.line([(0.8, 0.8, 3.2), (1, 1, 1)], RED, 0.26)
    s.palm(-3.4, 3, 2.8, -0.3)


@built_on(SEA)
def private_island(s):
    s.islet(-0.4, -0.5, 4.2)
    s.drum(-0.8, -1.1, 0.3, 3.1, 1.5, "#d9a577", top_radius=2.8, sides=9)
    s.drum(-0.8, -1.1, 1.8, 2.9, 0.25, GRASS, sides=9)
    s.palm(-2.6, -2, 4, -0.3, 2)
    s.palm(0.6, -3.2, 3.6, 0.6, 2)
    villa = s.box(-0.8, -1.2, 3.4, 2.6, 1.5, WHITE, 2.05).windows(3, 2, frame=None, share=0.7).cap(GOLD, 0.25, 0.18)
    s.box(-1, -1.4, 2.2, 1.8, 1.3, WHITE, villa.top).windows(2, 1, frame=None, share=0.7).hip(TILE, 1, 0.3)
    s.pool(-0.7, 0.85, 2, 0.6, 2.05)
    s.palm(-3.2, 1.8, 2.8, -0.6, 0.3)
    s.parasol(2.8, 0.4, RED, 0.3, 0.75)
    s.hull(2, 3.9, 3.2, 1.2, 0.55, NAVY)
    s.box(1.7, 3.9, 1.4, 0.8, 0.5, WHITE, 0.55).band(0.15, 0.22, BLUE)
    for u, v, size in ((58, 76, 12), (252, 96, 10), (178, 26, 9)):
        s.sparkle(u, v, size)
