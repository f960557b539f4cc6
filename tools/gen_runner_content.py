#!/usr/bin/env python3
"""Writes the runner course's templates and its one level:

- "Prefabs/Avata/QZPfAvata1": the player's runner body (pooled);
- "Prefabs/Element/QZPfFinishScoreStep": one step of the score ladder (pooled);
- "Prefabs/Runner/...": a road piece, a block, money, a gate pair of each
  kind, an item, the finish line and the score ladder;
- "Levels/Runner/LevelRunner1": a course outside the normal level order. The
  runner starts at the origin and runs along +z over a road of ten pieces:
  a block at z 15 on the left, a gate pair at z 30 (X 2 left, - 3 right), a
  gate pair at z 50 (+ 5 left, / 1.5 right), a block of value 2 at z 65 on the
  right, the finish line at z 80 and the ladder behind it. The pairs keep
  their good gate on the left so a run is the same every time.

Run it from anywhere after editing; it rewrites only these files:

    tools/gen_runner_content.py
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_block_content import fmt  # noqa: E402  the same layout as the other templates

# The content folder; TB_CONTENT_OUT names another one (the check that the
# generated files are current writes there).
CONTENT = os.environ.get("TB_CONTENT_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
ROOT = os.path.normpath(os.path.join(CONTENT))

MESH = {"Cube": {"asset": "Meshes/Cube"}, "Cylinder": {"asset": "Meshes/Cylinder"}, "Sphere": {"asset": "Meshes/Sphere"}}
OPERATORS = {"+": 1, "-": 2, "X": 3, "/": 4}


def mat(name):
    return {"asset": "Materials/" + name}


def ref(path):
    return {"ref": path}


def shape(name, mesh, material, pos=(0, 0, 0), scale=(1, 1, 1)):
    return {"name": name, "transform": {"position": list(pos), "scale": list(scale)},
            "components": [{"type": "MeshFilter", "mesh": MESH[mesh]},
                           {"type": "MeshRenderer", "materials": [mat(material)]}]}


def avata():
    return {
        "name": "QZPfAvata1", "tag": "Player",
        "components": [
            {"type": "QZPfHeroBase", "_animationAvata": ref("QZPfAvata1/Model"), "_avataType": 0,
             "_pivotScale": ref("QZPfAvata1/Model")},
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8, "direction": 1},
        ],
        "children": [{
            "name": "Model",
            "components": [{"type": "QZAnimationAvata", "_nameIdle": "Idle", "_nameShoot": "Shoot",
                            "_nameDying": "Dying"}],
            "children": [shape("Body", "Cylinder", "ToyBlue", (0, 0.6, 0), (0.7, 0.6, 0.7)),
                         shape("Head", "Sphere", "ToyTan", (0, 1.5, 0), (0.6, 0.6, 0.6))],
        }],
    }


def score_step():
    name = "QZPfFinishScoreStep"
    label = {"type": "Label3D", "text": "X 1.0", "fontSize": 48}
    return {
        "name": name,
        "components": [{"type": "QZPfFinishScoreStep",
                        "_rendererForColor": [ref(name + "/Left"), ref(name + "/Right")],
                        "_rendererCenter": ref(name + "/Center"),
                        "_textMultiplier1": ref(name + "/Label1"), "_textMultiplier2": ref(name + "/Label2"),
                        "_centerBase": ref(name + "/Center")}],
        "children": [
            shape("Left", "Cube", "ToyWhite", (-3, 0.5, 0.5), (2, 1, 1)),
            shape("Center", "Cube", "ToyWhite", (0, 0.5, 0.5), (4, 1, 1)),
            shape("Right", "Cube", "ToyWhite", (3, 0.5, 0.5), (2, 1, 1)),
            {"name": "Label1", "transform": {"position": [-3, 1.05, 0.5]}, "components": [label]},
            {"name": "Label2", "transform": {"position": [3, 1.05, 0.5]}, "components": [label]},
        ],
    }


def road():
    name = "QZPfRoad"
    return {
        "name": name,
        "components": [{"type": "QZPfRoadBase", "_scalingRoot": ref(name + "/Floor"),
                        "_meshFloorTexture": ref(name + "/Floor"), "_materialIndex": 0}],
        "children": [shape("Floor", "Cube", "ToyGray", (0, -0.1, 4), (10, 0.2, 8))],
    }


def at(path, name):
    """The reference path of an object named `name` under `path` (a template root for none)."""
    return path + "/" + name if path else name


def block(path, name, x=0.0, z=0.0, value=1, multiplier=1):
    """A static block; its colliders count contacts again after the pause, so
    the runner's body sees every contact too."""
    return {
        "name": name, "tag": "TagObstacle", "transform": {"position": [x, 0, z]},
        "components": [
            {"type": "QZPfObstacleStatic", "_pivot": ref(at(path, name) + "/Pivot"), "_obstacleValue": value,
             "_obstacleMultiplier": multiplier, "_isTriggerOnce": False},
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.6 * multiplier, 0],
             "size": [1.2 * multiplier, 1.2 * multiplier, 1.2 * multiplier]},
        ],
        "children": [{"name": "Pivot", "children": [shape("Mesh", "Cube", "ToyRed", (0, 0.6, 0), (1.2, 1.2, 1.2))]}],
    }


