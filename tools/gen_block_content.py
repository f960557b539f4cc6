#!/usr/bin/env python3
"""Writes the block-building content: the 13 figure templates, the merge
board, the 12 block pieces, and the meshes and materials they use.

The figures are described below as toys of named parts (box, ball or
cylinder, a position and a size, a colour), a build order and a goal table.
Run it from anywhere after editing a figure; it rewrites every file it owns
under content/ and nothing else:

    tools/gen_block_content.py

Every in-place part gets a same-named twin under NoAnim (the template of its
draggable copy), so the two sub-trees always pair one to one.
"""

import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))

# ---------------------------------------------------------------- palette

COLORS = {
    "ToyBrown": [0.55, 0.36, 0.2, 1], "ToyDarkBrown": [0.33, 0.2, 0.11, 1], "ToyTan": [0.86, 0.7, 0.5, 1],
    "ToyWhite": [0.95, 0.95, 0.95, 1], "ToyBlack": [0.08, 0.08, 0.1, 1], "ToyGray": [0.55, 0.57, 0.6, 1],
    "ToyRed": [0.88, 0.2, 0.18, 1], "ToyOrange": [0.96, 0.55, 0.15, 1], "ToyYellow": [0.98, 0.84, 0.2, 1],
    "ToyGreen": [0.3, 0.72, 0.3, 1], "ToyDarkGreen": [0.16, 0.42, 0.2, 1], "ToyBlue": [0.22, 0.45, 0.88, 1],
    "ToyLightBlue": [0.55, 0.8, 0.96, 1], "ToyPink": [0.96, 0.6, 0.72, 1], "ToyPurple": [0.58, 0.36, 0.78, 1],
    "ToyGold": [0.93, 0.74, 0.25, 1], "ToyOlive": [0.42, 0.45, 0.22, 1],
}
PIECE_COLORS = [
    [0.95, 0.95, 0.95, 1], [0.98, 0.84, 0.2, 1], [0.96, 0.55, 0.15, 1], [0.88, 0.2, 0.18, 1],
    [0.96, 0.6, 0.72, 1], [0.58, 0.36, 0.78, 1], [0.22, 0.45, 0.88, 1], [0.55, 0.8, 0.96, 1],
    [0.3, 0.72, 0.3, 1], [0.16, 0.42, 0.2, 1], [0.55, 0.36, 0.2, 1], [0.93, 0.74, 0.25, 1],
]

# ---------------------------------------------------------------- figures
#
# part(name, shape, position, size, colour); shape is "Cube", "Sphere" or
# "Cylinder". pair(...) makes "<name>Left" at -x and "<name>Right" at +x.
# steps: the build order, 1 to 3 part names a step. goals: one entry per
# stage, each 1 or 2 items of (level offset above the base level, count).


def part(name, shape, pos, size, color):
    return {"name": name, "shape": shape, "pos": pos, "size": size, "color": color}


def pair(name, shape, pos, size, color, cx=0.0):
    x, y, z = pos
    return [part(name + "Left", shape, [cx - x, y, z], size, color),
            part(name + "Right", shape, [cx + x, y, z], size, color)]


def flat(*items):
    out = []
    for i in items:
        out.extend(i if isinstance(i, list) else [i])
    return out


def stand(color="ToyGray", width=4.0, depth=3.0):
    return [part("Stand", "Cylinder", [0, 0.1, 0], [width, 0.2, depth], color)]


FIGURES = []


def figure(block_type, kind, base, parts, steps, goals, lever, center, height):
    FIGURES.append({"type": block_type, "kind": kind, "base": base, "parts": parts, "steps": steps,
                    "goals": goals, "lever": lever, "center": center, "height": height})


# The first figures have gentle goal tables, the later ones ask for more.
GOALS_GENTLE = [[(1, 1)], [(1, 2)], [(2, 1)], [(2, 1), (1, 1)], [(3, 1)]]
GOALS_MIDDLE = [[(1, 2)], [(2, 1)], [(2, 1), (1, 1)], [(3, 1)], [(3, 1), (1, 1)], [(3, 1), (2, 1)]]
GOALS_STEEP = [[(2, 1)], [(2, 2)], [(3, 1)], [(3, 1), (2, 1)], [(4, 1)], [(4, 1), (1, 1)]]

figure("Bear", "QZPfBlockBuilderBear", stand("ToyGreen"), flat(
    pair("Leg", "Cube", [0.45, 0.6, 0], [0.6, 0.8, 0.7], "ToyBrown"),
    pair("Foot", "Cube", [0.45, 0.25, 0.15], [0.65, 0.3, 0.9], "ToyDarkBrown"),
    part("Body", "Cube", [0, 1.6, 0], [1.6, 1.3, 1.1], "ToyBrown"),
    part("Belly", "Cube", [0, 1.5, 0.56], [1.0, 0.9, 0.1], "ToyTan"),
    pair("Arm", "Cube", [1.0, 1.7, 0], [0.45, 1.0, 0.5], "ToyBrown"),
    pair("Paw", "Sphere", [1.0, 1.1, 0.05], [0.5, 0.4, 0.5], "ToyDarkBrown"),
    part("Head", "Cube", [0, 2.75, 0], [1.3, 1.0, 1.0], "ToyBrown"),
    part("Muzzle", "Cube", [0, 2.6, 0.55], [0.6, 0.4, 0.25], "ToyTan"),
    part("Nose", "Sphere", [0, 2.72, 0.7], [0.22, 0.16, 0.1], "ToyBlack"),
    pair("Eye", "Sphere", [0.3, 2.95, 0.5], [0.14, 0.14, 0.06], "ToyBlack"),
    pair("Ear", "Sphere", [0.5, 3.3, 0], [0.4, 0.4, 0.25], "ToyDarkBrown"),
    part("HoneyPot", "Cylinder", [1.0, 1.35, 0.55], [0.6, 0.6, 0.6], "ToyGold"),
), [["LegLeft", "LegRight"], ["FootLeft", "FootRight"], ["Body"], ["Belly"], ["ArmLeft"], ["ArmRight"],
    ["PawLeft", "PawRight"], ["Head"], ["Muzzle", "Nose"], ["EyeLeft", "EyeRight"], ["EarLeft", "EarRight"],
    ["HoneyPot"]], GOALS_GENTLE, [0, 1.6, 1.2], [0, 1.7, 0], 3.5)

