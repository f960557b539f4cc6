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

Each figure's finished scene (its finish action, the props that action
shows, the post events of its build steps and the animation clips whose
events drive them) is described in SCENES below, after the figures. The
pooled bullet, shell casing and printer sheet templates are written too.
"""

import json
import math
import os

# The content folder; TB_CONTENT_OUT names another one (the check that the
# generated files are current writes there).
CONTENT = os.environ.get("TB_CONTENT_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
ROOT = os.path.normpath(os.path.join(CONTENT))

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


def part(name, shape, pos, size, color, **extra):
    """extra: group (a plain node the part sits in, under Anim and NoAnim
    alike), clip (an animation clip: (state, length, event time) whose event
    a relay on the part passes on), children (objects under the part, which
    then has no mesh of its own and shows their renderers), components."""
    return dict({"name": name, "shape": shape, "pos": pos, "size": size, "color": color}, **extra)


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
    part("HoneyPot", "Cylinder", [1.0, 1.35, 0.55], [0.6, 0.6, 0.6], "ToyGold", clip=("Drip(0)", 2.5, 0.5)),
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
    part("Rifle", "Cube", [0.66, 1.9, 0.5], [0.12, 0.2, 1.3], "ToyBlack", clip=("Fire(0)", 2.0, 1.0)),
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
    part("Lever", "Cube", [1.15, 1.5, 0], [0.1, 0.6, 0.1], "ToyGray", clip=("Press(0)", 1.2, 0.3)),
    part("LeverKnob", "Sphere", [1.15, 1.85, 0], [0.22, 0.22, 0.22], "ToyRed"),
    part("OutputTray", "Cube", [0, 0.75, 1.0], [1.5, 0.1, 0.6], "ToyGray"),
    part("Bill", "Cube", [0, 0.82, 1.0], [1.0, 0.02, 0.45], "ToyGreen"),
    part("CoinStack", "Cylinder", [-1.4, 0.8, 0.6], [0.35, 0.4, 0.35], "ToyGold"),
), [["Housing"], ["Top"], ["OutputTray"], ["RollerBottom", "RollerTop"], ["Slot"], ["Display"],
    ["ButtonGreen", "ButtonRed"], ["Lever", "LeverKnob"], ["PaperTray"], ["PaperStack"], ["Bill"], ["CoinStack"]],
    GOALS_STEEP, [0, 1.3, 1.3], [0, 1.3, 0], 2.4)

# A component field set to SELF refers to the part that carries it.
SELF = "@self"


def shield_piece(i, j):
    """One of the dummy shield's 5 x 5 loose pieces, in the shield's space."""
    return {"name": "Piece%d%d" % (j, i), "shape": "Cube", "pos": [round(0.2 * i - 0.4, 2), round(0.24 * j - 0.48, 2), 0],
            "size": [0.19, 0.23, 0.1], "color": "ToyBlue" if (i + j) % 2 else "ToyLightBlue",
            "components": [{"type": "MeshOutline", "enabled": False}, {"type": "BoxCollider"},
                           {"type": "Rigidbody", "isKinematic": True},
                           {"type": "QZBlockPartPrePostRigidExplosionDebris"}]}


figure("GunShooting", "QZPfBlockBuilderGunShooting", stand("ToyGray", 6.0, 3.0), flat(
    part("Tripod", "Cylinder", [-1.5, 0.6, 0], [0.15, 1.0, 0.15], "ToyBlack"),
    part("TripodFoot", "Cube", [-1.5, 0.25, 0], [0.9, 0.1, 0.9], "ToyBlack"),
    part("Receiver", "Cube", [-1.5, 1.3, 0], [0.4, 0.45, 1.0], "ToyGray", clip=("Load(0)", 1.5, 0.6)),
    part("Barrel", "Cylinder", [-1.5, 1.35, 0.95], [0.15, 1.0, 0.15], "ToyBlack"),
    part("Muzzle", "Cylinder", [-1.5, 1.35, 1.5], [0.22, 0.15, 0.22], "ToyBlack"),
    part("Grip", "Cube", [-1.5, 0.95, -0.25], [0.2, 0.4, 0.25], "ToyDarkBrown"),
    part("Trigger", "Cube", [-1.5, 1.0, 0.05], [0.05, 0.15, 0.05], "ToyBlack"),
    part("Magazine", "Cube", [-1.5, 0.9, 0.25], [0.2, 0.45, 0.25], "ToyOlive"),
    part("Scope", "Cylinder", [-1.5, 1.7, 0.1], [0.18, 0.6, 0.18], "ToyBlack"),
    part("Stock", "Cube", [-1.5, 1.2, -0.75], [0.3, 0.4, 0.6], "ToyDarkBrown"),
    part("DummyPole", "Cylinder", [1.6, 0.8, 1.0], [0.15, 1.4, 0.15], "ToyTan", group="Dummy"),
    part("DummyBody", "Cube", [1.6, 1.6, 1.0], [0.8, 0.9, 0.5], "ToyTan", group="Dummy",
         components=[{"type": "QZBlockPartPrePostRigidExplosionDebris"}]),
    part("DummyHead", "Sphere", [1.6, 2.3, 1.0], [0.5, 0.5, 0.5], "ToyTan", group="Dummy"),
    part("DummyShield", None, [1.6, 1.6, 0.7], [1.0, 1.2, 0.1], "ToyBlue", group="Dummy",
         children=[shield_piece(i, j) for j in range(5) for i in range(5)],
         components=[{"type": "QZBlockPartPrePostRigidExplosion", "_rootDebris": SELF, "_debrisDisappearTime": 3,
                      "_explodingForceMin": 150, "_explodingForceMax": 200}]),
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
        f.write(fmt({"generated_by": "tools/gen_block_content.py", **value}) + "\n")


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


def clip_components(state, length, event_time):
    """An animation looping one state whose event at event_time goes to the
    relay beside it, which hands it to whoever set its callback."""
    return [{"type": "Animator", "states": [{"name": state, "length": length, "loop": True,
                                             "events": [{"time": event_time, "function": "FireAnimationEvent"}]}]},
            {"type": "QZAnimationEventReceiver"}]


def prop(name, shape, pos, size, color, comps=(), rot=None):
    """A shaped object of a scene: the mesh on a child, so that the object's
    own scale stays one and its children keep theirs."""
    return {"name": name, "transform": transform(pos, rot=rot), "components": list(comps),
            "children": [{"name": "Mesh", "transform": transform(scale=size),
                          "components": mesh_renderer(shape, color)}]}


def part_object(p, physics):
    has_mesh = p["shape"] is not None
    comps = mesh_renderer(p["shape"], p["color"]) if has_mesh else []
    comps.append({"type": "MeshOutline", "enabled": False})
    if physics:
        comps.append({"type": "BoxCollider"} if has_mesh else {"type": "BoxCollider", "size": p["size"]})
        comps.append({"type": "Rigidbody", "isKinematic": True})
    comps += [{k: {"ref": p["path"]} if v == SELF else v for k, v in c.items()} for c in p.get("components", [])]
    if "clip" in p:
        comps += clip_components(*p["clip"])
    part_base = {"type": "QZBlockPartBase"}
    children = [part_object(c, False) if "children" in c else plain_part(c) for c in p.get("children", [])]
    if children:
        part_base["_renderer"] = [{"ref": p["path"] + "/" + c["name"]} for c in children]
    comps.append(part_base)
    o = {"name": p["name"], "transform": transform(p["pos"], scale=p["size"] if has_mesh else None),
         "components": comps}
    if children:
        o["children"] = children
    return o


def plain_part(c):
    """A child of a part: a mesh of its own with the components given."""
    return {"name": c["name"], "transform": transform(c["pos"], scale=c["size"]),
            "components": mesh_renderer(c["shape"], c["color"]) + c.get("components", [])}


def part_tree(parts, root, physics):
    """The parts under a root, each in its group node when it has one."""
    out, groups = [], {}
    for p in parts:
        group = p.get("group")
        p = dict(p, path=root + ("/" + group if group else "") + "/" + p["name"])
        if group is None:
            out.append(part_object(p, physics))
            continue
        if group not in groups:
            groups[group] = {"name": group, "components": [], "children": []}
            out.append(groups[group])
        groups[group]["children"].append(part_object(p, physics))
    return out, groups


def figure_template(f):
    name = f["kind"]
    ref = lambda path: {"ref": name + "/" + path}  # noqa: E731
    names = [p["name"] for p in f["parts"]]
    assert len(set(names)) == len(names), f["type"] + ": part names repeat"
    used = [n for step in f["steps"] for n in step]
    assert sorted(used) == sorted(names), f["type"] + ": steps must use every part once"
    assert 10 <= len(f["steps"]) <= 25 and all(1 <= len(s) <= 3 for s in f["steps"]), f["type"]
    group_of = {p["name"]: p.get("group") for p in f["parts"]}
    anim_path = lambda n: "Pivot/Anim/" + (group_of[n] + "/" if group_of[n] else "") + n  # noqa: E731
    scene = SCENES.get(f["type"], lambda f, ref: {})(f, ref)
    steps = []
    for i, step in enumerate(f["steps"]):
        entry = {"BlockParts": [{"BlockPart": ref(anim_path(n))} for n in step]}
        if i in scene.get("events", {}):
            entry["PostEvent"] = [ref(path) for path in scene["events"][i]]
        steps.append(entry)
    goals = [{"PieceItems": [{"PieceType": o, "PieceCount": c} for o, c in entry]} for entry in f["goals"]]
    finish = scene.get("finish", {"type": "QZBlockFinishActionBase"})
    finish = dict({"type": finish["type"], "ApplyInShowroom": True, "ApplyInShilouetteMode": False}, **finish)
    anim, anim_groups = part_tree(f["parts"], name + "/Pivot/Anim", True)
    twins, _ = part_tree(f["parts"], name + "/Pivot/NoAnim", True)
    for group, comps in scene.get("group_components", {}).items():
        anim_groups[group]["components"] += comps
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
            finish,
        ],
        "children": [{
            "name": "Pivot",
            "children": [
                {"name": "Center", "transform": transform(f["center"])},
                {"name": "Lever", "transform": transform(f["lever"])},
                {"name": "Base", "children": [part_object(dict(p, path=""), False) for p in f["base"]]},
                {"name": "Anim", "children": anim},
                {"name": "NoAnim", "children": twins},
            ] + scene.get("pivot", []),
        }] + scene.get("root", []),
    }


# ---------------------------------------------------------------- scenes
#
# A figure's scene: the finish action on its root ("finish", fields with
# references), objects under its pivot ("pivot", turned with the figure) or
# its root ("root", standing still while it turns), the post events of its
# steps ("events": step index -> paths of the objects carrying them), and
# components for its part groups ("group_components"). Figures without a
# scene keep the base finish action, which calls back at once.


def camera_preset(name, duration, height, radius, look_at):
    """A play-camera preset on the middle orbit, as the levels' own."""
    return {"name": name, "components": [{
        "type": "VirtualCamFreeLookHandler", "_movingDuration": duration, "_xAxisValue": 0, "_yAxisValue": 0.5,
        "_topRig": {"height": height + 4, "radius": round(radius * 0.8, 2)},
        "_middleRig": {"height": height, "radius": radius},
        "_bottomRig": {"height": 1, "radius": round(radius * 0.8, 2)},
        "_lookAtObjectPosition": look_at, "_lookAtObjectRotation": [0, 0, 0]}]}


