"""The timed stages' scene "main": a walled compound seen from a sentry tower, five groups of ten
patrolling guards (stage L fields the first L - 10*g of group g), the rifle with its touch controls,
the 20 s timer and the enemies left, the result and pause panels.

The guard's body capsule sits on the guard itself (its walker hears the waypoints' volumes through
it), its head box on a child; both carry hit receivers, so a kit bullet of the player's rifle kills
through the guard's damage receiver, whose death binding tells the walker (Enemy.EnemyHit). Scenery
colliders are capsules, never boxes. Laid out for a 1280x720 reference screen."""
import math

import templates as T
from scene import obj, rect, stretch, img, txt, button, UL, UC, MC, ML, MR

SCENE = "main"
SCRIPT = "Stage Script"
GROUPS = 5
PER_GROUP = 10

# The player's eye on the sentry tower's platform, looking north (+z) over the compound.
EYE = (0.0, 10.6, 0.0)
# The compound's walls (x0, x1, z0, z1) and height; the gate opens in the south wall.
WALLS = (-52.0, 52.0, 36.0, 116.0)
WALL_H = 3.0
GATE = 10.0

# A guard's sight ray leaves his eyes this far above the ground, tilted up so that it meets a man on
# the tower only from 40 to 50 m off (the patrols keep farther out; an alerted guard faces the tower).
EYE_HEIGHT = 1.65
SIGHT_PITCH = 10.3
SIGHT_RANGE = 100
# A bullet passing this close to a guard's head alerts him.
ALERT_RADIUS = 2.0

# Uniform of each group: jacket and trousers; each carries a rifle.
UNIFORMS = [
    {"jacket": "#56613A", "trousers": "#3E4630", "skin": "#D2A07A", "gun": "#151515"},
    {"jacket": "#A8956A", "trousers": "#7E6E4E", "skin": "#C68E62", "gun": "#151515"},
    {"jacket": "#2E3E5E", "trousers": "#232D40", "skin": "#E0B090", "gun": "#101010"},
    {"jacket": "#1E1E22", "trousers": "#2A2A2E", "skin": "#B88060", "gun": "#0C0C0C"},
    {"jacket": "#6E7278", "trousers": "#4E5258", "skin": "#D9A47C", "gun": "#121212"},
]

# Guard animation: walking is the patrol, "Idle" the pause at a waypoint, "Fire" the alert, "Run"
# the chase (the flag is cleared when the target is out of range).
GUARD_ANIMATOR = [
    "Any -> Fire when Fire",
    "Walk -> Idle when Idle",
    "Idle -> Walk when !Idle",
    "Fire -> Run when !Fire",
    "Run -> Walk when Walk",
]


def dead_guard_name(g, suffix=""):
    return f"templates/dead/stage_guard_{g + 1}{suffix}"


