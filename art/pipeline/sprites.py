"""Renders the frames of one model to sprites with an ink edge, a soft shadow, a ground pivot and named points."""

import itertools
import math
from dataclasses import dataclass, field

import numpy as np
from PIL import Image, ImageFilter

from . import povray
from .atlas import Picture

ART_PIXELS_PER_UNIT = 100
SUPERSAMPLING = 2
SHADOW_COARSENESS = 2
INK = (44, 32, 44)
EDGE_OPACITY = 0.7
SHADOW_COLOUR = (58, 34, 56)
SHADOW_OPACITY = 0.56
CELL_MARGIN = 0.12
PENUMBRA_PER_HEIGHT = 0.12
LARGEST_MODEL = 60

SHADOW_STAGE = povray.sunlight(".88") + """\
light_source { y*1000 rgb .34 parallel point_at 0 area_light x*520, z*520, 5, 5 adaptive 1 circular }
plane { y, 0 pigment { rgb 1 } finish { diffuse 1 ambient 0 } }
"""


@dataclass
class Shot:
    """One entry of a model list; art/README.md explains the fields."""
    key: str
    model: str
    include: list
    variables: dict = field(default_factory=dict)
    frames: int = 0
    turn: object = 0
    size: object = 1
    scale: float = 1.5
    pitch: float = povray.PITCH
    shadow: bool = True
    edge: bool = True
    window: list = None
    points: dict = field(default_factory=dict)

    @property
    def density(self):
        """Texels per world unit."""
        return ART_PIXELS_PER_UNIT / self.scale

    @property
    def count(self):
        return max(self.frames, 1)


def render(shot):
    """The pictures of a shot: one under its key, or "<key>/0", "<key>/1", ... when it has frames."""
    extents, points = _measure(shot)
    grid = _Grid(shot, _bounds(shot, extents))
    sheet = _figures(shot, grid)
    if shot.shadow:
        sheet = Image.alpha_composite(_shadows(shot, grid), sheet)
    left, bottom, right, top = _snap(shot, shot.window) if shot.window else grid.cell
    pivot = ((right - left) / 2, (top - bottom) / 2) if shot.window else (-left, top)

    def texel(point):
        x, y = povray.project(point, shot.pitch)
        return round(x * shot.density - left, 1), round(top - y * shot.density, 1)

    def picture(frame):
        named = {name: texel(point) for name, point in zip(shot.points, points[frame])}
        return Picture(grid.cut(sheet, frame, (left, bottom, right, top)), pivot, scale=shot.scale, points=named)

    return {f"{shot.key}/{frame}" if shot.frames else shot.key: picture(frame) for frame in range(shot.count)}


def _subject(shot, frame):
    variables = {**shot.variables, "Frame": frame, "Phase": frame / shot.count, "Progress": frame / max(shot.count - 1, 1)}
    declarations = "".join(f"#declare {name} = {value};\n" for name, value in variables.items())
    return declarations + f"#declare Subject = union {{ {shot.model} scale {shot.size} rotate y*({shot.turn}) }}\n"


def _measure(shot):
    """The corners of each frame's bounding box, and each frame's named points."""
    reports = "Report(min_extent(Subject)) Report(max_extent(Subject))\n" + "".join(
        f"Report(vrotate(({point})*({shot.size}), y*({shot.turn})))\n" for point in shot.points.values())
    values = povray.evaluate(shot.include, "".join(_subject(shot, frame) + reports for frame in range(shot.count)))
    step = 2 + len(shot.points)
    frames = [values[start:start + step] for start in range(0, len(values), step)]
    return [frame[:2] for frame in frames], [frame[2:] for frame in frames]


def _bounds(shot, extents):
    """The screen rectangle that holds every frame and its shadow."""
    if shot.window and shot.count == 1:
        return shot.window
    corners = [corner for low, high in extents for corner in itertools.product(*zip(low, high))]
    if max(abs(value) for corner in corners for value in corner) > LARGEST_MODEL:
        raise ValueError(f"{shot.key} is unbounded: cut shapes with a box rather than a plane, or give it a window")
    margin = CELL_MARGIN
    if shot.shadow:
        sun_x, sun_y, sun_z = povray.SUN
        margin += PENUMBRA_PER_HEIGHT * max(y for _, y, _ in corners)
        corners += [(x - y * sun_x / sun_y, 0, z - y * sun_z / sun_y) for x, y, z in corners]
    seen = [povray.project(corner, shot.pitch) for corner in corners]
    xs, ys = zip(*seen, *([shot.window[:2], shot.window[2:]] if shot.window else []))
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin


def _snap(shot, rectangle):
    return tuple(round(value * shot.density) for value in rectangle)


class _Grid:
    """Stands a shot's frames side by side on the ground, so that one run renders them all. It measures in texels."""

    def __init__(self, shot, bounds):
        self.shot = shot
        self.cell = left, bottom, right, top = _snap(shot, bounds)
        self.cell_size = right - left, top - bottom
        self.columns = next(n for n in range(math.ceil(math.sqrt(shot.count)), shot.count + 1) if shot.count % n == 0)
        self.size = self.columns * self.cell_size[0], shot.count // self.columns * self.cell_size[1]

    def corner(self, frame):
        return frame % self.columns * self.cell_size[0], frame // self.columns * self.cell_size[1]

    def scene(self, stage, modifiers=""):
        shot, (left, _, _, top) = self.shot, self.cell
        window = [value / shot.density for value in (left, top - self.size[1], left + self.size[0], top)]
        body = povray.camera(window, shot.pitch) + stage
        for frame in range(shot.count):
            x, y = self.corner(frame)
            place = povray.on_ground(x / shot.density, -y / shot.density, shot.pitch)
            body += _subject(shot, frame) + f"object {{ Subject translate {povray.vector(place)} {modifiers} }}\n"
        return povray.scene(shot.include, body)

    def cut(self, sheet, frame, rectangle):
        left, bottom, right, top = rectangle
        x, y = self.corner(frame)
        x, y = x - self.cell[0], y + self.cell[3]
        return sheet.crop((x + left, y - top, x + right, y - bottom))


def _tinted(colour, alpha):
    image = Image.new("RGBA", alpha.size, colour)
    image.putalpha(alpha)
    return image


def _figures(shot, grid):
    image = povray.render(grid.scene(povray.DAYLIGHT), *(side * SUPERSAMPLING for side in grid.size))
    if shot.edge:
        solid = image.getchannel("A").point(lambda alpha: round(255 * EDGE_OPACITY) if alpha == 255 else 0)
        image = Image.alpha_composite(_tinted(INK, solid.filter(ImageFilter.MaxFilter(5))), image)
    return image.resize(grid.size, Image.HAMMING)


def _shadows(shot, grid):
    image = povray.render(grid.scene(SHADOW_STAGE, "no_image"), *(max(side // SHADOW_COARSENESS, 1) for side in grid.size))
    light = (np.asarray(image.getchannel("G").filter(ImageFilter.GaussianBlur(0.7))) / 255) ** 2.2
    shade = np.clip((0.94 - light) / 0.94, 0, 1) * SHADOW_OPACITY
    return _tinted(SHADOW_COLOUR, Image.fromarray((shade * 255).astype(np.uint8)).resize(grid.size, Image.BILINEAR))
