"""What an asset module hands to the build.

A module listed in build.py defines

    def jobs() -> list[Job]
    def generate(results: dict[str, Any]) -> dict[str, str]    (optional)

`generate` receives what each of the module's jobs returned, by job name, and returns C++ files as
{path under the generated folder: text}. Both run on every build, so a module imports anything
heavy inside the functions that do the work.
"""

import functools
import re
from dataclasses import dataclass
from pathlib import Path
from typing import Any, Callable, Sequence

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
TOOLS = ROOT / "tools" / "assets"


class AssetError(Exception):
    """A mistake in a source, reported without a traceback."""


@dataclass(frozen=True)
class Job:
    """`run(out, *args)` fills the empty folder `out`, laid out as the data folder is.

    `run` is a module-level function and may return anything JSON can hold. It runs again only when
    the name, the contents of `inputs` or the module that defines it change, so `args` must follow
    from those.
    """

    name: str
    inputs: Sequence[Path]
    run: Callable[..., Any]
    args: tuple = ()


_IMPORT = re.compile(
    r"^[ \t]*(?:from[ \t]+(\.*)([\w.]*)[ \t]+import[ \t]+(\([^)]*\)|.*)|import[ \t]+(.*))", re.M
)


@functools.cache
def _direct_imports(source):
    found = set()
    for dots, module, members, plain in _IMPORT.findall(source.read_text(encoding="utf-8")):
        bases = [source.parents[len(dots) - 1]] if dots else [ROOT, ASSETS, source.parent]
        names = re.findall(r"[\w.]+", plain)
        names += [f"{module}.{member}" for member in re.findall(r"\w+", members) or ["__init__"]]
        for base in bases:
            for name in names:
                found.update(_modules_along(base, name))
    return found


def _modules_along(folder, dotted_name):
    for part in filter(None, dotted_name.split(".")):
        files, folders = _listing(folder)
        if f"{part}.py" in files:
            yield folder / f"{part}.py"
        if part not in folders:
            return
        folder = folder / part
        if "__init__.py" in _listing(folder)[0]:
            yield folder / "__init__.py"


@functools.cache
def _listing(folder):
    entries = list(folder.iterdir())
    return {e.name for e in entries if e.is_file()}, {e.name for e in entries if e.is_dir()}


def with_imports(source):
    """A Python source and every file of this project that it imports, directly or not."""
    seen, waiting = set(), [Path(source)]
    while waiting:
        path = waiting.pop()
        if path not in seen:
            seen.add(path)
            waiting.extend(_direct_imports(path))
    return sorted(seen)
