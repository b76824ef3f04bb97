"""The effect clips. What is heard all the time (swings, hits, coins) is short and quiet; rewards may ring."""
from .synth import BRASS, FLUTE, HOLLOW, ROUND, bell, echo, hertz, mix, noise, tone

METAL = ((1, 1), (1.51, 0.6), (2.76, 0.45), (3.9, 0.2))


def chimes(notes, gap, ring=0.4):
    return mix(*((i * gap, 1, bell(hertz(note), ring)) for i, note in enumerate(notes.split())))


def horn(note, seconds, table=BRASS):
    return tone(hertz(note), seconds, table, vibrato=0.003, attack=0.015, fade=0.4, release=seconds / 3)


def fanfare(notes, gap, chord, hold):
    """A run of short notes that lands on a held chord."""
    run = [(i * gap, 1, horn(note, gap * 1.1)) for i, note in enumerate(notes.split())]
    landing = len(run) * gap
    held = [(landing, 0.55, horn(note, hold)) for note in chord.split()]
    return echo(mix(*run, *held, (landing, 0.6, bell(2 * hertz(chord.split()[-1]), hold))), 0.12)


def thump(frequency, seconds):
    return tone(frequency, seconds, ROUND, end=frequency / 3, attack=0.002)


def impact(frequency, crack, seconds):
    return mix((0, 1, thump(frequency, seconds)), (0, 0.7, noise(crack, seconds * 0.7, crack / 3, attack=0.001)))


def whoosh(start, end, seconds, width=0.5):
    return noise(start, seconds, end, width, attack=seconds * 0.45, fade=0.15, release=seconds * 0.4)


def blast(seconds, crack=1800):
    return mix((0, 1, thump(130, seconds * 0.7)), (0, 1, noise(crack, seconds, 90)), (0, 0.6, noise(220, seconds, 60)))


def repeat(make, count, gap):
    return mix(*((i * gap, 1, make(i)) for i in range(count)))


def bubbles(frequency, count, gap):
    def bubble(i):
        start = frequency * (1 + i * 5 % 7 / 8)
        return tone(start, 0.08, end=start * 1.9, fade=0.1)

    return repeat(bubble, count, gap)


def crackle(count, gap):
    return repeat(lambda i: noise(2200 + i * 3 % 5 * 400, 0.05, attack=0.001), count, gap)


def drone(start, end, seconds, table=HOLLOW):
    return tone(start, seconds, table, end, vibrato=0.04, rate=11, attack=seconds / 4, fade=0.3, release=seconds / 3)


# name: (peak, recipe)
INTERFACE = {
    "UI_Button_Click": (0.3, lambda: tone(620, 0.07, FLUTE, end=900, attack=0.002)),
    "UI_Growth_Click": (0.3, lambda: chimes("G5 D6", 0.035, 0.14)),
    "UI_Open_Popup": (0.3, lambda: mix((0, 0.3, whoosh(700, 2200, 0.12)), (0.02, 1, chimes("D5 A5", 0.055, 0.22)))),
    "UI_Close": (0.26, lambda: chimes("A5 D5", 0.05, 0.16)),
    "LevelUp": (0.45, lambda: echo(chimes("G4 B4 D5 G5 B5 D6 G6", 0.055, 0.5))),
    "Upgrade": (0.38, lambda: mix((0, 0.7, bell(880, 0.2, METAL)), (0.06, 1, chimes("B5 E6", 0.06, 0.3)))),
    "Success": (0.45, lambda: echo(chimes("D5 G5 B5 G6", 0.075, 0.55))),
    "Fail": (0.33, lambda: mix((0, 1, horn("E4", 0.16, HOLLOW)), (0.15, 1, tone(hertz("C4"), 0.4, HOLLOW, 225)))),
    "DrawingEffect": (0.3, lambda: mix((0, 0.5, noise(2600, 0.05, 1200)), (0.015, 1, bell(hertz("B5"), 0.18)))),
    "DrawingGradeEffect": (0.55, lambda: mix(
        (0, 0.7, whoosh(400, 3200, 0.3)), (0.24, 1, thump(150, 0.3)),
        (0.24, 0.8, echo(chimes("D5 F#5 A5 D6 F#6 A6", 0.045, 0.8))))),
    "GetItem": (0.24, lambda: chimes("E6 G6 B6", 0.04, 0.18)),
    "GetReward": (0.45, lambda: echo(chimes("G5 B5 D6 B5 D6 G6", 0.06, 0.45))),
    "EquipItem": (0.38, lambda: mix((0, 1, impact(240, 2000, 0.08)), (0.05, 0.6, bell(1180, 0.25, METAL)))),
    "UnequipItem": (0.3, lambda: mix((0, 0.8, whoosh(2000, 600, 0.14)), (0.09, 1, thump(260, 0.09)))),
}

