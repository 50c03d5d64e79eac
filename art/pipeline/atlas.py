"""Trims pictures and packs them into assets/atlases/<name>.json and <name>-N.png, with half/<name>-N.png beside the pages
that are drawn sharp."""

import io
import json
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np
from PIL import Image

from .files import ASSETS, cached, in_parallel, run, write_if_changed

ATLASES = ASSETS / "atlases"
HALVES = ATLASES / "half"
PAGE_SIDE = 2048
PADDING = 2
FAINTEST_ALPHA = 3
BLEED_TEXELS = 4
# A page's half, and each smaller copy that the game makes of a page down to a quarter of its size, averages blocks of
# texels that start at multiples of this.
PHASES = 4
# The share of a page that must hold pictures at one texel to a screen unit for it to have a half.
SHARP_SHARE = 0.9


@dataclass
class Picture:
    """One picture. Positions are texels from the image's top left."""

    image: Image.Image
    pivot: tuple = None  # The centre when left out.
    border: tuple = None  # Nine-slice insets: left, top, right, bottom.
    scale: float = 1  # Art pixels per texel.
    points: dict = field(default_factory=dict)
    trim: bool = True
    # The part that is kept, when it is known already: left, top, right, bottom.
    box: tuple = None
    # The page that a re-packed picture came from. Pictures from different pages share no page, so that no picture is
    # quantized twice.
    source_page: int = 0
    # Where a re-packed picture stood on that page, x and y modulo PHASES: kept, so that its half and the smaller copies
    # that the game makes of its page stay as they were.
    phase: tuple = None


def pack(name, pictures, quantize=True, apart=(), by_kind=False):
    """Writes the atlas for {key: Picture}. Quantizing (256 colours a page) suits all but wide smooth gradients. The
    pictures whose keys start with one of `apart` go on pages of their own, after the others, so that a scene that
    draws only them does not hold the larger pages. With `by_kind`, so does each kind, the first part of a key, so that
    a scene holds the pages of the kinds that it shows and no others."""
    boxes = {key: _kept_box(picture) for key, picture in pictures.items()}
    crops = {key: pictures[key].image.convert("RGBA").crop(box) for key, box in boxes.items()}
    groups = {}
    for key in crops:
        kind = _kind(key) if by_kind else ()
        groups.setdefault((key.startswith(tuple(apart)), kind, pictures[key].source_page), []).append(key)
    places = {}
    for group in sorted(groups):
        sizes = {key: crops[key].size for key in groups[group]}
        phases = {key: pictures[key].phase for key in groups[group] if pictures[key].phase}
        first = 1 + max((page for page, _, _ in places.values()), default=-1)
        places |= {key: (first + page, x, y) for key, (page, x, y) in _place(sizes, phases).items()}
    page_names = [f"{name}-{page}.png" for page in range(1 + max(page for page, _, _ in places.values()))]

    def write_page(page):
        keys = [key for key, (on_page, _, _) in places.items() if on_page == page]
        placed = [(crops[key], *places[key][1:]) for key in keys]
        encoded = _encode(_compose(placed), quantize)
        write_if_changed(ATLASES / page_names[page], encoded)
        half = HALVES / page_names[page]
        if _is_sharp([(pictures[key].scale, crops[key].size) for key in keys]):
            write_if_changed(half, _halve(encoded, quantize))
        elif half.exists():
            half.unlink()

    in_parallel(write_page, range(len(page_names)))
    for path in [*ATLASES.glob(f"{name}-[0-9]*.png"), *HALVES.glob(f"{name}-[0-9]*.png")]:
        if path.name not in page_names:
            path.unlink()

    lines = [f"{_json(key)}:{_json(_entry(pictures[key], boxes[key], places[key]))}" for key in sorted(pictures)]
    text = '{"pages":%s,"pictures":{\n%s\n}}\n' % (_json(page_names), ",\n".join(lines))
    write_if_changed(ATLASES / f"{name}.json", text.encode())


