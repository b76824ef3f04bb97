"""The three pieces of music."""
from .band import Score, bass, flute, harp, horn, music_box, strings


def title():
    """A slow waltz for a music box; the flute answers."""
    score = Score(92, 6, "D A Bm G D Em G A  Bm F#m G D Em A D D")
    score.melody(music_box, 0.9, 0, """
        F#5:2 A5:2 D6:2 | C#6:3 B5 A5:2 | B5:2 F#5:2 D5:2 | G5:4 A5 G5 |
        F#5:2 A5:2 D6:2 | E6:3 D6 B5:2  | D6:2 B5:2 G5:2  | A5:6""")
    score.melody(flute, 0.55, 8, """
        B5:3 A5 F#5:2 | A5:4 C#5:2    | D5:2 G5:2 B5:2 | A5:4 F#5:2 |
        G5:3 F#5 E5:2 | A4:2 C#5:2 E5:2 | D5:6         | -:6""")
    score.melody(music_box, 0.5, 15, "-:2 A4 D5 E5:2")
    score.accompany(harp, 0.25, "G3", "023432")
    score.accompany(strings, 0.1, "G3", "1.....")
    score.accompany(strings, 0.08, "G3", "2.....")
    score.accompany(bass, 0.36, "E2", "0.....")
    return score.loop()


def stage():
    """A walking tune. It is heard for hours, so it is light, and changes voice every eight bars."""
    verse, refrain = "G D Em C G Am C D ", "G D Em C Am D G G "
    score = Score(124, 8, verse + refrain + "Em C G D Em Bm C D " + refrain)
    opening = """
        G4:2 B4 D5 G5:3 F#5 | F#5:2 E5 D5 A4:4 | B4:2 E5 F#5 G5:2 F#5 E5 | E5:3 D5 C5:2 -:2 |"""
    question = "B4:2 D5 B4 G4:2 A4 B4 | C5:2 E5:2 A5:3 G5 | E5:2 G5 E5 C5:2 E5:2 | D5:6 -:2"
    answer = "A4 B4 C5 E5 A5:2 G5:2 | F#5:2 D5:2 E5:2 F#5:2 | G5:6 D5 B4 | G4:4 -:4"
    score.melody(flute, 0.55, 0, opening + question)
    score.melody(flute, 0.55, 8, opening + answer)
    score.melody(music_box, 0.65, 16, """
        B5:3 G5 E5:4 | C6:3 G5 E5:2 G5:2 | D6:3 B5 G5:2 B5:2 | A5:6 F#5 A5 |
        B5:3 G5 E5:2 G5:2 | F#5:3 B5 D6:4 | E6:2 D6 C6 G5:2 E5:2 | F#5:2 A5:2 D6:2 -:2""")
    score.melody(horn, 0.42, 24, opening + answer)
    score.melody(music_box, 0.3, 24, "D6:8 | A5:8 | B5:8 | G5:8 | E6:8 | A5:8 | B5:8 | -:4 D5 E5 F#5 A5")
    score.accompany(harp, 0.2, "F3", "02323212")
    score.accompany(strings, 0.08, "G3", "1.......")
    score.accompany(bass, 0.42, "E2", "0..02.0.")
    score.drums(0.4, range(0, 8), "K-h-K-h-", "K-h-K-hh")
    score.drums(0.45, [*range(8, 16), *range(24, 32)], "K-hKS-h-", "K-hKS-SS")
    score.drums(0.35, range(16, 24), "K--h--h-", "K--h-hTT")
    return score.loop()


def dungeon():
    """Minor and driving, for dungeons and their bosses."""
    score = Score(140, 8, "Am Am F G Am Am F E  Dm Am F C Dm Am E E  Am G F E Am G F E")
    score.melody(horn, 0.5, 0, """
        A4:3 E4 A4:2 B4:2 | C5:3 B4 A4:2 E5:2 | F5:3 E5 C5:2 A4:2 | B4:2 D5:2 G4:4 |
        A4:3 E4 A4:2 B4:2 | C5:3 D5 E5:2 A5:2 | A5:3 G5 F5:2 C5:2 | E5:6 -:2""")
    score.melody(flute, 0.55, 8, """
        F5:2 E5 D5 A5:4 | E5:2 D5 C5 A4:4 | A4 C5 F5 G5 A5:2 F5:2 | G5:3 E5 C5:4 |
        D5 E5 F5 A5 D6:4 | C6:2 B5 A5 E5:4 | G#5:3 A5 B5:2 G#5:2 | E5:4 D5 C5 B4 G#4""")
    score.melody(music_box, 0.55, 16, """
        A5 E5 A5 C6 E6:4 | G5 D5 G5 B5 D6:4 | F5 C5 F5 A5 C6:4 | B5:4 G#5:4 |
        A5 E5 A5 C6 E6:4 | G5 D5 G5 B5 D6:4 | C6:2 A5:2 F5:2 A5:2 | G#5:2 B5:2 E6:4""")
    score.melody(horn, 0.35, 20, "C4:8 | D4:8 | F4:8 | E4:4 G#4:4")
    score.accompany(harp, 0.17, "E3", "32023202")
    score.accompany(strings, 0.1, "E3", "1.......")
    score.accompany(bass, 0.5, "D2", "00300302")
    score.drums(0.55, range(0, 16), "KhShKKSh", "KhShKTTT")
    score.drums(0.5, range(16, 24), "K--T--T-", "K--TSTTT")
    return score.loop()


# name: (peak, recipe)
MUSIC = {"TitleBGM": (0.42, title), "StageBGM": (0.4, stage), "DungeonBGM": (0.44, dungeon)}