def guard_template():
    # Root at the feet, facing +z: the body capsule and the walker on the root, the head box on a
    # child, the eyes (sight ray and alert volume) ahead of the face, the muzzle at the rifle.
    return {"root": {
        "name": "Stage Guard",
        "tag": "Enemy",
        "comment": "A patrolling guard of the timed stages. A kit bullet into the body or the head kills "
                   "it; the death binding tells the walker, which counts it down with the stage.",
        "components": [
            {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
            {"type": "Hit_Body", "RootObject": ".", "damageManage": "."},
            {"type": "NavAgent", "speed": 1.5, "acceleration": 8, "angular_speed": 240, "auto_braking": True},
            {"type": "Animator", "default_state": "Walk", "transitions": GUARD_ANIMATOR},
            {"type": "AudioSource", "play_on_awake": False, "spatial_blend": 1},
            {"type": "Enemy", "OwnFirePoint": "FirePoint", "Bullet": "templates/guard_bullet",
             "EnemyDie": "enemy_die", "Shoot": "rifle_shot"},
            {"type": "DamageManager", "hp": 100, "Score": 10, "on_death_targets": ["."],
             "on_death_calls": ["Enemy.EnemyHit"]},
        ],
        "children": [
            {"name": "Head", "position": [0, 1.77, 0], "components": [
                {"type": "BoxCollider", "size": [0.32, 0.34, 0.32]},
                {"type": "Hit_Head", "RootObject": ".", "damageManage": "."}]},
            {"name": "Eyes", "position": [0, EYE_HEIGHT, 0.3], "rotation": [-SIGHT_PITCH, 0, 0], "components": [
                {"type": "DetectAndAlert", "distance": SIGHT_RANGE},
                {"type": "SphereCollider", "is_trigger": True, "radius": ALERT_RADIUS}]},
            {"name": "FirePoint", "position": [0.22, 1.3, 0.9]},
            {"name": "Rig", "children": T.rig_parts()},
            {"name": "Shadow", "position": [0, 0.075, 0],
             "components": [T.vis("cylinder", [0.78, 0.008, 0.62], "#00000070")]},
        ],
    }}


def templates():
    """The guard and the dead bodies of each group's uniform, by the file they are written to."""
    out = {"templates/stage_guard.json": guard_template()}
    for g, look in enumerate(UNIFORMS):
        for base, suffix in (("dead_person", ""), ("dead_person_forward", "_forward"),
                             ("dead_person_headshot", "_headshot")):
            name = f"Dead Guard {g + 1}{suffix.replace('_', ' ').title()}"
            out[dead_guard_name(g, suffix) + ".json"] = T.dead_body_variant(base, name, look)
    return out


# ---------------------------------------------------------------- the patrols

def loop_of(g, k):
    """The waypoints (x, z) of guard k of group g: each guard walks a loop of his own inside one cell
    of the compound, so no guard ever walks into another's waypoint volume."""
    row, col = divmod(k, 5)
    cx = -36.0 + col * 18.0 + 9.0 * row
    cz = 64.0 + row * 26.0
    if row == 1 and col == 4:
        cx = -45.0 + 2.0  # the far row's last cell wraps to the west side
    r = 4.0 + 0.5 * ((k * 7 + g * 3) % 4)
    if g == 0:  # a beat across the cell and back
        pts = [(cx - r, cz), (cx + r, cz)]
    elif g == 1:  # a triangle
        pts = [(cx - r, cz - r * 0.6), (cx + r, cz - r * 0.6), (cx, cz + r * 0.8)]
    elif g == 2:  # a square
        pts = [(cx - r, cz - r), (cx + r, cz - r), (cx + r, cz + r), (cx - r, cz + r)]
    elif g == 3:  # a diagonal beat with a turn at the far end
        pts = [(cx - r, cz - r), (cx + r, cz + r), (cx + r, cz - r * 0.3)]
    else:  # a wide diamond
        pts = [(cx, cz - r * 1.2), (cx + r * 1.1, cz), (cx, cz + r * 1.2), (cx - r * 1.1, cz)]
    return [(round(x, 2), round(z, 2)) for x, z in pts]


def speed_of(g, k):
    return round(1.3 + 0.3 * g + 0.1 * (k % 3), 2)


def yaw_to(a, b):
    return math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))


