"""Shared templates: the person and its dead bodies, the car, the sport bike, the bullet-camera bullet, tracer, shell."""

SKIN = "#E0B090"

PERSON_ANIMATOR = [
    "Any -> Die when Die",
    # the flag an assassin's victim falls by
    "Any -> Die when Death",
    "Any -> Panic when trigger panic_trig and !Die",
    "Any -> Shoot when Shoot and !Die",
    # gunmen who turn on the player, and a gunman who shoots a civilian
    "Any -> Shoot when Firing Rifle and !Die",
    "Any -> Shoot when Fire and !Die",
    # a boss who gives himself up
    "Any -> Panic when Hands Up and !Die",
    "Idle -> Walk when Walk",
    "Idle -> Run when Run and !Walk",
    "Idle -> Run when trigger turn_run_0",
    "Idle -> Talk when talk",
    "Idle -> Drunk when Drunk",
    "Talk -> Walk when Walk",
    "Talk -> Run when Run and !Walk",
    "Talk -> Run when trigger turn_run_0",
    "Talk -> Idle when !talk",
    "Walk -> Run when Run and !Walk",
    "Walk -> Run when trigger turn_run_0",
    "Walk -> Drunk when Drunk",
    "Walk -> Idle when !Walk",
    "Run -> Walk when Walk",
    "Panic -> Run when Run",
    "Drunk -> Run when Run and !Walk",
    # a gunman firing his rifle, who may pause, nervous, before he fires again
    "Any -> Shooting when Firing Rifle and !Nervous and !Die",
    "Shooting -> Nervous when Nervous",
    "Nervous -> Run when Run",
    # a man stopped for a conversation
    "Idle -> Talking when Talking",
    "Walk -> Talking when Talking",
    "Talking -> Walk when Walk",
    "Talking -> Run when Run",
    "Talking -> Idle when !Talking",
]


# The rifle in the player's hands is drawn by its own short camera only; every other camera leaves
# that layer out.
RIFLE_LAYER = 8
RIFLE_MASK = 1 << RIFLE_LAYER
WORLD_MASK = ~RIFLE_MASK


# Stock and metal colours and zoom steps (fields of view) of the seven rifles. Each list reaches
# the highest zoom-slider maximum that rifle can get in a mission (a full scope on the hunting
# rifle: 5; rifle 1: 5; rifle 2: 7; the others keep the slider's own 4).
RIFLE_LOOKS = [
    ("#6B4226", "#222222", [60, 30, 15, 8, 4, 3]),
    ("#556B2F", "#1A1A1A", [60, 30, 15, 8, 4, 3]),
    ("#3A3F44", "#151515", [60, 28, 14, 7, 4, 3, 2.5, 2]),
    ("#8A5A30", "#101010", [60, 28, 13, 7, 3.5]),
    ("#A08A60", "#1A1A1A", [60, 26, 12, 6, 3.5]),
    ("#5F6F7F", "#121212", [60, 25, 12, 6, 3]),
    ("#C8CCD0", "#2A2A2A", [60, 24, 11, 5, 2.5]),
]


def vis(shape, size, color, part=None, offset=None, layer=None):
    v = {"type": "Visual", "shape": shape, "size": size, "color": color}
    if layer is not None:
        v["layer"] = layer
    if offset:
        v["offset"] = offset
    if part:
        v["part"] = part
    return v


HAIR_COLOURS = ["#2B2019", "#4A3322", "#151210", "#6B4A2B", "#8A8580"]


def lighter(colour, k=0.45):
    """A colour mixed a fraction k of the way to white: the band that sets a dark hat off its crown."""
    c = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(v + (255 - v) * k):02X}" for v in c)


def hair_of(look):
    """A hair colour that stays the same for a look from one generation to the next."""
    key = look.get("jacket", "") + look.get("skin", "")
    return HAIR_COLOURS[sum(ord(ch) for ch in key) % len(HAIR_COLOURS)]


