"""The grounds that the fights take place on, with their scenery, and the fences about them."""
import math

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
    return planting(picture, (5.2, FAR_X), 7.5, [3.6, 5], flat=True, mirrored=True, yaw=[-14, 14])


def verge(pictures, size, x=(4.8, 6.2), spacing=4.5, **more):
    """Low things on both sides of the lane that the fights keep to."""
    return planting(pictures, x, spacing, size, mirrored=True, **more)


def woods(pictures, size):
    """Tall things that frame the picture and close in beyond the fence, dimmed so that the eye stays on the fight."""
    more = {"color": "#a4acd8"}
    return [planting(pictures, (6.9, 8.1), 4.4, size, mirrored=True, jitter=0.8, **more),
            planting(pictures, (9.6, EDGE_X - 1), 5, size, mirrored=True, jitter=0.8, **more),
            planting(pictures, (EDGE_X + 1.5, FAR_X), 5, size, mirrored=True, **more),
            *(planting(pictures, (-7, 7), 4.6, size, z=(end * (EDGE_Z + 2), end * FAR_Z), **more) for end in (-1, 1))]


def lamps(picture, size, color="#ffc465", spacing=13, x=4.9, jitter=0.7):
    return planting(picture, (x, x), spacing, size, mirrored=True, jitter=jitter, light=6, lightColor=color)


def row(pictures, size, x, spacing, **more):
    """Things in rank on both sides of a hall."""
    return verge(pictures, size, x=(x, x), spacing=spacing, jitter=0, **more)


def emblem(picture, size, z=0, **more):
    return planting(picture, (0, 0), 1, size, z=(z, z), flat=True, jitter=0, yaw=0, **more)


def circle(picture, size, count, radius, z=0, **more):
    """Things that stand in a ring, clear of the field's long axis."""
    angles = [math.tau * (step + 0.5) / count for step in range(count)]
    spots = [(radius * math.sin(angle), z + radius * math.cos(angle)) for angle in angles]
    return [planting(picture, (x, x), 1, size, z=(z, z), jitter=0, **more) for x, z in spots]


def inlay(color, x, z=(-FAR_Z, FAR_Z)):
    return {"from": [x[0], z[0]], "to": [x[1], z[1]], "color": color}


def chequer(color, side):
    columns, rows = round(FAR_X / side), round(FAR_Z / side)
    return [inlay(color, (x * side, (x + 1) * side), (z * side, (z + 1) * side))
            for x in range(-columns, columns) for z in range(-rows, rows) if (x + z) % 2]


def carpet(color, hem, half_width):
    return [inlay(hem, (-half_width, half_width)), inlay(color, (0.22 - half_width, half_width - 0.22))]


def rails(x):
    sleepers = [inlay("#54433f", (x - 1.1, x + 1.1), (z * 1.5, z * 1.5 + 0.5)) for z in range(-35, 35)]
    return [*sleepers, *(inlay("#7c8cab", (x + side - 0.08, x + side + 0.08)) for side in (-0.7, 0.7))]


def road(color):
    return {"road": {"color": color, "width": 5.6, "winding": 1}}


def inlays(*layers):
    return {"inlays": [rectangle for layer in layers for rectangle in layer]}


