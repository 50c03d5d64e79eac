"""The drawn pictures: every folder of art/interface/ but parts/ is an atlas, every SVG file in it a picture."""

import io
from functools import partial

from . import atlas
from .drawing import SOURCES, Drawing
from .files import ASSETS, in_parallel, write_if_changed

APP_ICON_SIZE = (256, 256)
# Atlases of which a scene shows a few kinds: the loading panel one animation, the home scene one avatar and a few
# large icons. Each kind, the first part of a key, has pages of its own.
BY_KIND = {"attention", "avatars", "cards"}


def targets():
    folders = sorted(path for path in SOURCES.iterdir() if path.is_dir() and path.name != "parts")
    return {**{folder.name: partial(build_atlas, folder) for folder in folders}, "app_icon": build_app_icon}


def build_app_icon():
    encoded = io.BytesIO()
    Drawing(SOURCES / "app_icon.svg").image(APP_ICON_SIZE).save(encoded, "PNG", optimize=True)
    write_if_changed(ASSETS / "icon.png", encoded.getvalue())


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
    atlas.pack(folder.name, dict(zip(frames, pictures)), quantize=False, by_kind=folder.name in BY_KIND)


def repack(name):
    """Packs the atlas's committed pictures again as it now pages them, without drawing any."""
    atlas.pack(name, atlas.unpack(name), quantize=False, by_kind=name in BY_KIND)
