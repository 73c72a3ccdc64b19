"""The sound effects, each layered from a few simple sounds."""

import numpy as np

import score
from synth import band, clock, curve, echoed, looped, mix, noise, rng, scattered, struck, swept, tone

# Ingredients


def thump(pitch, seconds):
    return struck(tone(curve(seconds, 2 * pitch, pitch, 0.8 * pitch, 0.7 * pitch, 0.6 * pitch), (1, 0.3)), seconds / 4)


def hiss(seconds, low, high, attack=0.002):
    return struck(noise(seconds, low, high), seconds / 4, attack)


def bubble(low=500, high=2200):
    """A bubble rings at a pitch that rises as it nears the surface."""
    pitch = np.exp(rng.uniform(np.log(low), np.log(high)))
    seconds = 0.03 + 45 / pitch
    return struck(tone(curve(seconds, pitch, 1.6 * pitch)), seconds / 4)


def clack(low=700, high=2600):
    """Stone on stone: a few overtones that have nothing in common, gone at once."""
    pitch = rng.uniform(low, high)
    modes = [(0, 0.5 / ratio, struck(tone(curve(0.07, pitch * ratio)), 0.014 / ratio, 0.0003)) for ratio in (1, 1.63, 2.7)]
    return mix((0, 1, hiss(0.03, pitch, 9000, 0.0003)), *modes)


def bell(pitch, seconds):
    overtones = ((1, 1), (2.01, 0.35), (2.76, 0.2), (4.1, 0.08))
    return mix(*((0, level, struck(tone(curve(seconds, pitch * ratio)), seconds / 4 / ratio)) for ratio, level in overtones))


def whoosh(seconds, *pitches):
    return swept(noise(seconds, 80, 12000), curve(seconds, *pitches), 0.7) * curve(seconds, 0, 1, 0.8, 0.3, 0) ** 2


def splash(size):
    """A thump, a hiss, and then bubbles and falling drops."""
    spray = swept(noise(0.7 * size, 100, 14000), curve(0.7 * size, 1400, 4200, 3600, 2600), 1.3)
    return echoed(mix((0, 0.9, thump(130 / size, 0.25 * size)),
                      (0, 1.0, hiss(0.12 * size, 400, 5000)),
                      (0.02, 1.0, struck(spray, 0.17 * size, 0.03)),
                      (0.04, 0.7, bubble(300 / size, 380 / size)),
                      (0.10, 0.2, scattered(round(22 * size), 0.7 * size, bubble)),
                      (0.25 * size, 0.07, scattered(round(30 * size), 0.6 * size, lambda: bubble(2200, 5500)))), 0.6, 0.15)


def footsteps(interval, count, weight):
    """Bare feet, heel then toe."""
    def step(index):
        pitch = (105, 120)[index % 2] * rng.uniform(0.95, 1.05)
        return mix((0, weight, thump(pitch, 0.09)), (0, 0.7, hiss(0.06, 300, 1800)), (0.045, 0.35, hiss(0.1, 900, 5000, 0.01)))

    return looped(mix(*((0.02 + index * interval, rng.uniform(0.8, 1), step(index)) for index in range(count))),
                  count * interval)


def meow(seconds, *pitches):
    """A buzz through a mouth that opens from "ee" to "ah" and closes to "oo"."""
    pitch = curve(seconds, *pitches) * (1 + 0.012 * np.sin(2 * np.pi * 11 * clock(seconds)))
    voice = tone(pitch, [1 / number for number in range(1, 15)]) + 0.12 * noise(seconds, 800, 6000)
    return echoed(mix((0, 1, swept(voice, curve(seconds, 600, 1100, 1500, 1300, 750), 0.6)),
                      (0, 0.5, swept(voice, curve(seconds, 3600, 3200, 2600, 2100, 1500), 0.35)))
                  * curve(seconds, 0, 0.6, 1, 1, 0.9, 0.7, 0.4, 0), 0.3, 0.1)