def camera_event(name, ref):
    return {"name": name, "components": [{"type": "QZBlockPartPrePostEventCamera", "_cam": ref("Cameras/" + name)}]}


def point(name, pos):
    return {"name": name, "transform": transform(pos)}


def hidden(o):
    return dict(o, active=False)


def scene_part(name, shape, pos, size, color):
    """A figure part that only the scene shows: no physics, not in a step."""
    return {"name": name, "transform": transform(pos, scale=size),
            "components": mesh_renderer(shape, color) + [{"type": "QZBlockPartBase"}]}


def water(pos, size, color="ToyLightBlue"):
    """A water body that rises from its base (its mesh sits above its pivot)
    and its surface at the top, for the finish actions' rising water."""
    x, y, z = pos
    body = {"name": "WaterBody", "transform": transform((x, 0, z), scale=size),
            "children": [{"name": "Mesh", "transform": transform((0, 0.5, 0)),
                          "components": mesh_renderer("Cylinder", color)}]}
    surface = prop("WaterSurface", "Cylinder", (x, y + size[1], z), (size[0] + 0.1, 0.02, size[2] + 0.1), "ToyBlue")
    return [body, surface]


def fish(name, start, root_path, ref, color, movable=True):
    """A swimming fish: it wiggles, and swims between the points under root_path."""
    return {"name": name, "transform": transform(start),
            "components": [{"type": "QZPfFishMovement", "_rootWayPoints": ref(root_path),
                            "_pivotWiggleRotator": ref(root_path.rsplit("/", 1)[0] + "/" + name + "/Wiggle"),
                            "_movable": movable, "_swimSpeedMin": 0.3, "_swimSpeedMax": 0.5}],
            "children": [prop("Wiggle", "Sphere", (0, 0, 0), (0.12, 0.12, 0.3), color)]}