figure("Dog", "QZPfBlockBuilderDog", stand("ToyGreen"), flat(
    pair("FrontLeg", "Cube", [0.4, 0.55, 0.7], [0.3, 0.9, 0.3], "ToyTan"),
    pair("BackLeg", "Cube", [0.4, 0.55, -0.7], [0.3, 0.9, 0.3], "ToyTan"),
    part("Body", "Cube", [0, 1.25, 0], [1.1, 0.8, 2.0], "ToyTan"),
    part("Back", "Cube", [0, 1.5, -0.2], [1.0, 0.3, 1.2], "ToyBrown"),
    part("Chest", "Cube", [0, 1.15, 0.95], [0.9, 0.6, 0.2], "ToyWhite"),
    part("Tail", "Cube", [0, 1.75, -1.1], [0.15, 0.7, 0.15], "ToyBrown"),
    part("Neck", "Cube", [0, 1.75, 0.8], [0.5, 0.6, 0.5], "ToyTan"),
    part("Head", "Cube", [0, 2.2, 0.95], [0.9, 0.8, 0.8], "ToyTan"),
    part("Snout", "Cube", [0, 2.05, 1.45], [0.45, 0.35, 0.4], "ToyWhite"),
    part("Nose", "Sphere", [0, 2.15, 1.67], [0.18, 0.14, 0.1], "ToyBlack"),
    pair("Ear", "Cube", [0.5, 2.25, 0.9], [0.15, 0.6, 0.35], "ToyBrown"),
    pair("Eye", "Sphere", [0.22, 2.35, 1.36], [0.12, 0.12, 0.05], "ToyBlack"),
    part("Collar", "Cylinder", [0, 1.65, 0.8], [0.6, 0.12, 0.6], "ToyRed"),
    part("Tag", "Cylinder", [0, 1.5, 1.08], [0.18, 0.04, 0.18], "ToyGold"),
), [["FrontLegLeft", "FrontLegRight"], ["BackLegLeft", "BackLegRight"], ["Body"], ["Back"], ["Chest"], ["Tail"],
    ["Neck"], ["Head"], ["Snout", "Nose"], ["EarLeft", "EarRight"], ["EyeLeft", "EyeRight"], ["Collar", "Tag"]],
    GOALS_GENTLE, [0, 1.3, 1.4], [0, 1.4, 0.2], 2.8)

figure("Shark", "QZPfBlockBuilderShark", [part("Water", "Cylinder", [0, 0.15, 0], [5.0, 0.3, 3.0], "ToyLightBlue")], flat(
    part("Body", "Cube", [0, 1.2, 0], [1.1, 1.0, 2.6], "ToyGray"),
    part("Belly", "Cube", [0, 0.8, 0.1], [0.9, 0.25, 2.2], "ToyWhite"),
    part("Head", "Cube", [0, 1.15, 1.6], [0.9, 0.85, 0.8], "ToyGray"),
    part("Snout", "Cube", [0, 1.1, 2.15], [0.6, 0.55, 0.4], "ToyGray"),
    part("Jaw", "Cube", [0, 0.8, 1.75], [0.7, 0.2, 0.6], "ToyWhite"),
    part("Teeth", "Cube", [0, 0.92, 1.95], [0.6, 0.08, 0.3], "ToyWhite"),
    pair("Eye", "Sphere", [0.43, 1.3, 1.85], [0.08, 0.14, 0.14], "ToyBlack"),
    part("DorsalFin", "Cube", [0, 2.0, -0.1], [0.15, 0.8, 0.7], "ToyGray"),
    pair("SideFin", "Cube", [0.75, 0.9, 0.5], [0.7, 0.1, 0.45], "ToyGray"),
    part("TailBase", "Cube", [0, 1.2, -1.55], [0.5, 0.5, 0.5], "ToyGray"),
    part("TailUpper", "Cube", [0, 1.7, -1.9], [0.12, 0.8, 0.35], "ToyGray"),
    part("TailLower", "Cube", [0, 0.8, -1.85], [0.12, 0.5, 0.3], "ToyGray"),
    pair("Gill", "Cube", [0.56, 1.2, 1.1], [0.02, 0.4, 0.25], "ToyDarkGreen"),
), [["Body"], ["Belly"], ["Head"], ["Snout"], ["Jaw", "Teeth"], ["EyeLeft", "EyeRight"], ["DorsalFin"],
    ["SideFinLeft", "SideFinRight"], ["TailBase"], ["TailUpper", "TailLower"], ["GillLeft", "GillRight"]],
    GOALS_MIDDLE, [0, 1.2, 2.4], [0, 1.2, 0], 2.4)

