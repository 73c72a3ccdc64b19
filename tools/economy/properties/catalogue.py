"""The list that each property joins, in the order of their definitions."""

from diorama import Diorama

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
