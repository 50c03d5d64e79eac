"""Shots, blasts and deployments."""

from pipeline.audio import LOUD, SOFT, sound
from pipeline.synth import (
    bell, driven, hiss, melody, metal, mix, note, reverb, saw, sequence, struck, thump, tremolo, whoosh,
)


def gunshot(crack, body, seconds, seed=0):
    tail = 0.7 * hiss(crack / 4, seconds, 2, seed)
    return driven(mix(hiss(crack, seconds * 0.5, 3, seed), tail, thump(body, 0.1)), 2.5)


def blast(pitch, seconds, seed):
    roar = hiss([pitch * 14, pitch * 4, pitch * 2, pitch * 1.5], seconds, 3, seed)
    debris = tremolo(hiss(2600, seconds * 0.8, 2, seed + 1), [31, 13])
    return reverb(driven(mix(roar, 0.8 * thump(pitch, seconds * 0.5), (0.06, 0.15 * debris)), 3), 0.7)


@sound("shot_soldier1", SOFT)
def rifle():
    return reverb(gunshot(2800, 170, 0.2), 0.3, 0.2)


@sound("shot_soldier2", SOFT)
def carbine():
    return reverb(sequence(0.085, [gunshot(2100, 140, 0.15, seed) for seed in range(2)]), 0.3, 0.2)


@sound("battle_shot_gatling", SOFT)
def gatling():
    return sequence(0.055, [gunshot(2400, 150, 0.1, seed) for seed in range(6)])


@sound("battle_shot_munroe_01", SOFT)
def heavy_gun():
    return reverb(mix(gunshot(1300, 95, 0.4), (0.24, 0.15 * metal(900, 0.08))), 0.4)


@sound("battle_shot_m_rocket_01", SOFT)
def rocket():
    return mix(thump(110, 0.15), driven(hiss([600, 2600, 3400], 0.7), 2))


@sound("battle_shot_nitrogen_01", SOFT)
def frost_jet():
    return mix(whoosh([6000, 3000], 0.45), (0.1, 0.12 * melody(bell, 0.06, "B6 F#7 D7", 0.2)))


@sound("battle_shot_plazma_01", SOFT)
def plasma():
    return reverb(mix(tremolo(struck(saw([1700, 600, 260, 140], 0.36), 2), 70, 0.6), 0.5 * thump(120, 0.15)))


@sound("ui_button_electricity", LOUD)
def sniper_rifle():
    bolt = sequence(0.12, [metal(1100, 0.06), metal(800, 0.09)])
    return reverb(mix(gunshot(2300, 100, 0.5), (0.42, 0.2 * bolt)), 1.1, 0.35)


@sound("attacking", SOFT)
def tower_burst():
    return reverb(sequence(0.11, [gunshot(1600, 120, 0.16, seed) for seed in range(5)]), 0.6, 0.4)


@sound("battle_EnemyDeath_Predator_03", SOFT)
def grenade():
    return blast(95, 0.55, seed=1)


@sound("battle_hit_ggrocket_01")
def shell_burst():
    return blast(75, 0.85, seed=3)


@sound("battle_hit_ggrocket_03")
def great_blast():
    return mix(blast(58, 1.3, seed=5), (0.14, 0.5 * blast(90, 0.6, seed=7)))


@sound("spawn", SOFT)
def drop_in():
    return mix(0.6 * whoosh([3000, 700], 0.16), (0.12, thump(150, 0.14)), (0.13, 0.4 * bell(note("A5"), 0.25)))
