"""The grounds that the fights take place on, with their scenery, and the fences about them."""
from .parts import MAP_SIZE, thing

EDGE_X, EDGE_Z = (side / 2 + 0.8 for side in MAP_SIZE)
# Scenery goes on beyond the fence, as far as the camera can see from it.
FAR_X, FAR_Z = EDGE_X + 11, EDGE_Z + 16
FENCE_PIECE = 3.0


def planting(pictures, x, spacing, size, z=(-FAR_Z, FAR_Z), **more):
    return {"pictures": [f"terrain/{name}" for name in pictures.split()], "from": [x[0], z[0]], "to": [x[1], z[1]],
            "spacing": spacing, "size": size, **more}


def decals(pictures, spacing, size, **more):
    return planting(pictures, (-FAR_X, FAR_X), spacing, size, flat=True, **more)


def patches(picture):
    return planting(picture, (5.2, FAR_X), 5.6, [4, 6], flat=True, mirrored=True, yaw=[-14, 14])


def verge(pictures, size, x=(4.8, 6.2), spacing=4.5, **more):
    """Low things on both sides of the lane that the fights keep to."""
    return planting(pictures, x, spacing, size, mirrored=True, **more)


def woods(pictures, size, **more):
    """Tall things that frame the picture, and close in beyond the fence."""
    return [planting(pictures, (6.9, 8.1), 4.4, size, mirrored=True, jitter=0.8, **more),
            planting(pictures, (9.6, EDGE_X - 1), 5, size, mirrored=True, jitter=0.8, **more),
            planting(pictures, (EDGE_X + 1.5, FAR_X), 5, size, mirrored=True, **more),
            *(planting(pictures, (-7, 7), 4.6, size, z=(end * (EDGE_Z + 2), end * FAR_Z), **more) for end in (-1, 1))]


def lamps(picture, size, color="#ffc465", spacing=13, x=4.9, jitter=0.7):
    return planting(picture, (x, x), spacing, size, mirrored=True, jitter=jitter, light=7, lightColor=color)


def hall(rune, hue, treasure=""):
    """A dungeon's hall: flagstones, a colonnade, and crystals in its own colour."""
    return [
        planting("dungeon_patch", (3.2, FAR_X), 4.8, 4.4, flat=True, mirrored=True, jitter=0.15, chance=0.85, yaw=0),
        planting("dungeon_rune", (0, 0), 16, 5, z=(-40, 40), flat=True, jitter=0, opacity=0.45),
        lamps("dungeon_brazier", 2.7, spacing=12, x=5, jitter=0),
        verge(treasure or f"dungeon_crystal@{hue}", [1.8, 2.6], x=(5.6, 6.4), spacing=6, light=4.5, lightColor=rune),
        verge("dungeon_pillar", 5.4, x=(7.2, 7.2), spacing=6, jitter=0),
        verge("dungeon_statue", 4.6, x=(10, 10), spacing=12, jitter=0),
    ]


# name: (ground, road, backdrop, what drifts in the air, plantings)
TERRAINS = {
    "forest": ("#2f5d50", "#6b6a52", "#14283a", "fireflies", [
        patches("forest_patch"), decals("forest_flowers forest_flowers forest_stones", 4.5, [1.8, 2.4], chance=0.55, yaw=[-30, 30]),
        lamps("forest_lamp", 3.8), verge("forest_bush forest_bush forest_stump", [2, 2.8]),
        *woods("forest_pine forest_pine forest_oak", [5, 6.6])]),
    "desert": ("#8a6a55", "#b08e66", "#2e2140", "sand", [
        patches("desert_patch"), decals("desert_cracks desert_cracks desert_bones", 5.5, [1.8, 2.8], chance=0.5),
        lamps("desert_obelisk", 3.8, "#7fe8dc", spacing=17), verge("desert_rock desert_cactus", [2, 3]),
        *woods("desert_palm desert_palm desert_rock desert_cactus", [4, 6])]),
    "snow": ("#7f9cc4", "#b3c8e6", "#1c2a52", "snow", [
        patches("snow_patch"), decals("snow_ice snow_stones snow_stones", 6, [1.8, 3], chance=0.5, opacity=0.8),
        lamps("snow_crystal", 2.8, "#c8f4ff"), verge("snow_rock snow_rock snow_rock snow_snowman", [2, 2.7]),
        *woods("snow_pine", [4.8, 6.6])]),
    "swamp": ("#3b3f5e", "#56516b", "#171830", "wisps", [
        patches("swamp_patch"), decals("swamp_puddle swamp_stones", 6, [2, 3.4], chance=0.55),
        lamps("swamp_pumpkin", 2.4, "#ffa23d"), verge("swamp_grave swamp_mushrooms", [2, 2.8]),
        *woods("swamp_tree", [4.8, 6.6])]),
    "volcano": ("#4a3038", "#33242f", "#1f0f1c", "embers", [
        patches("volcano_patch"), decals("volcano_cracks", 6, [2, 3.2], chance=0.5, opacity=0.6),
        verge("volcano_lava", [2.4, 3.6], x=(4.5, 8), spacing=11, flat=True), lamps("volcano_vent", 3, "#ff7a3d"),
        verge("volcano_crystal", [1.6, 2.4], spacing=8), *woods("volcano_spire volcano_spire volcano_tree", [4.6, 6.4])]),
    "dungeon_enchant": ("#3c4266", "#34507e", "#12142b", "wisps", hall("#6fb4ff", "blue")),
    "dungeon_gold": ("#484060", "#6b4a4e", "#1d1426", "fireflies", hall("#ffd25e", "gold", "dungeon_treasure")),
    "dungeon_magic": ("#423a68", "#553a82", "#170f2e", "wisps", hall("#c79aff", "purple")),
    "dungeon_holy": ("#424a70", "#5c5f86", "#181c38", "fireflies", hall("#fff0b0", "gold")),
    "dungeon_pet": ("#38486a", "#32605f", "#0f1c2b", "fireflies", hall("#8affb0", "green")),
    "dungeon_advancement": ("#443a5e", "#6a2f48", "#1c0f22", "embers", hall("#ff6b6b", "red")),
}


def fence(picture):
    ends = [planting(picture, (-EDGE_X, EDGE_X), FENCE_PIECE, FENCE_PIECE, z=(z, z), jitter=0) for z in (-EDGE_Z, EDGE_Z)]
    sides = planting(picture, (EDGE_X + 1, EDGE_X + 1), 2, FENCE_PIECE, z=(-EDGE_Z, EDGE_Z), jitter=0, mirrored=True)
    return thing({"Scenery": {"plantings": [*ends, sides]}})


def templates():
    for seed, (name, (ground, road, backdrop, air, plantings)) in enumerate(TERRAINS.items(), 1):
        yield f"terrains/{name}", thing({
            "Terrain": {"size": [FAR_X * 4, FAR_Z * 3], "color": ground, "backdrop": backdrop,
                        "road": {"color": road, "width": 5.6, "winding": 0 if name.startswith("dungeon") else 1}},
            "Scenery": {"seed": seed, "plantings": plantings},
            "ParticleSystem": {"effect": f"ambient/{air}"},
        })
        yield f"boundaries/{name}", fence(name.split("_")[0] + "_border")