figure("Singer", "QZPfBlockBuilderSinger", [part("Stage", "Cube", [0, 0.15, 0], [4.0, 0.3, 3.0], "ToyPurple")], flat(
    pair("Shoe", "Cube", [0.3, 0.42, 0.1], [0.4, 0.25, 0.6], "ToyBlack"),
    pair("Leg", "Cube", [0.3, 1.05, 0], [0.35, 1.0, 0.35], "ToyBlue"),
    part("Hips", "Cube", [0, 1.65, 0], [0.95, 0.35, 0.5], "ToyBlue"),
    part("Body", "Cube", [0, 2.25, 0], [1.0, 0.9, 0.55], "ToyRed"),
    part("Collar", "Cube", [0, 2.72, 0.05], [0.6, 0.1, 0.5], "ToyWhite"),
    pair("Arm", "Cube", [0.65, 2.25, 0.15], [0.28, 0.85, 0.3], "ToyRed"),
    pair("Hand", "Sphere", [0.65, 1.75, 0.25], [0.25, 0.25, 0.25], "ToyTan"),
    part("Head", "Cube", [0, 3.15, 0], [0.7, 0.75, 0.65], "ToyTan"),
    part("Hair", "Cube", [0, 3.55, -0.05], [0.78, 0.25, 0.72], "ToyDarkBrown"),
    pair("Eye", "Sphere", [0.16, 3.22, 0.33], [0.1, 0.1, 0.04], "ToyBlack"),
    part("Mouth", "Cube", [0, 2.95, 0.33], [0.25, 0.08, 0.04], "ToyRed"),
    part("MicStand", "Cylinder", [0, 1.4, 0.9], [0.08, 2.5, 0.08], "ToyGray"),
    part("Microphone", "Sphere", [0, 2.8, 0.75], [0.22, 0.3, 0.22], "ToyBlack"),
    part("MicFoot", "Cylinder", [0, 0.35, 0.9], [0.6, 0.08, 0.6], "ToyGray"),
), [["ShoeLeft", "ShoeRight"], ["LegLeft", "LegRight"], ["Hips"], ["Body"], ["Collar"], ["ArmLeft", "ArmRight"],
    ["HandLeft", "HandRight"], ["Head"], ["Hair"], ["EyeLeft", "EyeRight", "Mouth"], ["MicFoot", "MicStand"],
    ["Microphone"]], GOALS_MIDDLE, [0, 2.2, 1.0], [0, 2.0, 0], 3.8)

figure("CatAndDog", "QZPfBlockBuilderCatAndDog", stand("ToyGreen", 6.0, 3.0), flat(
    part("CatBody", "Cube", [-1.4, 1.0, 0], [0.8, 0.7, 1.3], "ToyOrange"),
    pair("CatPaw", "Cube", [0.25, 0.4, 0.45], [0.22, 0.45, 0.22], "ToyOrange", cx=-1.4),
    part("CatHead", "Cube", [-1.4, 1.65, 0.5], [0.7, 0.6, 0.6], "ToyOrange"),
    part("CatEarLeft", "Cube", [-1.65, 2.05, 0.5], [0.18, 0.25, 0.12], "ToyOrange"),
    part("CatEarRight", "Cube", [-1.15, 2.05, 0.5], [0.18, 0.25, 0.12], "ToyOrange"),
    part("CatTail", "Cylinder", [-1.4, 1.5, -0.8], [0.12, 0.9, 0.12], "ToyOrange"),
    part("CatFace", "Cube", [-1.4, 1.55, 0.82], [0.45, 0.25, 0.05], "ToyWhite"),
    part("DogBody", "Cube", [1.3, 1.1, 0], [0.9, 0.8, 1.6], "ToyTan"),
    pair("DogPaw", "Cube", [0.25, 0.4, 0.55], [0.25, 0.6, 0.25], "ToyTan", cx=1.3),
    part("DogHead", "Cube", [1.3, 1.85, 0.65], [0.8, 0.7, 0.7], "ToyTan"),
    part("DogSnout", "Cube", [1.3, 1.7, 1.1], [0.4, 0.3, 0.3], "ToyWhite"),
    part("DogEarLeft", "Cube", [0.85, 1.9, 0.6], [0.12, 0.5, 0.3], "ToyBrown"),
    part("DogEarRight", "Cube", [1.75, 1.9, 0.6], [0.12, 0.5, 0.3], "ToyBrown"),
    part("DogTail", "Cube", [1.3, 1.55, -0.9], [0.14, 0.6, 0.14], "ToyBrown"),
    part("Bowl", "Cylinder", [0, 0.35, 0.8], [0.7, 0.25, 0.7], "ToyRed"),
), [["CatPawLeft", "CatPawRight"], ["CatBody"], ["CatHead"], ["CatEarLeft", "CatEarRight"], ["CatFace"],
    ["CatTail"], ["DogPawLeft", "DogPawRight"], ["DogBody"], ["DogHead"], ["DogSnout"],
    ["DogEarLeft", "DogEarRight"], ["DogTail"], ["Bowl"]], GOALS_MIDDLE, [0, 1.2, 1.3], [0, 1.2, 0], 2.4)

figure("Bee", "QZPfBlockBuilderBee", [part("FlowerStem", "Cylinder", [0, 0.9, 0], [0.15, 1.8, 0.15], "ToyDarkGreen"),
                                      part("FlowerPot", "Cylinder", [0, 0.25, 0], [0.9, 0.5, 0.9], "ToyOrange")],
       flat(
    part("BeeBody", "Sphere", [-0.9, 2.3, 0], [0.9, 0.7, 0.7], "ToyYellow"),
    part("BeeStripes", "Cube", [-0.9, 2.3, 0], [0.25, 0.72, 0.72], "ToyBlack"),
    part("BeeHead", "Sphere", [-0.35, 2.45, 0], [0.45, 0.45, 0.45], "ToyBlack"),
    pair("BeeWing", "Sphere", [0.2, 2.75, 0.1], [0.35, 0.12, 0.5], "ToyLightBlue", cx=-0.9),
    part("BeeStinger", "Cube", [-1.4, 2.25, 0], [0.2, 0.08, 0.08], "ToyBlack"),
    part("BeeAntennae", "Cube", [-0.3, 2.8, 0], [0.05, 0.35, 0.3], "ToyBlack"),
    part("Blossom", "Sphere", [0, 1.9, 0], [0.5, 0.3, 0.5], "ToyYellow"),
    part("Petals", "Cylinder", [0, 1.85, 0], [1.0, 0.1, 1.0], "ToyPink"),
    part("ButterflyBody", "Cube", [1.0, 2.6, 0], [0.15, 0.6, 0.15], "ToyBlack"),
    part("ButterflyWingTopLeft", "Cube", [0.65, 2.85, 0], [0.6, 0.45, 0.05], "ToyPurple"),
    part("ButterflyWingTopRight", "Cube", [1.35, 2.85, 0], [0.6, 0.45, 0.05], "ToyPurple"),
    part("ButterflyWingLowLeft", "Cube", [0.75, 2.4, 0], [0.4, 0.35, 0.05], "ToyPink"),
    part("ButterflyWingLowRight", "Cube", [1.25, 2.4, 0], [0.4, 0.35, 0.05], "ToyPink"),
    part("HoneyDrop", "Sphere", [0, 2.15, 0.3], [0.2, 0.25, 0.2], "ToyGold"),
), [["Petals"], ["Blossom"], ["BeeBody"], ["BeeStripes"], ["BeeHead", "BeeAntennae"], ["BeeWingLeft", "BeeWingRight"],
    ["BeeStinger"], ["ButterflyBody"], ["ButterflyWingTopLeft", "ButterflyWingTopRight"],
    ["ButterflyWingLowLeft", "ButterflyWingLowRight"], ["HoneyDrop"]], GOALS_MIDDLE, [0, 2.0, 0.8], [0, 2.2, 0], 3.3)

