"""The street every mission shares: road along X, pavements, two rows of buildings, towers behind.
Scenery colliders are capsules and never boxes: the game reads every box collider as a head."""
import math

# (name, x0, x1, z0, z1, height, colour)
BUILDINGS = [
    # north row, fronts on the north pavement (z = 10)
    ("North 1", -160, -122, 10, 28, 14, "#8C7B6B"),
    ("Parking Deck", -118, -84, 10, 28, 20, "#7F8790"),
    ("North 2", -82, -50, 10, 28, 11, "#A38D74"),
    ("Cafe", -18, 18, 10, 28, 9, "#B5A58A"),
    ("Bank", 20, 38, 10, 28, 22, "#9A9EA6"),
    ("Office", 40, 62, 10, 28, 26, "#6F7F8F"),
    ("North 3", 64, 100, 10, 28, 12, "#A0826D"),
    ("North 4", 102, 130, 10, 28, 17, "#8F8470"),
    ("North 5", 132, 160, 10, 28, 10, "#9C9080"),
    # south row, fronts on the south pavement (z = -10)
    ("South 1", -160, -126, -28, -10, 9, "#A69886"),
    ("South 2", -124, -96, -28, -10, 12, "#8E8272"),
    ("South 3", -94, -64, -28, -10, 8, "#B09A80"),
    ("South 4", -62, -36, -28, -10, 10, "#948676"),
    ("South 5", -34, -22, -28, -10, 13, "#7E7A74"),
    ("Hotel", -20, 0, -28, -10, 18, "#8A6E5A"),
    ("Shops", 2, 20, -28, -10, 8, "#B3A48F"),
    ("South 6", 58, 90, -28, -10, 11, "#9A8B78"),
    ("South 7", 92, 124, -28, -10, 9, "#A89580"),
    ("South 8", 126, 160, -28, -10, 13, "#8A8076"),
    # towers behind the rows
    ("Tower", 30, 50, -60, -40, 34, "#5E6A78"),
    ("Skyline", -70, -50, 40, 60, 30, "#6A6470"),
    ("Block North", 70, 110, 40, 60, 18, "#7A7068"),
    ("Block South", -120, -80, -60, -40, 16, "#7C746A"),
]

# Eye points at the street edge of roofs (1.6 above the roof slab), where the player's camera sits.
VANTAGES = {
    "hotel": (-1.5, 20.1, -10.0),
    "office_west": (41.0, 28.1, 10.0),
    "office_east": (61.0, 28.1, 10.0),
    "tower": (40.0, 36.1, -40.0),
    "skyline": (-60.0, 32.1, 40.0),
    "parking": (-100.0, 22.1, 10.0),
    "south2": (-110.0, 14.1, -10.0),
    "south4": (-49.0, 12.1, -10.0),
    "south7": (108.0, 11.1, -10.0),
    "north4": (116.0, 19.1, 10.0),
    "north5": (146.0, 12.1, 10.0),
    "bank": (29.0, 24.1, 10.0),
    # the back edges of roofs, over the lanes behind the rows, and the east edge of the south block
    "bank_back": (29.0, 24.1, 28.0),
    "hotel_back": (-10.0, 20.1, -28.0),
    "block_south": (-80.0, 18.1, -50.0),
    "tower_east": (50.0, 36.1, -46.0),
}


def building_boxes():
    # The roof slab stands 0.5 above the walls and 0.2 beyond them.
    return [(b[1] - 0.2, b[2] + 0.2, 0.0, float(b[5]) + 0.5, b[3] - 0.2, b[4] + 0.2, b[0]) for b in BUILDINGS]


def segment_hits_box(p, q, box, eps=0.05):
    """Slab test of the open segment p->q against an axis-aligned box (x0,x1,y0,y1,z0,z1)."""
    x0, x1, y0, y1, z0, z1 = box[:6]
    lo, hi = [x0 - eps, y0 - eps, z0 - eps], [x1 + eps, y1 + eps, z1 + eps]
    t0, t1 = 0.0, 1.0
    for a in range(3):
        d = q[a] - p[a]
        if abs(d) < 1e-9:
            if p[a] < lo[a] or p[a] > hi[a]:
                return False
            continue
        ta, tb = (lo[a] - p[a]) / d, (hi[a] - p[a]) / d
        if ta > tb:
            ta, tb = tb, ta
        t0, t1 = max(t0, ta), min(t1, tb)
        if t0 > t1:
            return False
    # Touching the start (the roof the player stands on) does not count.
    return t1 > 0.02 and t0 < 0.98


