#!/usr/bin/env python3
"""Checks that the generated content is current: runs every generator
(tools/gen_*.py) into a temporary folder and compares what it writes, byte
for byte, with the content folder. Fails naming each stale file: one that
differs from what its generator writes now, one a generator writes that is
missing, and one that says it is generated ("generated_by") but that no
generator writes any more. Mend a stale file by editing its generator and
running it again, never by hand.

    tools/check_generated.py [--content DIR]
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

TOOLS = os.path.dirname(os.path.abspath(__file__))


def generators():
    return sorted(f for f in os.listdir(TOOLS) if f.startswith("gen_") and f.endswith(".py"))


def files_under(root):
    out = set()
    for folder, _, names in os.walk(root):
        for name in names:
            out.add(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return out


def generated_by(path):
    try:
        with open(path) as f:
            doc = json.load(f)
    except (OSError, ValueError):
        return None
    return doc.get("generated_by") if isinstance(doc, dict) else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--content", default=os.path.join(TOOLS, "..", "content"))
    content = os.path.normpath(parser.parse_args().content)
    with tempfile.TemporaryDirectory() as out:
        env = dict(os.environ, TB_CONTENT_OUT=out)
        for gen in generators():
            run = subprocess.run([sys.executable, os.path.join(TOOLS, gen)], env=env)
            if run.returncode != 0:
                print("generator failed: tools/" + gen)
                return 1
        fresh = files_under(out)
        stale = []
        for rel in sorted(fresh):
            target = os.path.join(content, rel)
            with open(os.path.join(out, rel), "rb") as f:
                want = f.read()
            try:
                with open(target, "rb") as f:
                    have = f.read()
            except OSError:
                have = None
            if have != want:
                why = "missing" if have is None else "differs from what its generator writes"
                stale.append("%s (%s): %s" % (rel, generated_by(os.path.join(out, rel)), why))
        for rel in sorted(files_under(content) - fresh):
            if rel.endswith(".json") and generated_by(os.path.join(content, rel)):
                stale.append("%s (%s): no generator writes it" % (rel, generated_by(os.path.join(content, rel))))
    for line in stale:
        print("stale generated file: " + line)
    if stale:
        print("%d stale of %d generated files: edit the generator and run it again" % (len(stale), len(fresh)))
        return 1
    print("%d generated files are current" % len(fresh))
    return 0


if __name__ == "__main__":
    sys.exit(main())
