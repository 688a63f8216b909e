"""Fails when an include runs against the layers, or a library is used outside the platform."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1] / "src"
LAYERS = ["runtime", "core", "battle", "attacks", "encounters", "world", "app"]
ASSETS = ["art", "audio"]
MACHINE = re.compile(r"SDL|AL/|vorbis/")


def may_include(source, header):
    layer, other = source.parts[0], header.parts[0]
    if MACHINE.match(str(header)):
        return layer == "platform"
    if layer == "platform":
        return other in ("platform", "runtime") or other not in LAYERS + ASSETS
    if other == "platform":
        return layer == "app"
    if other in ASSETS:
        return layer != "runtime"
    if layer == other == "encounters":
        return source.parts[1] == header.parts[1]
    return other not in LAYERS or LAYERS.index(other) <= LAYERS.index(layer)


faults = [
    f"src/{path.relative_to(SOURCES)} must not include {header}"
    for path in sorted(SOURCES.rglob("*.[ch]*"))
    for header in re.findall(r'^#include [<"](.+)[>"]', path.read_text(encoding="utf-8"), re.M)
    if not may_include(path.relative_to(SOURCES), Path(header))
]
sys.exit("\n".join(faults) or None)
