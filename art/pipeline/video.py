"""The two videos, made of the illustrations set in motion, and the story's music and subtitles."""

import json
import math
import random
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import audio, stills
from .drawing import SOURCES, Drawing
from .files import ART, ASSETS, cached, run, write_if_changed

VIDEOS = ASSETS / "mp4"
WIDTH, HEIGHT = SIZE = (576, 1024)
FRAME_RATE = 24
LOOP_SECONDS = 3
MOTE_COUNT = 36
SHOT_SECONDS = 4.2
DISSOLVE_SECONDS = 0.6

# Each shot's scene, the point that the camera closes on (as fractions of the picture), and its first and last zoom.
STORY = [
    ("TheDeadRise", (0.45, 0.6), 1.0, 1.16),
    ("TheLongRoad", (0.5, 0.45), 1.15, 1.0),
    ("TheStrike", (0.6, 0.65), 1.0, 1.15),
    ("TheWallHolds", (0.5, 0.55), 1.18, 1.0),
    ("TheWelcome", (0.5, 0.7), 1.0, 1.16),
]


def targets():
    return {"logo_video": build_logo, "story_video": build_story}


def build_logo():
    backdrop = stills.render_all(["TheGoldenHour"])[0].resize(SIZE, Image.LANCZOS)
    logo = Drawing(SOURCES / "title" / "logo.svg").picture(0).image
    count = LOOP_SECONDS * FRAME_RATE
    _write("logo", (_logo_frame(backdrop, logo, frame / count) for frame in range(count)), [backdrop, logo], kilobits=1600)


def build_story():
    pictures = stills.render_all([scene for scene, *_ in STORY])
    count = round(len(STORY) * SHOT_SECONDS * FRAME_RATE)
    _write("story", (_story_frame(pictures, frame / FRAME_RATE) for frame in range(count)), pictures, kilobits=1600)
    audio.build_tune(ART / "video" / "story.abc", "mp4", audio.MUSIC_LEVEL)
    sentences = [{"startTime": max(1, round(shot * SHOT_SECONDS)), "endTime": round((shot + 1) * SHOT_SECONDS),
                  "category": "tutorial", "key": f"sub {shot}"} for shot in range(len(STORY))]
    write_if_changed(VIDEOS / "sub story.json", (json.dumps({"listSub": sentences}, indent=2) + "\n").encode())


def _write(name, frames, pictures, kilobits):
    def make(path):
        source = ["-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{WIDTH}x{HEIGHT}", "-r", FRAME_RATE, "-i", "-"]
        codec = ["-c:v", "libtheora", "-pix_fmt", "yuv420p", "-b:v", f"{kilobits}k", "-g", 100, "-fflags", "+bitexact"]
        run("nice", "ffmpeg", *source, *codec, path, stdin=b"".join(frame.convert("RGB").tobytes() for frame in frames))

    video = cached(".ogv", [Path(__file__), name, *(picture.tobytes() for picture in pictures)], make)
    write_if_changed(VIDEOS / f"{name}.ogv", video.read_bytes())


def _logo_frame(backdrop, logo, phase):
    """The logo floats over the town while a glint crosses it and gold dust rises; all of it repeats when phase does."""
    frame = Image.alpha_composite(backdrop, _motes(phase))
    shrink = logo.width / (0.92 * WIDTH)
    left, top = 0.04 * WIDTH, 0.1 * HEIGHT + 6 * math.sin(phase * math.tau)
    placed = _glinting(logo, phase).transform(
        (2 * WIDTH, 2 * HEIGHT), Image.AFFINE, (shrink / 2, 0, -left * shrink, 0, shrink / 2, -top * shrink), Image.BICUBIC)
    return Image.alpha_composite(frame, placed.reduce(2))


def _glinting(logo, phase):
    band = Image.new("L", logo.size)
    x = (phase * 3 - 0.6) * logo.width
    ImageDraw.Draw(band).polygon([(x + 160, 0), (x + 260, 0), (x + 100, logo.height), (x, logo.height)], fill=220)
    glint = Image.new("RGBA", logo.size, "white")
    brightness = ImageChops.multiply(logo.convert("L"), logo.getchannel("A"))
    glint.putalpha(ImageChops.multiply(band.filter(ImageFilter.BoxBlur(16)), brightness))
    return Image.alpha_composite(logo, glint)


def _motes(phase):
    luck = random.Random(1)
    layer = Image.new("RGBA", SIZE, (255, 232, 150, 0))
    for _ in range(MOTE_COUNT):
        age = (phase + luck.random()) % 1
        x, y = luck.random() * WIDTH + 24 * age, (0.3 + 0.7 * luck.random()) * HEIGHT - 90 * age
        radius = luck.uniform(1.5, 3.5)
        colour = (255, 232, 150, round(230 * math.sin(age * math.pi)))
        ImageDraw.Draw(layer).ellipse((x - radius, y - radius, x + radius, y + radius), colour)
    return layer.filter(ImageFilter.GaussianBlur(1))


def _story_frame(pictures, seconds):
    shot = int(seconds / SHOT_SECONDS)
    frame = _zoomed(pictures, shot, seconds)
    black = Image.new("RGBA", SIZE, "black")
    dissolved = (seconds - shot * SHOT_SECONDS) / DISSOLVE_SECONDS
    if dissolved < 1:
        frame = Image.blend(_zoomed(pictures, shot - 1, seconds) if shot else black, frame, dissolved)
    remaining = (len(STORY) * SHOT_SECONDS - seconds) / DISSOLVE_SECONDS
    return Image.blend(black, frame, remaining) if remaining < 1 else frame


def _zoomed(pictures, shot, seconds):
    _, (focus_x, focus_y), first, last = STORY[shot]
    zoom = first + (last - first) * (seconds - shot * SHOT_SECONDS) / (SHOT_SECONDS + DISSOLVE_SECONDS)
    width, height = pictures[shot].size
    spare = max(0, 1 - 1 / zoom)
    box = (width * spare * focus_x, height * spare * focus_y,
           width * (1 - spare * (1 - focus_x)), height * (1 - spare * (1 - focus_y)))
    return pictures[shot].resize(SIZE, Image.BICUBIC, box)
