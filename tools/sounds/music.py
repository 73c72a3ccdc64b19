"""The three music tracks, sixteen bars each."""

from score import (CLAP, ELECTRIC_PIANO, FINGER_BASS, FLUTE, HAT, HIGH_CONGA, KICK, LOW_CONGA, MARIMBA, NYLON_GUITAR,
                   OPEN_HAT, PEDAL_HAT, PIANO, RIDE, RIM, SHAKER, SQUARE_LEAD, STEEL_DRUMS, UPRIGHT_BASS, VIBRAPHONE,
                   WARM_PAD, Score)


def bars(pattern, progression, chords):
    """Fills one bar's pattern for each chord: {c} is the chord, {r} its bass root, {f} the fifth, {o} the octave."""
    return " | ".join(pattern.format(**dict(zip("crfo", chords[name].split()))) for name in progression.split())


def cliff_top():
    """A sunny calypso: steel drums ask, a flute answers."""
    chords = {"F": "A3+C4+F4+A4 F2 C2 F3", "Bb": "Bb3+D4+F4+Bb4 Bb1 F2 Bb2", "C": "G3+C4+E4+G4 C2 G2 C3",
              "Dm": "A3+D4+F4+A4 D2 A1 D3", "Gm": "G3+Bb3+D4+G4 G2 D2 G3", "Am": "A3+C4+E4+A4 A1 E2 A2"}
    progression = "F Bb C F  Dm Bb C F  Bb C Am Dm  Gm Am Bb C"
    score = Score(tempo=108)
    score.play(STEEL_DRUMS, """
        A4:.75 C5 F5:1 E5:.5 F5 C5 | D5:.75 F5 D5:1 Bb4:.5 -:1 | G4:.75 C5 E5:1 D5:.5 E5 G5 | F5:.75 C5 A4:1.5 -:1 |
        A4:.75 D5 F5:1 E5:.5 F5 A5 | G5:.75 F5 D5:1 F5:.5 -:.5 D5 | C5:.75 E5 G5:1 E5:.5 D5 E5 | F5:2 -:2 |
        -:28 | -:2 C5:.5 Bb4 A4 G4""", velocity=92, pan=0.1)
    score.play(FLUTE, """-:31 C5:.5 C#5 |
        D5:1.5 F5:.5 Bb5:1.5 A5:.5 | G5:1.5 E5:.5 C5:1.5 D5:.5 | E5:1 A5 G5:.5 E5 C5 E5 | F5:1.5 E5:.5 D5:1.5 -:.5 |
        Bb4:.5 D5 G5:1.5 F5:.5 D5:1 | C5:.5 E5 A5:1.5 G5:.5 E5:1 | F5:.75 G5 A5:.5 Bb5:1 A5:.5 F5 | G5:2.5 -:1.5""",
               velocity=74, pan=-0.1, reverb=65)
    score.play(MARIMBA, "-:32 " + bars("{c}:.75 {c} {c}:1 {c}:.5 {c}:1", " ".join(progression.split()[8:]), chords),
               velocity=58, pan=0.5)
    score.play(NYLON_GUITAR, bars("-:.5 {c}:.5 -:.5 {c}:.25 {c} -:.5 {c} - {c}", progression, chords),
               velocity=66, pan=-0.45, hold=0.7, strum=0.015)
    score.play(FINGER_BASS, bars("{r}:1.5 {r}:.5 {f}:1 {o}:.5 {f}", progression, chords), 84, reverb=10, hold=0.8)
    score.drum(KICK, "x.......x.....o.", 76)
    score.drum(RIM, "...x..x....x..x.", 62)
    score.drum(SHAKER, "xoxoxoxoxoxoxoxo", 52)
    score.drum(HIGH_CONGA, "....o.......o.oo", 74)
    score.drum(LOW_CONGA, "......o.......................xo", 72)
    return score.loop()