def group(g):
    kids = []
    for k in range(PER_GROUP):
        pts = loop_of(g, k)
        first = k % len(pts)
        # He starts a third of the way along the leg that leads to his first waypoint.
        a, b = pts[first - 1], pts[first]
        start = (a[0] + (b[0] - a[0]) / 3, a[1] + (b[1] - a[1]) / 3)
        route = f"Guards/Group {g + 1}/Route {k + 1}"
        kids.append(obj(f"Route {k + 1}", children=[
            obj(f"Point {i}", [{"type": "SphereCollider", "is_trigger": True, "radius": 1.0, "center": [0, 0.5, 0]}],
                pos=(x, 0, z), tag="WalkPoint") for i, (x, z) in enumerate(pts)]))
        ov = {".>Enemy.WalkingPoint": [f"{route}/Point {i}" for i in range(len(pts))],
              ".>Enemy.currentwalkpoint": first,
              ".>NavAgent.speed": speed_of(g, k),
              ".>DamageManager.deadbody": [dead_guard_name(g), dead_guard_name(g, "_forward"),
                                            dead_guard_name(g, "_headshot")]}
        ov.update(T.look_overrides(UNIFORMS[g]))
        kids.append({"instance": "templates/stage_guard", "name": f"Guard {k + 1}", "tag": "Enemy",
                     "position": [round(start[0], 3), 0, round(start[1], 3)],
                     "rotation": [0, round(yaw_to(a, b), 2), 0], "override": ov})
    return obj(f"Group {g + 1}", children=kids)


def guard_paths():
    return [f"Guards/Group {g + 1}/Guard {k + 1}" for g in range(GROUPS) for k in range(PER_GROUP)]


# ---------------------------------------------------------------- the compound

def wall(name, x0, z0, x1, z1, colour="#9A958A"):
    length = math.hypot(x1 - x0, z1 - z0)
    along_x = abs(x1 - x0) >= abs(z1 - z0)
    size = [length, WALL_H, 0.6] if along_x else [0.6, WALL_H, length]
    r = WALL_H / 2
    # A lying capsule along the wall: rays stop at it, and it is never a box.
    collider = {"type": "CapsuleCollider", "radius": r, "height": round(length + 2 * r, 3), "direction": 0 if along_x else 2}
    return obj(name, [T.vis("box", size, colour, "building"), collider],
               [obj("Coping", [T.vis("box", [size[0] + 0.2, 0.2, size[2] + 0.2], "#B8B2A4")], pos=(0, WALL_H / 2 + 0.1, 0))],
               pos=((x0 + x1) / 2, WALL_H / 2, (z0 + z1) / 2))