BATTLE = {
    "StageEnter": (0.36, lambda: fanfare("D4 G4", 0.11, "G4 D5", 0.4)),
    "StageClear": (0.48, lambda: fanfare("G4 B4 D5 B4 D5", 0.1, "G4 B4 D5 G5", 0.8)),
    "DungeonEnter": (0.48, lambda: mix((0, 1, bell(110, 1.4, METAL)), (0.1, 0.5, fanfare("A3 C4", 0.2, "A3 E4", 0.7)))),
    "DungeonClear": (0.5, lambda: fanfare("A4 E4 A4 B4 C#5 E5", 0.11, "A4 C#5 E5 A5", 1.0)),
    "BossWarning": (0.45, lambda: repeat(lambda i: mix(
        (0, 1, thump(110, 0.3)), (0, 0.6, horn("E3", 0.42)), (0, 0.4, horn("Bb3", 0.42))), 3, 0.48)),
    "BossSlam": (0.5, lambda: blast(0.6, 900)),
    "PlayerCombo1": (0.17, lambda: whoosh(700, 2200, 0.13)),
    "PlayerCombo2": (0.17, lambda: whoosh(2400, 800, 0.14)),
    "PlayerCombo3": (0.22, lambda: mix((0, 1, whoosh(450, 2600, 0.19)), (0.1, 0.2, bell(1560, 0.2, METAL)))),
    "PlayerGetHit": (0.22, lambda: impact(170, 900, 0.14)),
    "PlayerDeath": (0.42, lambda: echo(mix(
        (0, 1, impact(150, 800, 0.3)), (0.1, 0.7, chimes("E5 B4 G4 E4", 0.17, 0.7))), 0.15)),
    "MonsterAttack": (0.13, lambda: mix((0, 1, whoosh(900, 350, 0.12)), (0, 0.4, drone(190, 130, 0.12)))),
    "MonsterGetHit": (0.18, lambda: impact(280, 1700, 0.09)),
    "MonsterDeath": (0.2, lambda: mix((0, 1, tone(520, 0.18, FLUTE, 150)), (0.02, 0.6, noise(1300, 0.2, 350)))),
    "Coin": (0.16, lambda: chimes("D6 A6", 0.05, 0.2)),
    "DropLand": (0.18, lambda: mix((0, 1, thump(330, 0.07)), (0.01, 0.4, bell(1975, 0.14)))),
}

# One for each active skill, in the order of their keys.
SKILLS = {
    "Skill_RedImpact": (0.38, lambda: mix((0, 0.6, whoosh(500, 2400, 0.14)), (0.11, 1, impact(170, 2200, 0.35)))),
    "Skill_LightningStrike": (0.4, lambda: mix((0, 1, crackle(4, 0.02)), (0.05, 0.8, blast(0.7, 3400)))),
    "Skill_FireBullets": (0.28, lambda: repeat(lambda i: mix(
        (0, 1, noise(1900, 0.16, 400)), (0, 0.6, tone(620 + 50 * i, 0.13, ROUND, 190))), 3, 0.1)),
    "Skill_WaterSplash": (0.32, lambda: mix(
        (0, 1, noise(900, 0.5, 3000, attack=0.03)), (0.05, 0.5, bubbles(520, 7, 0.05)))),
    "Skill_VenomSlash": (0.3, lambda: mix((0, 1, whoosh(2800, 700, 0.18)), (0.12, 0.5, bubbles(230, 5, 0.07)))),
    "Skill_Incinerate": (0.35, lambda: mix((0, 1, whoosh(220, 900, 0.75, 1.2)), (0.15, 0.2, crackle(7, 0.075)))),
    "Skill_Bomb": (0.46, lambda: blast(0.8)),
    "Skill_Galaxy": (0.32, lambda: mix(
        (0, 1, drone(147, 294, 0.8, FLUTE)), (0.05, 0.5, echo(chimes("D6 A5 E6 B5 A6 E6", 0.09))))),
    "Skill_DarkOrb": (0.3, lambda: mix((0, 1, drone(220, 82, 0.7)), (0, 0.6, drone(311, 116, 0.7)))),
    "Skill_Electricity": (0.24, lambda: mix(
        (0, 0.7, tone(330, 0.45, BRASS, 520, vibrato=0.3, rate=47, fade=0.2)), (0, 1, crackle(9, 0.045)))),
    "Skill_FireTornado": (0.34, lambda: mix(
        (0, 1, repeat(lambda i: whoosh(300 + 90 * i, 900 + 200 * i, 0.36, 0.25), 4, 0.18)),
        (0.2, 0.2, crackle(5, 0.12)))),
    "Skill_Shield": (0.32, lambda: mix(
        (0, 0.7, drone(196, 392, 0.4, FLUTE)), (0.2, 0.7, echo(chimes("G5 D6 G6", 0.02, 0.6))))),
}

EFFECTS = INTERFACE | BATTLE | SKILLS