figure("Boat", "QZPfBlockBuilderBoat", [part("Water", "Cylinder", [0, 0.1, 0], [6.0, 0.2, 3.5], "ToyLightBlue")], flat(
    part("Keel", "Cube", [0, 0.35, 0], [0.5, 0.3, 3.0], "ToyDarkBrown"),
    part("Hull", "Cube", [0, 0.8, 0], [1.6, 0.7, 3.4], "ToyRed"),
    part("Bow", "Cube", [0, 0.85, 1.95], [1.1, 0.6, 0.5], "ToyRed"),
    part("Deck", "Cube", [0, 1.2, 0], [1.5, 0.1, 3.3], "ToyTan"),
    part("Cabin", "Cube", [0, 1.65, -0.6], [1.1, 0.8, 1.2], "ToyWhite"),
    part("CabinRoof", "Cube", [0, 2.1, -0.6], [1.3, 0.12, 1.4], "ToyBlue"),
    pair("Window", "Cube", [0.56, 1.7, -0.6], [0.02, 0.3, 0.6], "ToyLightBlue"),
    part("Chimney", "Cylinder", [0, 2.5, -0.9], [0.3, 0.7, 0.3], "ToyBlack"),
    part("Mast", "Cylinder", [0, 2.4, 0.8], [0.12, 2.4, 0.12], "ToyDarkBrown"),
    part("Sail", "Cube", [0, 2.5, 1.15], [0.05, 1.7, 0.7], "ToyWhite"),
    part("Flag", "Cube", [0, 3.7, 0.95], [0.03, 0.25, 0.35], "ToyYellow"),
    part("Lifebuoy", "Cylinder", [0.82, 0.85, 0.6], [0.05, 0.5, 0.5], "ToyOrange"),
    part("Anchor", "Cube", [-0.82, 0.8, 1.2], [0.05, 0.45, 0.3], "ToyGray"),
), [["Keel"], ["Hull"], ["Bow"], ["Deck"], ["Cabin"], ["WindowLeft", "WindowRight"], ["CabinRoof"], ["Chimney"],
    ["Mast"], ["Sail", "Flag"], ["Lifebuoy", "Anchor"]], GOALS_GENTLE, [0, 1.3, 2.2], [0, 1.3, 0], 3.8)

figure("Soldier", "QZPfBlockBuilderSoldier", stand("ToyOlive"), flat(
    pair("Boot", "Cube", [0.3, 0.42, 0.1], [0.4, 0.3, 0.6], "ToyBlack"),
    pair("Leg", "Cube", [0.3, 1.05, 0], [0.38, 1.0, 0.4], "ToyOlive"),
    part("Belt", "Cube", [0, 1.62, 0], [1.0, 0.15, 0.55], "ToyDarkBrown"),
    part("Body", "Cube", [0, 2.15, 0], [1.0, 0.95, 0.55], "ToyOlive"),
    part("Backpack", "Cube", [0, 2.2, -0.45], [0.8, 0.8, 0.35], "ToyDarkGreen"),
    pair("Arm", "Cube", [0.66, 2.15, 0.05], [0.3, 0.9, 0.32], "ToyOlive"),
    pair("Hand", "Sphere", [0.66, 1.63, 0.15], [0.25, 0.25, 0.25], "ToyTan"),
    part("Head", "Cube", [0, 3.0, 0], [0.65, 0.7, 0.6], "ToyTan"),
    part("Helmet", "Sphere", [0, 3.35, 0], [0.8, 0.45, 0.75], "ToyDarkGreen"),
    pair("Eye", "Sphere", [0.15, 3.05, 0.3], [0.09, 0.09, 0.04], "ToyBlack"),
    part("Rifle", "Cube", [0.66, 1.9, 0.5], [0.12, 0.2, 1.3], "ToyBlack"),
    part("RifleStock", "Cube", [0.66, 1.8, -0.1], [0.14, 0.3, 0.35], "ToyDarkBrown"),
), [["BootLeft", "BootRight"], ["LegLeft", "LegRight"], ["Belt"], ["Body"], ["Backpack"], ["ArmLeft", "ArmRight"],
    ["HandLeft", "HandRight"], ["Head"], ["EyeLeft", "EyeRight"], ["Helmet"], ["RifleStock", "Rifle"]],
    GOALS_STEEP, [0, 2.0, 0.9], [0, 2.0, 0], 3.6)