def scene_bear(f, ref):
    honey = {"name": "HoneyLiquid", "transform": transform((1.0, 1.05, 0.55), scale=(0.15, 0.3, 0.15)),
             "children": [{"name": "Drip", "transform": transform((0, -0.5, 0)),
                           "components": mesh_renderer("Cylinder", "ToyGold") + [
                               {"type": "QZMaterialAnimation", "_moveSpeed": [0, -0.7]}]}]}
    return {
        "finish": {"type": "QZBlockFinishActionBear", "_rootForAll": ref("Pivot/Scene"),
                   "_animReceiver": ref("Pivot/Anim/HoneyPot"), "_honeyLiquid": ref("Pivot/Scene/HoneyLiquid"),
                   "_honeyLiquidSizePattern": {"keys": [[0, 0], [0.6, 1], [1, 0]]},
                   "_materialAnimation": ref("Pivot/Scene/HoneyLiquid/Drip"),
                   "_scaleHoneyLiquidEnd": [0.15, 0.9, 0.15]},
        "pivot": [{"name": "Scene", "children": [honey]}],
    }


def scene_bee(f, ref):
    # The figure rises by 0.8 onto a pot that grows under it.
    return {
        "finish": {"type": "QZBlockFinishActionBeeAndButterfly", "_pot": ref("Pot"), "_posBlock": ref("PosBlock")},
        "root": [prop("Pot", "Cylinder", (0, -0.45, 0), (1.6, 0.9, 1.6), "ToyOrange"), point("PosBlock", (0, 0.8, 0))],
    }


