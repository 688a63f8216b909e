"""Ships the player's guide, assets/guide/, as the data folder's guide/."""

import shutil

from jobs import ASSETS, Job


def jobs():
    pages = sorted((ASSETS / "guide").iterdir())
    return [Job(f"guide/{page.name}", [page], copy_page, (page,)) for page in pages]


def copy_page(out, page):
    (out / "guide").mkdir()
    shutil.copyfile(page, out / "guide" / page.name)