figure("Kangaroo", "QZPfBlockBuilderKangaroo", stand("ToyTan"), flat(
    pair("Foot", "Cube", [0.35, 0.3, 0.3], [0.3, 0.2, 1.0], "ToyBrown"),
    pair("Leg", "Cube", [0.4, 0.8, -0.1], [0.35, 0.9, 0.7], "ToyBrown"),
    part("Tail", "Cube", [0, 0.55, -1.0], [0.3, 0.3, 1.3], "ToyBrown"),
    part("Body", "Cube", [0, 1.7, 0], [1.0, 1.4, 0.8], "ToyBrown"),
    part("Pouch", "Cube", [0, 1.45, 0.45], [0.7, 0.6, 0.15], "ToyTan"),
    part("Joey", "Sphere", [0, 1.85, 0.5], [0.35, 0.35, 0.3], "ToyTan"),
    pair("Arm", "Cube", [0.58, 2.0, 0.3], [0.2, 0.7, 0.2], "ToyBrown"),
    part("Neck", "Cube", [0, 2.6, 0.05], [0.45, 0.4, 0.45], "ToyBrown"),
    part("Head", "Cube", [0, 3.0, 0.15], [0.6, 0.55, 0.6], "ToyBrown"),
    part("Snout", "Cube", [0, 2.9, 0.55], [0.35, 0.3, 0.35], "ToyTan"),
    pair("Ear", "Cube", [0.2, 3.45, 0.05], [0.15, 0.45, 0.1], "ToyBrown"),
    pair("Eye", "Sphere", [0.17, 3.1, 0.45], [0.08, 0.08, 0.04], "ToyBlack"),
), [["FootLeft", "FootRight"], ["LegLeft", "LegRight"], ["Tail"], ["Body"], ["Pouch"], ["ArmLeft", "ArmRight"],
    ["Neck"], ["Head"], ["Snout"], ["EarLeft", "EarRight"], ["EyeLeft", "EyeRight"], ["Joey"]],
    GOALS_STEEP, [0, 1.7, 1.0], [0, 1.8, 0], 3.6)

figure("CatAndMouse", "QZPfBlockBuilderCatAndMouse", stand("ToyTan", 5.5, 3.0), flat(
    part("CatBody", "Cube", [-1.0, 1.0, 0], [1.0, 0.8, 1.5], "ToyGray"),
    pair("CatLeg", "Cube", [0.3, 0.4, 0.5], [0.22, 0.5, 0.22], "ToyGray", cx=-1.0),
    part("CatHead", "Cube", [-1.0, 1.75, 0.6], [0.8, 0.7, 0.7], "ToyGray"),
    part("CatEarLeft", "Cube", [-1.3, 2.2, 0.6], [0.2, 0.3, 0.12], "ToyGray"),
    part("CatEarRight", "Cube", [-0.7, 2.2, 0.6], [0.2, 0.3, 0.12], "ToyGray"),
    part("CatWhiskers", "Cube", [-1.0, 1.65, 0.97], [0.8, 0.03, 0.03], "ToyBlack"),
    part("CatTail", "Cylinder", [-1.0, 1.6, -0.9], [0.12, 1.0, 0.12], "ToyGray"),
    part("MouseBody", "Sphere", [1.3, 0.55, 0.2], [0.6, 0.45, 0.8], "ToyGray"),
    part("MouseHead", "Sphere", [1.3, 0.7, 0.65], [0.35, 0.32, 0.4], "ToyGray"),
    part("MouseEarLeft", "Sphere", [1.15, 0.95, 0.55], [0.2, 0.2, 0.05], "ToyPink"),
    part("MouseEarRight", "Sphere", [1.45, 0.95, 0.55], [0.2, 0.2, 0.05], "ToyPink"),
    part("MouseTail", "Cube", [1.3, 0.45, -0.45], [0.05, 0.05, 0.6], "ToyPink"),
    part("Cheese", "Cube", [2.0, 0.45, 0.3], [0.5, 0.35, 0.4], "ToyYellow"),
), [["CatLegLeft", "CatLegRight"], ["CatBody"], ["CatHead"], ["CatEarLeft", "CatEarRight"], ["CatWhiskers"],
    ["CatTail"], ["MouseBody"], ["MouseHead"], ["MouseEarLeft", "MouseEarRight"], ["MouseTail"], ["Cheese"]],
    GOALS_MIDDLE, [0, 1.0, 1.2], [0, 1.0, 0], 2.5)

figure("Racing", "QZPfBlockBuilderRacing", [part("Track", "Cube", [0, 0.05, 0], [3.5, 0.1, 5.0], "ToyGray")], flat(
    part("Chassis", "Cube", [0, 0.55, 0], [1.4, 0.3, 3.2], "ToyRed"),
    pair("WheelFront", "Cylinder", [0.85, 0.45, 1.1], [0.35, 0.7, 0.7], "ToyBlack"),
    pair("WheelBack", "Cylinder", [0.85, 0.5, -1.1], [0.4, 0.8, 0.8], "ToyBlack"),
    part("NoseCone", "Cube", [0, 0.55, 1.9], [0.8, 0.25, 0.6], "ToyRed"),
    part("FrontWing", "Cube", [0, 0.35, 2.15], [1.8, 0.08, 0.35], "ToyWhite"),
    part("Cockpit", "Cube", [0, 0.9, -0.1], [0.8, 0.4, 1.0], "ToyRed"),
    part("Driver", "Sphere", [0, 1.2, -0.1], [0.45, 0.45, 0.45], "ToyYellow"),
    part("Visor", "Cube", [0, 1.22, 0.12], [0.35, 0.12, 0.05], "ToyBlack"),
    part("Engine", "Cube", [0, 0.85, -0.95], [0.7, 0.35, 0.6], "ToyGray"),
    part("Exhaust", "Cylinder", [0, 0.8, -1.45], [0.18, 0.3, 0.18], "ToyGray"),
    part("Spoiler", "Cube", [0, 1.3, -1.5], [1.6, 0.08, 0.4], "ToyWhite"),
    part("Number", "Cube", [0, 0.72, 0.9], [0.4, 0.02, 0.4], "ToyWhite"),
), [["Chassis"], ["WheelFrontLeft", "WheelFrontRight"], ["WheelBackLeft", "WheelBackRight"], ["NoseCone"],
    ["FrontWing"], ["Cockpit"], ["Engine", "Exhaust"], ["Driver", "Visor"], ["Spoiler"], ["Number"]],
    GOALS_STEEP, [0, 0.9, 1.8], [0, 0.7, 0], 1.8)