def block(name, x, z, w, d, h, colour, roof="#4A4A4E"):
    """A building of the compound: a capsule collider along its longer side, dressing on top."""
    long_x = w >= d
    r = (d if long_x else w) / 2
    collider = {"type": "CapsuleCollider", "radius": round(r, 3), "height": h, "direction": 1}
    kids = [obj("Roof", [T.vis("box", [w + 0.4, 0.4, d + 0.4], roof)], pos=(0, h / 2 + 0.2, 0))]
    n_win = max(1, int((w if long_x else d) // 5))
    for i in range(n_win):
        off = -((w if long_x else d) / 2) + (i + 0.5) * (w if long_x else d) / n_win
        pos = (off, 0.6, -d / 2 - 0.03) if long_x else (-w / 2 - 0.03, 0.6, off)
        kids.append(obj(f"Window {i}", [T.vis("box", [1.4, 1.1, 0.05] if long_x else [0.05, 1.1, 1.4], "#30404E")], pos=pos))
    return obj(name, [T.vis("box", [w, h, d], colour, "building"), collider], kids, pos=(x, h / 2, z))


def compound():
    x0, x1, z0, z1 = WALLS
    kids = [
        wall("Wall North", x0, z1, x1, z1),
        wall("Wall West", x0, z0, x0, z1),
        wall("Wall East", x1, z0, x1, z1),
        wall("Wall South West", x0, z0, -GATE / 2, z0),
        wall("Wall South East", GATE / 2, z0, x1, z0),
        obj("Gate Post West", [T.vis("cylinder", [0.8, 4.2, 0.8], "#7A756A")], pos=(-GATE / 2, 2.1, z0)),
        obj("Gate Post East", [T.vis("cylinder", [0.8, 4.2, 0.8], "#7A756A")], pos=(GATE / 2, 2.1, z0)),
        obj("Yard", [T.vis("box", [x1 - x0, 0.04, z1 - z0], "#8C8470", "pavement")], pos=(0, 0.0, (z0 + z1) / 2)),
        obj("Drill Square", [T.vis("box", [40, 0.05, 18], "#A59C86", "pavement")], pos=(0, 0.0, 78)),
        block("Barracks", -30, 109, 34, 9, 7, "#8A7A62"),
        block("Armoury", 24, 109, 22, 9, 9, "#7C8088"),
        block("Guard House", -44, 44, 8, 8, 5, "#9A8B78"),
        obj("Flag Pole", [T.vis("cylinder", [0.15, 12, 0.15], "#D0D0D0")],
            [obj("Flag", [T.vis("box", [2.4, 1.4, 0.04], "#B02020")], pos=(1.25, 5.2, 0))], pos=(0, 6, 101)),
    ]
    # Dressing at knee height: it hides no one's body from the tower.
    for i, (x, z) in enumerate([(-20, 50), (14, 52), (40, 60), (-40, 76), (30, 96), (-12, 100), (46, 84)]):
        kids.append(obj(f"Crates {i}", [T.vis("box", [1.6, 0.8, 1.2], "#8A6A3A")],
                        [obj("Top Crate", [T.vis("box", [0.9, 0.5, 0.9], "#9A7A48")], pos=(0.2, 0.65, 0))],
                        pos=(x, 0.4, z)))
    for i, (x, z, yaw) in enumerate([(-6, 42, 0), (6, 42, 0), (0, 72, 90)]):
        kids.append(obj(f"Sandbags {i}", [T.vis("capsule", [3.2, 0.7, 0.9], "#A89A70")], pos=(x, 0.35, z), rot=[0, yaw, 90]))
    for i, (x, z) in enumerate([(x0, z1), (x1, z1)]):
        kids.append(obj(f"Corner Tower {i}", [T.vis("cylinder", [0.5, 8, 0.5], "#5A5448")],
                        [obj("Hut", [T.vis("box", [3, 2, 3], "#6E6658")], pos=(0, 5, 0)),
                         obj("Roof", [T.vis("box", [3.6, 0.3, 3.6], "#4A4A4E")], pos=(0, 6.15, 0))], pos=(x, 4, z)))
    return obj("Compound", children=kids)


def surroundings():
    kids = [
        obj("Ground", [T.vis("plane", [700, 1, 700], "#6B6A50"),
                       # One huge capsule under the ground: flat where people walk, never a box.
                       {"type": "CapsuleCollider", "center": [0, -2000, 0], "radius": 2000, "height": 4700,
                        "direction": 0}]),
        obj("Road", [T.vis("box", [10, 0.04, 36], "#38393C", "road")], pos=(0, 0.0, 18)),
        obj("Road East", [T.vis("box", [300, 0.04, 10], "#38393C", "road")], pos=(0, 0.0, -12)),
        obj("Centre Line", [T.vis("box", [300, 0.045, 0.15], "#D8D6C8")], pos=(0, 0.0, -12)),
    ]
    # The town beyond the compound: the same blocks as the street, far off.
    for i, (x, z, w, d, h, c) in enumerate([(-120, 150, 40, 20, 24, "#8C7B6B"), (-70, 170, 30, 20, 34, "#6A6470"),
                                             (0, 180, 50, 24, 18, "#7F8790"), (70, 165, 30, 22, 28, "#5E6A78"),
                                             (130, 140, 36, 20, 20, "#A38D74"), (-150, 60, 24, 40, 14, "#948676"),
                                             (150, 70, 24, 40, 16, "#9A8B78")]):
        kids.append(obj(f"Town {i}", [T.vis("box", [w, h, d], c, "building")],
                        [obj("Roof", [T.vis("box", [w + 0.4, 0.5, d + 0.4], "#4A4A4E")], pos=(0, h / 2 + 0.25, 0))],
                        pos=(x, h / 2, z)))
    for i, (x, z) in enumerate([(-70, 30), (-64, 80), (70, 40), (66, 96), (-30, 20), (30, 22)]):
        kids.append(obj(f"Tree {i}", [T.vis("cylinder", [0.4, 3.4, 0.4], "#5A3D22")],
                        [obj("Crown", [T.vis("sphere", [3.6, 3.4, 3.6], "#2F6B2A")], pos=(0, 2.9, 0))], pos=(x, 1.7, z)))
    return obj("Surroundings", children=kids)


def sentry_tower():
    floor = EYE[1] - 1.6
    legs = [obj(f"Leg {i}", [T.vis("cylinder", [0.35, floor, 0.35], "#5A4A36")], pos=(x, -floor / 2, z))
            for i, (x, z) in enumerate([(-1.6, -1.6), (1.6, -1.6), (-1.6, 1.6), (1.6, 1.6)])]
    # A hand rail on posts round the platform: a thin bar at the foot of the view.
    rails = [obj("Rail Front", [T.vis("box", [4.2, 0.08, 0.08], "#5A4A36")], pos=(0, 1.0, 2.05)),
             obj("Rail West", [T.vis("box", [0.08, 0.08, 4.2], "#5A4A36")], pos=(-2.05, 1.0, 0)),
             obj("Rail East", [T.vis("box", [0.08, 0.08, 4.2], "#5A4A36")], pos=(2.05, 1.0, 0))]
    posts = [obj(f"Post {i}", [T.vis("box", [0.08, 1.0, 0.08], "#5A4A36")], pos=(x, 0.55, z))
             for i, (x, z) in enumerate([(-2.05, 2.05), (2.05, 2.05), (-2.05, -2.05), (2.05, -2.05)])]
    return obj("Sentry Tower", [T.vis("box", [4.2, 0.3, 4.2], "#6E5A40")], legs + rails + posts,
               pos=(0, floor - 0.15, -0.6))


# ---------------------------------------------------------------- the player

P = "Player/FPSView/FPSCamera"


def player():
    rifle = obj("Rifle", children=T.rifle_parts(0, T.RIFLE_LAYER), pos=(0.21, -0.2, 0.5))
    cam = obj("FPSCamera", [
        {"type": "Camera", "field_of_view": 60, "near_clip": 0.05, "far_clip": 1500, "depth": 5,
         "culling_mask": T.WORLD_MASK},
        {"type": "AudioListener"},
    ], [
        obj("GunView", [{"type": "Camera", "field_of_view": 55, "near_clip": 0.01, "far_clip": 5, "depth": 6,
                         "clear_flags": "depth", "culling_mask": T.RIFLE_MASK}], [rifle]),
    ], tag="MainCamera")
    return obj("Player", [
        {"type": "FPSController", "FPSCamera": P, "GunView": f"{P}/GunView", "MainView": "Player/FPSView",
         "minimumX": -80, "maximumX": 80, "minimumY": -40, "maximumY": 25, "rotationY": -7, "rotationYtemp": -7},
        {"type": "FPSInputController", "FPSmotor": "Player", "s": "Touch Canvas/ZoomSlider",
         "FireButton": "Touch Canvas/FireButton"},
        {"type": "StageRifle", "NormalCamera": P, "GunCamera": f"{P}/GunView", "slide": "Touch Canvas/ZoomSlider",
         "ZoomFOVLists": [60, 30, 15, 8, 4], "MyScope": "HUD Canvas/PlayPanel/MyScope",
         "Bullet": "templates/stage_bullet", "BulletSpeed": 600, "FireRate": 0.8, "FPSmotor": "Player",
         "SoundGunFire": "rifle_shot"},
        {"type": "StagePlayer", "health": 100},
        {"type": "AudioSource", "play_on_awake": False},
    ], [
        obj("FPSView", children=[cam]),
        # What the guards see and shoot at: the sentry's body, behind and below his eye, so his own
        # shots never leave through it.
        obj("Body", [{"type": "CapsuleCollider", "radius": 0.45, "height": 1.8}], pos=(0, -0.8, -0.7), tag="Player"),
        obj("Aim Point", pos=(0, -0.6, -0.7), tag="Hit"),
    ], pos=EYE)


def stage_bullet():
    return {"root": {
        "name": "Stage Bullet",
        "tag": "Bullet",
        "comment": "The rifle's bullet in the timed stages: a kit bullet that flies from the view's centre "
                   "and hands its damage to the hit receiver it strikes. Its trigger trails the flight of "
                   "one physics step, so every guard's alert volume it crosses hears it pass.",
        "components": [
            {"type": "KitProjectile", "damage": 100, "hit_force": 100, "speed": 600, "lifetime": 1.5},
            {"type": "BoxCollider", "is_trigger": True, "center": [0, 0, -6], "size": [0.05, 0.05, 12]},
            T.vis("box", [0.02, 0.02, 1.2], "#FFE08A", "tracer", [0, 0, -0.6]),
        ],
    }}


# ---------------------------------------------------------------- canvases

def hud_canvas():
    play = obj("PlayPanel", [stretch()], [
        # The scope picture: the front end draws the dark surround, the lens rim and the reticle.
        obj("MyScope", [stretch(), img("#000000", "scope")], active=False),
        # Beside the pause button: the top centre is the health bar's.
        obj("TimerBox", [rect((0, 1), pivot=(0, 1), pos=(120, -20), size=(170, 80)), img("#000000A0")], [
            obj("Label", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -4), size=(160, 24)), txt("时间", 20, "#C8C8C8")]),
            obj("TimerText", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 4), size=(160, 46)), txt("20", 40, "#FFD040")]),
        ]),
        obj("EnemiesBox", [rect((1, 1), pivot=(1, 1), pos=(-20, -16), size=(220, 76)), img("#000000A0")], [
            obj("Label", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -4), size=(210, 24)), txt("剩余敌人", 20, "#C8C8C8")]),
            obj("EnemiesLeft", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 4), size=(210, 46)), txt("", 38, "#FFFFFF")]),
        ]),
    ])
    return obj("HUD Canvas", [{"type": "Canvas", "sorting_order": 5}], [play])


