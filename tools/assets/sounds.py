"""Effects and music: one job for each recipe file or score, and the C++ that names the sounds."""

from pathlib import Path

from audio.source import read_blocks, read_with_uses
from jobs import ASSETS, AssetError, Job

THEMES = ASSETS / "music" / "themes"
SOUNDFONT_LICENCE = Path("/usr/share/doc/fluid-soundfont-gm/copyright")
BANNER = "// Generated from assets/sound and assets/music by tools/assets/build.py. Do not edit.\n"
EFFECT_QUALITY, MUSIC_QUALITY = 5, 3


def render_recipes(out, source):
    from audio import recipes, samples

    rows = []
    for block in read_blocks(source):
        file = f"sound/{block.words[0]}.ogg"
        rows.append([file, samples.write_ogg(recipes.render(block), out / file, EFFECT_QUALITY)])
    return rows


def render_score(out, source):
    from audio import perform, samples, score

    sound = perform.render(score.Score(read_with_uses(source, THEMES)[0]))
    file = f"{source.relative_to(ASSETS).parts[0]}/{source.stem}.ogg"  # music/ or sound/
    return [[file, samples.write_ogg(sound, out / file, MUSIC_QUALITY)]]


def copy_licence(out):
    (out / "licenses").mkdir()
    (out / "licenses" / "fluid-soundfont-gm.txt").write_bytes(SOUNDFONT_LICENCE.read_bytes())
    return []


def jobs():
    if not SOUNDFONT_LICENCE.exists():
        raise AssetError(f"{SOUNDFONT_LICENCE} is missing; install fluid-soundfont-gm")
    found = [Job("soundfont licence", [SOUNDFONT_LICENCE], copy_licence)]
    scores = [*ASSETS.glob("music/**/*.score"), *ASSETS.glob("sound/**/*.score")]
    for source in sorted(score for score in scores if THEMES not in score.parents):
        name = str(source.relative_to(ASSETS))
        found.append(Job(name, read_with_uses(source, THEMES)[1], render_score, (source,)))
    for source in sorted(ASSETS.glob("sound/**/*.sfx")):
        found.append(Job(str(source.relative_to(ASSETS)), [source], render_recipes, (source,)))
    return found


def group_of(job):
    """The folder under sound/ or music/ that the source lies in, like the pictures' groups."""
    parts = Path(job).parts
    return parts[1] if len(parts) > 2 else None


def generate(results):
    """Sounds named snd_ or mus_ get a constant in the header of their group; the game loads the
    others by path."""
    sounds, groups = {}, {}
    for job, rows in results.items():
        for file, seconds in rows:
            name = Path(file).stem
            if name in sounds:
                raise AssetError(f"{job}: {name} is defined twice")
            if name.startswith(("snd_", "mus_")):
                if group_of(job) is None:
                    raise AssetError(f"{job}: {name} lies in no group's folder")
                sounds[name] = f'{{"{name}", "{file}", {seconds!r}}}'
                groups.setdefault(group_of(job), []).append(name)
    names = sorted(sounds)
    files = {
        f"audio/{group}.h": "\n".join(
            [
                BANNER + '#pragma once\n\n#include "runtime/sound.h"\n',
                *(f"extern const Sound {name};" for name in sorted(members)),
                "",
            ]
        )
        for group, members in groups.items()
    }
    files["audio/catalog.h"] = (
        BANNER + '#pragma once\n\n#include <span>\n\n#include "runtime/sound.h"\n\n'
        "std::span<const SoundInfo> sound_catalog();\n"
    )
    files["audio/catalog.cpp"] = "\n".join(
        [
            BANNER + '#include "audio/catalog.h"\n',
            *(f'#include "audio/{group}.h"' for group in sorted(groups)),
            "",
            *(f"constinit const Sound {name}{{{index}}};" for index, name in enumerate(names)),
            "\nstd::span<const SoundInfo> sound_catalog() {\n  static const SoundInfo catalog[] = {",
            *(f"      {sounds[name]}," for name in names),
            "  };\n  return catalog;\n}\n",
        ]
    )
    return files