# name: (ground, what lies on it, backdrop, what drifts in the air, plantings)
TERRAINS = {
    "forest": ("#2f5d50", road("#6b6a52"), "#14283a", "fireflies", [
        patches("forest_patch"), decals("forest_flowers forest_flowers forest_stones", 4.5, [1.8, 2.4], chance=0.55, yaw=[-30, 30]),
        lamps("forest_lamp", 3.8), verge("forest_bush forest_bush forest_stump", [2, 2.8]),
        *woods("forest_pine forest_pine forest_oak", [5, 6.6])]),
    "desert": ("#8a6a55", road("#b08e66"), "#2e2140", "sand", [
        patches("desert_patch"), decals("desert_cracks desert_cracks desert_bones", 5.5, [1.8, 2.8], chance=0.5),
        lamps("desert_obelisk", 3.8, "#7fe8dc", spacing=17), verge("desert_rock desert_cactus", [2, 3]),
        *woods("desert_palm desert_palm desert_rock desert_cactus", [4, 6])]),
    "snow": ("#7f9cc4", road("#b3c8e6"), "#1c2a52", "snow", [
        patches("snow_patch"), decals("snow_ice snow_stones snow_stones", 6, [1.8, 3], chance=0.5, opacity=0.8),
        lamps("snow_crystal", 2.8, "#c8f4ff"), verge("snow_rock snow_rock snow_rock snow_snowman", [2, 2.7]),
        *woods("snow_pine", [4.8, 6.6])]),
    "swamp": ("#3b3f5e", road("#56516b"), "#171830", "wisps", [
        patches("swamp_patch"), decals("swamp_puddle swamp_stones", 6, [2, 3.4], chance=0.55),
        lamps("swamp_pumpkin", 2.4, "#ffa23d"), verge("swamp_grave swamp_mushrooms", [2, 2.8]),
        *woods("swamp_tree", [4.8, 6.6])]),
    "volcano": ("#4a3038", road("#33242f"), "#1f0f1c", "embers", [
        patches("volcano_patch"), decals("volcano_cracks", 6, [2, 3.2], chance=0.5, opacity=0.6),
        verge("volcano_lava", [2.4, 3.6], x=(4.5, 8), spacing=11, flat=True), lamps("volcano_vent", 3, "#ff7a3d"),
        verge("volcano_crystal", [1.6, 2.4], spacing=8), *woods("volcano_spire volcano_spire volcano_tree", [4.6, 6.4])]),
    # A crystal mine.
    "dungeon_enchant": ("#2f445c", inlays(rails(-4.8), rails(4.8)), "#0c1626", "wisps", [
        planting("mine_patch", (0, 0), 7, [4.5, 6], flat=True, chance=0.8), row("mine_post", 4.4, 6.6, 12, light=8),
        planting("mine_cart", (4.8, 4.8), 17, 3, jitter=0.4), planting("mine_cart", (-4.8, -4.8), 27, 3, jitter=0.4),
        verge("dungeon_crystal@blue dungeon_crystal@teal", [2, 3], x=(6.2, 7), spacing=6.5, light=4.5, lightColor="#6fb4ff"),
        *woods("mine_rock", [4, 6])]),
    # A treasure vault.
    "dungeon_gold": ("#54393c", inlays(chequer("#5e4242", 3), carpet("#8a2f42", "#d9a441", 2.8)), "#1d1018", "fireflies", [
        decals("vault_coins", 5, 3, chance=0.4, opacity=0.6), lamps("dungeon_brazier", 2.7, spacing=12, x=4.2, jitter=0),
        verge("vault_hoard dungeon_treasure", [2.6, 3.6], x=(5.4, 6.4), spacing=5), row("vault_pillar", 5.6, 7.6, 6),
        verge("vault_hoard", [4.5, 6], x=(10, 18), spacing=7)]),
    # A wizard's library.
    "dungeon_magic": ("#3a2f66", inlays(chequer("#423673", 4)), "#140c2c", "wisps", [
        *(emblem("dungeon_rune", 8, z, opacity=0.55) for z in (-24, -8, 8, 24)),
        lamps("library_orb", 3.2, "#c79aff", spacing=12, x=5, jitter=0),
        verge("library_books", [1.8, 2.3], x=(5.2, 6.2), spacing=7, chance=0.8),
        *(row("library_shelf", 5.2, x, 6) for x in (7.6, 11))]),
    # A shrine.
    "dungeon_holy": ("#787eac", inlays(chequer("#858bb7", 3), carpet("#3a56a4", "#e8c877", 2.4)), "#262a56", "fireflies", [
        *(emblem("temple_sun", 7, z) for z in (-20, 0, 20)),
        lamps("temple_candles", 2.9, "#fff0b0", spacing=9, x=4.2, jitter=0),
        row("temple_angel", 4.2, 6, 12), *(row("temple_pillar", 6, x, 6) for x in (8, 12))]),
    # A grove of giant mushrooms, where pets hatch.
    "dungeon_pet": ("#24565e", road("#357470"), "#0b1f2c", "fireflies", [
        patches("grove_patch"), decals("grove_paws grove_paws forest_flowers", 6, [2.4, 3], chance=0.6, opacity=0.7),
        lamps("grove_nest", 2.5, "#ffd0e8", spacing=11), verge("forest_bush grove_mushroom@gold", [1.8, 2.4]),
        *woods("grove_mushroom@pink grove_mushroom@teal grove_mushroom@purple", [4.2, 6])]),
    # A duelling ring.
    "dungeon_advancement": ("#3a3452", inlays(carpet("#6a2f48", "#a08070", 1.8)), "#1a0c1c", "embers", [
        planting("dungeon_patch", (3.2, FAR_X), 4.8, 4.4, flat=True, mirrored=True, jitter=0.15, yaw=0, opacity=0.5),
        emblem("arena_ring", 13, 3), *circle("dungeon_brazier", 2.6, 4, 7.4, 3, light=6, lightColor="#ff8f4a"),
        *circle("arena_banner", 4.6, 8, 10.5, 3), *circle("arena_arms", 2.6, 2, 7.4, 3),
        *circle("dungeon_statue", 4.8, 12, 14.5, 3), *circle("dungeon_pillar", 5.4, 18, 19, 3)]),
}
BORDERS = {"dungeon_pet": "forest"}


def fence(picture):
    ends = [planting(picture, (-EDGE_X, EDGE_X), FENCE_PIECE, FENCE_PIECE, z=(z, z), jitter=0) for z in (-EDGE_Z, EDGE_Z)]
    sides = planting(picture, (EDGE_X + 1, EDGE_X + 1), 2, FENCE_PIECE, z=(-EDGE_Z, EDGE_Z), jitter=0, mirrored=True)
    return thing({"Scenery": {"plantings": [*ends, sides]}})


def templates():
    for seed, (name, (ground, floor, backdrop, air, plantings)) in enumerate(TERRAINS.items(), 1):
        yield f"terrains/{name}", thing({
            "Terrain": {"size": [FAR_X * 4, FAR_Z * 3], "color": ground, "backdrop": backdrop, **floor},
            "Scenery": {"seed": seed, "plantings": plantings},
            "ParticleSystem": {"effect": f"ambient/{air}"},
        })
        yield f"boundaries/{name}", fence(BORDERS.get(name, name.split("_")[0]) + "_border")
