"""Gives a flat outlined drawing the toy-like look: lit upper rims, shaded lower ones and a heavier contour."""

import numpy as np
from PIL import Image, ImageFilter

INK = (0x28, 0x24, 0x30)
INK_TOLERANCE = 24
LIGHT_STRENGTH = 0.42
SHADE_TINT = (0.84, 0.77, 0.80)


def apply(image, depth):
    """Shades every region that ink encloses. The depth is the width of a shaded rim, in pixels."""
    pixels = np.asarray(image, np.float32)
    colour, alpha = pixels[..., :3], pixels[..., 3] / 255
    ink = (np.abs(colour - INK).max(axis=2) < INK_TOLERANCE) * alpha
    paint = (1 - ink)[..., None]

    light = _reach(ink, 0.25 * depth, 0.6 * depth) * paint * LIGHT_STRENGTH
    shade = _reach(ink, -0.4 * depth, -0.85 * depth) * paint
    colour = colour + (255 - colour) * light * (1 - shade)
    colour = colour * (1 - shade * (1 - np.array(SHADE_TINT)))
    shaded = Image.fromarray(np.dstack([colour, alpha * 255]).round().astype(np.uint8))

    contour = Image.new("RGBA", image.size, INK)
    contour.putalpha(_contour(ink, depth))
    return Image.alpha_composite(contour, shaded)


def _reach(mask, dx, dy):
    """All that the mask sweeps over when slid by (dx, dy), slightly softened."""
    steps = max(1, round(abs(dy)))
    swept = mask
    for step in range(1, steps + 1):
        swept = np.maximum(swept, _slide(mask, dx * step / steps, dy * step / steps))
    return _blur(swept, abs(dy) / 8)[..., None]


def _contour(ink, depth):
    grown = np.clip((_blur(ink, depth / 4) - 0.08) * 8, 0, 1)
    dropped = _slide(grown, 0, depth / 3)
    return Image.fromarray((np.maximum(grown, dropped) * 255).astype(np.uint8))


def _slide(mask, dx, dy):
    dx, dy = round(dx), round(dy)
    margin = max(abs(dx), abs(dy))
    return np.pad(mask, margin)[margin - dy :, margin - dx :][: mask.shape[0], : mask.shape[1]]


def _blur(mask, radius):
    image = Image.fromarray((mask * 255).astype(np.uint8))
    return np.asarray(image.filter(ImageFilter.GaussianBlur(radius)), np.float32) / 255
