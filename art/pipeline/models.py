"""The modelled pictures: every art/models/<name>.toml lists the shots of one atlas."""

import itertools
import tomllib
from functools import partial

from . import atlas, povray, sprites
from .files import in_parallel

# The fields of a list that say how its pictures are paged, rather than how a shot is rendered.
PAGING = ("apart", "by_kind")


def targets():
    return {path.stem: partial(build_atlas, path) for path in sorted(povray.MODELS.glob("*.toml"))}


def build_atlas(path):
    atlas.pack(path.stem, render_all(read_shots(path)), **_paging(path))


def repack(name):
    """Packs the atlas's committed pictures again as its list now pages them, without rendering any."""
    atlas.pack(name, atlas.unpack(name), **_paging(povray.MODELS / f"{name}.toml"))


def _paging(path):
    listing = tomllib.loads(path.read_text())
    return {"apart": listing.get("apart", []), "by_kind": listing.get("by_kind", False)}


def render_all(shots):
    rendered = in_parallel(sprites.render, shots, povray.WORKERS)
    return {key: picture for pictures in rendered for key, picture in pictures.items()}


def read_shots(path):
    """Each table of the list is a shot, or several through `each`; the values above the tables are their defaults."""
    listing = tomllib.loads(path.read_text())
    tables = {key: value for key, value in listing.items() if isinstance(value, dict)}
    defaults = {key: value for key, value in listing.items() if key not in tables and key not in PAGING}
    return [shot for key, table in tables.items() for shot in _variants(key, {**defaults, **table})]


def _variants(key, fields):
    each = fields.pop("each", {})
    for choice in itertools.product(*map(_options, each.values())):
        labels = {name: label for name, (label, _) in zip(each, choice)}
        variables = {name: value for name, (_, value) in zip(each, choice)}
        yield sprites.Shot(key.format(**labels), variables=variables, **fields)


def _options(values):
    """(label in the key, value in the model) pairs from a count, a list or a table."""
    if isinstance(values, dict):
        return list(values.items())
    return [(value, value) for value in (range(values) if isinstance(values, int) else values)]