def unpack(name):
    """{key: Picture} from the atlas's committed pages, each keeping its texels and the box that it was cut to."""
    listing = json.loads((ATLASES / f"{name}.json").read_text())
    pages = [Image.open(ATLASES / page).convert("RGBA") for page in listing["pages"]]
    return {key: _unpacked(entry, pages) for key, entry in listing["pictures"].items()}


def _unpacked(entry, pages):
    x, y, width, height = entry["rect"]
    left, top = entry.get("offset", (0, 0))
    image = Image.new("RGBA", tuple(entry.get("size", (width, height))))
    image.paste(pages[entry.get("page", 0)].crop((x, y, x + width, y + height)), (left, top))
    return Picture(
        image,
        pivot=tuple(entry["pivot"]),
        border=tuple(entry["border"]) if "border" in entry else None,
        scale=entry.get("scale", 1),
        points={name: tuple(point) for name, point in entry.get("points", {}).items()},
        box=(left, top, left + width, top + height),
        source_page=entry.get("page", 0),
        phase=(x % PHASES, y % PHASES),
    )


def _kind(key):
    """The first part of a key, in the order of numbers where it is one."""
    kind = key.split("/")[0]
    return (0, int(kind), "") if kind.isdigit() else (1, 0, kind)


def _kept_box(picture):
    if picture.box:
        return picture.box
    if picture.border or not picture.trim:
        return (0, 0, *picture.image.size)
    visible = picture.image.convert("RGBA").getchannel("A").point(lambda alpha: alpha >= FAINTEST_ALPHA)
    left, top, right, bottom = visible.getbbox() or (0, 0, 1, 1)
    # One clear texel stays all round, so that a turned or scaled picture keeps a smooth edge.
    return (max(left - 1, 0), max(top - 1, 0), min(right + 1, visible.width), min(bottom + 1, visible.height))