def scene_cat_and_dog(f, ref):
    waypoints = [point("Point%d" % i, p) for i, p in
                 enumerate([(-0.9, 0.15, 2.0), (0.2, 0.15, 2.6), (0.9, 0.15, 2.1), (0, 0.15, 1.7)])]
    pond = {"name": "Fish", "transform": transform((0, 0, 0)), "children": [
        {"name": "Waypoints", "children": waypoints},
        fish("FishA", (-0.4, 0.15, 2.2), "Pivot/Scene/Fish/Waypoints", ref, "ToyOrange"),
        fish("FishB", (0.5, 0.15, 2.3), "Pivot/Scene/Fish/Waypoints", ref, "ToyRed")]}
    return {
        "finish": {"type": "QZBlockFinishActionCatAndDog", "_rootForAll": ref("Pivot/Scene"),
                   "_rootForFish": ref("Pivot/Scene/Fish"), "_fishingLodCat": ref("Pivot/Scene/FishingRodCat"),
                   "_fishingLodDog": ref("Pivot/Scene/FishingRodDog"), "_waterBody": ref("Pivot/Scene/WaterBody"),
                   "_waterSurface": ref("Pivot/Scene/WaterSurface")},
        "pivot": [{"name": "Scene", "children": water((0, 0, 2.2), (2.6, 0.3, 1.6)) + [
            pond,
            prop("FishingRodCat", "Cube", (-1.0, 1.3, 1.5), (0.05, 0.05, 1.8), "ToyDarkBrown", rot=[-35, 20, 0]),
            prop("FishingRodDog", "Cube", (1.0, 1.4, 1.5), (0.05, 0.05, 1.8), "ToyDarkBrown", rot=[-35, -20, 0])]}],
    }