def rig_parts(jacket="#3A4A6A", trousers="#2A2A2A", skin=SKIN, hat=None, briefcase=None, gun=None, shoes="#1A1A1A",
              hair=HAIR_COLOURS[0]):
    """The visible body, each part named so a dead-body copy can take its pose. Rounded pieces where
    a silhouette reads at range (head, hair, shoulders, hands, shoes); a hand, a shoe, the hair and
    the hat stand at the joint they turn about (shoulder, hip, neck) and hang off it by their offset.
    No part here has a collider: the shot reads only the person's "Body" capsule and "Head" box."""
    def part(name, pos, comps, active=True, children=None, rot=None):
        o = {"name": name, "position": pos, "components": comps}
        if rot:
            o["rotation"] = rot
        if not active:
            o["active"] = False
        if children:
            o["children"] = children
        return o

    hat_colour = hat or "#202020"
    return [
        part("Torso", [0, 1.2, 0], [vis("cylinder", [0.42, 0.6, 0.25], jacket, "torso")]),
        part("Shoulders", [0, 0.9, 0], [vis("sphere", [0.58, 0.17, 0.27], jacket, "torso_shoulders", [0, 0.56, 0])]),
        part("Hips", [0, 0.92, 0], [vis("sphere", [0.38, 0.22, 0.25], trousers, "hips")]),
        part("Neck", [0, 1.56, 0], [vis("cylinder", [0.12, 0.1, 0.12], skin, "neck")]),
        part("HeadMesh", [0, 1.75, 0], [vis("sphere", [0.24, 0.29, 0.26], skin, "head")]),
        part("Hair", [0, 1.6, 0], [vis("sphere", [0.26, 0.2, 0.27], hair, "hair", [0, 0.23, -0.02])]),
        part("ArmL", [-0.3, 1.2, 0], [vis("capsule", [0.12, 0.62, 0.12], jacket, "arm_l")]),
        part("ArmR", [0.3, 1.2, 0], [vis("capsule", [0.12, 0.62, 0.12], jacket, "arm_r")]),
        part("HandL", [-0.3, 1.51, 0], [vis("sphere", [0.1, 0.12, 0.1], skin, "hand_l", [0, -0.67, 0.01])]),
        part("HandR", [0.3, 1.51, 0], [vis("sphere", [0.1, 0.12, 0.1], skin, "hand_r", [0, -0.67, 0.01])]),
        part("LegL", [-0.11, 0.47, 0], [vis("capsule", [0.16, 0.9, 0.16], trousers, "leg_l")]),
        part("LegR", [0.11, 0.47, 0], [vis("capsule", [0.16, 0.9, 0.16], trousers, "leg_r")]),
        part("FootL", [-0.11, 0.92, 0], [vis("sphere", [0.13, 0.1, 0.27], shoes, "foot_l", [0, -0.87, 0.05])]),
        part("FootR", [0.11, 0.92, 0], [vis("sphere", [0.13, 0.1, 0.27], shoes, "foot_r", [0, -0.87, 0.05])]),
        # A wide brim, a tall crown and a paler band: a hat reads at the second zoom step.
        part("Hat", [0, 1.6, 0], [vis("cylinder", [0.44, 0.035, 0.44], hat_colour, "hat", [0, 0.285, 0])],
             active=hat is not None,
             children=[part("Crown", [0, 0, 0], [vis("cylinder", [0.28, 0.21, 0.28], hat_colour, "hat", [0, 0.395, 0])]),
                       part("Band", [0, 0, 0], [vis("cylinder", [0.29, 0.045, 0.29], lighter(hat_colour), "hat",
                                                    [0, 0.33, 0])])]),
        part("Briefcase", [0.33, 0.62, 0], [vis("box", [0.11, 0.36, 0.5], briefcase or "#4A2A10", "briefcase"),
                                            vis("box", [0.04, 0.06, 0.16], "#141414", "briefcase", [0, 0.2, 0])],
             active=briefcase is not None),
        # Stock and receiver, barrel, magazine: a rifle's outline, 1.2 m long.
        part("Gun", [0.22, 1.05, 0.25], [vis("box", [0.07, 0.13, 0.66], gun or "#151515", "gun"),
                                         vis("box", [0.035, 0.035, 0.54], "#0C0C0C", "gun", [0, 0.03, 0.58]),
                                         vis("box", [0.05, 0.17, 0.08], "#0C0C0C", "gun", [0, -0.13, 0.1])],
             active=gun is not None, rot=[-10, 0, 0]),
    ]


