"""Homes and small businesses."""

import math

from diorama import *
from properties.catalogue import built_on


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
