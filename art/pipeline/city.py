"""Turns art/city/plan.toml into the city's ground tiles and assets/Data/city_plan.json."""

import itertools
import json
import math
import random
import tomllib

from . import atlas, models, povray
from .files import ART, ASSETS, write_if_changed
from .povray import vector
from .sprites import Shot

TILES_ACROSS = 3
TILE_SCALE = 2.5
TILE_OVERLAP = 0.025  # Hides the hairline that filtering would leave between tiles.
FACTORY_COUNT = 58
MAIN_BUILDING = 6
XMAS_TREE = 7
WALL_PIECE = 2.7
OFF_SCREEN = 5  # How far outside the bounds traffic starts and ends.
ROAMER_COUNT = 34

DESERT_PROPS = ["cactus_0"] * 3 + ["cactus_1", "rocks_0", "rocks_1", "bush_1", "bush_1", "fence_0", "wreck_0", "cactus_1"]
BLIGHT_PROPS = ["grave_0", "grave_1", "dead_tree"] * 2 + ["rocks_0", "wreck_0", "wreck_1", "ribs", "hedgehog"]


def targets():
    return {"city_ground": build}


def build():
    city = City(tomllib.loads((ART / "city" / "plan.toml").read_text()))
    floor = "\n".join(city.floor())
    shots = [Shot(key, floor, ["props.inc", "grounds.inc"], scale=TILE_SCALE, shadow=False, edge=False, window=window)
             for key, window in city.tiles()]
    atlas.pack("city_ground", models.render_all(shots))
    write_if_changed(ASSETS / "Data" / "city_plan.json", _format(city.description()).encode())


def _format(description):
    """JSON with a line for each element of the long lists."""
    def text(value):
        if isinstance(value, list):
            return "[\n" + ",\n".join("    " + json.dumps(item) for item in value) + "\n  ]"
        return json.dumps(value)

    return "{\n" + ",\n".join(f'  "{key}": {text(value)}' for key, value in description.items()) + "\n}\n"


def _seen(x, z):
    return [round(value, 2) for value in povray.project((x, 0, z))]


def _foot(x, z):
    return vector((x, 0, z))