def person():
    return {"root": {
        "name": "Person",
        "comment": "A scripted person. Child 0 is the target marker, child 3 shows on a passive death; the "
                   "body capsule and the head box carry the tag that tells the shot what was hit.",
        "components": [
            {"type": "Behaviour_AI", "agent": ".", "anim": ".", "can_run": True, "can_getscared": True},
            {"type": "NavAgent", "speed": 1.5, "acceleration": 8, "angular_speed": 360, "auto_braking": True},
            {"type": "Animator", "default_state": "Idle", "transitions": PERSON_ANIMATOR},
            {"type": "DamageManager", "hp": 100, "Score": 10,
             "deadbody": ["templates/dead_person", "templates/dead_person_forward", "templates/dead_person_headshot"]},
        ],
        "children": [
            {"name": "Indicator", "active": False, "position": [0, 2.3, 0],
             "components": [{"type": "IndicatorMarker", "color": "#FF3030", "icon": "target_marker",
                             "arrow_icon": "target_arrow"}]},
            {"name": "Body", "components": [
                {"type": "CapsuleCollider", "center": [0, 0.8, 0], "radius": 0.3, "height": 1.6},
                {"type": "Hit_Body", "RootObject": ".", "damageManage": "."}]},
            {"name": "Head", "position": [0, 1.77, 0], "components": [
                {"type": "BoxCollider", "size": [0.32, 0.34, 0.32]},
                {"type": "Hit_Head", "RootObject": ".", "damageManage": "."}]},
            {"name": "PassiveDeath", "active": False, "components": [
                vis("plane", [1.3, 1, 1.3], "#6E0A0A", None, [0, 0.02, -0.6]),
                {"type": "Effect", "kind": "blood", "color": "#8A0000", "duration": 1.2}]},
            {"name": "Rig", "children": rig_parts()},
            # A soft dark blob on the ground under the feet; it has no part, so it stays flat.
            {"name": "Shadow", "position": [0, 0.075, 0],
             "components": [vis("cylinder", [0.78, 0.008, 0.62], "#00000070")]},
        ],
    }}


def look_overrides(look, innocent=False, prefix=""):
    """Instance overrides that dress a person (or one of its dead bodies) in a look."""
    ov = {}
    j = look.get("jacket")
    if j:
        for p in ("Torso", "Shoulders", "ArmL", "ArmR"):
            ov[f"{prefix}Rig/{p}>Visual.color"] = j
    if look.get("trousers"):
        for p in ("LegL", "LegR", "Hips"):
            ov[f"{prefix}Rig/{p}>Visual.color"] = look["trousers"]
    if look.get("skin"):
        for p in ("HeadMesh", "Neck", "HandL", "HandR"):
            ov[f"{prefix}Rig/{p}>Visual.color"] = look["skin"]
    if j or look.get("skin"):
        ov[f"{prefix}Rig/Hair>Visual.color"] = hair_of(look)
    for item, path in (("hat", "Hat"), ("briefcase", "Briefcase"), ("gun", "Gun")):
        if look.get(item):
            ov[f"{prefix}Rig/{path}>active"] = True
            ov[f"{prefix}Rig/{path}>Visual.color"] = look[item]
            if item == "hat":
                ov[f"{prefix}Rig/Hat/Crown>Visual.color"] = look[item]
                ov[f"{prefix}Rig/Hat/Band>Visual.color"] = lighter(look[item])
    return ov


def dead_body(kind):
    """A dead body: the same part names as the living person (the pose copy finds them) on a rig
    that falls over once it has taken the pose."""
    fall = {"back": [-86, 0, 0], "forward": [84, 0, 0], "headshot": [-86, 0, 0]}[kind]
    rig_children = rig_parts()
    if kind == "headshot":
        # On the face of the head part, so it goes wherever the head goes as the body falls.
        head = next(p for p in rig_children if p["name"] == "HeadMesh")
        head.setdefault("children", []).append({"name": "HeadWound", "position": [0, 0.01, 0.1], "components": [
            vis("sphere", [0.16, 0.16, 0.1], "#8A0000"),
            {"type": "Effect", "kind": "blood", "color": "#9A0000", "duration": 1.5, "size": 0.6}]})
    pool_z = -1.4 if fall[0] < 0 else 1.4
    return {"root": {
        "name": {"back": "DeadPerson", "forward": "DeadPersonForward", "headshot": "DeadPersonHeadshot"}[kind],
        "comment": "Dead body: the rig takes the living pose, then falls.",
        "children": [
            {"name": "Rig", "tag": "Ragdoll", "components": [
                {"type": "RotationTween", "from": [0, 0, 0], "to": fall, "duration": 0.55}],
             "children": rig_children},
            {"name": "Blood", "position": [0, 0.015, pool_z], "components": [
                vis("plane", [1.2, 1, 1.2], "#5E0606"),
                {"type": "Effect", "kind": "blood", "color": "#8A0000", "duration": 1.0}]},
        ],
    }}