def blocked(eye, point):
    return [b[6] for b in building_boxes() if segment_hits_box(eye, point, b)]


def yaw_to(src, dst):
    return math.degrees(math.atan2(dst[0] - src[0], dst[2] - src[2]))


def pitch_down(src, dst):
    h = math.hypot(dst[0] - src[0], dst[2] - src[2])
    return math.degrees(math.atan2(src[1] - dst[1], h))


def dist(a, b):
    return math.sqrt(sum((a[i] - b[i]) ** 2 for i in range(3)))


def wrap(a):
    while a > 180:
        a -= 360
    while a < -180:
        a += 360
    return a


# ---------------------------------------------------------------- the look of the street
# Everything below is dressing: visuals only, never a collider, so no shot, rule or walker can tell
# it is there. It stays clear of the roofs and pavement spots where the missions put people.

import random

from templates import vis

# How each building's front reads: "glass" curtain walls for the offices and towers, "deck" for the
# open floors of the car park, "old" punched windows with sills and a shop on the ground floor.
GLASS = {"Bank", "Office", "Tower", "Skyline"}
DECK = {"Parking Deck"}
AWNINGS = ["#B23A32", "#2E6E4E", "#2F4F8F", "#C08A2A", "#6A3A6A", "#3A6A7A", "#8A5A3A"]
SIGNS = ["#E8D8A0", "#F0F0E8", "#D83A2A", "#2A7AC0", "#F0B020", "#3AA060"]


def _o(name, comps=None, children=None, pos=None, rot=None):
    o = {"name": name}
    if pos is not None:
        o["position"] = [round(float(v), 3) for v in pos]
    if rot is not None:
        o["rotation"] = rot
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def _v(shape, size, colour, offset=None):
    return vis(shape, [round(float(s), 3) for s in size], colour,
               offset=[round(float(v), 3) for v in offset] if offset else None)


def shade(colour, k):
    """A colour scaled by k (below 1 darker, above 1 lighter, clamped)."""
    c = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{max(0, min(255, round(v * k))):02X}" for v in c)


def people_spots(missions):
    """Every ground spot (x, z) where a mission places or walks a person, and the footprints of the
    buildings whose roofs carry people."""
    spots, roofs = [], set()
    for m in missions:
        for c in m.get("characters", []):
            pts = [c.get("pos"), c.get("start")] + list(c.get("path") or [])
            for p in pts:
                if p is None or len(p) < 2:
                    continue
                x, z = float(p[0]), float(p[1])
                spots.append((x, z))
                if c.get("y", 0) > 1:
                    for b in BUILDINGS:
                        if b[1] - 1 <= x <= b[2] + 1 and b[3] - 1 <= z <= b[4] + 1:
                            roofs.add(b[0])
    return spots, roofs


def clear_of(spots, x, z, r):
    return all((x - sx) ** 2 + (z - sz) ** 2 > r * r for sx, sz in spots)


def _street_face(b):
    """The local z of the building's face toward the street (z = 0), and the outward sign."""
    cz = (b[3] + b[4]) / 2
    d = b[4] - b[3]
    return (-d / 2, -1) if cz > 0 else (d / 2, 1)


