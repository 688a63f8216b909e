#!/usr/bin/python3
"""The picture build, run on a scratch copy of the tools, and the fairness of the bullets' masks."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "assets"))

import sheet

STRIP = """from paint import *
from ..shared.colours import COLOUR
@sprite(origin="centre", mask=Pixels(inset=1, per_frame=True))
def spr_strip():
    return [Picture(1500, 4).fill(rect(10 * i, 0, 4, 4), COLOUR) for i in range(3)]
"""


class Build(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(ROOT / "assets/paint", self.root / "assets/paint")
        for name in ("build.py", "jobs.py", "sprites.py"):
            self.write(f"tools/assets/{name}", (ROOT / "tools/assets" / name).read_text())
        self.write("assets/sprites/shared/colours.py", "COLOUR = (255, 0, 0)")
        self.source = self.write("assets/sprites/garden/strip.py", STRIP)
        self.picture = self.root / "data/sprites/spr_strip.png"
        self.header = self.root / "gen/art/garden.h"
        self.assertEqual(self.build().stderr, "")

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def build(self):
        command = [sys.executable, "tools/assets/build.py", "--data", "data", "--generated", "gen"]
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.root / "cache")}
        return subprocess.run(command, cwd=self.root, env=environment, capture_output=True, text=True)

    def test_frames_and_masks_wrap_into_the_grid_the_catalog_describes(self):
        row = '{"spr_strip", 3, 2, 3000, 8, 2, 1500.0, 4.0, 1, 1, 47, 7, 3}'
        self.assertIn(row, (self.root / "gen/art/catalog.cpp").read_text())
        with Image.open(self.picture) as frames:
            self.assertEqual(frames.getpixel((20, 4)), (255, 0, 0, 255))
        with Image.open(self.picture.with_suffix(".mask.png")) as masks:
            self.assertEqual([masks.getpixel((x, 12))[3] for x in (40, 41)], [0, 255])

    def test_a_changed_import_redraws_the_picture_and_leaves_the_header(self):
        written = self.header.stat().st_mtime_ns
        self.write("assets/sprites/shared/colours.py", "COLOUR = (0, 0, 255)  # Blue.")
        self.build()
        with Image.open(self.picture) as frames:
            self.assertEqual(frames.getpixel((0, 0)), (0, 0, 255, 255))
        self.assertEqual(self.header.stat().st_mtime_ns, written)

    def test_outputs_come_back_when_deleted_and_go_with_their_source(self):
        self.picture.unlink()
        self.build()
        self.assertTrue(self.picture.exists())
        self.source.unlink()
        self.assertEqual(self.build().returncode, 0)
        self.assertFalse(self.picture.exists() or self.header.exists())

    def test_a_faulty_source_fails_every_build_and_is_named(self):
        for text in (STRIP, "1 / 0"):
            self.write("assets/sprites/garden/faulty.py", text)
            for result in (self.build(), self.build()):
                self.assertEqual(result.returncode, 1)
                self.assertIn("garden/faulty.py", result.stderr)


class Walls(unittest.TestCase):
    PITCH = 26
    SPEED = 14

    def test_a_full_wall_stops_the_soul_and_a_gap_lets_it_through(self):
        baked = {s.name: s.bake() for s in sheet.select(["attacks", "battle/soul_gear"])}
        hit_box = baked["spr_decision"].size[0]
        for name in ("pea", "hot_pea", "cold_pea", "sun", "hot_sun"):
            bullet = baked[f"spr_{name}_normal"]

            def reach(top, place):
                """How far a bullet of the wall travels while touching a hit-box at that height."""
                row = top - place * self.PITCH + int(bullet.origin[1])
                width = bullet.masks[0][max(0, row) : max(0, row + hit_box)].any(axis=0).sum()
                return width and width + hit_box

            with self.subTest(name):
                full = [max(reach(top, 0), reach(top, 1)) for top in range(self.PITCH)]
                self.assertGreaterEqual(min(full), self.SPEED)
                free = [not (reach(top, 0) or reach(top, 2)) for top in range(2 * self.PITCH)]
                self.assertGreaterEqual(sum(free), 20)


if __name__ == "__main__":
    unittest.main()