def pop(*pitches):
    return mix((0, 1, struck(tone(curve(0.12, *pitches), (1, 0.25, 0.08)), 0.03)), (0, 0.25, hiss(0.015, 2000, 7000)))

# Effects


def fall():
    """Rushing air. Every part of it repeats a whole number of times, so it loops."""
    seconds = 4
    turn = 2 * np.pi * clock(seconds) / seconds
    return (noise(seconds, 70, 420) * (1 + 0.18 * np.sin(29 * turn) + 0.12 * np.sin(47 * turn))
            + 0.55 * noise(seconds, 450, 1500) * (1 + 0.3 * np.sin(2 * turn))
            + 0.16 * noise(seconds, 1800, 5000) * (1 + 0.5 * np.sin(3 * turn + 1)))


def jump():
    spring = struck(tone(curve(0.28, 190, 380, 520, 600), (1, 0.3, 0.1)), 0.1, 0.01)
    return mix((0, 0.6, thump(120, 0.1)), (0, 0.5, hiss(0.07, 700, 4000)), (0.02, 0.4, spring),
               (0.02, 0.8, whoosh(0.45, 500, 1500, 2400)))


def throw():
    return mix((0, 1, whoosh(0.34, 700, 2600, 1500, 700)), (0, 0.5, whoosh(0.2, 200, 450, 250)))


def rock_collision():
    return echoed(mix((0, 1, clack(850, 950)), (0, 0.6, thump(170, 0.12)), (0, 0.6, hiss(0.14, 400, 3000)),
                      (0.05, 0.22, scattered(9, 0.35, lambda: clack(1800, 4200)))), 0.5, 0.2)


def human_collision():
    """A comic wallop rather than an injury."""
    wobble = 1 + 0.09 * np.sin(2 * np.pi * 19 * clock(0.35))
    bonk = struck(tone(curve(0.35, 420, 270, 220, 200) * wobble, (1, 0.4, 0.2)), 0.09)
    return echoed(mix((0, 1, thump(85, 0.25)), (0, 1.3, hiss(0.07, 500, 3800)), (0.01, 0.45, bonk),
                      (0.06, 0.13, scattered(10, 0.4, clack))), 0.5, 0.15)


def car():
    """An engine racing past, with two toots of the horn."""
    seconds = 2.2
    engine = tone(curve(seconds, 70, 105, 140, 160, 128, 104, 92), [1 / number for number in range(1, 22)])
    engine = band(engine * (1 + noise(seconds, 20, 90)), 60, 1500) * curve(seconds, 0, 0.45, 0.8, 1, 0.7, 0.3, 0)

    def toot(length, *bend):
        reeds = sum(tone(pitch * curve(length, *bend), (0.6, 1, 0.7, 0.6, 0.4, 0.3, 0.2)) for pitch in (370, 466))
        return reeds * curve(length, 0, *[1] * 12, 0.6, 0)

    return echoed(mix((0, 1, engine), (0.25, 0.2, toot(0.16, 1)), (0.5, 0.22, toot(0.85, 1, 1, 0.97, 0.88)),
                      (0.6, 0.7, whoosh(1.3, 500, 1600, 500))), 0.7, 0.2)


def rockfall():
    rumble = noise(3, 35, 220) * (1 + noise(3, 3, 14)) * curve(3, 0, 1, 0.9, 0.8, 0.6, 0.4, 0.15, 0)
    return echoed(mix((0, 1.2, hiss(0.25, 300, 4000)), (0, 0.9, thump(60, 0.5)), (0, 1.4, rumble),
                      (0.1, 0.5, scattered(14, 2.2, lambda: thump(rng.uniform(70, 150), 0.2))),
                      (0.05, 0.5, scattered(70, 2.6, lambda: clack(350, 2200)))), 0.9, 0.3)