figure("MoneyPrinter", "QZPfBlockBuilderMoneyPrinter", [part("Table", "Cube", [0, 0.3, 0], [4.0, 0.6, 2.6], "ToyBrown")],
       flat(
    part("Housing", "Cube", [0, 1.2, 0], [2.0, 1.2, 1.4], "ToyGray"),
    part("Top", "Cube", [0, 1.85, 0], [2.1, 0.1, 1.5], "ToyDarkGreen"),
    part("PaperTray", "Cube", [0, 2.0, -0.4], [1.4, 0.2, 0.6], "ToyWhite"),
    part("PaperStack", "Cube", [0, 2.2, -0.4], [1.2, 0.2, 0.5], "ToyGreen"),
    part("RollerTop", "Cylinder", [0, 1.6, 0.72], [0.15, 1.6, 0.15], "ToyBlack"),
    part("RollerBottom", "Cylinder", [0, 1.3, 0.72], [0.15, 1.6, 0.15], "ToyBlack"),
    part("Slot", "Cube", [0, 1.45, 0.71], [1.5, 0.08, 0.02], "ToyBlack"),
    part("Display", "Cube", [0.55, 1.55, 0.71], [0.5, 0.3, 0.02], "ToyLightBlue"),
    part("ButtonGreen", "Cylinder", [-0.55, 1.55, 0.72], [0.15, 0.05, 0.15], "ToyGreen"),
    part("ButtonRed", "Cylinder", [-0.8, 1.55, 0.72], [0.15, 0.05, 0.15], "ToyRed"),
    part("Lever", "Cube", [1.15, 1.5, 0], [0.1, 0.6, 0.1], "ToyGray"),
    part("LeverKnob", "Sphere", [1.15, 1.85, 0], [0.22, 0.22, 0.22], "ToyRed"),
    part("OutputTray", "Cube", [0, 0.75, 1.0], [1.5, 0.1, 0.6], "ToyGray"),
    part("Bill", "Cube", [0, 0.82, 1.0], [1.0, 0.02, 0.45], "ToyGreen"),
    part("CoinStack", "Cylinder", [-1.4, 0.8, 0.6], [0.35, 0.4, 0.35], "ToyGold"),
), [["Housing"], ["Top"], ["OutputTray"], ["RollerBottom", "RollerTop"], ["Slot"], ["Display"],
    ["ButtonGreen", "ButtonRed"], ["Lever", "LeverKnob"], ["PaperTray"], ["PaperStack"], ["Bill"], ["CoinStack"]],
    GOALS_STEEP, [0, 1.3, 1.3], [0, 1.3, 0], 2.4)

figure("GunShooting", "QZPfBlockBuilderGunShooting", stand("ToyGray", 6.0, 3.0), flat(
    part("Tripod", "Cylinder", [-1.5, 0.6, 0], [0.15, 1.0, 0.15], "ToyBlack"),
    part("TripodFoot", "Cube", [-1.5, 0.25, 0], [0.9, 0.1, 0.9], "ToyBlack"),
    part("Receiver", "Cube", [-1.5, 1.3, 0], [0.4, 0.45, 1.0], "ToyGray"),
    part("Barrel", "Cylinder", [-1.5, 1.35, 0.95], [0.15, 1.0, 0.15], "ToyBlack"),
    part("Muzzle", "Cylinder", [-1.5, 1.35, 1.5], [0.22, 0.15, 0.22], "ToyBlack"),
    part("Grip", "Cube", [-1.5, 0.95, -0.25], [0.2, 0.4, 0.25], "ToyDarkBrown"),
    part("Trigger", "Cube", [-1.5, 1.0, 0.05], [0.05, 0.15, 0.05], "ToyBlack"),
    part("Magazine", "Cube", [-1.5, 0.9, 0.25], [0.2, 0.45, 0.25], "ToyOlive"),
    part("Scope", "Cylinder", [-1.5, 1.7, 0.1], [0.18, 0.6, 0.18], "ToyBlack"),
    part("Stock", "Cube", [-1.5, 1.2, -0.75], [0.3, 0.4, 0.6], "ToyDarkBrown"),
    part("DummyPole", "Cylinder", [1.6, 0.8, 1.0], [0.15, 1.4, 0.15], "ToyTan"),
    part("DummyBody", "Cube", [1.6, 1.6, 1.0], [0.8, 0.9, 0.5], "ToyTan"),
    part("DummyHead", "Sphere", [1.6, 2.3, 1.0], [0.5, 0.5, 0.5], "ToyTan"),
    part("DummyShield", "Cube", [1.6, 1.6, 0.7], [1.0, 1.2, 0.1], "ToyBlue"),
), [["TripodFoot", "Tripod"], ["Receiver"], ["Barrel"], ["Muzzle"], ["Grip", "Trigger"], ["Magazine"], ["Stock"],
    ["Scope"], ["DummyPole"], ["DummyBody", "DummyHead"], ["DummyShield"]], GOALS_STEEP, [0, 1.3, 1.5],
    [0, 1.3, 0], 2.4)

# ---------------------------------------------------------------- writing


def fmt(value, indent=0, lead=0):
    """JSON with one line per member or element, but whatever fits in 110
    columns kept on one line, so a template reads like an outline."""
    one = json.dumps(value, separators=(", ", ": "))
    if indent + lead + len(one) <= 110 or not isinstance(value, (dict, list)):
        return one
    pad = " " * (indent + 2)
    if isinstance(value, list):
        return "[\n" + ",\n".join(pad + fmt(v, indent + 2) for v in value) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + fmt(v, indent + 2, len(json.dumps(k)) + 2) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def write(path, value):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(fmt(value) + "\n")


