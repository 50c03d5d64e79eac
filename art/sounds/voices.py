"""Zombies, soldiers and the wordless chatter of the people in the intro."""

import random

from pipeline.audio import SOFT, sound
from pipeline.synth import (
    RATE, band, driven, hiss, metal, mix, note, reverb, saw, sequence, struck, thump, tremolo, voice,
)


def growl(vowels, pitch, seconds, seed):
    return driven(voice(vowels, pitch, seconds, rasp=0.8, seed=seed), 1.8)


def horde(count, seconds, seed):
    chance = random.Random(seed)

    def groan(index):
        pitch = chance.uniform(65, 140)
        return growl(chance.choice(["uao", "oau", "eao"]), [pitch, pitch * 1.2, pitch * 0.75], seconds / 2, index)

    return reverb(sequence(seconds / 2 / count, [groan(index) for index in range(count)]), 0.6, 0.35)


def splat(seconds, seed):
    return mix(tremolo(hiss([2200, 700, 350], seconds, 1.5, seed), [55, 20], 0.8), 0.7 * thump(120, seconds / 2))


def chatter(pitch, phrases, seed):
    """Phrases of so many syllables each, every one falling in pitch as a statement does."""
    chance = random.Random(seed)
    syllables, start = [], 0
    for count in phrases:
        for index in range(count):
            tone = pitch * chance.uniform(0.92, 1.15) * (1.12 - 0.25 * index / count)
            seconds = 0.24 if index == count - 1 else chance.uniform(0.09, 0.15)
            syllables.append((start, voice(chance.sample("aeiou", 2), [tone * 1.05, tone * 0.94], seconds)))
            start += seconds
        start += 0.22
    return mix(*syllables)


def over_radio(speech):
    squelch = 0.5 * hiss(2800, 0.07)
    return mix(squelch, (0.06, band(driven(speech, 3), 1400, 2.5)), (0.06 + len(speech) / RATE, squelch))


@sound("click_zombie_02", SOFT)
def grunt():
    return growl("ua", [105, 135, 80], 0.45, seed=1)


@sound("click_zombie_03", SOFT)
def snarl():
    return growl("eao", [150, 190, 130, 95], 0.55, seed=2)


@sound("zombies10", SOFT)
def moan():
    return growl("uoau", [85, 105, 95, 62], 1.0, seed=3)


@sound("zombies11", SOFT)
def gurgle():
    return tremolo(growl("aou", [125, 100, 60], 0.8, seed=4), [16, 9], 0.7)


@sound("battle_EnemyDeath_Germes_07", SOFT)
def death_cry():
    return mix(growl("iau", [230, 260, 150, 70], 0.65, seed=5), (0.5, 0.8 * splat(0.25, seed=5)))


@sound("sfx_zombiehit", SOFT)
def flesh_hit():
    return mix(splat(0.2, seed=6), (0.03, 0.5 * growl("ou", [150, 95], 0.22, seed=6)))


@sound("sfx_zombieboom", SOFT)
def burst():
    return mix(driven(splat(0.5, seed=7), 2), thump(75, 0.3), (0.2, 0.3 * splat(0.15, seed=8)))


@sound("moving_group_zombie", SOFT)
def shuffling_pack():
    return mix(horde(4, 1.3, seed=1), sequence(0.2, [0.6 * hiss(700, 0.14, seed=step) for step in range(6)]))


@sound("sfx_zombieswarm")
def overrun():
    knell = sequence(0.45, [struck(band(saw(note(name), 1.2), 400, 3), 2) for name in ("D3", "C#3", "G#2")])
    return mix(horde(9, 2.6, seed=2), 1.5 * knell)


@sound("grenadier_deploy_01", SOFT)
def hup():
    shout = voice("ua", [150, 200, 190], 0.17, rasp=0.2)
    return mix(0.3 * hiss(1400, 0.06), (0.02, shout), (0.2, 0.3 * metal(900, 0.08)))


@sound("spacemarine_deploy_radio_02", SOFT)
def acknowledge():
    return over_radio(chatter(135, [3], seed=5))


@sound("t1", SOFT)
def first_speech():
    return reverb(chatter(125, [6, 4, 7], seed=1), 0.3, 0.12)


@sound("t2", SOFT)
def second_speech():
    return reverb(chatter(225, [4, 7, 5], seed=2), 0.3, 0.12)


@sound("t3", SOFT)
def third_speech():
    return reverb(chatter(235, [7, 5, 3], seed=3), 0.3, 0.12)