def shark():
    """A surge of water, a growl, and the jaws snapping twice."""
    growl = tone(curve(0.9, 62, 98, 88, 58), [1 / number ** 0.7 for number in range(1, 30)]) * (1 + 2 * noise(0.9, 18, 60))
    growl = swept(growl, curve(0.9, 260, 720, 600, 240), 1.2) * curve(0.9, 0, 1, 1, 0.6, 0)
    snap = mix((0, 1, clack(1100, 1200)), (0, 0.6, thump(140, 0.1)))
    return mix((0, 0.9, whoosh(0.6, 250, 900, 2500)), (0.15, 0.9, growl), (0.3, 0.45, splash(1.3)),
               (0.98, 0.9, snap), (1.16, 0.7, snap))


def perfect_clear():
    fanfare = score.Score(tempo=150)
    fanfare.play(score.BRASS, "A3+C4+F4:.333 C4+F4+A4 F4+A4+C5 F4+Bb4+D5:.5 G4+C5+E5 F4+A4+C5+F5:2", 100)
    fanfare.play(score.STEEL_DRUMS, "F5:.333 A5 C6 D6:.5 E6 F5+F6:2", 100)
    fanfare.play(score.GLOCKENSPIEL, "-:2 F5:.167 A5 C6 F6 A6 C7 F7:1", 90, reverb=80)
    fanfare.play(score.FINGER_BASS, "F2:1 Bb2:.5 C3 F2:2", 90)
    return fanfare.jingle(2.6)


def clear():
    tune = score.Score(tempo=150)
    tune.play(score.STEEL_DRUMS, "C5:.333 F5 A5 G5:.5 A5+C6:1.5", 100)
    tune.play(score.MARIMBA, "F3+A3+C4:1 G3+C4+E4:.5 A3+C4+F4:1.5", 90)
    tune.play(score.GLOCKENSPIEL, "-:1.5 C6+F6:1.5", 70, reverb=80)
    return tune.jingle(1.8)


def failure():
    shrug = score.Score(tempo=140)
    shrug.play(score.MUTED_TRUMPET, "C5:.5 B4 Bb4 A4:1.5", 95, hold=0.85)
    shrug.play(score.PIZZICATO, "C3+Eb4:.5 B2+D4 Bb2+Db4 A2+C4:1.5", 90)
    return shrug.jingle(1.7)


def upload():
    steps = ((0.1 + 0.07 * index, 0.3, bell(pitch, 0.35)) for index, pitch in enumerate((587, 740, 880, 1175)))
    return echoed(mix((0, 0.8, whoosh(0.5, 400, 1500, 5000)), *steps, (0.42, 0.45, bell(1760, 0.8))), 0.5, 0.2)


def coins():
    """A till, and coins pouring into it."""
    return echoed(mix((0, 0.6, clack(500, 600)), (0.06, 0.5, bell(1976, 0.4)), (0.14, 0.6, bell(2637, 1.0)),
                      (0.15, 0.2, scattered(22, 0.7, lambda: bell(rng.uniform(3000, 5200), 0.15)))), 0.4, 0.15)


RECIPES = {
    "fall": fall,
    "jump": jump,
    "walk": lambda: footsteps(0.36, 6, 0.5),  # These two keep the pace of the walking and running clips.
    "run": lambda: footsteps(0.27, 8, 0.7),
    "throw": throw,
    "intoWater": lambda: splash(0.8),
    "humanInWater": lambda: splash(1.7),
    "rockCollision": rock_collision,
    "humanCollision": human_collision,
    "car": car,
    "cat01": lambda: meow(0.65, 520, 720, 760, 680, 500),
    "cat02": lambda: meow(0.38, 700, 880, 920, 800),
    "cat03": lambda: meow(0.8, 440, 560, 540, 640, 780),
    "rockfall": rockfall,
    "shark": shark,
    "complete": perfect_clear,
    "complete2": clear,
    "complete3": failure,
    "button": lambda: mix((0, 1, pop(520, 880, 900)), (0.045, 0.5, pop(1050, 1320, 1320))),
    "back": lambda: mix((0, 0.8, pop(880, 700, 680)), (0.05, 0.8, pop(560, 430, 420))),
    "movie_upload": upload,
    "transfer_button": coins,
}
