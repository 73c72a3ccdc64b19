"""The beach."""

from diorama import *
from properties.catalogue import built_on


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
