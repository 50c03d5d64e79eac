"""Runs POV-Ray with the game's one camera and one sun, and caches what it renders."""

import math
import re
import tempfile
from functools import lru_cache
from pathlib import Path

from PIL import Image

from .files import ART, cached, run

MODELS = ART / "models"
WORKERS = 3

PITCH = 30
SUN = (-30, 62, 14)
IDENTIFIER = re.compile(r"\b[A-Z]\w*")


def project(point, pitch=PITCH):
    """Where a model point lies on screen, in world units with y up."""
    x, y, z = point
    angle = math.radians(pitch)
    return (x - z) / math.sqrt(2), (x + z) / math.sqrt(2) * math.sin(angle) + y * math.cos(angle)


def on_ground(screen_x, screen_y, pitch=PITCH):
    """The ground point that is seen at a screen position."""
    depth = screen_y / math.sin(math.radians(pitch))
    return (depth + screen_x) / math.sqrt(2), 0, (depth - screen_x) / math.sqrt(2)


def vector(values):
    return "<" + ",".join(f"{value:.5f}" for value in values) + ">"


def camera(window, pitch=PITCH):
    """The orthographic camera that sees the screen rectangle (left, bottom, right, top)."""
    left, bottom, right, top = window
    return (f"camera {{ orthographic location <{(left + right) / 2},{(bottom + top) / 2},-400> direction z "
            f"right x*{right - left} up y*{top - bottom} rotate <{pitch},45,0> }}\n")


def sunlight(colour="<1,.94,.8>*1.1"):
    return (f"light_source {{ {vector(SUN)}*20 srgb {colour} parallel point_at 0 "
            "area_light x*130, z*130, 4, 4 adaptive 0 circular orient }\n")


BOUNCED_LIGHT = ("global_settings { radiosity { pretrace_start .04 pretrace_end .01 count 40 nearest_count 6 "
                 "error_bound .7 recursion_limit 1 minimum_reuse .004 brightness .6 } }\n")
DAYLIGHT = BOUNCED_LIGHT + sunlight() + """\
light_source { <-600,260,-600> srgb <.62,.59,.62> parallel point_at 0 shadowless }
sphere { 0, 5000 hollow no_image no_shadow finish { emission 1 diffuse 0 }
  pigment { function { select(y, 0, .5) } color_map { [0 srgb <1,.84,.62>] [.5 srgb <.82,.86,1>] } } }
background { rgbt <0,0,0,1> }
"""


@lru_cache(maxsize=None)
def definitions(include):
    """The (name, text) of each #macro and #declare that starts a line of an include file."""
    text = re.sub(r"//.*", "", (MODELS / include).read_text())
    chunks = re.split(r"^(?=#macro|#declare)", text, flags=re.MULTILINE)[1:]
    return [(re.match(r"#\w+\s+(\w+)", chunk)[1], chunk.strip() + "\n") for chunk in chunks]


def scene(includes, body):
    """A whole scene file. It holds only the definitions that the body needs, so that editing a model renders no other."""
    library = dict(pair for include in ["kit.inc", *includes] for pair in definitions(include))
    needed, unread = set(), [body]
    while unread:
        names = (set(IDENTIFIER.findall(unread.pop())) & library.keys()) - needed
        needed |= names
        unread += [library[name] for name in names]
    used = "".join(text for name, text in library.items() if name in needed)
    return "#version 3.7;\nglobal_settings { assumed_gamma 1 max_trace_level 8 }\n" + used + body


def _run(source, options, suffix):
    def make(path):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "scene.pov").write_text(source)
            try:
                run("nice", "povray", "-D", "-V", "+WT1", "+Iscene.pov", "+Oout.png", *options, cwd=folder)
            except RuntimeError as error:
                raise RuntimeError(_explain(str(error), source)) from None
            path.write_bytes(Path(folder, "out" + suffix).read_bytes())

    return cached(suffix, [source, options], make)


def _explain(log, source):
    """POV-Ray's complaint and the line it is about, since the scene file is gone by now."""
    places = re.findall(r"line\s+(\d+):\s+Parse\s+Error", log)
    lines = [source.splitlines()[int(place) - 1] for place in places[-1:]]
    return "\n".join([log[-400:], *lines])


def render(source, width, height, opaque=False):
    """Renders a scene file to an RGBA image. One with transparency is left jagged, for the caller to scale down."""
    options = [f"+W{width}", f"+H{height}", *(["+A0.15", "+AM1", "+R3", "-J"] if opaque else ["+UA", "-A"])]
    return Image.open(_run(source, options, ".png")).convert("RGBA")


def evaluate(includes, statements):
    """Runs statements that call Report(vector), and returns the vectors reported."""
    body = ('#fopen Output "out.txt" write\n#macro Report(Value) #write (Output, vstr(3, Value, " ", 0, 4), "\\n") #end\n'
            f"{statements}\n#fclose Output\n")
    lines = _run(scene(includes, body), ["+W1", "+H1"], ".txt").read_text().splitlines()
    return [tuple(map(float, line.split())) for line in lines]