class City:
    """The plan worked out. Places are (x, z) on the models' ground until they are written out."""

    def __init__(self, plan):
        self.plan = plan
        self.side = 2 * plan["lot"]
        self.pitch = self.side + plan["road"]
        self.blocks = [tuple(plan["origin"] + index * self.pitch for index in block) for block in plan["blocks"]]
        self.tracks = [self.place(lot)[0] + (plan["lot"] + plan["road"]) / 2 for lot in plan["stations"]]
        self.factories = self._factory_plots()
        self.luck = random.Random(4)
        self.taken = [(x, z, 2.2) for x, z in plan["towers"] + plan["barriers"]]
        self.pools = self._scatter(6, 2, lambda x, z: x > plan["wall"] + 6)
        self.roamers = self._scatter(ROAMER_COUNT, 1.3, lambda x, z: plan["wall"] + 5.5 < x < plan["wall"] + 17)
        self.props = self._built_props() + self._wild_props()

    def place(self, lot):
        plan = self.plan
        return tuple(plan["origin"] + index // 2 * self.pitch + (index % 2 - 0.5) * plan["lot"] for index in lot)

    def _factory_plots(self):
        plan = self.plan
        named = plan["buildings"] + plan["houses"] + plan["stations"] + [plan["helipad"]] + sum(plan["scenery"].values(), [])
        lots = [[2 * i + di, 2 * j + dj] for i, j in plan["blocks"] if (i, j) != (0, 0) for di in (0, 1) for dj in (0, 1)]
        first = _seen(*self.place(plan["firstFactory"]))

        def distance(place):
            x, y = _seen(*place)
            return math.hypot(x - first[0], (y - first[1]) * 1.2)

        plots = sorted((self.place(lot) for lot in lots if lot not in named), key=distance)
        if len(plots) != FACTORY_COUNT:
            raise ValueError(f"the plan leaves {len(plots)} factory plots, not {FACTORY_COUNT}")
        return plots

    def _in_view(self, x, z, margin):
        left, bottom, right, top = self.plan["bounds"]
        across, up = _seen(x, z)
        return left - margin < across < right + margin and bottom - margin < up < top + margin

    def _is_open(self, x, z, radius):
        reach = self.pitch / 2 + 0.8 + radius
        return (all(max(abs(x - bx), abs(z - bz)) > reach for bx, bz in self.blocks)
                and all(abs(x - line) > 0.8 + radius for line in [*self.tracks, self.plan["wall"]])
                and all(math.hypot(x - tx, z - tz) > radius + room for tx, tz, room in self.taken))

    def _scatter(self, count, radius, suits):
        """Claims up to count open places that suit."""
        places = []
        for _ in range(count * 400):
            x, z = self.luck.uniform(-70, 50), self.luck.uniform(-70, 50)
            if len(places) < count and self._in_view(x, z, 0) and suits(x, z) and self._is_open(x, z, radius):
                places.append((x, z))
                self.taken.append((x, z, radius))
        return places

    def _built_props(self):
        plan = self.plan
        lots = {**plan["scenery"], "station": plan["stations"], "plaza": [plan["buildings"][MAIN_BUILDING]]}
        props = [(name, x + dx, z + dz) for kind, group in lots.items() for x, z in map(self.place, group)
                 for name, dx, dz in plan["dressing"][kind]]
        props += [(f"wall_{piece % 3}", plan["wall"], piece * WALL_PIECE) for piece in range(-20, 25)]
        props += [("lamp", x - self.side / 2 + 0.15, z - self.side / 2 + 0.15) for x, z in self.blocks if x != z or x < 0]
        props += [(name, x + 0.1, z + dz) for x, z in plan["towers"] for name, dz in (("stores_0", -2), ("stores_1", 2))]
        props += [("hedgehog", plan["wall"] + 3, z) for z in range(-30, 50, 3)
                  if all(abs(z - barrier) > 2.4 for _, barrier in plan["barriers"])]
        return [prop for prop in props if self._in_view(prop[1], prop[2], 2)]

    def _wild_props(self):
        wall = self.plan["wall"]
        mesas = self._scatter(11, 2.6, lambda x, z: x < wall - 5 or x > wall + 14)
        desert = self._scatter(90, 0.9, lambda x, z: x < wall)
        blight = self._scatter(64, 1, lambda x, z: x > wall + 4.5)
        return [(name, *place) for names, places in ((["mesa_0", "mesa_1"], mesas), (DESERT_PROPS, desert), (BLIGHT_PROPS, blight))
                for name, place in zip(itertools.cycle(names), places)]

    def floor(self):
        """The statements that model everything flat."""
        plan = self.plan
        yield f"Desert({plan['wall']})"
        yield from self._streets()
        yield from (f"Claim({_foot(*plot)}, {number})" for number, plot in enumerate(self.factories))
        for kind, lot in enumerate(plan["buildings"]):
            foot = _foot(*self.place(lot))
            yield {MAIN_BUILDING: f"Plaza({foot})", XMAS_TREE: f"Park({foot})"}.get(kind, f"Paving({foot}, 4.3, <226,208,178>)")
        yield f"Helipad({_foot(*self.place(plan['helipad']))})"
        yield from (f"Oasis({_foot(*self.place(lot))})" for lot in plan["scenery"]["oasis"])
        yield from (f"Pool({_foot(*pool)}, 1.5, <112,96,92>, <122,168,64>)" for pool in self.pools)
        yield from (f"Ruts({_foot(x, z)}, 12, {index * 70})" for index, (_, x, z) in enumerate(self.props[::9])
                    if x < plan["wall"] - 14 and not any(max(abs(x - bx), abs(z - bz)) < 12 for bx, bz in self.blocks))
        reach = self.pitch / 2 + 0.9
        swept = [f"box {{ <{x - reach},0,{z - reach}>, <{x + reach},1,{z + reach}> }}" for x, z in self.blocks]
        swept += [f"box {{ <{x - 0.9},0,-99>, <{x + 0.9},1,99> }}" for x in self.tracks]
        yield "#declare Swept = union { " + " ".join(swept) + " }"
        yield f"Litter(<-9,0,-9>, 55, 4600, {plan['wall']})"

    def _streets(self):
        half, road = self.pitch / 2, self.plan["road"]
        statements = {f"Track({x})" for x in self.tracks}
        for (x, z), side in itertools.product(self.blocks, (-half, half)):
            statements |= {f"Kerb({_foot(x, z)}, {self.side})", f"Road({_foot(x, z + side)}, {self.side}, {road}, 0)"}
            if all(abs(x + side - track) > road for track in self.tracks):
                statements.add(f"Road({_foot(x + side, z)}, {self.side}, {road}, 90)")
                statements |= {f"Crossing({_foot(x + side, z + end)}, {road})" for end in (-half, half)}
        return sorted(statements)

    def tiles(self):
        """(key, window) of each ground tile."""
        left, bottom, right, top = self.plan["bounds"]
        width, height = (right - left) / TILES_ACROSS, (top - bottom) / TILES_ACROSS
        for index in range(TILES_ACROSS**2):
            x, y = left + index % TILES_ACROSS * width, bottom + index // TILES_ACROSS * height
            yield str(index), [x - TILE_OVERLAP, y - TILE_OVERLAP, x + width + TILE_OVERLAP, y + height + TILE_OVERLAP]

    def description(self):
        plan = self.plan
        houses = [(kind, self.place(lot)) for kind, lot in enumerate(plan["houses"])]
        houses += [(4, place) for place in plan["towers"]] + [(5, place) for place in plan["barriers"]]
        return {
            "camera": {"start": [0, 0], "min": plan["bounds"][:2], "max": plan["bounds"][2:]},
            "ground": [{"picture": f"city_ground/{key}", "position": [round((left + right) / 2, 2), round((bottom + top) / 2, 2)]}
                       for key, (left, bottom, right, top) in self.tiles()],
            "props": [{"picture": f"city/prop/{name}", "position": _seen(x, z)} for name, x, z in self.props],
            "factories": [_seen(*plot) for plot in self.factories],
            "buildings": [{"type": kind, "picture": f"city/building/{kind}", "position": _seen(*self.place(lot))}
                          for kind, lot in enumerate(plan["buildings"])],
            "houses": [{"type": kind, "picture": f"city/house/{kind}", "position": _seen(*place)} for kind, place in houses],
            "trains": [self._train(track, self.place(lot)) for track, lot in zip(self.tracks, plan["stations"])],
            "helicopter": self._flight(_seen(*self.place(plan["helipad"]))),
            "soldier": {"from": _seen(*plan["patrol"][0]), "to": _seen(*plan["patrol"][1])},
            "wanderers": [_seen(*place) for place in self.roamers],
            "wallBreakers": [{"position": _seen(x + 1.5, z + dz), "direction": "LeftBot"}
                             for x, z in plan["barriers"] for dz in (-0.8, 0.7)],
            "sand": [[0, y] for y in range(int(plan["bounds"][1]) + 5, int(plan["bounds"][3]), 7)],
        }

    def _train(self, track, station):
        left, _, right, _ = self.plan["bounds"]
        start, end = (track - across * math.sqrt(2) for across in (left - OFF_SCREEN, right + OFF_SCREEN))
        return {"start": _seen(track, start), "stop": _seen(track, station[1] + 1), "exit": _seen(track, end),
                "gift": _seen(station[0] + 0.5, station[1] - 1)}

    def _flight(self, pad):
        left, _, right, _ = self.plan["bounds"]
        start, end = ([x, round(pad[1] - 0.23 * (x - pad[0]), 2)] for x in (left - OFF_SCREEN, right + OFF_SCREEN))
        return {"start": start, "stop": pad, "exit": end, "gift": pad}
