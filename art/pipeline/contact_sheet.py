"""Draws a packed atlas as a labelled sheet, to judge its pictures at playing size."""

import json
import re

from PIL import Image, ImageDraw, ImageFont

from .atlas import ATLASES
from .files import CACHE

WIDTH = 1500
GAP = 8
LABEL_HEIGHT = 14
BACKGROUND = (176, 152, 120, 255)


def has_atlas(name):
    return (ATLASES / f"{name}.json").exists()


def draw(name, pattern, zoom):
    """Writes the sheet of the pictures whose keys match the pattern, and returns its path."""
    font = ImageFont.truetype("RobotoCondensed-Regular.ttf", 12)
    cells = []
    x = y = bottom = GAP
    for key, image in _pictures(name, pattern, zoom):
        label = "/".join(key.split("/")[-2:]).removeprefix("icon/")
        width = max(image.width, int(font.getlength(label)))
        if x + width > WIDTH:
            x, y = GAP, bottom
        cells.append((label, image, x, y))
        x += width + GAP
        bottom = max(bottom, y + LABEL_HEIGHT + image.height + GAP)

    sheet = Image.new("RGBA", (WIDTH, bottom), BACKGROUND)
    for label, image, x, y in cells:
        ImageDraw.Draw(sheet).text((x, y), label, "black", font)
        sheet.alpha_composite(image, (x, y + LABEL_HEIGHT))
    path = CACHE / "sheets" / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    sheet.convert("RGB").save(path)
    return path


def _pictures(name, pattern, zoom):
    atlas = json.loads((ATLASES / f"{name}.json").read_text())
    pages = [Image.open(ATLASES / page).convert("RGBA") for page in atlas["pages"]]
    for key in sorted(atlas["pictures"], key=lambda key: re.sub(r"\d+", lambda number: number[0].zfill(4), key)):
        if re.search(pattern, key):
            entry = atlas["pictures"][key]
            x, y, width, height = entry["rect"]
            factor = zoom * entry.get("scale", 1)
            size = (max(1, round(width * factor)), max(1, round(height * factor)))
            yield key, pages[entry["page"]].crop((x, y, x + width, y + height)).resize(size, Image.LANCZOS)
