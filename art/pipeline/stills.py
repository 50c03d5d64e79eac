"""The full-screen illustrations, from the scenes in art/models/scenes.inc."""

from functools import partial

from . import atlas, povray
from .files import in_parallel

SIZE = (720, 1280)
SCREEN_WIDTH = 1242
INCLUDES = ["props.inc", "folk.inc", "masonry.inc", "factories.inc", "buildings.inc", "houses.inc", "traffic.inc",
            "grounds.inc", "people.inc", "scenes.inc"]
ATLASES = {
    "loading": {"0": "TheCity", "1": "TheWallHolds"},
    "login": {"backdrop": "TheGoldenHour"},
    "story": {"0": "TheDeadRise", "1": "TheLongRoad", "2": "TheCity"},
}
# The loading panel shows one illustration at a time.
BY_KIND = {"loading"}


def targets():
    return {name: partial(build_atlas, name) for name in ATLASES}


def build_atlas(name):
    images = render_all(ATLASES[name].values())
    pictures = {key: atlas.Picture(image, scale=SCREEN_WIDTH / SIZE[0]) for key, image in zip(ATLASES[name], images)}
    atlas.pack(name, pictures, by_kind=name in BY_KIND)


def repack(name):
    """Packs the atlas's committed pictures again as it now pages them, without rendering any."""
    atlas.pack(name, atlas.unpack(name), by_kind=name in BY_KIND)


def render_all(scenes):
    def render(scene):
        return povray.render(povray.scene(INCLUDES, f"{povray.BOUNCED_LIGHT}{scene}()\n"), *SIZE, opaque=True)

    return in_parallel(render, scenes, povray.WORKERS)
