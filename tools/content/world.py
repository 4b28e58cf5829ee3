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
