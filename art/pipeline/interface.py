"""The drawn pictures: every folder of art/interface/ but parts/ is an atlas, every SVG file in it a picture."""

from functools import partial

from . import atlas
from .drawing import SOURCES, Drawing
from .files import in_parallel


def targets():
    folders = sorted(path for path in SOURCES.iterdir() if path.is_dir() and path.name != "parts")
    return {folder.name: partial(build_atlas, folder) for folder in folders}


def build_atlas(folder):
    frames = {}
    for path in sorted(folder.rglob("*.svg")):
        key = path.relative_to(folder).with_suffix("").as_posix()
        drawing = Drawing(path)
        if drawing.frames:
            frames.update({f"{key}/{frame}": (drawing, frame) for frame in range(drawing.frames)})
        else:
            frames[key] = (drawing, 0)
    pictures = in_parallel(lambda job: Drawing.picture(*job), frames.values())
    # Kept in full colour: stretching a nine-slice would smear dither into streaks.
    atlas.pack(folder.name, dict(zip(frames, pictures)), quantize=False)
