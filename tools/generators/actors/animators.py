"""The animator graphs of the hero, the monsters and the bosses, and the poses they play."""

SKILL_COUNT = 12


def state(name, length, pose, *transitions, **more):
    return {"name": name, "length": length, "pose": pose, "transitions": list(transitions), **more}


def to(name, **when):
    return {"to": name, "when": when}


def then(name, **when):
    return {"to": name, "when": when, "atEnd": True}


def swing(amount):
    return [-amount, amount, -amount]


def strike(at, windup, blow):
    """Draws back, snaps to the blow by the share `at` of the state, and settles."""
    return [[0, 0], [at * 0.7, windup], [at, blow], [at + (1 - at) * 0.35, blow * 0.9], [1, 0]]


def hold(value, start=0.2, end=0.8):
    return [[0, 0], [start, value], [end, value], [1, 0]]


BREATHE = {"body.squash": [0, 0.035, 0], "head.angle": swing(1.5), "arm.angle": swing(4), "arm_back.angle": swing(-5),
           "tail.angle": swing(4), "wing.squash": [0.04, -0.1, 0.04]}
RUN = {"root.y": [0, 9, 0, 9, 0], "root.angle": 5, "body.squash": [0.04, -0.03, 0.04, -0.03, 0.04],
       "leg_front.angle": swing(34), "leg_back.angle": swing(-34), "arm.angle": swing(-14), "arm_back.angle": swing(20),
       "head.angle": [2, -2, 2, -2, 2], "tail.angle": [8, 18, 8, 18, 8], "wing.squash": [0.05, -0.2, 0.05]}
HOP = {"root.y": [[0, 0], [0.18, 0], [0.5, 42], [0.82, 0]], "root.angle": [[0, 0], [0.3, 8], [0.75, -5], [1, 0]],
       "root.squash": [[0, 0.08], [0.15, 0.2], [0.32, -0.16], [0.6, -0.04], [0.86, 0.2], [1, 0.08]],
       "head.angle": swing(6), "arm.angle": swing(15), "leg_front.angle": swing(15), "leg_back.angle": swing(-15)}
HOVER = {"root.y": [22, 36, 22], "wing.squash": [0.08, -0.24, 0.08, -0.24, 0.08], "tail.angle": swing(8), "arm.angle": swing(9),
         "arm_back.angle": swing(-9), "body.squash": swing(0.025)}
SCUTTLE = {"root.y": [0, 3, 0, 3, 0], "leg_front.angle": [-11, 11, -11, 11, -11], "leg_back.angle": [11, -11, 11, -11, 11],
           "tail.angle": swing(9), "arm.angle": swing(9), "head.angle": swing(3)}
LUMBER = {"root.y": [0, 5, 0, 5, 0], "root.angle": swing(3), "leg_front.angle": swing(18), "leg_back.angle": swing(-18),
          "arm.angle": swing(-12), "arm_back.angle": swing(12), "tail.angle": swing(7), "wing.squash": [0.04, -0.12, 0.04]}

# name: (idle pose, moving pose, units covered by one cycle, height kept while attacking)
GAITS = {
    "walk": (BREATHE, RUN, 1.9, 0),
    "hop": ({**BREATHE, "root.squash": swing(0.05)}, HOP, 2.0, 0),
    "fly": (HOVER, {**HOVER, "root.angle": 9}, 2.4, 26),
    "crawl": (BREATHE, SCUTTLE, 1.6, 0),
    "lumber": (BREATHE, LUMBER, 2.8, 0),
}

FALL = {"root.angle": [[0, 0], [0.35, -24], [1, -16]], "root.x": [[0, 0], [0.4, -34]],
        "root.y": [[0, 0], [0.15, 26], [0.4, 0]], "root.squash": [[0.3, 0], [0.42, 0.16], [0.7, 0.08]],
        "head.angle": [[0, 0], [0.4, -16]], "arm.angle": [[0, 0], [0.4, 50]]}


def lunge(at, height):
    return {"root.x": strike(at, -16, 44), "root.angle": strike(at, -11, 15), "root.squash": strike(at, 0.1, -0.08),
            "root.y": height, "arm.angle": strike(at, -70, 65), "head.angle": strike(at, -10, 9),
            "tail.angle": strike(at, -16, 26), "wing.angle": strike(at, 22, -22)}


def creature(gait):
    idle, moving, stride, height = GAITS[gait]
    return {
        "parameters": {"Alive": True, "Walking": False, "AttackSpeed": 1, "MoveSpeed": 3, "Attack": "trigger"},
        "fromAnyState": [to("Death", Alive=False)],
        "states": [
            state("Idle", 1.1, idle, to("Attack", Attack=True), to("Walk", Walking=True), loops=True, fadeIn=0.15),
            state("Walk", stride, moving, to("Attack", Attack=True), to("Idle", Walking=False), loops=True,
                  speed="MoveSpeed", fadeIn=0.12),
            state("Attack", 0.7, lunge(0.45, height), then("Idle"), speed="AttackSpeed"),
            state("Death", 0.8, FALL, to("Idle", Alive=True)),
        ],
    }