def money(name="QZPfObstacleMoney"):
    return {
        "name": name,
        "components": [{"type": "QZPfObstacleMoney", "_pivot": ref(name + "/Pivot")},
                       {"type": "SphereCollider", "isTrigger": True, "center": [0, 0.8, 0], "radius": 0.5}],
        "children": [{"name": "Pivot", "children": [shape("Coin", "Cylinder", "ToyGold", (0, 0.8, 0),
                                                          (0.8, 0.1, 0.8))]}],
    }


def item(name="PfItem"):
    return {
        "name": name,
        "components": [{"type": "PfItemBase", "_collider": ref(name)},
                       {"type": "PfPickableBase", "_pickabletype": 1},
                       {"type": "SphereCollider", "isTrigger": True, "center": [0, 0.8, 0], "radius": 0.5}],
        "children": [shape("Mesh", "Sphere", "ToyYellow", (0, 0.8, 0), (0.6, 0.6, 0.6))],
    }


def gate(path, name, x, kind, op=None, operand=None):
    """One gate 3.8 wide: a trigger across its half of the road, a frame and a label."""
    me = at(path, name)
    own = {"Multiplier": {"type": "QZPfObstacleMultiplier", "_textMultiplier": ref(me + "/Label"),
                          "_rendererForGoodBad": [ref(me + "/Panel")], "_rendererGate": [ref(me + "/Frame")],
                          "_multiplierOperator": OPERATORS.get(op, 0), "_multiplierOperand": operand},
           "ItemType": {"type": "QZPfObstacleItemType", "_textTitle": ref(me + "/Label"),
                        "_rendererGoodBad": [ref(me + "/Panel")], "_rendererGate": [ref(me + "/Frame")],
                        "_spriteItemIcon": ref(me + "/Icon")}}[kind]
    own.update({"_materialGood": mat("ToyLightBlue"), "_materialBad": mat("ToyPink"),
                "_materialGateGood": mat("ToyBlue"), "_materialGateBad": mat("ToyRed")})
    children = [shape("Panel", "Cube", "ToyWhite", (0, 1.5, 0), (3.6, 3, 0.1)),
                shape("Frame", "Cube", "ToyWhite", (0, 3.1, 0), (3.8, 0.2, 0.2)),
                {"name": "Label", "transform": {"position": [0, 2.2, -0.1]},
                 "components": [{"type": "Label3D", "fontSize": 96}]}]
    if kind == "ItemType":
        children.append({"name": "Icon", "transform": {"position": [0, 1.2, -0.1]},
                         "components": [{"type": "SpriteRenderer"}]})
    return {"name": name, "transform": {"position": [x, 0, 0]},
            "components": [own, {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.5, 0],
                                 "size": [3.8, 3, 0.4]}],
            "children": children}


def gate_pair(path, name, kind, good=None, bad=None, z=0.0, fixed=False):
    """A good gate on the left (x -2) and a bad one on the right (x 2);
    fixed pairs keep those places, the others swap on a fair draw."""
    me = at(path, name)
    prefix = {"Multiplier": "_multiplier", "ItemType": "_itemType"}[kind]
    pair = {"type": "QZPfObstacleMultiplierSet" if kind == "Multiplier" else "QZPfObstacleItemTypeSet",
            prefix + "Good": ref(me + "/Good"), prefix + "Bad": ref(me + "/Bad")}
    if fixed:
        pair.update({"_placeRandomly": False, "_placeGoodOnLeft": True})
    return {"name": name, "transform": {"position": [0, 0, z]}, "components": [pair],
            "children": [gate(me, "Good", -2, kind, *(good or (None, None))),
                         gate(me, "Bad", 2, kind, *(bad or (None, None)))]}


def finish_line(path="", name="QZPfFinishLine", z=0.0):
    return {"name": name, "transform": {"position": [0, 0, z]},
            "components": [{"type": "QZPfFinishLine", "_trigger": ref(at(path, name))},
                           {"type": "QZPfCollisionTrigger"},
                           {"type": "BoxCollider", "center": [0, 1.5, 0], "size": [10, 3, 0.4]}],
            "children": [shape("Banner", "Cube", "ToyBlack", (0, 3.5, 0), (10, 0.6, 0.1))]}


