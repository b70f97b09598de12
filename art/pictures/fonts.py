"""Copies Roboto Condensed from the system's fonts-roboto-unhinted package, with its licence."""
import shutil
from pathlib import Path

from .canvas import FONTS

SOURCE = Path("/usr/share/fonts/truetype/roboto/unhinted")
LICENCE = Path("/usr/share/common-licenses/Apache-2.0")
FILES = ["RobotoCondensed-Regular.ttf", "RobotoCondensed-Bold.ttf"]


def build(names):
    FONTS.mkdir(parents=True, exist_ok=True)
    for name in FILES:
        shutil.copyfile(SOURCE / name, FONTS / name)
    header = ("Roboto Condensed Regular and Bold\n"
              "Copyright 2015 Google Inc.\n"
              "Licensed under the Apache License, Version 2.0; the full text follows.\n\n")
    (FONTS / "LICENSE.txt").write_text(header + LICENCE.read_text())