def touch_canvas():
    return obj("Touch Canvas", [{"type": "Canvas", "sorting_order": 20}], [
        obj("LookPad", [rect((0, 0), (1, 1), (0, 0), (0, 0), (-300, 0)),
                        {"type": "LookPad", "x_sensitivity": 0.0103, "y_sensitivity": 0.0103, "by_screen_height": True}]),
        obj("ZoomSlider", [rect((1, 0.5), pivot=(1, 0.5), pos=(-40, 20), size=(80, 440)),
                           {"type": "Slider", "direction": 2, "min_value": 0, "max_value": 4, "whole_numbers": True,
                            "value": 0}],
            [obj("Label", [rect((0.5, 0), pivot=(0.5, 1), pos=(0, -44), size=(120, 30)), txt("变焦", 20)])]),
        obj("FireButton", [rect((1, 0), pivot=(1, 0), pos=(-150, 50), size=(160, 160)), img("#C0302099", "fire_button"),
                           {"type": "FireControl"}], [obj("Label", [stretch(), txt("开火", 32)])]),
        button("PauseButton", "II", rect((0, 1), pivot=(0, 1), pos=(20, -20), size=(80, 80)), [SCRIPT],
               ["PauseGame.PGame"], color="#00000080", size=34),
    ])


def panel_canvas():
    s = [SCRIPT]

    def panel(name, title, colour, title_colour, buttons, extra=()):
        kids = [obj("Title", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -110), size=(700, 70)), txt(title, 52, title_colour)])]
        kids += list(extra)
        kids += buttons
        return obj(name, [stretch(), img(colour, catches=True)], kids, active=False)

    complete = panel("LevelCompletePanel", "任务完成", "#0B2A12E0", "#FFD040", [
        button("NextButton", "下一关", rect((0.5, 0), pivot=(0.5, 0), pos=(260, 90), size=(220, 70)), s, ["PauseGame.Next"]),
        button("ReloadButton", "重新开始", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 90), size=(220, 70)), s,
               ["PauseGame.Reload"], color="#1565C0"),
        button("HomeButton", "主页", rect((0.5, 0), pivot=(0.5, 0), pos=(-260, 90), size=(220, 70)), s,
               ["PauseGame.Home"], color="#455A64"),
    ], [obj("Subtitle", [rect((0.5, 0.5), pos=(0, 40), size=(800, 60)), txt("全部敌人已被消灭", 34)])])
    over = panel("GameOverPanel", "任务失败", "#2A0B0BE0", "#FF5050", [
        button("ReloadButton", "重新开始", rect((0.5, 0), pivot=(0.5, 0), pos=(-150, 90), size=(240, 70)), s,
               ["PauseGame.Reload"], color="#1565C0"),
        button("HomeButton", "主页", rect((0.5, 0), pivot=(0.5, 0), pos=(150, 90), size=(240, 70)), s,
               ["PauseGame.Home"], color="#455A64"),
    ], [obj("GameOverText", [rect((0.5, 0.5), pos=(0, 40), size=(900, 60)), txt("敌人没有被全部消灭", 34)])])
    paused = panel("PausePanel", "暂停", "#000000E0", "#FFFFFF", [
        button("ResumeButton", "继续", rect((0.5, 0.5), pos=(0, 70), size=(260, 64)), s, ["PauseGame.RGame"]),
        button("ReloadButton", "重新开始", rect((0.5, 0.5), pos=(0, -10), size=(260, 64)), s, ["PauseGame.Reload"],
               color="#1565C0"),
        button("HomeButton", "主页", rect((0.5, 0.5), pos=(0, -90), size=(260, 64)), s, ["PauseGame.Home"],
               color="#455A64"),
    ])
    return obj("Panel Canvas", [{"type": "Canvas", "sorting_order": 40}], [complete, over, paused])


