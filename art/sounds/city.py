"""Building work, machines and the air of the desert."""

from pipeline.audio import FAINT, SOFT, sound
from pipeline.synth import (
    band, bell, hiss, metal, mix, noise, note, reverb, saw, sequence, shaped, sine, thump, tremolo, whoosh, wood,
)


def hammer_blow(pitch):
    return mix(wood(pitch, 0.14), 0.5 * metal(pitch * 3.7, 0.16), 0.7 * thump(140, 0.1))


def bird(pitch, chirps):
    return sequence(0.13, [shaped(sine([pitch, pitch * 1.35, pitch * 1.1], 0.08), 0, 1, 0)] * chirps)


@sound("city_complete")
def hammer():
    return reverb(hammer_blow(340), 0.3)


@sound("build_confirm", SOFT)
def set_down():
    return mix(hammer_blow(260), (0.12, hammer_blow(350)), (0.22, 0.5 * bell(note("G5"), 0.35)))


@sound("09_NewFactory")
def new_factory():
    blows = sequence(0.14, [hammer_blow(pitch) for pitch in (280, 310, 350)])
    whistle = sum(shaped(sine(note(name), 0.55), 0, 1, 1, 0.8, 0) for name in ("C5", "E5", "A5"))
    return reverb(mix(blows, (0.42, 0.22 * whistle), (0.42, 0.3 * whoosh(4500, 0.7))))


@sound("sfx_lowvoltage", SOFT)
def turbine():
    hum = shaped(band(saw([60, 110, 120], 0.8), [300, 1100], 3), 0, 1, 1, 0.7, 0)
    return mix(hum, 0.4 * tremolo(hiss(5000, 0.6), [45, 28]))


@sound("vedio_bg_1", FAINT)
def desert_air():
    wind = band(noise(12), [320, 620, 400, 880, 480, 700, 300], 1.4)
    birds = [(1.5, 0.1 * bird(2700, 3)), (4.8, 0.1 * bird(3200, 2)), (8.6, 0.1 * bird(2500, 4))]
    far_work = [(start, 0.07 * metal(820, 0.3)) for start in (3.0, 3.5, 4.0, 6.8, 7.3)]
    return reverb(mix(shaped(wind, 0, 0.7, 0.5, 1, 0.6, 0.8, 0.5, 0), *birds, *far_work), 1.4, 0.5)


@sound("08_Airplane")
def fly_past():
    engine = tremolo(band(saw([128, 126, 120, 96, 88, 86], 2.6), [400, 900, 300], 3), [26, 18], 0.6)
    return shaped(engine + 0.5 * band(noise(2.6), [700, 2200, 500], 2), 0, 0.25, 0.7, 1, 0.5, 0.2, 0)
