"""Copies the game's fonts, with their licences, out of the packages that hold them."""

import shutil
from pathlib import Path

from jobs import AssetError, Job

INSTALLED = Path("/usr/share/fonts")

# package: (its font, the names it takes in the data folder)
FONTS = {
    "fonts-terminus-otb": ("opentype/terminus/terminus-bold.otb", ["terminus-bold.otb"]),
    "fonts-wqy-zenhei": ("truetype/wqy/wqy-zenhei.ttc", ["wqy-zenhei.ttc"]),
    "fonts-unifont": ("opentype/unifont/unifont.otf", ["unifont.otf", "FZXIANGSU12.ttf"]),
}


def sources(package):
    return [INSTALLED / FONTS[package][0], Path("/usr/share/doc") / package / "copyright"]


def copy_font(out, package):
    font, licence = sources(package)
    (out / "font").mkdir()
    (out / "licenses").mkdir()
    for name in FONTS[package][1]:
        shutil.copyfile(font, out / "font" / name)
    shutil.copyfile(licence, out / "licenses" / f"{package}.txt")


def jobs():
    for package in FONTS:
        for path in sources(package):
            if not path.exists():
                raise AssetError(f"{path} is missing; install {package}")
    return [Job(package, sources(package), copy_font, (package,)) for package in FONTS]
