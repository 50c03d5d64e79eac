"""Renders whatever changed under art/ into assets/."""

import argparse
import time

from . import atlas, audio, city, contact_sheet, interface, models, stills, video

# Each family's targets() maps a target's name to the function that builds it.
FAMILIES = {
    "interface": interface,
    "models": models,
    "audio": audio,
    "city_plan": city,
    "stills": stills,
    "video": video,
}


def all_targets():
    return {name: build for family in FAMILIES.values() for name, build in family.targets().items()}


def select(names):
    """The targets that the given family and target names stand for; all of them when none is given."""
    known = all_targets()
    chosen = {}
    for name in names or FAMILIES:
        if name in FAMILIES:
            chosen.update(FAMILIES[name].targets())
        elif name in known:
            chosen[name] = known[name]
        else:
            raise SystemExit(f"unknown target {name}; choose from: {' '.join([*FAMILIES, *known])}")
    return chosen


def main():
    parser = argparse.ArgumentParser(prog="art/render", description=__doc__)
    parser.add_argument("names", nargs="*", help="families or single targets (default: everything)")
    parser.add_argument("--sheet", action="store_true", help="also draw each atlas into art/.cache/sheets/")
    parser.add_argument("--only", default="", metavar="REGEX", help="the pictures to show on the sheets")
    parser.add_argument("--zoom", type=float, default=0.5, help="sheet pixels per art pixel (0.5 is playing size)")
    parser.add_argument("--repack", action="store_true", help="only pack the atlases' committed pictures again")
    options = parser.parse_args()

    if options.repack:
        for name in select(options.names):
            family = next((family for family in FAMILIES.values() if name in family.targets()), None)
            if not hasattr(family, "repack") or not (atlas.ATLASES / f"{name}.json").exists():
                raise SystemExit(f"{name} is not an atlas, so it cannot be re-packed")
            family.repack(name)
        return

    for name, build in select(options.names).items():
        started = time.monotonic()
        build()
        print(f"{name}: {time.monotonic() - started:.1f} s", flush=True)
        if options.sheet and contact_sheet.has_atlas(name):
            print(contact_sheet.draw(name, options.only, options.zoom))


main()