def dead_body_variant(base, name, look):
    """A dead body dressed in a look. A look may bring what its dead body adds: components (a mission's
    script on the body) and children (what the body carries or shows), under "dead_body"."""
    root = {"instance": f"templates/{base}", "name": name, "override": look_overrides(look)}
    extra = look.get("dead_body", {})
    if extra.get("components"):
        root["components"] = list(extra["components"])
    if extra.get("children"):
        root["children"] = list(extra["children"])
    return {"root": root}


def car():
    wheel = lambda n, x, z: {"name": n, "position": [x, 0.36, z], "rotation": [0, 0, 90],
                             "components": [vis("cylinder", [0.72, 0.26, 0.72], "#141414", "wheel")]}
    return {"root": {
        "name": "Car",
        "comment": "A car that drives its waypoint circuit. Its collider is a capsule: a box would read as a head.",
        "components": [
            {"type": "Behaviour_AI", "agent": ".", "car_drive": True},
            {"type": "NavAgent", "speed": 12, "acceleration": 6, "angular_speed": 90, "auto_braking": False},
            {"type": "CapsuleCollider", "center": [0, 0.8, 0], "radius": 0.8, "height": 4.4, "direction": 2},
        ],
        "children": [
            {"name": "Chassis", "position": [0, 0.62, 0], "components": [vis("box", [1.8, 0.62, 4.4], "#B03030", "body")]},
            {"name": "Cabin", "position": [0, 1.2, -0.25], "components": [vis("box", [1.6, 0.58, 2.2], "#9DB4C6", "cabin")]},
            {"name": "Lights", "position": [0, 0.7, 2.21], "components": [vis("box", [1.5, 0.12, 0.02], "#FFF2C0")]},
            wheel("Wheel FL", -0.86, 1.4), wheel("Wheel FR", 0.86, 1.4),
            wheel("Wheel RL", -0.86, -1.4), wheel("RTyre", 0.86, -1.4),
            {"name": "Tail Lights", "position": [0, 0.74, -2.21], "components": [vis("box", [1.5, 0.1, 0.02], "#B01818")]},
            {"name": "Bumpers", "position": [0, 0.42, 0], "components": [vis("box", [1.84, 0.16, 4.5], "#2A2A2A")]},
            # A dark blob on the road under the car.
            {"name": "Shadow", "position": [0, 0.075, 0], "components": [vis("cylinder", [2.5, 0.008, 5.0], "#00000078")]},
        ],
    }}


def sport_bike():
    """The rider's parked sport bike of mission 20. The bullet camera tips over the object named
    "SportBike" with its rotation tween on a decisive kill; that object sits under the placed root
    so the tween's angles are its own and the bike keeps the heading the mission gives the root."""
    wheel = lambda n, z: {"name": n, "position": [0, 0.32, z], "rotation": [0, 0, 90],
                          "components": [vis("cylinder", [0.64, 0.12, 0.64], "#111111", "wheel")]}
    return {"root": {
        "name": "Sport Bike",
        "comment": "A parked sport bike that falls onto its left side when its rider is killed.",
        "children": [
            {"name": "SportBike", "components": [
                {"type": "RotationTween", "enabled": False, "from": [0, 0, 0], "to": [0, 0, 78], "duration": 0.6}],
             "children": [
                 wheel("Front Wheel", 0.72), wheel("Rear Wheel", -0.68),
                 {"name": "Frame", "position": [0, 0.62, 0], "rotation": [-8, 0, 0],
                  "components": [vis("box", [0.3, 0.42, 1.2], "#C01818", "body")]},
                 {"name": "Tank", "position": [0, 0.86, 0.22], "components": [vis("box", [0.34, 0.2, 0.5], "#D02020", "body")]},
                 {"name": "Seat", "position": [0, 0.86, -0.34], "components": [vis("box", [0.28, 0.08, 0.52], "#1A1A1A", "body")]},
                 {"name": "Fork", "position": [0, 0.62, 0.66], "rotation": [-22, 0, 0],
                  "components": [vis("cylinder", [0.06, 0.64, 0.06], "#9A9A9A")]},
                 {"name": "Handlebar", "position": [0, 0.98, 0.54], "rotation": [0, 0, 90],
                  "components": [vis("cylinder", [0.04, 0.66, 0.04], "#222222")]},
             ]},
        ],
    }}


