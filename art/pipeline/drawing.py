"""Reads one SVG source and renders it. README.md describes what a source may add to plain SVG."""

import io
import math
import random
import re
from pathlib import Path

from PIL import Image

from . import relief
from .atlas import Picture
from .files import ART, cached, run

SOURCES = ART / "interface"
SUPERSAMPLING = 2
ROOT = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.DOTALL)
REPEAT = re.compile(r'<repeat (\w+)="(\d+)">(.*?)</repeat>', re.DOTALL)
REFERENCE = re.compile(r'href="#(\w+(?:\.\w+)+)"')


def _noise(*seed):
    """A number from 0 to 1 that depends only on its arguments."""
    return random.Random(repr(seed)).random()


FORMULA_NAMES = {
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "noise": _noise,
}


class Drawing:
    def __init__(self, path):
        self.path = path
        attributes, self.body = ROOT.search(path.read_text()).groups()
        self.attributes = dict(re.findall(r'([\w-]+)="([^"]*)"', attributes))
        self.left, self.top, self.width, self.height = self._numbers("viewBox")
        self.frames = int(self.attributes.get("data-frames", 0))

    def picture(self, frame=0):
        scale = float(self.attributes.get("data-scale", 1))
        image = self.image((round(self.width / scale), round(self.height / scale)), frame)
        pivot = self._numbers("data-pivot")
        return Picture(
            image,
            pivot=pivot and ((pivot[0] - self.left) / scale, (pivot[1] - self.top) / scale),
            border=[round(inset / scale) for inset in self._numbers("data-border")],
            scale=scale,
            trim=self.attributes.get("data-trim") != "no",
        )

    def image(self, size, frame=0):
        document = self._document(frame)
        depth = float(self.attributes.get("data-relief", 0)) * SUPERSAMPLING * size[0] / self.width

        def make(path):
            width, height = (side * SUPERSAMPLING for side in size)
            try:
                rendered = run("rsvg-convert", "-w", width, "-h", height, stdin=document.encode())
            except RuntimeError as error:
                raise SystemExit(f"{self.path}: {error}")
            image = Image.open(io.BytesIO(rendered)).convert("RGBA")
            (relief.apply(image, depth) if depth else image).reduce(SUPERSAMPLING).save(path, compress_level=1)

        inputs = [document, size, depth, SUPERSAMPLING, Path(relief.__file__)]
        return Image.open(cached(".png", inputs, make)).convert("RGBA")

    def markup(self, frame=0):
        """The body with its repeats unrolled and its formulas worked out."""
        return _expand(self.body, {**FORMULA_NAMES, "frame": frame, "t": frame / max(self.frames, 1)})

    def _document(self, frame):
        markup = self.markup(frame)
        shared = ROOT.search((SOURCES / "defs.svg").read_text())[2]
        borrowed = "".join(f'<g id="{name}">{body}</g>' for name, body in _borrowed(markup, {}).items())
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{self.attributes["viewBox"]}" '
            f'preserveAspectRatio="none">{shared}<defs>{borrowed}</defs><g class="drawing">{markup}</g></svg>'
        )

    def _numbers(self, attribute):
        return [float(number) for number in self.attributes.get(attribute, "").split()]


def _expand(markup, names):
    def unroll(match):
        counter, count, body = match.groups()
        return "".join(_expand(body, {**names, counter: index}) for index in range(int(count)))

    def work_out(match):
        value = eval(match[1], dict(names))
        return f"{value:.3f}" if isinstance(value, float) else str(value)

    return re.sub(r"\{([^{}]+)\}", work_out, REPEAT.sub(unroll, markup))


def _borrowed(markup, found):
    """The bodies of the drawings that href="#folder.name" refers to, and of those they refer to in turn."""
    for name in REFERENCE.findall(markup):
        if name not in found:
            found[name] = Drawing(SOURCES / (name.replace(".", "/") + ".svg")).markup()
            _borrowed(found[name], found)
    return found