def _place(sizes, phases):
    """{key: (page, x, y)} on as few pages as the full width needs, as narrow as leaves them least in all: a few pictures
    need not hold a page's width."""
    widest = _place_across(sizes, phases, PAGE_SIDE)
    layouts = [_place_across(sizes, phases, width) for width in range(PAGE_SIDE // 8, PAGE_SIDE, PAGE_SIDE // 16)]
    fewest = [places for places in layouts if places and _area(places, sizes)[1] == _area(widest, sizes)[1]]
    return min([widest, *fewest], key=lambda places: _area(places, sizes)[0])


def _area(places, sizes):
    """The texels of all the pages, and their count."""
    corners = {}
    for key, (page, x, y) in places.items():
        right, bottom = corners.get(page, (0, 0))
        corners[page] = (max(right, x + sizes[key][0]), max(bottom, y + sizes[key][1]))
    return sum((right + PADDING) * (bottom + PADDING) for right, bottom in corners.values()), len(corners)


def _place_across(sizes, phases, width):
    """{key: (page, x, y)} on pages `width` wide: tallest first, each as high as it can go under the first skyline with
    room, and where `phases` says, at texels of that remainder modulo PHASES. Empty when a picture is wider than that."""
    skylines = []
    places = {}
    for key in sorted(sizes, key=lambda key: (-sizes[key][1], -sizes[key][0], key)):
        width_needed, height = (side + 2 * PADDING for side in sizes[key])
        if max(width_needed, height) > PAGE_SIDE:
            raise ValueError(f"{key} is too large for a page: {sizes[key]}")
        room = width_needed + (PHASES - 1 if key in phases else 0)
        if room > width:
            return {}
        page = 0
        while True:
            if page == len(skylines):
                skylines.append(np.zeros(width, np.int16))
            tops = np.lib.stride_tricks.sliding_window_view(skylines[page], room).max(axis=1)
            x = int(tops.argmin())
            y = int(tops[x])
            if key in phases:
                x += (phases[key][0] - x - PADDING) % PHASES
                y += (phases[key][1] - y - PADDING) % PHASES
            if y + height <= PAGE_SIDE:
                break
            page += 1
        skylines[page][x : x + width_needed] = y + height
        places[key] = (page, x + PADDING, y + PADDING)
    return places


def _compose(placed):
    width = max(x + crop.width for crop, x, _ in placed) + PADDING
    height = max(y + crop.height for crop, _, y in placed) + PADDING
    page = Image.new("RGBA", (width + -width % 4, height + -height % 4))
    for crop, x, y in placed:
        extruded = np.pad(np.asarray(crop), ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), mode="edge")
        page.paste(Image.fromarray(extruded), (x - PADDING, y - PADDING))
    return page


def _bleed(page):
    """Spreads colour into clear texels, so that filtering straight alpha draws no dark fringe."""
    texels = np.array(page)
    coloured = texels[..., 3] > 0
    for _ in range(BLEED_TEXELS):
        for shift, axis in ((1, 0), (-1, 0), (1, 1), (-1, 1)):
            reached = np.roll(coloured, shift, axis) & ~coloured
            texels[reached, :3] = np.roll(texels, shift, axis)[reached, :3]
            coloured |= reached
    return Image.fromarray(texels)


def _encode(page, quantize):
    def make(path):
        if quantize:
            page.save(path, compress_level=1)
            path.write_bytes(run("pngquant", "--speed", 3, "--floyd=0.6", "--strip", "-", stdin=path.read_bytes()))
        else:
            _bleed(page).save(path, compress_level=8)

    return cached(".png", [Path(__file__), page.size, page.tobytes(), quantize], make).read_bytes()


def _is_sharp(scales_and_sizes):
    """Whether nearly all of a page is drawn at one texel to a screen unit. Only such a page loses nothing by being halved
    in a window that shows the game at half its size or less; the others already store their pictures at less."""
    areas = [(scale, width * height) for scale, (width, height) in scales_and_sizes]
    return sum(area for scale, area in areas if scale == 1) >= SHARP_SHARE * sum(area for _, area in areas)


def _halve(encoded, quantize):
    """The page at half its size, for windows that show the game at half its size or less. Each texel is the mean of
    the four it stands for, weighted by their alpha, just as the game makes the smaller copies of a texture."""
    texels = np.asarray(Image.open(io.BytesIO(encoded)).convert("RGBA"), np.float64) / 255
    height, width = texels.shape[0] // 2, texels.shape[1] // 2
    alpha = texels[: 2 * height, : 2 * width, 3:]
    premultiplied = np.concatenate([texels[: 2 * height, : 2 * width, :3] * alpha, alpha], axis=2)
    mean = premultiplied.reshape(height, 2, width, 2, 4).mean(axis=(1, 3))
    coverage = mean[..., 3:]
    colour = np.divide(mean[..., :3], coverage, out=np.zeros_like(mean[..., :3]), where=coverage > 0)
    halved = np.rint(np.concatenate([colour, coverage], axis=2) * 255).clip(0, 255).astype(np.uint8)
    return _encode(Image.fromarray(halved, "RGBA"), quantize)


def _entry(picture, box, place):
    left, top, right, bottom = box
    page, x, y = place
    width, height = picture.image.size
    entry = {
        "page": page,
        "rect": [x, y, right - left, bottom - top],
        "size": [width, height],
        "offset": [left, top],
        "pivot": _numbers(picture.pivot or (width / 2, height / 2)),
    }
    if picture.border:
        entry["border"] = _numbers(picture.border)
    if picture.scale != 1:
        entry["scale"] = round(picture.scale, 4)
    if picture.points:
        entry["points"] = {name: _numbers(point) for name, point in sorted(picture.points.items())}
    return entry


def _numbers(values):
    rounded = (round(float(value), 1) for value in values)
    return [int(value) if value.is_integer() else value for value in rounded]


def _json(value):
    return json.dumps(value, separators=(",", ":"))