def stage_script():
    pc = "Panel Canvas"
    return obj(SCRIPT, [
        # First: a bad "Level" is mended before the play controller reads it.
        {"type": "StageLevelCheck"},
        {"type": "GamePlay",
         "CanvasPlayPanel": "Touch Canvas",
         "PlayPanel": "HUD Canvas/PlayPanel", "LevelCompletePanel": f"{pc}/LevelCompletePanel",
         "GameOverPanel": f"{pc}/GameOverPanel", "NextBtn": f"{pc}/LevelCompletePanel/NextButton",
         "Player": "Player", "EnemySoldiersLeftText": "HUD Canvas/PlayPanel/EnemiesBox/EnemiesLeft",
         "TimerText": "HUD Canvas/PlayPanel/TimerBox/TimerText",
         "GameOverText": f"{pc}/GameOverPanel/GameOverText",
         "Mission": [f"Guards/Group {g + 1}" for g in range(GROUPS)], "Enemy": guard_paths(),
         "Directlght": "Sun"},
        {"type": "PauseGame", "Paused": f"{pc}/PausePanel", "P": "Touch Canvas/PauseButton"},
        # The health bar and red edges while the guards' bullets drain the player (drawn by the window).
        {"type": "PlayerHealthDisplay"},
    ])


def stages_main_scene():
    return {"scene": SCENE, "objects": [
        obj("Sun", [{"type": "Light", "kind": "directional", "intensity": 1.0, "color": "#FFF4E0"}], rot=[40, -25, 0]),
        surroundings(),
        compound(),
        sentry_tower(),
        obj("Guards", children=[group(g) for g in range(GROUPS)]),
        player(),
        stage_script(),
        hud_canvas(),
        touch_canvas(),
        panel_canvas(),
    ]}