def scene_dog(f, ref):
    bubble = {"name": "ChatCloud", "transform": transform((0.9, 3.3, 1.2)), "children": [
        {"name": "Cloud", "transform": transform(scale=(1.6, 0.8, 0.3)), "components": mesh_renderer("Sphere",
                                                                                                     "ToyWhite")},
        {"name": "Text", "transform": transform((0, 0, -0.2)),
         "components": [{"type": "Label3D", "text": "", "fontSize": 36, "color": [0.1, 0.1, 0.1, 1]}]}]}
    return {
        "finish": {"type": "QZBlockFinishActionDog", "_rootForAll": ref("Pivot/Scene"),
                   "_chatCloud": ref("Pivot/Scene/ChatCloud"), "_textDialog": ref("Pivot/Scene/ChatCloud/Text"),
                   "_curveChatCloudScalePattern": {"keys": [[0, 0], [0.12, 1.1], [0.2, 1], [0.85, 1], [1, 0]]},
                   "_dialogText": ["Woof!", "Walk time?", "Good boy!", "Treat, please!", "Ball! Ball!"]},
        "pivot": [{"name": "Scene", "children": [bubble]}],
    }


def scene_kangaroo(f, ref):
    gloves = [scene_part("Glove" + side, "Sphere", (x, 1.62, 0.45), (0.3, 0.3, 0.3), "ToyRed")
              for side, x in (("Left", -0.58), ("Right", 0.58))]
    return {
        "finish": {"type": "QZBlockFinishActionKangaroo",
                   "_blockParts": [ref("Pivot/Scene/GloveLeft"), ref("Pivot/Scene/GloveRight")]},
        "pivot": [{"name": "Scene", "children": gloves}],
    }


def scene_shark(f, ref):
    swimmer = {"name": "Swimmer", "transform": transform((2.1, 1.0, 1.3)), "children": [
        prop("Head", "Sphere", (0, 0.2, 0), (0.35, 0.35, 0.35), "ToyTan"),
        prop("ArmLeft", "Cube", (-0.3, 0.45, 0), (0.1, 0.45, 0.1), "ToyTan", rot=[0, 0, 25]),
        prop("ArmRight", "Cube", (0.3, 0.45, 0), (0.1, 0.45, 0.1), "ToyTan", rot=[0, 0, -25])]}
    help_symbol = {"name": "Help", "transform": transform((2.1, 2.1, 1.3)),
                   "components": [{"type": "Label3D", "text": "HELP!", "fontSize": 48, "color": [0.9, 0.1, 0.1, 1]}]}
    lagoon = {"name": "Lagoon", "children": [
        {"name": "Waypoints", "children": [point("Point%d" % i, p) for i, p in
                                           enumerate([(-2.2, 0.5, 1.2), (-1.0, 0.5, -1.4), (1.4, 0.5, -1.2)])]},
        fish("Fish", (-2.0, 0.5, 0.2), "Pivot/Scene/Lagoon/Waypoints", ref, "ToyYellow")]}
    return {
        "finish": {"type": "QZBlockFinishActionShark", "_rootForAll": ref("Pivot/Scene"),
                   "_waterBody": ref("Pivot/Scene/WaterBody"), "_waterSurface": ref("Pivot/Scene/WaterSurface"),
                   "_character": ref("Pivot/Scene/Swimmer"), "_helpSymbol": ref("Pivot/Scene/Help")},
        "pivot": [{"name": "Scene", "children": water((0, 0, 0), (6.0, 1.0, 3.6)) + [swimmer, help_symbol,
                                                                                      lagoon]}],
    }


def scene_singer(f, ref):
    spots = [prop("Spot" + side, "Sphere", (x, 3.2, -0.8), (0.5, 0.5, 0.5), "ToyYellow") for side, x in
             (("Left", -1.6), ("Right", 1.6))]
    poles = [prop("Pole" + side, "Cylinder", (x, 1.6, -0.8), (0.1, 3.0, 0.1), "ToyGray") for side, x in
             (("Left", -1.6), ("Right", 1.6))]
    notes = [prop("Note%d" % i, "Cube", p, (0.15, 0.2, 0.05), "ToyBlack") for i, p in
             enumerate([(-0.7, 3.7, 0.4), (0.6, 3.9, 0.3), (0.1, 4.3, 0.2)])]
    return {
        "finish": {"type": "BlockFinishActionSinger", "_rootForAll": ref("Pivot/Scene")},
        "pivot": [{"name": "Scene", "children": spots + poles + notes}],
    }