def building_details(b, index, busy_roofs):
    """Windows, sills, shop fronts, roof coping and roof plant of one building, in its own space
    (centred on the building)."""
    name, x0, x1, z0, z1, h, colour = b
    w, d = x1 - x0, z1 - z0
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    face, out = _street_face(b)
    back = -face
    kids = []
    floors = int(h // 3.4)
    style = "glass" if name in GLASS else "deck" if name in DECK else "old"
    glass = "#3E5A78" if index % 2 else "#34506A"
    sill = shade(colour, 1.25)
    shop = style == "old" and h < 20
    for f in range(floors):
        y = -h / 2 + 2.0 + f * 3.4
        if y + 1.0 > h / 2:
            break
        # The back keeps one dark band a floor.
        kids.append(_o(f"Windows {f} Back", [_v("box", [w - 2, 1.3, 0.1], "#2B3A4E")],
                       pos=(0, y, back - out * 0.02)))
        fz = face + out * 0.03
        if style == "deck":
            kids.append(_o(f"Deck {f}", [_v("box", [w - 1.0, 1.6, 0.1], "#1E2228")], pos=(0, y, fz)))
            continue
        if f == 0 and shop:
            # A shop window and door under a striped awning and a sign board.
            awn = AWNINGS[index % len(AWNINGS)]
            kids.append(_o("Shop Front", [_v("quad", [w - 4, 2.4, 1], "#1C2632", [0, -0.4, 0]),
                                          _v("quad", [1.2, 2.2, 1], "#4A3020", [w / 2 - 3.2, -0.5, out * 0.01])],
                           pos=(0, y, fz)))
            kids.append(_o("Awning", [_v("box", [w - 3, 0.08, 0.8], awn),
                                      _v("box", [w - 3, 0.25, 0.04], shade(awn, 0.7), [0, -0.14, out * 0.4])],
                           pos=(0, y + 1.25, face + out * 0.42), rot=[out * 14, 0, 0]))
            kids.append(_o("Sign", [_v("box", [min(8.0, w * 0.45), 0.6, 0.1], SIGNS[index % len(SIGNS)])],
                           pos=(0, y + 1.85, face + out * 0.08)))
            continue
        if style == "glass":
            ww, wh, step = 2.5, 2.3, 2.9
        else:
            ww, wh, step = 1.3, 1.7, 3.2
        n = max(1, int((w - 2) // step))
        start = -(n - 1) * step / 2
        wins = [_v("quad", [ww, wh, 1], glass if style == "glass" else "#2B3A4E", [start + i * step, 0, 0])
                for i in range(n)]
        kids.append(_o(f"Windows {f}", wins, pos=(0, y, fz)))
        if style == "old":
            kids.append(_o(f"Sill {f}", [_v("box", [w - 1.6, 0.12, 0.22], sill)], pos=(0, y - wh / 2 - 0.06, face + out * 0.1)))
    # A low coping along both long edges of the roof: too low to stand in anyone's view.
    top = h / 2 + 0.5
    for tag, zz in (("Front", face), ("Rear", back)):
        kids.append(_o(f"Coping {tag}", [_v("box", [w + 0.4, 0.16, 0.3], shade(colour, 0.8))], pos=(0, top + 0.08, zz)))
    if name in busy_roofs:
        return kids
    # Plant on the roof's back half, away from every eye point and from the edges.
    rng = random.Random(index * 131 + 7)
    plant = []
    for k in range(3):
        px = rng.uniform(-w / 2 + 3, w / 2 - 3)
        pz = back * rng.uniform(0.25, 0.6)
        wx, wz = cx + px, cz + pz
        if any(math.hypot(wx - v[0], wz - v[2]) < 8 and abs(v[1] - 1.6 - (h + 0.5)) < 1 for v in VANTAGES.values()):
            continue
        if k == 0:
            plant.append(_o(f"Roof Tank {k}", [_v("cylinder", [2.0, 1.8, 2.0], "#8A8E92"),
                                              _v("cylinder", [2.1, 0.12, 2.1], "#5A5E62", [0, 0.9, 0])],
                            pos=(px, top + 0.9, pz)))
        else:
            plant.append(_o(f"Roof Unit {k}", [_v("box", [1.6, 1.0, 1.2], "#A8AAAC"),
                                              _v("box", [1.0, 0.06, 1.0], "#3A3A3A", [0, 0.51, 0])],
                            pos=(px, top + 0.5, pz)))
    return kids + plant


def _bench(name, x, z, facing):
    # facing: +1 looks toward +z, -1 toward -z
    return _o(name, [_v("box", [1.8, 0.07, 0.45], "#7A5232", [0, 0.45, 0]),
                     _v("box", [1.8, 0.42, 0.06], "#7A5232", [0, 0.72, -facing * 0.22]),
                     _v("box", [0.08, 0.45, 0.4], "#2A2A2A", [-0.8, 0.22, 0]),
                     _v("box", [0.08, 0.45, 0.4], "#2A2A2A", [0.8, 0.22, 0])], pos=(x, 0.05, z))


def _bin(name, x, z):
    return _o(name, [_v("cylinder", [0.5, 0.9, 0.5], "#2E4A32", [0, 0.45, 0]),
                     _v("cylinder", [0.56, 0.08, 0.56], "#1E2A20", [0, 0.92, 0])], pos=(x, 0.05, z))


def _hydrant(name, x, z):
    return _o(name, [_v("cylinder", [0.24, 0.55, 0.24], "#C0281E", [0, 0.28, 0]),
                     _v("sphere", [0.26, 0.2, 0.26], "#C0281E", [0, 0.56, 0]),
                     _v("box", [0.4, 0.08, 0.1], "#A02018", [0, 0.36, 0])], pos=(x, 0.05, z))


def _sign(name, x, z, colour, round_face):
    # A round sign is a flat disc stood up: its object is turned so the disc's height runs along z.
    if round_face:
        return _o(name, [_v("cylinder", [0.07, 2.4, 0.07], "#6A6E72", [0, 1.2, 0])],
                  [_o("Face", [_v("cylinder", [0.6, 0.05, 0.6], colour)], pos=(0, 2.3, 0), rot=[90, 0, 0])], pos=(x, 0.05, z))
    return _o(name, [_v("cylinder", [0.07, 2.4, 0.07], "#6A6E72", [0, 1.2, 0]),
                     _v("box", [0.6, 0.6, 0.05], colour, [0, 2.3, 0])], pos=(x, 0.05, z))


def _traffic_light(name, x, z):
    return _o(name, [_v("cylinder", [0.14, 3.2, 0.14], "#2A2C2E", [0, 1.6, 0]),
                     _v("box", [0.32, 0.9, 0.28], "#1A1A1A", [0, 3.4, 0]),
                     _v("sphere", [0.16, 0.16, 0.08], "#D82020", [0, 3.68, 0.14]),
                     _v("sphere", [0.16, 0.16, 0.08], "#4A3A10", [0, 3.4, 0.14]),
                     _v("sphere", [0.16, 0.16, 0.08], "#20A040", [0, 3.12, 0.14])], pos=(x, 0.05, z))


def _bus_stop(name, x, z, facing):
    return _o(name, [_v("box", [3.6, 0.08, 1.4], "#3A4048", [0, 2.4, 0]),
                     _v("quad", [3.4, 1.8, 1], "#9FC8E060", [0, 1.3, -facing * 0.65]),
                     _v("cylinder", [0.08, 2.4, 0.08], "#3A4048", [-1.7, 1.2, -facing * 0.65]),
                     _v("cylinder", [0.08, 2.4, 0.08], "#3A4048", [1.7, 1.2, -facing * 0.65]),
                     _v("box", [2.4, 0.06, 0.4], "#6A6E72", [0, 0.48, -facing * 0.4]),
                     _v("box", [0.9, 1.4, 0.06], "#F0B020", [1.2, 1.3, -facing * 0.62])], pos=(x, 0.05, z))


def _planter(name, x, z, flower):
    return _o(name, [_v("box", [1.4, 0.5, 0.7], "#8A7E6E", [0, 0.25, 0]),
                     _v("sphere", [1.3, 0.6, 0.7], "#3E6E32", [0, 0.65, 0]),
                     _v("sphere", [0.5, 0.3, 0.4], flower, [0.3, 0.9, 0])], pos=(x, 0.05, z))


def street_furniture(spots):
    """Benches, bins, hydrants, signs, traffic lights, bus stops, planters and zebra crossings
    along the street, skipping any spot where a mission puts a person."""
    kids = []

    def put(o, x, z, r=1.3):
        if clear_of(spots, x, z, r):
            kids.append(o)

    for i in range(12):
        x = -140 + i * 26
        side = 1 if i % 2 else -1
        put(_bin(f"Bin {i}", x + 3.2, side * 6.7), x + 3.2, side * 6.7)
        if i % 3 != 2:
            bz = -side * 9.35
            put(_bench(f"Bench {i}", x + 11, bz, side), x + 11, bz, 1.6)
        if i % 4 == 1:
            put(_hydrant(f"Hydrant {i}", x - 6, -side * 6.6), x - 6, -side * 6.6)
        if i % 3 == 0:
            sx, sz = x + 18, side * 6.5
            put(_sign(f"Sign {i}", sx, sz, ["#2060C0", "#D82020", "#F0F0F0"][i % 3], i % 2 == 0), sx, sz)
    for k, x in enumerate((-30, 40, 110)):
        # Bars along the traffic, one after another across the road.
        stripes = [_v("box", [3.0, 0.052, 0.5], "#E8E8E0", [0, 0, -4.5 + 1.0 * s]) for s in range(10)]
        kids.append(_o(f"Crossing {k}", stripes, pos=(x, 0, 0)))
        for side in (-1, 1):
            tx, tz = x - side * 4.2, side * 6.5
            put(_traffic_light(f"Traffic Light {k}{'N' if side > 0 else 'S'}", tx, tz), tx, tz)
    for k, (x, side) in enumerate(((-75, 1), (88, -1))):
        put(_bus_stop(f"Bus Stop {k}", x, side * 8.9, -side), x, side * 8.9, 2.5)
    flowers = ["#D84A6A", "#E8C030", "#A060C0", "#F08040"]
    for k, (x, z) in enumerate(((24, -12.5), (54, -12.5), (24, -25.5), (54, -25.5), (-46, 13), (-22, 13))):
        put(_planter(f"Planter {k}", x, z, flowers[k % 4]), x, z, 1.5)
    return kids


# ---------------------------------------------------------------- each mission's own corner

def _stall(name, x, z, colour, facing):
    return _o(name, [_v("box", [2.2, 0.9, 1.0], "#8A6A4A", [0, 0.45, 0]),
                     _v("box", [2.4, 0.08, 1.4], colour, [0, 2.2, facing * 0.1]),
                     _v("cylinder", [0.06, 2.2, 0.06], "#5A5A5A", [-1.1, 1.1, 0.45]),
                     _v("cylinder", [0.06, 2.2, 0.06], "#5A5A5A", [1.1, 1.1, 0.45]),
                     _v("box", [0.5, 0.3, 0.4], "#D0A040", [-0.5, 1.05, 0]),
                     _v("box", [0.5, 0.3, 0.4], "#C04030", [0.3, 1.05, 0])], pos=(x, 0.05, z))


def _barrier(name, x, z):
    return _o(name, [_v("box", [2.0, 0.3, 0.1], "#E06A10", [0, 0.8, 0]),
                     _v("box", [2.0, 0.1, 0.11], "#F0F0F0", [0, 0.8, 0]),
                     _v("box", [0.08, 0.8, 0.5], "#3A3A3A", [-0.9, 0.4, 0]),
                     _v("box", [0.08, 0.8, 0.5], "#3A3A3A", [0.9, 0.4, 0])], pos=(x, 0.05, z))


def _cone(name, x, z):
    return _o(name, [_v("cylinder", [0.3, 0.06, 0.3], "#2A2A2A", [0, 0.03, 0]),
                     _v("cylinder", [0.2, 0.5, 0.2], "#F06A10", [0, 0.3, 0]),
                     _v("cylinder", [0.12, 0.12, 0.12], "#F0F0F0", [0, 0.45, 0])], pos=(x, 0.05, z))


def _cafe_table(name, x, z, colour):
    return _o(name, [_v("cylinder", [0.8, 0.05, 0.8], "#E8E4DC", [0, 0.75, 0]),
                     _v("cylinder", [0.08, 0.75, 0.08], "#3A3A3A", [0, 0.38, 0]),
                     _v("cylinder", [0.06, 2.3, 0.06], "#3A3A3A", [0, 1.2, 0]),
                     _v("cylinder", [2.2, 0.18, 2.2], colour, [0, 2.35, 0]),
                     _v("box", [0.4, 0.45, 0.4], "#6A4A2A", [0.7, 0.23, 0]),
                     _v("box", [0.4, 0.45, 0.4], "#6A4A2A", [-0.7, 0.23, 0])], pos=(x, 0.05, z))


def _crates(name, x, z, colour):
    return _o(name, [_v("box", [1.0, 0.8, 1.0], colour, [0, 0.4, 0]),
                     _v("box", [0.9, 0.7, 0.9], shade(colour, 0.85), [0.1, 1.15, 0.05]),
                     _v("box", [1.0, 0.8, 1.0], shade(colour, 1.1), [1.1, 0.4, -0.1]),
                     _v("box", [1.2, 0.14, 1.2], "#8A7050", [1.1, 0.07, 1.2])], pos=(x, 0.05, z))


def _kiosk(name, x, z, colour):
    return _o(name, [_v("box", [2.0, 2.2, 1.6], "#3A5A48", [0, 1.1, 0]),
                     _v("box", [2.4, 0.15, 2.0], colour, [0, 2.3, 0]),
                     _v("quad", [1.4, 0.8, 1], "#E8E0C0", [0, 1.3, 0.81]),
                     _v("box", [1.6, 0.5, 0.3], "#C8B890", [0, 0.9, 0.95])], pos=(x, 0.05, z))


def _bike_rack(name, x, z, colour):
    bikes = []
    for k in range(3):
        bx = -1.0 + k
        # Each bike's wheels stand on edge: their object is turned so the axles run along x.
        bikes.append(_o(f"Bike {k}", [_v("box", [0.05, 0.06, 0.9], colour, [0, 0.3, 0])],
                        [_o("Wheels", [_v("cylinder", [0.6, 0.04, 0.6], "#151515", [0, 0, -0.45]),
                                       _v("cylinder", [0.6, 0.04, 0.6], "#151515", [0, 0, 0.45])], rot=[0, 0, 90])],
                        pos=(bx, 0.3, 0)))
    return _o(name, [_v("box", [3.0, 0.06, 0.06], "#7A7E82", [0, 0.5, 0.5])], bikes, pos=(x, 0.05, z))


THEMES = ["market", "roadworks", "cafe", "delivery", "flowers", "kiosk"]
CORNER_COLOURS = ["#C83A3A", "#2E7A5A", "#2F5FA8", "#D8A028", "#7A3A8A", "#3A8A9A", "#B86A2A", "#5A7A2A"]


def corner_theme(index):
    return THEMES[(index * 5 + 1) % len(THEMES)]


def mission_corner(m, spots):
    """What dresses the pavements round a mission's focus so its corner of the street is its own:
    a market, roadworks, a cafe terrace, a delivery, flower beds or a kiosk with bicycles. Placed by
    the mission's index, against the building fronts and clear of the mission's own people."""
    index = m["index"]
    fx, fz = m["focus"]
    rng = random.Random(1000 + index)
    theme = corner_theme(index)
    colour = CORNER_COLOURS[index % len(CORNER_COLOURS)]
    own = []
    for c in m.get("characters", []):
        for p in [c.get("pos"), c.get("start")] + list(c.get("path") or []):
            if p is not None and len(p) >= 2:
                own.append((float(p[0]), float(p[1])))
    kids = []
    # Pavement near the building fronts on both sides, the focus's side first.
    sides = [9.0, -9.0] if fz >= 0 else [-9.0, 9.0]
    if abs(fz) > 20:
        sides = []  # a corner off the street (a roof, a lane behind): the street's dressing is enough
    k = 0
    for z in sides:
        for dx in (-16, -9, 9, 16, -22, 22):
            if k >= 5:
                break
            x = fx + dx + rng.uniform(-1.5, 1.5)
            if not clear_of(own, x, z, 2.5) or not clear_of(spots, x, z, 1.6):
                continue
            facing = -1 if z > 0 else 1
            name = f"{theme.title()} {k}"
            c2 = CORNER_COLOURS[(index + k) % len(CORNER_COLOURS)]
            if theme == "market":
                o = _stall(name, x, z, c2, facing)
            elif theme == "roadworks":
                o = _barrier(name, x, z) if k % 2 == 0 else _cone(name, x, z + facing * 1.2)
            elif theme == "cafe":
                o = _cafe_table(name, x, z, c2)
            elif theme == "delivery":
                o = _crates(name, x, z, "#A07850" if k % 2 else "#8A6A44")
            elif theme == "flowers":
                o = _planter(name, x, z, c2)
            else:
                o = _kiosk(name, x, z, colour) if k == 0 else _bike_rack(name, x, z, c2)
            kids.append(o)
            k += 1
    return _o("Corner", children=kids) if kids else None