def r(x):
    return round(x, 4)


def transform(pos=(0, 0, 0), rot=None, scale=None):
    t = {"position": [r(v) for v in pos]}
    if rot:
        t["rotation"] = rot
    if scale:
        t["scale"] = [r(v) for v in scale]
    return t


def mesh_renderer(shape, color):
    return [{"type": "MeshFilter", "mesh": {"asset": "Meshes/" + shape}},
            {"type": "MeshRenderer", "materials": [{"asset": "Materials/" + color}]}]


def part_object(p, physics):
    comps = mesh_renderer(p["shape"], p["color"])
    comps.append({"type": "MeshOutline", "enabled": False})
    if physics:
        comps.append({"type": "BoxCollider"})
        comps.append({"type": "Rigidbody", "isKinematic": True})
    comps.append({"type": "QZBlockPartBase"})
    return {"name": p["name"], "transform": transform(p["pos"], scale=p["size"]), "components": comps}


def figure_template(f):
    name = f["kind"]
    ref = lambda path: {"ref": name + "/" + path}  # noqa: E731
    names = [p["name"] for p in f["parts"]]
    assert len(set(names)) == len(names), f["type"] + ": part names repeat"
    used = [n for step in f["steps"] for n in step]
    assert sorted(used) == sorted(names), f["type"] + ": steps must use every part once"
    assert 10 <= len(f["steps"]) <= 25 and all(1 <= len(s) <= 3 for s in f["steps"]), f["type"]
    steps = [{"BlockParts": [{"BlockPart": ref("Pivot/Anim/" + n)} for n in step]} for step in f["steps"]]
    goals = [{"PieceItems": [{"PieceType": o, "PieceCount": c} for o, c in entry]} for entry in f["goals"]]
    return {
        "name": name,
        "components": [
            {"type": "QZPfBlockBuilderBase",
             "_pivotRotator": ref("Pivot"), "_centerOfSubSet": ref("Pivot/Center"),
             "_blockType": BLOCK_TYPES[f["type"]],
             "_rootBasePart": ref("Pivot/Base"), "_rootForAnim": ref("Pivot/Anim"),
             "_rootForNoAnim": ref("Pivot/NoAnim"), "_posLever": ref("Pivot/Lever"),
             "_animatiionSpeedMultiplier": 1, "_overrideDirectionalLight": False,
             "_directionLightRotation": [50, -30, 0],
             "_blocks": steps},
            {"type": "QZPfBlockBuilderMoneyEvent"},
            {"type": "QZBlockPartGoal", "_blockPieceGoal": goals},
            {"type": "QZBlockFinishActionBase", "ApplyInShowroom": True, "ApplyInShilouetteMode": False},
        ],
        "children": [{
            "name": "Pivot",
            "children": [
                {"name": "Center", "transform": transform(f["center"])},
                {"name": "Lever", "transform": transform(f["lever"])},
                {"name": "Base", "children": [part_object(p, False) for p in f["base"]]},
                {"name": "Anim", "children": [part_object(p, True) for p in f["parts"]]},
                {"name": "NoAnim", "children": [part_object(p, True) for p in f["parts"]]},
            ],
        }],
    }


BLOCK_TYPES = {"Shark": 101, "Singer": 201, "CatAndDog": 301, "Bee": 501, "Boat": 601, "Bear": 701, "Dog": 801,
               "Soldier": 901, "Kangaroo": 1001, "CatAndMouse": 1101, "Racing": 1201, "MoneyPrinter": 1301,
               "GunShooting": 1401}

LAYER_TOUCH_BY_DRAG = 8


