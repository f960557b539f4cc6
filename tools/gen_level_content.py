#!/usr/bin/env python3
"""Writes the level templates "Levels/Level1" ... "Levels/Level12", one per
figure in the showroom's figure order.

Every level is laid out the same way: a map root with the ground the copies
land on, the level's initial camera, the success positions, and one stage
with one task. The task object carries the task, its gesture handlers (tap
first: the task takes the first one) and the installer, its play camera, and
the play field with the figure, the merge board, the goal display and the
drop point. Run it from anywhere after editing; it rewrites only
content/Levels:

    tools/gen_level_content.py
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_block_content import fmt  # noqa: E402  the same layout as the figure templates

# The content folder; TB_CONTENT_OUT names another one (the check that the
# generated files are current writes there).
CONTENT = os.environ.get("TB_CONTENT_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
ROOT = os.path.normpath(os.path.join(CONTENT, "Levels"))

# The figure order of the showroom and the inventory.
FIGURES = ["Bear", "GunShooting", "Kangaroo", "Racing", "Dog", "CatAndMouse",
           "Soldier", "MoneyPrinter", "Shark", "CatAndDog", "Bee", "Singer"]

# The task component: the build task, working on the task's play field.
TASK_TYPE = "QZTaskMyGameBaseClickAndInstall"


def camera(duration, height, radius, look_at):
    """A preset on the middle orbit (vertical axis 0.5), looking at look_at."""
    return {
        "type": "VirtualCamFreeLookHandler",
        "_movingDuration": duration,
        "_xAxisValue": 0,
        "_yAxisValue": 0.5,
        "_topRig": {"height": height + 4, "radius": round(radius * 0.8, 2)},
        "_middleRig": {"height": height, "radius": radius},
        "_bottomRig": {"height": 1, "radius": round(radius * 0.8, 2)},
        "_lookAtObjectPosition": look_at,
        "_lookAtObjectRotation": [0, 0, 0],
    }


def level(number, figure):
    name = "Level%d" % number
    task = name + "/Stage1/Task"
    field = task + "/PlayField"

    def ref(path):
        return {"ref": path}

    confetti = ["Left", "Right", "Top"]
    return {
        "name": name,
        "components": [{
            "type": "QZLevelMapMyGame",
            "_mapRoot": ref(name + "/Map"),
            "_cameraInitialLevel": ref(name + "/CameraInitialLevel"),
            "_successEffectPositionRoot": ref(field + "/SuccessPositions"),
            "_stages": [ref(name + "/Stage1")],
        }],
        "children": [
            {"name": "Map", "children": [{
                "name": "Ground",
                "transform": {"position": [0, -0.1, -2], "scale": [16, 0.2, 14]},
                "components": [
                    {"type": "MeshFilter", "mesh": {"asset": "Meshes/Cube"}},
                    {"type": "MeshRenderer", "materials": [{"asset": "Materials/ToyTan"}]},
                    {"type": "BoxCollider"},
                ],
            }]},
            {"name": "CameraInitialLevel", "components": [camera(0, 9, 16, [0, 1.5, -2])]},
            {"name": "Stage1",
             "components": [{"type": "QZStageMyGame", "_taskList": [ref(task)]}],
             "children": [{
                 "name": "Task",
                 "components": [
                     {"type": TASK_TYPE, "_cameraPlay": ref(task + "/CameraPlay"), "_map": ref(field)},
                     {"type": "QZInputHandlerTap"},
                     {"type": "QZInputHandlerSwipeLeftRight"},
                     {"type": "QZInstallByDragAndDrop"},
                 ],
                 "children": [
                     {"name": "CameraPlay", "components": [camera(0.75, 7, 12, [0, 1.5, -2])]},
                     {"name": "PlayField",
                      "components": [{
                          "type": "QZPfEnvironmentBase",
                          "_blockBuilder": ref(field + "/Figure"),
                          "_blockBuilderSubSetGoal": ref(field + "/Goal"),
                          "_mergeBoard": ref(field + "/Board"),
                          "_subSetDropPosition": ref(field + "/DropPoint"),
                          "_posEffectSuccess": [ref(field + "/SuccessPositions/" + c) for c in confetti],
                      }],
                      "children": [
                          {"instance": "Prefabs/Block/QZPfBlockBuilder" + figure, "name": "Figure"},
                          {"instance": "Prefabs/Element/QZPfMergeBoard", "name": "Board",
                           "transform": {"position": [-0.5, 0, -5.2], "scale": [0.6, 0.6, 0.6]}},
                          {"name": "Goal", "transform": {"position": [-2.6, 3.6, -1.5]},
                           "components": [{"type": "QZPfSubsetGoal", "_pivotParent": ref(field + "/Goal/Pivot"),
                                           "_unitWidth": 1.0}],
                           "children": [{"name": "Pivot", "transform": {"scale": [0.6, 0.6, 0.6]}}]},
                          {"name": "DropPoint", "transform": {"position": [2.6, 2.5, -1.6]},
                           "components": [{"type": "QZPfSubSetDropPosition"}]},
                          {"name": "SuccessPositions", "children": [
                              {"name": "Left", "transform": {"position": [-3, 0.5, -1]}},
                              {"name": "Right", "transform": {"position": [3, 0.5, -1]}},
                              {"name": "Top", "transform": {"position": [0, 4.5, 0]}},
                          ]},
                      ]},
                 ],
             }]},
        ],
    }


def main():
    os.makedirs(ROOT, exist_ok=True)
    for old in os.listdir(ROOT):
        if old.startswith("Level") and old.endswith(".json"):
            os.remove(os.path.join(ROOT, old))
    for i, figure in enumerate(FIGURES, start=1):
        with open(os.path.join(ROOT, "Level%d.json" % i), "w") as f:
            f.write(fmt({"generated_by": "tools/gen_level_content.py", **level(i, figure)}) + "\n")


if __name__ == "__main__":
    main()