def video_channel():
    """Bright, bouncy pop."""
    chords = {"G": "G3+B3+D4+F#4 G1 D2 G2", "A": "A3+C#4+E4 A1 E2 A2", "F#m": "A3+C#4+E4+F#4 F#1 C#2 F#2",
              "Bm": "A3+B3+D4+F#4 B1 F#2 B2", "Em": "G3+B3+D4+E4 E2 B1 E3", "D": "A3+D4+F#4 D2 A1 D3"}
    progression = "G A F#m Bm  Em A D D  G A F#m Bm  Em F#m G A"
    hook = """B4:.5 D5 - F#5 - E5 D5 B4 | C#5 E5 - A5:1 E5:.5 -:1 | A4:.5 C#5 - E5 - F#5 E5 C#5 | D5:1 C#5:.5 B4:1.5 -:1 | """
    melody = (hook + "G4:.5 B4 - E5 - D5 B4 D5 | E5:1 F#5:.5 E5:1 C#5:.5 A4:1 | D5:.5 E5 F#5 A5:1.5 F#5:1 | D5:2 -:2 | " +
              hook + "G5:1 F#5:.5 E5:1 B4:.5 E5:1 | A5:1 F#5:.5 E5:1 C#5:.5 E5:1 | B5:1 A5:.5 G5:1 F#5:.5 G5:1 | A5:2 -:2")
    score = Score(tempo=120)
    score.play(SQUARE_LEAD, melody, velocity=58, hold=0.7, reverb=55)
    score.play(VIBRAPHONE, melody, velocity=80, pan=0.3)
    score.play(ELECTRIC_PIANO, bars("{c}:.75 {c} {c}:1 {c}:.5 {c}:1", progression, chords), 68, pan=-0.4, hold=0.7)
    score.play(WARM_PAD, bars("{c}:4", progression, chords), velocity=48, pan=0.3, hold=0.99)
    score.play(FINGER_BASS, bars("{r}:.5 {o} {r} {o} {r} {o} {f} {o}", progression, chords), 86, reverb=5, hold=0.65)
    score.drum(KICK, "x...", 84)
    score.drum(CLAP, "....x...", 62)
    score.drum(HAT, "oo.o", 66)
    score.drum(OPEN_HAT, "..x.", 44)
    return score.loop()


def bank():
    """An easy lounge swing."""
    chords = {"C": "E3+G3+B3+D4 C2 G2 E2", "A7": "G3+C#4+E4 A1 E2 C#2", "Dm": "F3+A3+C4+E4 D2 A2 F2",
              "G7": "F3+A3+B3+E4 G1 D2 B1", "Em": "G3+B3+D4 E2 B1 G2", "F": "E3+A3+C4 F2 C2 A1",
              "Fm": "Ab3+C4+D4 F2 C2 Ab1"}
    progression = "C A7 Dm G7  Em A7 Dm G7  F Fm Em A7  Dm G7 C G7"
    score = Score(tempo=112, swing=0.15)
    score.play(VIBRAPHONE, """
        E5:1.5 G5:.5 B5:1 A5:.5 G5 | E5:1 C#5:.5 A4:1.5 -:1 | F5:1.5 A5:.5 C6:1 A5:.5 F5 | E5:1 D5:.5 B4:1.5 -:1 |
        G5:.5 B5 - G5 E5:1 D5 | C#5:.5 E5 G5 Bb5:1 A5:1.5 | F5:.5 E5 D5 A5:1.5 F5:1 | D5:2 -:.5 G4 A4 B4 |
        C5:1.5 E5:.5 A5:2 | Ab5:1.5 F5:.5 D5:2 | G5:.5 E5 B4 D5:1.5 E5:1 | G5:1 F5:.5 E5:1 C#5:1.5 |
        D5:.5 F5 A5 C6:1.5 A5:1 | B5:.5 A5 G5 E5:1 D5:1.5 | C5:3 -:1 | -:2 G4:.5 B4 D5 D#5""", 92, pan=0.2, reverb=60)
    score.play(PIANO, bars("{c}:1 -:.5 {c}:1 -:1.5", progression, chords), velocity=62, pan=-0.35, strum=0.01)
    score.play(UPRIGHT_BASS, bars("{r}:1 {o} {f} {o}", progression, chords), velocity=92, reverb=15)
    score.drum(RIDE, "x...x.o.", 54)
    score.drum(PEDAL_HAT, "....x...", 60)
    score.drum(RIM, "............o...", 66)
    return score.loop()


RECIPES = {"BGM": cliff_top, "BGM_ZumoClip": video_channel, "BGM_bunk": bank}