# The soldier turns to yaw 110 and scale 0.9; its rifle's line of fire then
# runs from the muzzle along the turned forward. Its three targets stand on
# that line, one behind the other: each one that falls lets the bullets on
# to the next.
SOLDIER_YAW, SOLDIER_SCALE = 110.0, 0.9
SOLDIER_MUZZLE, SOLDIER_AIM = (0.66, 1.9, 1.2), (0.66, 1.9, 8.0)


def yawed(v, degrees, scale=1.0):
    a = math.radians(degrees)
    x, y, z = (c * scale for c in v)
    return (x * math.cos(a) + z * math.sin(a), y, -x * math.sin(a) + z * math.cos(a))


def soldier_target(i, distance, ref):
    muzzle = yawed(SOLDIER_MUZZLE, SOLDIER_YAW, SOLDIER_SCALE)
    forward = yawed((0, 0, 1), SOLDIER_YAW)
    x, y, z = (m + distance * d for m, d in zip(muzzle, forward))
    name = "Target%d" % i
    base = "Scene/" + name
    # The board is centred on the line of fire; the pole stands under it and falls back.
    return {"name": name, "transform": transform((x, 0, z), rot=[0, SOLDIER_YAW, 0]),
            "components": [{"type": "QZBlockFinishActionSoldierTarget", "_pivotPole": ref(base + "/Pole"),
                            "_pivotTarget": ref(base + "/Pole/Board")},
                           {"type": "Rigidbody", "isKinematic": True, "useGravity": False}],
            "children": [{"name": "Pole", "children": [
                prop("Stick", "Cylinder", (0, y / 2, 0.1), (0.08, y, 0.08), "ToyDarkBrown"),
                {"name": "Board", "transform": transform((0, y, 0)),
                 "components": [{"type": "BoxCollider", "size": [1.0, 1.0, 0.12]}],
                 "children": [{"name": "Mesh", "transform": transform(scale=(1.0, 1.0, 0.08)),
                               "components": mesh_renderer("Cube", "ToyWhite")},
                              {"name": "Bullseye", "transform": transform((0, 0, -0.05), scale=(0.4, 0.4, 0.02)),
                               "components": mesh_renderer("Cube", "ToyRed")}]}]}]}


def scene_soldier(f, ref):
    targets = [soldier_target(i + 1, d, ref) for i, d in enumerate([6.0, 8.5, 11.0])]
    return {
        "finish": {"type": "QZBlockFinishActionSoldier", "_rootForAll": ref("Scene"),
                   "_animEventReceiver": ref("Pivot/Anim/Rifle"),
                   "_targets": [ref("Scene/Target%d" % (i + 1)) for i in range(len(targets))],
                   "_bulletSpawnPosition": ref("Pivot/Muzzle"), "_bulletShootDirection": ref("Pivot/Aim")},
        "pivot": [point("Muzzle", SOLDIER_MUZZLE), point("Aim", SOLDIER_AIM)],
        "root": [{"name": "Scene", "children": targets}],
    }


def scene_boat(f, ref):
    # The sail swings round once it is up.
    sail = f["steps"].index(["Sail", "Flag"])
    return {
        "events": {sail: ["Events/SailSwing"]},
        "root": [{"name": "Events", "children": [{"name": "SailSwing", "components": [{
            "type": "QZBlockPartPrePostEventTransform", "_transform": ref("Pivot/Anim/Sail"), "_rotationEnable": True,
            "_rotationDuration": 0.8, "_rotationUseOffset": True, "_rotationOffset": [0, 25, 0]}]}]}],
    }


