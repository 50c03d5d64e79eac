"""Buttons, rewards and the games of chance."""

import random

from pipeline.audio import FAINT, SOFT, sound
from pipeline.synth import (
    band, bell, hiss, melody, metal, mix, note, reverb, saw, sequence, shaped, sine, struck, thump, whoosh, wood,
)


def coins(count, step, seed):
    chance = random.Random(seed)
    clinks = [metal(chance.uniform(2100, 3200), 0.22) * chance.uniform(0.5, 1) for _ in range(count)]
    return mix(*((step * (index + chance.uniform(0, 0.5) * (index > 0)), clink) for index, clink in enumerate(clinks)))


@sound("01_ClickNext", SOFT)
def tap():
    return mix(struck(sine([520, 880, 940], 0.08), 3), 0.4 * wood(1250, 0.05))


@sound("05_BackButton", SOFT)
def back():
    return mix(wood(660, 0.09), (0.06, wood(440, 0.14)))


@sound("06_MenuOpen", SOFT)
def unfold_menu():
    return mix(0.5 * whoosh([600, 3200], 0.25), (0.03, melody(wood, 0.055, "C5 E5 G5 C6", 0.13)))


@sound("sfx_pave", SOFT)
def open_dialog():
    return mix(0.4 * whoosh([900, 2400], 0.1), (0.03, struck(sine([300, 620, 700], 0.14), 3)))


@sound("ui_button_alliance_manage", SOFT)
def switch_tab():
    return mix(wood(780, 0.06), (0.05, 0.6 * bell(note("D6"), 0.22)))


@sound("click_attack", SOFT)
def tank_latch():
    return mix(metal(620, 0.08), thump(150, 0.1), (0.07, metal(930, 0.16)))


@sound("click_barrack", SOFT)
def snare_ruff():
    return mix(sequence(0.055, [level * hiss(2600, 0.14, 3) for level in (0.5, 0.6, 1.3)]), (0.11, thump(180, 0.16)))


@sound("click_garage", SOFT)
def ratchet():
    return mix(sequence(0.035, [metal(1100 + 70 * click, 0.04) for click in range(5)]), (0.19, metal(520, 0.22)))


@sound("click_market", SOFT)
def shop_bell():
    return reverb(melody(bell, 0.09, "E6 C6", 0.55))


@sound("click_Xmas")
def sleigh_bells():
    return reverb(mix(0.3 * coins(7, 0.04, seed=4), melody(bell, 0.08, "G5 C6 E6")))


@sound("03_DiamondCollect")
def diamond():
    return reverb(melody(bell, 0.05, "E6 G#6 B6 E7", 0.45), 0.8, 0.35)


@sound("sounds_rewards", FAINT)
def coin():
    return mix(bell(note("C6"), 0.08), (0.045, bell(note("G6"), 0.26)), 0.25 * metal(2900, 0.1))


@sound("get_reward_money", SOFT)
def purse():
    return reverb(mix(coins(6, 0.05, seed=1), 0.8 * thump(190, 0.12)), 0.3)


@sound("alliance_member_help", SOFT)
def till():
    return mix(metal(700, 0.06), (0.07, bell(note("A6"), 0.5)), (0.09, 0.35 * coins(4, 0.05, seed=2)))


@sound("skill_upgrade")
def reveal():
    return reverb(mix(0.6 * whoosh([500, 6000], 0.45), (0.08, melody(bell, 0.06, "D5 A5 D6 F#6 A6 D7", 0.7))), 1.0, 0.4)


@sound("merge", SOFT)
def merge():
    return reverb(mix(shaped(sine([260, 420, 900], 0.15), 0, 0.7, 0.6, 0), (0.12, melody(bell, 0.04, "G5 D6 G6", 0.4))))


@sound("11_SpinCards", SOFT)
def riffle():
    flicks = sequence(0.035, [hiss(1500 + 180 * card, 0.05, seed=card) for card in range(10)])
    return mix(flicks, (0.33, 0.5 * melody(bell, 0.06, "A5 E6", 0.35)))


@sound("12_SpinDone", SOFT)
def wheel_pegs():
    pegs = [(1.1 * (peg / 70) + 2.9 * (peg / 70) ** 0.7, wood(900 + 9 * peg, 0.05)) for peg in range(70)]
    return mix(*pegs, 0.25 * whoosh([300, 900, 1500], 4.0))


@sound("12a_SpinDone", FAINT, loops=True)
def reels():
    return melody(wood, 0.1, "C5 G5 E5 C6 D5 A5 F5 D6", 0.1)


@sound("troop_show")
def reel_stop():
    return mix(thump(130, 0.18), 0.5 * metal(480, 0.1), (0.03, 0.5 * bell(note("C6"), 0.35)))


@sound("warning")
def alarm():
    return reverb(sequence(0.42, [shaped(band(saw([440, 620, 660], 0.34), 1000, 3), 0, 1, 1, 1, 1, 0)] * 3))