# The seven rifles' build, so each one reads apart on the bench and in the hands: barrel length,
# stock length, scope length and scope diameter (metres).
RIFLE_SHAPES = [
    (0.62, 0.40, 0.30, 0.040),
    (0.70, 0.36, 0.34, 0.048),
    (0.66, 0.44, 0.36, 0.044),
    (0.56, 0.38, 0.27, 0.052),
    (0.82, 0.46, 0.40, 0.058),
    (0.70, 0.42, 0.33, 0.046),
    (0.76, 0.34, 0.38, 0.054),
]


# Which rifles carry a bipod under the barrel and a raised cheek rest on the stock.
RIFLE_BIPODS = (2, 4, 5)
RIFLE_CHEEK_RESTS = (1, 4, 6)


def barrel_end(i):
    """Where the muzzle of rifle i ends, along +z from the receiver's origin."""
    return 0.21 + RIFLE_SHAPES[i][0]


def scope_part(i, layer=None, grow=1.0, name="Scope"):
    """The scope of rifle i, `grow` times its stock size."""
    _, _, length, diameter = RIFLE_SHAPES[i]
    return {"name": name, "position": [0, round(0.085 + (grow - 1) * 0.02, 3), 0.06], "rotation": [90, 0, 0],
            "components": [vis("cylinder", [round(diameter * grow, 3), round(length * grow, 3), round(diameter * grow, 3)],
                               "#0C0C0C", "gun", layer=layer)]}


def rifle_parts(i, layer=None, with_scope=True):
    """The visible rifle of index i, muzzle toward +z: stock, receiver, barrel, scope and bolt handle."""
    body, metal, _ = RIFLE_LOOKS[i]
    barrel, stock, _, _ = RIFLE_SHAPES[i]

    def part(name, comp, pos, rot=None):
        o = {"name": name, "position": [round(x, 3) for x in pos], "components": [comp]}
        if rot:
            o["rotation"] = rot
        return o
    parts = [
        part("Stock", vis("box", [0.055, 0.1, stock], body, "gun", layer=layer), (0, -0.02, -0.02 - stock / 2)),
        part("Receiver", vis("box", [0.05, 0.07, 0.3], metal, "gun", layer=layer), (0, 0.01, 0.08)),
        part("Barrel", vis("cylinder", [0.024, barrel, 0.024], metal, "gun", layer=layer), (0, 0.02, 0.21 + barrel / 2), [90, 0, 0]),
        part("Bolt Handle", vis("capsule", [0.02, 0.07, 0.02], metal, "gun", layer=layer), (0.045, 0.02, -0.02), [0, 0, 70]),
    ]
    if i in RIFLE_BIPODS:
        # Folded forward under the barrel, as it rests in the hands.
        for side, x in (("Left", -0.018), ("Right", 0.018)):
            parts.append(part(f"Bipod {side}", vis("cylinder", [0.01, 0.2, 0.01], metal, "gun", layer=layer),
                              (x, -0.005, 0.21 + barrel * 0.45), [96, 0, 0]))
    if i in RIFLE_CHEEK_RESTS:
        parts.append(part("Cheek Rest", vis("box", [0.045, 0.035, stock * 0.45], metal, "gun", layer=layer),
                          (0, 0.045, -0.02 - stock * 0.4)))
    if with_scope:
        parts.insert(3, scope_part(i, layer))
    return parts