def scene_cat_and_mouse(f, ref):
    # Crumbs appear beside the mouse with its cheese.
    cheese = f["steps"].index(["Cheese"])
    crumbs = [prop("Crumb%d" % i, "Cube", p, (0.08, 0.06, 0.08), "ToyYellow") for i, p in
              enumerate([(1.75, 0.25, 0.0), (1.9, 0.25, 0.75), (2.3, 0.25, 0.1)])]
    return {
        "events": {cheese: ["Events/Crumbs"]},
        "pivot": [{"name": "Scene", "children": [hidden({"name": "Crumbs", "children": crumbs})]}],
        "root": [{"name": "Events", "children": [{"name": "Crumbs", "components": [{
            "type": "QZBlockPartPrePostEventVisibility", "_visibleShow": [ref("Pivot/Scene/Crumbs")],
            "_visibleHide": []}]}]}],
    }


def scene_racing(f, ref):
    # The finished car laps an oval round its stand.
    last = len(f["steps"]) - 1
    return {
        "events": {last: ["Pivot/Scene/Drive", "Events/CameraTrack"]},
        "pivot": [{"name": "Scene", "children": [
            {"name": "Track", "components": [{"type": "PathCreator", "closed": True,
                                              "anchors": [[3.2, 0, 0], [0, 0, 4.2], [-3.2, 0, 0], [0, 0, -4.2]]}]},
            {"name": "Drive", "components": [{
                "type": "QZBlockPartPrePostEventMoveAlongPathRacingCar", "_transform": ref("Pivot/Anim"),
                "_pathMoveSpeed": 6, "_pathPath": ref("Pivot/Scene/Track"),
                "_pathCurveSpeedMultiplier": {"keys": [[0, 1], [0.25, 1.3], [0.5, 1], [0.75, 1.3], [1, 1]]},
                "_posEffect": ref("Pivot/Anim/Exhaust")}]}]}],
        "root": [{"name": "Cameras", "children": [camera_preset("CameraTrack", 0.8, 8, 15, [0, 0.5, -1])]},
                 {"name": "Events", "children": [camera_event("CameraTrack", ref)]}],
    }


def scene_money_printer(f, ref):
    # Sheets come out of the slot, 0.6 long each in the figure (4 in the
    # feed's own units), and the cut ones are thrown forward.
    printing = f["steps"].index(["PaperStack"])
    roll = {"name": "PaperRoll", "transform": transform((0, 2.05, -0.4), rot=[0, 0, 90], scale=(0.35, 1.3, 0.35)),
            "components": mesh_renderer("Cylinder", "ToyWhite") + [{"type": "QZBlockPartBase"}]}
    feed = {"name": "PaperFeed", "transform": transform((0, 1.45, 0.74), scale=(0.15, 0.15, 0.15)),
            "components": [{"type": "QZBlockPartPrePostEventMoneyPrint", "_partPaperToRoll": ref("Pivot/Scene/PaperRoll"),
                            "_moveDirection": ref("Pivot/Scene/ThrowPoint"),
                            "_animEventReceiver": ref("Pivot/Anim/Lever"), "_paperpieceMaxSlicedCount": 10,
                            "_periodPress": 1.0, "_animationDurationOfPaperRoll": 1.0}]}
    return {
        "events": {printing: ["Pivot/Scene/PaperFeed", "Events/CameraPrint"]},
        "pivot": [{"name": "Scene", "children": [roll, feed, point("ThrowPoint", (0, 0.8, 4.0))]}],
        "root": [{"name": "Cameras", "children": [camera_preset("CameraPrint", 0.8, 6, 12, [0, 1.2, 0])]},
                 {"name": "Events", "children": [camera_event("CameraPrint", ref)]}],
    }