def finish_score(path="", name="QZPfFinishScore", z=0.0):
    return {"name": name, "transform": {"position": [0, 0, z]},
            "components": [{"type": "QZPfFinishScore", "_camFollower": ref(at(path, name) + "/CamFollower")}],
            "children": [{"name": "CamFollower", "transform": {"position": [0, 10, 10]}}]}


def camera(duration, height, radius, look_at):
    return {"type": "VirtualCamFreeLookHandler", "_movingDuration": duration, "_xAxisValue": 0, "_yAxisValue": 0.5,
            "_topRig": {"height": height + 4, "radius": round(radius * 0.8, 2)},
            "_middleRig": {"height": height, "radius": radius},
            "_bottomRig": {"height": 1, "radius": round(radius * 0.8, 2)},
            "_lookAtObjectPosition": look_at, "_lookAtObjectRotation": [0, 0, 0]}


def runner_level():
    name = "LevelRunner1"
    task = name + "/Stage1/Task"
    course = task + "/Course"
    return {
        "name": name,
        "components": [{"type": "QZLevelMapMyGame", "_mapRoot": ref(name + "/Map"),
                        "_cameraInitialLevel": ref(name + "/CameraInitialLevel"),
                        "_runnerPosition": ref(task + "/Runner"), "_stages": [ref(name + "/Stage1")]}],
        "children": [
            {"name": "Map"},
            {"name": "CameraInitialLevel", "components": [camera(0, 6, 10, [0, 1, 4])]},
            {"name": "Stage1", "components": [{"type": "QZStageMyGame", "_taskList": [ref(task)]}],
             "children": [{
                 "name": "Task",
                 "components": [
                     {"type": "QZTaskRunnerMyGame", "_cameraPlay": ref(task + "/CameraPlay"),
                      "_runner": ref(task + "/Runner"), "_cameraFollowObject": ref(task + "/CameraFollow"),
                      "_finishLine": ref(course + "/FinishLine")},
                     {"type": "QZInputHandlerSwipeLeftRight"},
                 ],
                 "children": [
                     {"name": "CameraPlay", "components": [camera(0.5, 5, 8, [0, 1, 4])]},
                     {"name": "Runner", "components": [{"type": "QZPfRunnerBase"}]},
                     {"name": "CameraFollow", "transform": {"position": [0, 5, -8]}},
                     {"name": "Course", "children": [
                         {"name": "Road", "components": [{"type": "QZPfRoadMap",
                                                          "_prefabRoad": {"template": "Prefabs/Runner/QZPfRoad"},
                                                          "_rootRoad": ref(course + "/Road/Pieces"),
                                                          "_roadPieceCount": 12, "_roadPieceLength": 8}],
                          "children": [{"name": "Pieces"}]},
                         block(course, "Block1", x=-2, z=15),
                         gate_pair(course, "Gates1", "Multiplier", ("X", 2), ("-", 3), z=30, fixed=True),
                         gate_pair(course, "Gates2", "Multiplier", ("+", 5), ("/", 1.5), z=50, fixed=True),
                         block(course, "Block2", x=2, z=65, multiplier=2),
                         finish_line(course, "FinishLine", z=80),
                         finish_score(course, "FinishScore", z=84),
                     ]},
                 ],
             }]},
        ],
    }


def write(path, value):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(fmt({"generated_by": "tools/gen_runner_content.py", **value}) + "\n")


def main():
    write("Prefabs/Avata/QZPfAvata1", avata())
    write("Prefabs/Element/QZPfFinishScoreStep", score_step())
    write("Prefabs/Runner/QZPfRoad", road())
    write("Prefabs/Runner/QZPfObstacleStatic", block("", "QZPfObstacleStatic"))
    write("Prefabs/Runner/QZPfObstacleMoney", money())
    write("Prefabs/Runner/PfItem", item())
    write("Prefabs/Runner/QZPfObstacleMultiplierSet",
          gate_pair("", "QZPfObstacleMultiplierSet", "Multiplier", ("X", 2), ("/", 2)))
    write("Prefabs/Runner/QZPfObstacleItemTypeSet", gate_pair("", "QZPfObstacleItemTypeSet", "ItemType"))
    write("Prefabs/Runner/QZPfFinishLine", finish_line())
    write("Prefabs/Runner/QZPfFinishScore", finish_score())
    write("Levels/Runner/LevelRunner1", runner_level())


if __name__ == "__main__":
    main()