def boss(gait):
    graph, height = creature(gait), GAITS[gait][3]
    leap = {**lunge(0.55, height), "root.y": [[0.1, height], [0.38, height + 52], [0.55, 0], [1, height]],
            "root.squash": [[0, 0], [0.12, 0.14], [0.3, -0.1], [0.52, -0.05], [0.6, 0.2], [1, 0]]}
    hurl = {"root.y": height, "root.angle": strike(0.5, -12, 8), "arm.angle": strike(0.5, -110, 40),
            "head.angle": strike(0.5, -14, 8), "body.grow": strike(0.5, 0.06, 0), "wing.angle": strike(0.5, 25, -15)}
    inhale_and_blow = lambda inhale, blow: [[0, 0], [0.3, inhale], [0.4, blow], [0.85, blow], [1, 0]]
    breath = {"root.y": height, "root.angle": inhale_and_blow(-12, 9), "body.grow": inhale_and_blow(0.1, -0.02),
              "head.angle": inhale_and_blow(-20, 10), "arm.angle": inhale_and_blow(-30, 25),
              "wing.angle": inhale_and_blow(25, -20)}
    skills = [
        ("Bite", 1.2, leap, [[0.55, "TriggerMeleeAttack"], [1, "HideDecal"]]),
        ("Hurl", 1.0, hurl, [[0.5, "TriggerProjectileAttack"]]),
        ("Breath", 1.7, breath, [[0.38, "TriggerBreathAttack"]]),
    ]
    graph["parameters"] |= {"LockSkill": False} | {name: "trigger" for name, *_ in skills}
    for resting in graph["states"][:2]:
        resting["transitions"][:0] = [to(name, **{name: True}) for name, *_ in skills]
    graph["states"] += [state(name, length, pose, then("Idle"), machine="Skills", events=events)
                        for name, length, pose, events in skills]
    return graph


def slash(windup, blow, **more):
    at = 0.4
    return {"arm.angle": strike(at, windup, blow), "root.x": strike(at, -8, 22), "root.angle": strike(at, -7, 10),
            "body.squash": strike(at, -0.04, 0.06), "leg_front.angle": strike(at, 6, -26),
            "leg_back.angle": strike(at, -6, 24), "arm_back.angle": strike(at, -14, 28),
            "tail.angle": strike(at, -4, 22), "wing.angle": strike(at, 12, -16), **more}


COMBO = [slash(-75, 100), slash(115, -45),
         slash(-115, 115, **{"root.y": [[0, 0], [0.24, 40], [0.42, 0]], "root.squash": [[0.36, 0], [0.48, 0.14], [0.9, 0]]})]
DASH = {"root.angle": 24, "root.y": 10, "root.squash": 0.08, "arm.angle": 55, "arm_back.angle": 55, "tail.angle": [30, 42, 30],
        "leg_front.angle": -35, "leg_back.angle": 55, "head.angle": -14, "wing.angle": -22}
CASTS = {
    "Summon": {"root.y": hold(24, 0.3, 0.65), "arm.angle": hold(-55), "arm_back.angle": hold(95), "head.angle": hold(-10),
               "root.squash": [0, 0.1, -0.08, -0.05, 0], "tail.angle": hold(24), "wing.angle": hold(26)},
    "Sweep": slash(-125, 120, **{"root.grow": hold(0.08)}),
    "Slam": slash(-120, 105, **{"root.y": [[0, 0], [0.25, 78], [0.42, 0]], "root.squash": [[0.36, -0.05], [0.48, 0.2], [1, 0]]}),
}
CAST_OF_SKILL = "Slam Summon Sweep Summon Sweep Summon Sweep Summon Slam Summon Slam Summon".split()
COLLAPSE = {"root.angle": [[0, 0], [0.45, -84], [0.55, -76], [0.65, -84]], "root.y": [[0, 0], [0.2, 44], [0.45, 26]],
            "root.x": [[0, 0], [0.45, 40]], "arm.angle": [[0, 0], [0.5, 80]], "leg_front.angle": [[0, 0], [0.5, -25]]}


def hero():
    skills = [f"Skill{key}" for key in range(1, SKILL_COUNT + 1)]
    dash = to("Dash", Dashing=True)
    states = [
        state("Idle", 1.3, BREATHE, dash, to("Walk", Walking=True), to("Attack1", Attacking=True), loops=True, fadeIn=0.14),
        state("Walk", 0.46, RUN, dash, to("Idle", Walking=False), loops=True, speed="MoveSpeed"),
        state("Dash", 0.15, DASH, to("Idle", Dashing=False), loops=True),
        state("Death", 0.9, COLLAPSE, to("Idle", Alive=True)),
    ]
    for number, pose in enumerate(COMBO, 1):
        states.append(state(f"Attack{number}", 0.6, pose, dash, to("Walk", Walking=True),
                            then(f"Attack{number % len(COMBO) + 1}", Attacking=True), then("Idle"), speed="AttackSpeed",
                            fadeIn=0.03, events=[[0.34, "SpawnProjectile"]]))
    for name, pose in CASTS.items():
        states.append(state(name, 0.5, pose, then("Idle"), machine="Skills",
                            events=[[0, "SetSkillLock"], [0.9, "SetUnSkillLock"]]))
    return {
        "parameters": {"Alive": True, "Walking": False, "Attacking": False, "AttackSpeed": 1, "MoveSpeed": 1,
                       "Dashing": False, "UsedSkill": False, "SkillStepLevel": 0} | {name: "trigger" for name in skills},
        "fromAnyState": [to("Death", Alive=False)]
        + [to(cast, Alive=True, **{name: True}) for name, cast in zip(skills, CAST_OF_SKILL)],
        "states": states,
    }


def graphs():
    yield "hero", hero()
    for gait in GAITS:
        yield f"creature_{gait}", creature(gait)
    for gait in ("lumber", "fly"):
        yield f"boss_{gait}", boss(gait)