def board_template():
    name = "QZPfMergeBoard"
    ref = lambda path: {"ref": name + "/" + path}  # noqa: E731
    spots = []
    # Two rows of three; the first four are in play, the last two open later.
    for i in range(6):
        x, z = [-2.2, 0.0, 2.2][i % 3], [1.1, -1.1][i // 3]
        spot = "Spot%d" % i
        spots.append({
            "name": spot, "layer": LAYER_TOUCH_BY_DRAG, "transform": transform((x, 0, z)),
            "components": [
                {"type": "BoxCollider", "center": [0, 0.1, 0], "size": [2.0, 0.2, 2.0]},
                {"type": "QZPfMergeSpot", "_pivot": ref(spot + "/Pivot"), "_validAtRV": i >= 4, "_positionID": i,
                 "_spriteEffect": ref(spot + "/Highlight")},
            ],
            "children": [
                {"name": "Tile", "transform": transform((0, 0.05, 0), scale=(1.9, 0.1, 1.9)),
                 "components": mesh_renderer("Cube", "ToyGray" if i >= 4 else "ToyWhite")},
                {"name": "Highlight", "transform": transform((0, 0.11, 0), rot=[90, 0, 0], scale=(1.9, 1.9, 1)),
                 "components": [{"type": "SpriteRenderer", "sprite": {"asset": "Sprites/SpriteForColor"},
                                 "color": [1, 1, 1, 1]}]},
                {"name": "Pivot", "transform": transform((0, 0.6, 0))},
            ],
        })
    trash = {
        "name": "TrashCan", "layer": LAYER_TOUCH_BY_DRAG, "transform": transform((4.6, 0, 0)),
        "components": [
            {"type": "BoxCollider", "center": [0, 0.7, 0], "size": [1.6, 1.4, 1.6]},
            {"type": "QZPfMergeSpotTrashCan", "_pivot": ref("TrashCan/Pivot"), "_validAtRV": True,
             "_positionID": 100, "_trashCanLid": ref("TrashCan/Lid"), "_angleOffsetOpen": [-70, 0, 0]},
        ],
        "children": [
            {"name": "Bin", "transform": transform((0, 0.6, 0), scale=(1.4, 1.2, 1.4)),
             "components": mesh_renderer("Cylinder", "ToyGray")},
            {"name": "Lid", "transform": transform((0, 1.25, -0.7)),
             "children": [{"name": "LidTop", "transform": transform((0, 0, 0.7), scale=(1.5, 0.1, 1.5)),
                           "components": mesh_renderer("Cylinder", "ToyDarkGreen")}]},
            {"name": "Pivot", "transform": transform((0, 1.5, 0))},
        ],
    }
    return {
        "name": name,
        "components": [
            {"type": "QZPfMergeBoard", "_allSpotInfo": [ref(s["name"]) for s in spots] + [ref("TrashCan")]},
            {"type": "QZMergeByDragAndDrop"},
        ],
        "children": spots + [trash],
    }


def piece_template(level):
    name = "QZPfBlockPiece%d" % level
    return {
        "name": name,
        "components": [{"type": "QZPfBlockPiece", "_rootText": {"ref": name + "/Count"},
                        "_textCount": {"ref": name + "/Count"}, "_blockPieceType": level}],
        "children": [
            {"name": "Body", "transform": transform((0, 0.4, 0), scale=(1.2, 0.8, 1.2)),
             "components": mesh_renderer("Cube", "PieceLevel%d" % level)},
            {"name": "Level", "transform": transform((0, 0.81, 0), rot=[90, 0, 0]),
             "components": [{"type": "Label3D", "text": str(level), "fontSize": 48, "color": [0.1, 0.1, 0.1, 1]}]},
            {"name": "Count", "active": False, "transform": transform((0, 1.4, 0)),
             "components": [{"type": "Label3D", "text": "0/0", "fontSize": 36, "color": [1, 1, 1, 1]}]},
        ],
    }


# ---------------------------------------------------------------- meshes


def cube_mesh():
    faces = [((1, 0, 0), (0, 0, 1), (0, 1, 0)), ((-1, 0, 0), (0, 0, -1), (0, 1, 0)),
             ((0, 1, 0), (1, 0, 0), (0, 0, 1)), ((0, -1, 0), (1, 0, 0), (0, 0, -1)),
             ((0, 0, 1), (-1, 0, 0), (0, 1, 0)), ((0, 0, -1), (1, 0, 0), (0, 1, 0))]
    verts, normals, uv, tris = [], [], [], []
    for n, u, v in faces:
        base = len(verts)
        for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            verts.append([0.5 * (n[i] + su * u[i] + sv * v[i]) for i in range(3)])
            normals.append(list(n))
            uv.append([(su + 1) / 2, (sv + 1) / 2])
        tris += [base, base + 2, base + 1, base, base + 3, base + 2]
    return {"name": "Cube", "vertices": verts, "normals": normals, "uv": uv, "triangles": tris}


def sphere_mesh(rings=6, segments=10):
    verts, normals, uv, tris = [], [], [], []
    for i in range(rings + 1):
        phi = math.pi * i / rings
        for j in range(segments + 1):
            theta = 2 * math.pi * j / segments
            n = [math.sin(phi) * math.cos(theta), math.cos(phi), math.sin(phi) * math.sin(theta)]
            verts.append([r(0.5 * c) for c in n])
            normals.append([r(c) for c in n])
            uv.append([r(j / segments), r(1 - i / rings)])
    for i in range(rings):
        for j in range(segments):
            a, b = i * (segments + 1) + j, (i + 1) * (segments + 1) + j
            tris += [a, a + 1, b, b, a + 1, b + 1]
    return {"name": "Sphere", "vertices": verts, "normals": normals, "uv": uv, "triangles": tris}


def cylinder_mesh(segments=12):
    verts, normals, uv, tris = [], [], [], []
    for j in range(segments + 1):
        theta = 2 * math.pi * j / segments
        c, s = math.cos(theta), math.sin(theta)
        for y in (-0.5, 0.5):
            verts.append([r(0.5 * c), y, r(0.5 * s)])
            normals.append([r(c), 0, r(s)])
            uv.append([r(j / segments), y + 0.5])
    for j in range(segments):
        a = 2 * j
        tris += [a, a + 1, a + 2, a + 2, a + 1, a + 3]
    for y, ny in ((-0.5, -1), (0.5, 1)):
        center = len(verts)
        verts.append([0, y, 0])
        normals.append([0, ny, 0])
        uv.append([0.5, 0.5])
        for j in range(segments):
            theta = 2 * math.pi * j / segments
            verts.append([r(0.5 * math.cos(theta)), y, r(0.5 * math.sin(theta))])
            normals.append([0, ny, 0])
            uv.append([r(0.5 + 0.5 * math.cos(theta)), r(0.5 + 0.5 * math.sin(theta))])
        for j in range(segments):
            a, b = center + 1 + j, center + 1 + (j + 1) % segments
            tris += [center, b, a] if ny > 0 else [center, a, b]
    return {"name": "Cylinder", "vertices": verts, "normals": normals, "uv": uv, "triangles": tris}


def main():
    for name, color in COLORS.items():
        write("Materials/" + name, {"name": name, "shader": "Lit", "color": color})
    for level, color in enumerate(PIECE_COLORS, start=1):
        write("Materials/PieceLevel%d" % level, {"name": "PieceLevel%d" % level, "shader": "Lit", "color": color})
    write("Meshes/Cube", cube_mesh())
    write("Meshes/Sphere", sphere_mesh())
    write("Meshes/Cylinder", cylinder_mesh())
    assert len(FIGURES) == 13
    for f in FIGURES:
        write("Prefabs/Block/" + f["kind"], figure_template(f))
    write("Prefabs/Element/QZPfMergeBoard", board_template())
    for level in range(1, 13):
        write("Prefabs/Element/BlockPiece/QZPfBlockPiece%d" % level, piece_template(level))


if __name__ == "__main__":
    main()
