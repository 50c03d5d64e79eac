"""Sound effects from art/sounds/ (recipes and ABC jingles) and music from art/music/ (ABC tunes)."""

import importlib
import tempfile
from pathlib import Path

import numpy as np

from . import synth
from .files import ART, ASSETS, cached, in_parallel, run, write_if_changed
from .synth import RATE

SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RENDERER = [Path(__file__), Path(synth.__file__)]

# Decibels below full scale of a clip's loudest moment. What repeats often sits lower.
LOUD, NORMAL, SOFT, FAINT = -14, -17, -21, -25
MUSIC_LEVEL = -17
MOMENT_SECONDS = 0.15
PEAK = 0.8
SILENCE = 0.001

_recipes = {}


def sound(name, level=NORMAL, loops=False):
    """Registers the decorated function as the recipe of assets/sounds/<name>.ogg."""

    def register(recipe):
        _recipes[name] = (recipe, level, loops)
        return recipe

    return register


def targets():
    return {"sounds": build_sounds, "music": build_music}


def build_sounds():
    for path in sorted((ART / "sounds").glob("*.py")):
        importlib.import_module(f"sounds.{path.stem}")
    in_parallel(_build_recipe, _recipes)
    in_parallel(lambda path: build_tune(path, "sounds", NORMAL), sorted((ART / "sounds").glob("*.abc")))


def build_music():
    in_parallel(lambda path: build_tune(path, "music", MUSIC_LEVEL), sorted((ART / "music").glob("*.abc")))


def perform(tune):
    """The stereo samples of an ABC file played on the soundfont."""
    with tempfile.TemporaryDirectory() as folder:
        report = run("abc2midi", tune, "-o", "tune.mid", cwd=folder).decode()
        if "Error" in report or "Warning" in report:
            raise SystemExit(f"{tune}:\n{report}")
        settings = ["-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.level=0.7", "-g", 0.4, "-r", RATE]
        run("fluidsynth", "-ni", *settings, "-T", "raw", "-O", "float", "-F", "out", SOUNDFONT, "tune.mid", cwd=folder)
        return np.fromfile(Path(folder) / "out", np.float32).reshape(-1, 2)


def _build_recipe(name):
    recipe, level, loops = _recipes[name]

    def make(path):
        samples = _levelled(recipe()[:, None], level)
        _encode(samples if loops else _trimmed(samples), path, quality=4)

    sources = [*RENDERER, Path(recipe.__code__.co_filename), name]
    write_if_changed(ASSETS / "sounds" / f"{name}.ogg", cached(".ogg", sources, make).read_bytes())


def build_tune(tune, folder, level):
    def make(path):
        _encode(_trimmed(_levelled(perform(tune), level)), path, quality=2)

    encoded = cached(".ogg", [*RENDERER, tune, level], make)
    write_if_changed(ASSETS / folder / f"{tune.stem}.ogg", encoded.read_bytes())


def _levelled(samples, level):
    """Brings the loudest moment to the level, rounding off any peak that would then clip."""
    samples = samples - samples.mean(axis=0)
    window = round(MOMENT_SECONDS * RATE)
    energy = np.cumsum(np.pad((samples.astype(float) ** 2).mean(axis=1), window))
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    return PEAK * np.tanh(samples * 10 ** (level / 20) / loudest / PEAK)


def _trimmed(samples):
    """Cuts the silent tail, and fades what is left over its last hundredth of a second."""
    end = np.nonzero(np.abs(samples).max(axis=1) > SILENCE)[0][-1]
    return samples[:end] * np.minimum(np.arange(end, 0, -1) / (0.01 * RATE), 1)[:, None]


def _encode(samples, path, quality):
    source = ["-f", "f32le", "-ar", RATE, "-ac", samples.shape[1], "-i", "-"]
    repeatable = ["-fflags", "+bitexact", "-flags:a", "+bitexact"]
    raw = samples.astype("<f4").tobytes()
    run("ffmpeg", *source, "-c:a", "libvorbis", "-q:a", quality, *repeatable, path, stdin=raw)