def bullet():
    # The rifle that fired, seen from behind as the bullet leaves it.
    guns = []
    for i in range(7):
        guns.append({"name": f"Gun {i}", "active": False, "children": rifle_parts(i) + [
            {"name": "Flash", "active": False, "position": [0, 0.02, 0.86], "components": [
                {"type": "Effect", "kind": "muzzle_flash", "color": "#FFD27A", "duration": 0.12, "size": 0.5}]}]})
    return {"root": {
        "name": "Bullet",
        "tag": "Bullet",
        "comment": "The bullet of the bullet camera. Child 0 is the model (three mesh parts and a sound; its "
                   "child 1 the nose and the spiral wake), child 2 the camera, child 3 the impact shown on arrival.",
        "components": [
            {"type": "bullet_follow_action", "GunToBeShownOnFire": "FlightGuns",
             "MuzzleTobeShownOnFire": [f"FlightGuns/Gun {i}/Flash" for i in range(7)],
             "BulletToBeShown": "BulletModel", "BulletCamera": "BulletCamera", "Clot": "Impact/Clot"},
            {"type": "SphereCollider", "is_trigger": True, "radius": 0.1},
            {"type": "AudioSource", "enabled": False, "clip": "bullet_fly", "loop": True, "volume": 0.8},
        ],
        "children": [
            # A pointed rifle bullet, nose toward +z: child 0 the jacket, child 1 the ogive nose and
            # the spiral wake it winds (put away with it at the strike), child 2 the base.
            {"name": "BulletModel", "active": False, "components": [
                vis("sphere", [0.044, 0.044, 0.044], "#C07838"),
                {"type": "AudioSource", "clip": "bullet_whoosh", "loop": True, "volume": 0.6}],
             "children": [
                 {"name": "Jacket", "position": [0, 0, -0.036], "rotation": [90, 0, 0],
                  "components": [vis("cylinder", [0.044, 0.072, 0.044], "#C88040", "bullet")]},
                 {"name": "Nose", "components": [
                     {"type": "Effect", "kind": "trail", "color": "#F0F4FF", "duration": 0.6, "size": 0.22, "loop": True}],
                  "children": [
                      {"name": f"Ogive {k}", "position": [0, 0, z / 2], "rotation": [90, 0, 0],
                       "components": [vis("cylinder", [d / 2, length / 2, d / 2], "#D08A48", "bullet")]}
                      for k, (z, d, length) in enumerate([(0.035, 0.076, 0.03), (0.062, 0.062, 0.026),
                                                          (0.085, 0.046, 0.022), (0.104, 0.03, 0.018),
                                                          (0.118, 0.016, 0.014)])] + [
                      {"name": "Point", "position": [0, 0, 0.064], "components": [vis("sphere", [0.006, 0.006, 0.006], "#E0A060", "bullet")]}]},
                 {"name": "Base", "position": [0, 0, -0.076], "rotation": [90, 0, 0],
                  "components": [vis("cylinder", [0.04, 0.01, 0.04], "#8A5A28", "bullet")]},
             ]},
            # Kept in its place so that the impact stays child 3; the wake winds from the nose.
            {"name": "Wake"},
            {"name": "BulletCamera", "position": [-0.24, 0.07, -0.8], "rotation": [0, 16, 0], "components": [
                {"type": "Camera", "field_of_view": 50, "near_clip": 0.05, "far_clip": 1000, "depth": 8,
                 "culling_mask": WORLD_MASK},
                {"type": "CameraShake", "enabled": False, "amount": 0.06, "duration": 0.5},
                {"type": "SettingFOVforBulletCam", "FOVForLevels": [1000] * 49, "Bullet": "."}]},
            {"name": "Impact", "active": False, "components": [
                {"type": "Effect", "kind": "blood", "color": "#9A0000", "duration": 1.2, "size": 0.7}],
             "children": [{"name": "Clot", "components": [vis("sphere", [0.12, 0.12, 0.12], "#7A0000")]}]},
            {"name": "FlightGuns", "position": [0.18, -0.16, -0.7], "children": guns},
        ],
    }}


def tracer():
    return {"root": {
        "name": "Tracer",
        "comment": "Tracer of an ordinary shot. Its box is a trigger, so rays never hit it.",
        "components": [
            {"type": "MoveBullet"},
            {"type": "BoxCollider", "is_trigger": True, "size": [0.03, 0.03, 0.4]},
            vis("box", [0.02, 0.02, 0.7], "#FFE08A", "tracer"),
        ],
    }}


def guard_bullet():
    return {"root": {
        "name": "Guard Bullet",
        "comment": "A guard's bullet in the timed stages: flies straight on and hurts the player it enters.",
        "components": [
            # Four hits and the sentry is down.
            {"type": "GuardBullet", "damage": 25},
            {"type": "BoxCollider", "is_trigger": True, "size": [0.05, 0.05, 0.5]},
            vis("box", [0.03, 0.03, 0.6], "#FFB060", "tracer"),
        ],
    }}


def shell():
    return {"root": {
        "name": "Shell",
        "comment": "An ejected cartridge case.",
        "components": [
            {"type": "Rigidbody", "mass": 0.012, "angular_drag": 0.2, "bounciness": 0.3},
            {"type": "CapsuleCollider", "radius": 0.007, "height": 0.055, "direction": 1},
            vis("cylinder", [0.012, 0.055, 0.012], "#C8A040", "shell"),
        ],
    }}


