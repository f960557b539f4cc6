#!/usr/bin/env python3
"""tools/check_generated.py passes on the content folder as it is and fails,
naming the file, on a hand edit to a generated file, a generated file gone
missing and a file marked generated that no generator writes."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CHECK = os.path.join(ROOT, "tools", "check_generated.py")


def check(content):
    run = subprocess.run([sys.executable, CHECK, "--content", content], capture_output=True, text=True)
    return run.returncode, run.stdout


class CheckGenerated(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.content = os.path.join(self.tmp.name, "content")
        shutil.copytree(os.path.join(ROOT, "content"), self.content)

    def tearDown(self):
        self.tmp.cleanup()

    def test_current_content_passes(self):
        code, out = check(self.content)
        self.assertEqual(code, 0, out)

    def test_a_stale_generated_file_fails_naming_it(self):
        level = os.path.join(self.content, "Levels", "Level3.json")
        with open(level) as f:
            doc = json.load(f)
        doc["name"] = "Edited by hand"
        with open(level, "w") as f:
            json.dump(doc, f)
        code, out = check(self.content)
        self.assertEqual(code, 1)
        self.assertIn("stale generated file: Levels/Level3.json (tools/gen_level_content.py)", out)
        self.assertIn("1 stale of", out)

    def test_a_missing_generated_file_fails_naming_it(self):
        os.remove(os.path.join(self.content, "Materials", "ToyRed.json"))
        code, out = check(self.content)
        self.assertEqual(code, 1)
        self.assertIn("Materials/ToyRed.json (tools/gen_block_content.py): missing", out)

    def test_a_file_marked_generated_that_no_generator_writes_fails(self):
        with open(os.path.join(self.content, "Prefabs", "Orphan.json"), "w") as f:
            json.dump({"generated_by": "tools/gen_gone.py", "name": "Orphan"}, f)
        code, out = check(self.content)
        self.assertEqual(code, 1)
        self.assertIn("Prefabs/Orphan.json (tools/gen_gone.py): no generator writes it", out)


if __name__ == "__main__":
    unittest.main()