def scene_gun_shooting(f, ref):
    # The gun loads and fires at the dummy once its shield is up.
    last = len(f["steps"]) - 1
    dummy = "Pivot/Anim/Dummy/"
    gun = {"name": "Gun", "components": [{
        "type": "QZBlockPartPrePostEventShootBullet",
        "_bulletLoadBeginPosition": ref("Pivot/Scene/LoadBegin"), "_bulletLoadEndPosition": ref("Pivot/Scene/Chamber"),
        "_bulletShellDirection": ref("Pivot/Scene/ShellOut"), "_bulletSpawnPosition": ref("Pivot/Scene/MuzzlePoint"),
        "_bulletShootDirection": ref("Pivot/Scene/AimPoint"), "_bulletMaxDistance": 10, "_bulletSpeed": 5,
        "_animEventReceiverBulletLoad": ref("Pivot/Anim/Receiver"), "_bulletObject": ref("Pivot/Scene/Cartridge"),
        "_enemy": ref(dummy[:-1])}]}
    return {
        "events": {last: ["Pivot/Scene/Gun", "Events/CameraRange"]},
        "group_components": {"Dummy": [
            {"type": "BoxCollider", "isTrigger": True, "center": [1.6, 1.6, 0.85], "size": [1.2, 1.6, 0.8]},
            {"type": "QZBlockPartPrePostEnemy", "_shield": ref(dummy + "DummyShield"),
             "_characterEnemy": ref(dummy + "DummyBody"), "_healthOriginal": 10}]},
        "pivot": [{"name": "Scene", "children": [
            gun, prop("Cartridge", "Cylinder", (-1.5, 1.9, 0.1), (0.08, 0.2, 0.08), "ToyGold"),
            point("LoadBegin", (-1.5, 1.9, 0.1)), point("Chamber", (-1.5, 1.35, 0.3)),
            point("ShellOut", (-2.3, 2.2, 0.3)), point("MuzzlePoint", (-1.5, 1.35, 1.6)),
            point("AimPoint", (1.6, 1.6, 0.85))]}],
        "root": [{"name": "Cameras", "children": [camera_preset("CameraRange", 0.8, 6, 12, [0, 1.3, -1])]},
                 {"name": "Events", "children": [camera_event("CameraRange", ref)]}],
    }


SCENES = {"Bear": scene_bear, "Bee": scene_bee, "CatAndDog": scene_cat_and_dog, "Dog": scene_dog,
          "Kangaroo": scene_kangaroo, "Shark": scene_shark, "Singer": scene_singer, "Soldier": scene_soldier,
          "Boat": scene_boat, "CatAndMouse": scene_cat_and_mouse, "Racing": scene_racing,
          "MoneyPrinter": scene_money_printer, "GunShooting": scene_gun_shooting}


# ---------------------------------------------------------------- pooled elements


def bullet_template():
    # Kinematic and a trigger: it is moved by its position each frame, and
    # the targets and the dummy know it by its tag.
    return {"name": "QZPfBullet1", "tag": "TagBullet",
            "components": [{"type": "QZPfBulletBase", "_attackForce": 1},
                           {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                           {"type": "SphereCollider", "isTrigger": True, "radius": 0.15}],
            "children": [{"name": "Mesh", "transform": transform(scale=(0.12, 0.12, 0.3)),
                          "components": mesh_renderer("Sphere", "ToyGold")}]}


def shell_template():
    return {"name": "QZPfBulletShell",
            "components": [{"type": "QZPfBulletShell"}, {"type": "Rigidbody", "mass": 1, "useGravity": True}],
            "children": [{"name": "Mesh", "transform": transform(rot=[90, 0, 0], scale=(0.06, 0.15, 0.06)),
                          "components": mesh_renderer("Cylinder", "ToyGold")}]}


def paper_piece_template():
    # One sheet is 4 long along z in the feed's units; its depth scale grows it from the slot.
    name = "QZPfBlockPartMoneyPrinterPaperPiece"
    return {"name": name,
            "components": [{"type": "QZPfBlockPartMoneyPrinterPaperPiece", "_renderer": {"ref": name + "/Paper"},
                            "_matNotPrinted": {"asset": "Materials/ToyWhite"},
                            "_matPrinted": {"asset": "Materials/ToyGreen"}},
                           {"type": "Rigidbody", "isKinematic": True}],
            "children": [{"name": "Paper", "transform": transform((0, 0, 2), scale=(6.0, 0.1, 3.9)),
                          "components": mesh_renderer("Cube", "ToyWhite") + [{"type": "BoxCollider"}]}]}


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
    write("Prefabs/Element/QZPfBullet1", bullet_template())
    write("Prefabs/Element/QZPfBulletShell", shell_template())
    write("Prefabs/Element/QZPfBlockPartMoneyPrinterPaperPiece", paper_piece_template())


if __name__ == "__main__":
    main()
