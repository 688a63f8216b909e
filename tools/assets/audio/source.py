"""The layout that recipes and scores share: a heading at the margin and an indented body."""

import re
from dataclasses import dataclass, field

from jobs import AssetError


@dataclass
class Block:
    where: str
    keyword: str
    words: list[str]
    body: list[str] = field(default_factory=list)

    def error(self, message):
        return AssetError(f"{self.where}: {message}")


def read_blocks(path):
    blocks = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = re.sub(r"(^|\s)#.*", "", line).rstrip()  # The sign in "F#" opens no comment.
        if not line:
            continue
        if not line[0].isspace():
            keyword, *words = line.split()
            blocks.append(Block(f"{path.name}:{number}", keyword, words))
        elif blocks:
            blocks[-1].body.append(line.strip())
        else:
            raise AssetError(f"{path.name}:{number}: an indented line needs a heading")
    return blocks


def read_with_uses(path, library):
    """A score's blocks after those of the files it names with `use`, and all the files read."""
    blocks, files = read_blocks(path), [path]
    for block in [block for block in blocks if block.keyword == "use"]:
        for name in block.words:
            used = library / f"{name}.score"
            if not used.exists():
                raise block.error(f"there is no {library.name}/{used.name}")
            blocks = read_blocks(used) + blocks
            files.append(used)
    return blocks, files
