"""Pictures: one job for each source in assets/sprites, and the C++ catalog of what they declare."""

import importlib
import sys

from jobs import ASSETS, ROOT, AssetError, Job, with_imports

SOURCES = ASSETS / "sprites"
BANNER = "// Generated from assets/sprites by tools/assets/build.py. Do not edit.\n"


def sources():
    return sorted(SOURCES.glob("*/*.py"))


def declarations(source):
    """Imports a source and returns the sprites and the cell maps that it declares."""
    sys.path.extend(str(path) for path in (ROOT, ASSETS) if str(path) not in sys.path)
    from paint import declare

    module = ".".join(source.relative_to(ROOT).with_suffix("").parts)
    importlib.import_module(module)
    return declare.SPRITES[module], declare.CELL_MAPS[module]


def render(out, source):
    sprites, cell_maps = declarations(source)
    (out / "sprites").mkdir()
    rows = []
    for sprite in sprites:
        baked = sprite.bake()
        baked.sheet().save(out / "sprites" / f"{sprite.name}.png")
        if baked.masks:
            baked.mask_sheet().save(out / "sprites" / f"{sprite.name}.mask.png")
        numbers = [len(baked.frames), baked.columns, *baked.size, sprite.pixel]
        rows.append([sprite.name, [*numbers, *baked.origin, *baked.box, len(baked.masks)]])
    return {"group": source.parent.name, "sprites": rows, "cell_maps": cell_maps}


def jobs():
    return [Job(str(s.relative_to(ASSETS)), with_imports(s), render, (s,)) for s in sources()]


def check_unique(results):
    owners = {}
    for source, result in results.items():
        for name, _ in result["sprites"] + result["cell_maps"]:
            if name in owners:
                raise AssetError(f"{name} is declared in both {owners[name]} and {source}")
            owners[name] = source


def declared(results, kind, group=None):
    return sorted(row for r in results.values() if group in (None, r["group"]) for row in r[kind])


def lines(*parts):
    return BANNER + "\n".join(parts) + "\n"


def group_header(results, group):
    cell_maps = declared(results, "cell_maps", group)
    return lines(
        "#pragma once\n",
        *(["#include <string_view>\n"] if cell_maps else []),
        '#include "runtime/sprite.h"\n',
        *(f"extern const Sprite {name};" for name, _ in declared(results, "sprites", group)),
        *(f"extern const std::string_view {name};" for name, _ in cell_maps),
    )


def catalog_header():
    return lines(
        "#pragma once\n",
        "#include <span>\n",
        '#include "runtime/sprite.h"\n',
        "std::span<const SpriteInfo> sprite_catalog();",
    )


def catalog_source(results, groups):
    sprites = declared(results, "sprites")
    return lines(
        '#include "art/catalog.h"\n',
        "#include <array>\n",
        *(f'#include "art/{group}.h"' for group in groups),
        "",
        *(f"constinit const Sprite {name}{{{index}}};" for index, (name, _) in enumerate(sprites)),
        "",
        *(
            f'constinit const std::string_view {name} = R"cells({text})cells";'
            for name, text in declared(results, "cell_maps")
        ),
        "",
        "std::span<const SpriteInfo> sprite_catalog() {",
        f"  static constexpr std::array<SpriteInfo, {len(sprites)}> table{{{{",
        *(f'      {{"{name}", {", ".join(map(str, numbers))}}},' for name, numbers in sprites),
        "  }};",
        "  return table;",
        "}",
    )


def generate(results):
    check_unique(results)
    groups = sorted({result["group"] for result in results.values()})
    files = {f"art/{group}.h": group_header(results, group) for group in groups}
    files["art/catalog.h"] = catalog_header()
    files["art/catalog.cpp"] = catalog_source(results, groups)
    return files