def click_sound():
    return {"root": {
        "name": "Click Sound",
        "comment": "A button's click: plays once and is gone a second later.",
        "components": [
            {"type": "AudioSource", "clip": "click", "play_on_awake": True},
            {"type": "Effect", "kind": "sound", "duration": 1, "color": "#FFFFFF00", "size": 0},
        ],
    }}


def helicopter_parts(body, dark):
    """The helicopter's visible parts; the wreck has the same names, so it falls from the pose the
    helicopter had."""
    return [
        # The main rotor comes first: the touch-down component idles the rotor on its first child.
        {"name": "Main Rotor", "position": [0, 2.05, 0], "components": [{"type": "RotateTyre", "axis": "y", "speed": 17}],
         "children": [{"name": "Blade A", "components": [vis("box", [10, 0.06, 0.35], dark)]},
                      {"name": "Blade B", "components": [vis("box", [0.35, 0.06, 10], dark)]}]},
        {"name": "Cabin", "position": [0, 1.0, 0.4], "components": [vis("sphere", [2.2, 2.0, 3.6], body, "body")]},
        {"name": "Canopy", "position": [0, 1.25, 1.7], "components": [vis("sphere", [1.5, 1.1, 1.3], "#2A3A4A")]},
        {"name": "Tail Boom", "position": [0, 1.2, -3.4], "components": [vis("box", [0.4, 0.4, 4.2], body, "body")]},
        {"name": "Fin", "position": [0, 1.8, -5.4], "components": [vis("box", [0.12, 1.1, 0.7], body)]},
        {"name": "Tail Rotor", "position": [0.3, 1.8, -5.4], "components": [{"type": "RotateTyre", "axis": "x", "speed": 23}],
         "children": [{"name": "Tail Blade", "components": [vis("box", [0.05, 1.6, 0.18], dark)]}]},
        {"name": "Skid L", "position": [-0.8, 0.05, 0.3], "components": [vis("box", [0.1, 0.1, 3.2], dark)]},
        {"name": "Skid R", "position": [0.8, 0.05, 0.3], "components": [vis("box", [0.1, 0.1, 3.2], dark)]},
    ]


def helicopter():
    """A helicopter that flies its waypoint circuit at the height it was placed at (tag "heli": a
    shot on it counts against it); one hit downs it. Its collider is a capsule: a box would read as
    a head."""
    return {"root": {
        "name": "Helicopter",
        "tag": "heli",
        "comment": helicopter.__doc__,
        "components": [
            {"type": "Behaviour_AI", "agent": ".", "walk": True},
            {"type": "NavAgent", "speed": 5, "acceleration": 3, "angular_speed": 45, "auto_braking": False},
            {"type": "CapsuleCollider", "center": [0, 1.1, -0.8], "radius": 1.1, "height": 7.5, "direction": 2},
            {"type": "DamageManager", "deadbody": ["templates/helicopter_wreck"]},
            # Kinematic in the air; were it to touch down it would settle and idle its rotors.
            {"type": "Rigidbody", "is_kinematic": True, "use_gravity": False},
            {"type": "RotateTyre", "axis": "y", "speed": 0},
            {"type": "HelicopterStopRotataion"},
        ],
        "children": helicopter_parts("#2E3B2E", "#151515"),
    }}


def helicopter_wreck():
    """The downed helicopter: burnt, smoking, falling to the ground."""
    return {"root": {
        "name": "Helicopter Wreck",
        "comment": helicopter_wreck.__doc__,
        "components": [{"type": "Rigidbody", "mass": 800, "use_gravity": True, "freeze_rotation": True},
                       {"type": "CapsuleCollider", "center": [0, 1.1, -0.8], "radius": 1.1, "height": 7.5,
                        "direction": 2}],
        "children": helicopter_parts("#1E1E1C", "#0E0E0E") + [
            {"name": "Fire", "position": [0, 1.6, 0], "components": [
                {"type": "Effect", "kind": "explosion", "color": "#FF7A1A", "duration": 2.5, "size": 7}]},
            {"name": "Smoke", "position": [0, 2.2, -1], "components": [
                {"type": "Effect", "kind": "smoke", "color": "#3A3A3A", "duration": 30, "size": 4, "loop": True}]}],
    }}
