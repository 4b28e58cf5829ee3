"""The built missions: who stands where, what they wear, which rules apply, how to win."""
import staging as S
import templates as T
from world import VANTAGES

Y = 0.05  # pavement height the people walk at

# Looks: jacket, trousers, skin, and the optional hat, briefcase and gun colours.
LOOKS = {
    "grey_agent": {"jacket": "#8C8C8C", "trousers": "#2E3034", "skin": "#E2B48E"},
    "hat_man": {"jacket": "#5A3B2A", "trousers": "#2B2B30", "skin": "#D9A47C", "hat": "#151515"},
    "aston": {"jacket": "#1C2740", "trousers": "#1C2030", "skin": "#EBC29C", "briefcase": "#3B2210"},
    "thief": {"jacket": "#B49A66", "trousers": "#3A3226", "skin": "#C58D63", "briefcase": "#141414"},
    "gangster": {"jacket": "#262626", "trousers": "#1B1B3A", "skin": "#CF9B74", "hat": "#8E1414", "gun": "#101010"},
    "rifleman": {"jacket": "#4B5A32", "trousers": "#3A3A2A", "skin": "#B9855E", "gun": "#2A2118"},
    "chip_man": {"jacket": "#ECECEC", "trousers": "#E0E0E0", "skin": "#E6BC96"},
    "soldier": {"jacket": "#434F31", "trousers": "#2F3524", "skin": "#C99670", "hat": "#3C472B", "gun": "#121212"},
    "blue_shirt": {"jacket": "#1E6FE0", "trousers": "#23232B", "skin": "#DDA880"},
    "mafioso": {"jacket": "#1E1E22", "trousers": "#1E1E22", "skin": "#D2A07A", "hat": "#3A3A40"},
    "robber_woman": {"jacket": "#C2185B", "trousers": "#1E1E24", "skin": "#F0C8A0", "briefcase": "#2A1E14"},
    "police": {"jacket": "#15233F", "trousers": "#15233F", "skin": "#C99670", "hat": "#0D1628", "gun": "#111111"},
    # passers-by
    "blue": {"jacket": "#2F5DA8", "trousers": "#2A2A36", "skin": "#E0B090"},
    "red": {"jacket": "#A83232", "trousers": "#303030", "skin": "#F0C8A0"},
    "green": {"jacket": "#3C7A3C", "trousers": "#4A3A2A", "skin": "#8D5A3B"},
    "brown": {"jacket": "#7A5230", "trousers": "#2A2A2A", "skin": "#C68E62"},
    "white_shirt": {"jacket": "#E4E4DC", "trousers": "#33384A", "skin": "#D9A47C"},
    "yellow": {"jacket": "#D8B030", "trousers": "#3A3A48", "skin": "#E0B090"},
    "purple": {"jacket": "#6A3A7A", "trousers": "#2A2A2A", "skin": "#F0C8A0"},
    "teal": {"jacket": "#2E8A8A", "trousers": "#303030", "skin": "#8D5A3B"},
    "orange": {"jacket": "#D0702A", "trousers": "#2A2A36", "skin": "#C68E62"},
    "old_man": {"jacket": "#6E6250", "trousers": "#4A4A4A", "skin": "#E6C0A0", "hat": "#4A3A2A"},
    # the rooftop gunmen, in dark combat jackets and black caps
    "roof_gunman": {"jacket": "#3B3F45", "trousers": "#23262B", "skin": "#C99670", "hat": "#141414", "gun": "#101010"},
    # the two gunmen among the crowd
    "fat_gunman": {"jacket": "#5C3A1E", "trousers": "#2B2B2B", "skin": "#D9A47C", "gun": "#101010"},
    "black_gunman": {"jacket": "#141414", "trousers": "#141414", "skin": "#8D5A3B", "hat": "#141414", "gun": "#101010"},
    # the three planners at the fountain
    "planner_fat": {"jacket": "#B89B72", "trousers": "#4A4036", "skin": "#E0B090", "briefcase": "#3B2210"},
    "planner_black": {"jacket": "#1A1A1A", "trousers": "#1A1A1A", "skin": "#8D5A3B"},
    "planner_blue": {"jacket": "#24489A", "trousers": "#2A2A30", "skin": "#D2A07A"},
    # the four street gangsters: one in a cap, the others by their jackets
    "gang_green": {"jacket": "#2F6B2F", "trousers": "#1B1B3A", "skin": "#C58D63", "gun": "#101010"},
    "gang_grey": {"jacket": "#7A7A7A", "trousers": "#1B1B3A", "skin": "#E2B48E", "gun": "#101010"},
    "gang_red": {"jacket": "#9E1B1B", "trousers": "#1B1B3A", "skin": "#8D5A3B", "gun": "#101010"},
    # the double agent in his leather jacket and his bodyguard in black
    "jacket_agent": {"jacket": "#8A5A2B", "trousers": "#2E3440", "skin": "#E2B48E"},
    "bodyguard": {"jacket": "#121212", "trousers": "#121212", "skin": "#C68E62", "hat": "#121212"},
    "kidnapper": {"jacket": "#2B2B2B", "trousers": "#1A1A1A", "skin": "#C99670", "hat": "#111111", "gun": "#0E0E0E"},
    "killer": {"jacket": "#2EAD4B", "trousers": "#2A2A30", "skin": "#DDA880"},
    "grey_cap": {"jacket": "#3A3F47", "trousers": "#22252A", "skin": "#CF9B74", "hat": "#8E9196", "gun": "#101010"},
    "steve": {"jacket": "#B8A070", "trousers": "#2A2A30", "skin": "#E6BC96", "hat": "#1A1A1A"},
    "robber": {"jacket": "#202020", "trousers": "#2A2A2A", "skin": "#C68E62", "hat": "#3A3A3A", "briefcase": "#5A3A1A",
               "gun": "#0E0E0E"},
    "tech": {"jacket": "#37474F", "trousers": "#263238", "skin": "#E0B090", "briefcase": "#B0BEC5"},
    "blue_cap": {"jacket": "#6D6D6D", "trousers": "#2E2E3A", "skin": "#D9A47C", "hat": "#1565C0"},
    # the two criminals in the getaway car, in the gang's red caps
    "getaway_leather": {"jacket": "#2B2B2B", "trousers": "#3A3A4A", "skin": "#C99670", "hat": "#9A1010", "gun": "#101010"},
    "getaway_tan": {"jacket": "#8A6A44", "trousers": "#2A2A2A", "skin": "#8D5A3B", "hat": "#9A1010", "gun": "#101010"},
    # the assassin stalking agent Kazim, and Kazim with his briefcase
    "assassin": {"jacket": "#151515", "trousers": "#151515", "skin": "#D9A47C", "hat": "#151515", "gun": "#0E0E0E"},
    "kazim": {"jacket": "#8A8F98", "trousers": "#2E3440", "skin": "#C68E62", "briefcase": "#5A3A1A"},
    # the man taking the leak to the media van, a pale folder under his arm
    "leaker": {"jacket": "#4A5A6A", "trousers": "#2A2E36", "skin": "#E0B090", "briefcase": "#D8CCA0"},
    "reporter": {"jacket": "#B03A5A", "trousers": "#2A2A30", "skin": "#F0C8A0"},
    # the rider in black leathers and a red helmet, the colour of his bike
    "rider": {"jacket": "#1C1C1C", "trousers": "#1C1C24", "skin": "#D2A07A", "hat": "#C01818"},
    # the gangster stepping out of the boss's car, in a purple suit and a black hat
    "mob_suit": {"jacket": "#4A2E5E", "trousers": "#1E1E22", "skin": "#CF9B74", "hat": "#111111", "gun": "#101010"},
    # Rick in his grey suit with the briefcase, and his partner in maroon
    "rick": {"jacket": "#6A707A", "trousers": "#2A2E36", "skin": "#E2B48E", "briefcase": "#2A1A10"},
    "rick_partner": {"jacket": "#7A2430", "trousers": "#22252A", "skin": "#C68E62"},
    # the roof guards by their shirts, and agent Smith in his dark suit
    "guard_blue": {"jacket": "#2A62C8", "trousers": "#22252A", "skin": "#D2A07A"},
    "guard_grey": {"jacket": "#8A8A8A", "trousers": "#22252A", "skin": "#E2B48E"},
    "guard_black": {"jacket": "#141414", "trousers": "#141414", "skin": "#8D5A3B", "hat": "#141414"},
    "agent_smith": {"jacket": "#1E2430", "trousers": "#1E2430", "skin": "#E6BC96"},
    # Mr. Smith in his white suit and his gunman in black, their rifles raised
    "smith_white": {"jacket": "#EDEDE6", "trousers": "#D8D8D0", "skin": "#E6BC96", "gun": "#101010"},
    "smith_gunman": {"jacket": "#161616", "trousers": "#161616", "skin": "#C68E62", "hat": "#161616", "gun": "#101010"},
    # the robbers and their boss
    "robber_blue": {"jacket": "#2A52A8", "trousers": "#2A2A2A", "skin": "#D9A47C", "hat": "#1A1A1A", "gun": "#101010"},
    "robber_black": {"jacket": "#161616", "trousers": "#161616", "skin": "#C99670", "hat": "#161616", "gun": "#101010"},
    "robber_white": {"jacket": "#E2E2DA", "trousers": "#2A2A2A", "skin": "#D9A47C", "hat": "#1A1A1A", "gun": "#101010"},
    "robber_bald": {"jacket": "#1A1A1A", "trousers": "#1A1A1A", "skin": "#8D5A3B", "gun": "#101010"},
    "robber_boss": {"jacket": "#6A4A2A", "trousers": "#2A2420", "skin": "#E2B48E", "hat": "#3A2A1A"},
    # the prisoners in orange, and the prison's guards in grey-blue
    "prisoner_w": {"jacket": "#E8701E", "trousers": "#E8701E", "skin": "#E6BC96"},
    "prisoner_b": {"jacket": "#E8701E", "trousers": "#E8701E", "skin": "#7A4A2E"},
    "warden": {"jacket": "#4A5A6E", "trousers": "#2A3240", "skin": "#D2A07A", "hat": "#2A3240"},
    # the score-run assassins, all in white or all in black
    "white_assassin": {"jacket": "#EDEDED", "trousers": "#DADADA", "skin": "#D9A47C", "hat": "#F4F4F4", "gun": "#1A1A1A"},
    "black_assassin": {"jacket": "#141414", "trousers": "#141414", "skin": "#C68E62", "hat": "#0E0E0E", "gun": "#0E0E0E"},
    # the runner and his lookouts
    "runner": {"jacket": "#E8681A", "trousers": "#E8681A", "skin": "#DDA880"},
    "lookout_blue": {"jacket": "#2A56B0", "trousers": "#23232B", "skin": "#CF9B74", "gun": "#101010"},
    "lookout_black": {"jacket": "#151515", "trousers": "#151515", "skin": "#8D5A3B", "hat": "#151515", "gun": "#101010"},
    "lookout_white": {"jacket": "#E6E6E6", "trousers": "#3A3A48", "skin": "#E0B090", "gun": "#101010"},
    "lookout_bald": {"jacket": "#1E1E1E", "trousers": "#2A2A2A", "skin": "#7A4A2E", "gun": "#101010"},
    # the man walking to the van
    "van_man": {"jacket": "#6B4A2A", "trousers": "#2A2A30", "skin": "#E2B48E", "hat": "#2F6B2F"},
    # the gang leader holding his captive at gunpoint
    "gang_leader": {"jacket": "#C01818", "trousers": "#1B1B1B", "skin": "#D2A07A", "hat": "#111111", "gun": "#101010"},
    # the boss in his white suit and his guards in black
    "boss": {"jacket": "#F2F2EE", "trousers": "#E8E8E2", "skin": "#E6BC96", "hat": "#141414"},
    "guard": {"jacket": "#101010", "trousers": "#101010", "skin": "#C99670", "gun": "#0A0A0A"},
    # the bomb planters in grey work clothes with their red bags
    "planter": {"jacket": "#6E747A", "trousers": "#4A4E52", "skin": "#C58D63", "hat": "#3A3E42", "briefcase": "#B01818"},
}

# The suicide bomber's vest, on him and on his dead body, and the blast of it: his dead body comes up
# with the blast unless a head shot brought him down.
BOMB_VEST = {"name": "Vest", "position": [0, 1.16, 0], "children": [
    {"name": "Charges", "components": [T.vis("box", [0.52, 0.4, 0.32], "#7A6A3A", "torso")]},
    {"name": "Detonator", "position": [0.1, 0.12, 0.17], "components": [T.vis("box", [0.1, 0.06, 0.03], "#D01010")]}]}
BOMB_BLAST = {"name": "Blast", "active": False, "position": [0, 0.9, 0], "components": [
    {"type": "Effect", "kind": "explosion", "color": "#FF8C1A", "duration": 2.0, "size": 6}],
    "children": [{"name": "Scorch", "position": [0, -0.88, 0], "components": [T.vis("plane", [4, 1, 4], "#1E1A16")]}]}
LOOKS["bomber"] = {"jacket": "#5A5A3C", "trousers": "#3A3A30", "skin": "#C68E62", "hat": "#2A2A2A",
                   "dead_body": {"components": [{"type": "Level23BodyHitBlastOnRagdoll", "Blast": "Blast"}],
                                 "children": [BOMB_VEST, BOMB_BLAST]}}


# Extra keys a character may carry: "y" (the height it stands at, a roof), "override" (instance
# overrides of its parts), "children" (objects it carries, after the person's own children).
def walker(name, look, a, b, role="innocent", counted=False, **extra):
    return {"name": name, "look": look, "role": role, "path": [a, b], "walk": True, "counted": counted, **extra}


def stander(name, look, pos, yaw, role="innocent", flee=None, counted=False, **extra):
    return {"name": name, "look": look, "role": role, "pos": pos, "yaw": yaw, "walk": False, "counted": counted,
            "path": flee or [], **extra}


def armed(name, i, gun="#101010"):
    """A gunman's rifle "Enemy Gun<i>" across his chest (its first child the muzzle flash) and "Gun Pos<i>", where
    he holds it when he fires; his behaviour raises it there. The rifle in his rig stays for his dead body."""
    rifle = {"name": f"Enemy Gun{i}", "position": [0.04, 1.12, 0.24], "rotation": [-35, -55, 0],
             "components": [{"type": "Visual", "shape": "box", "size": [0.06, 0.09, 0.95], "color": gun, "part": "gun"}],
             "children": [{"name": "Muzzle Flash", "active": False, "position": [0, 0.02, 0.55], "components": [
                 {"type": "Visual", "shape": "sphere", "size": [0.28, 0.28, 0.4], "color": "#FFD27A"},
                 {"type": "Effect", "kind": "muzzle_flash", "color": "#FFD27A", "duration": 0.15, "size": 0.6,
                  "loop": True}]}]}
    # Held along the hanging right arm, muzzle down: a held rifle moves with that arm, and the shooting
    # pose raises the arm forward, which brings the rifle up to the shoulder pointing at the player.
    aim = {"name": f"Gun Pos{i}", "position": [0.31, 0.95, 0.12], "rotation": [90, 0, 0]}
    return {"children": [rifle, aim],
            "override": {"Rig/Gun>active": False, ".>Behaviour_AI.gun_mine": f"{name}/Enemy Gun{i}",
                         ".>Behaviour_AI.gunpoint": f"{name}/Gun Pos{i}"}}


def spinning_wheel(name, x, z):
    """A wheel that turns as the car drives; the hub bar shows it turning."""
    return {"name": name, "position": [x, 0.36, z], "rotation": [0, 0, 90],
            "components": [T.vis("cylinder", [0.72, 0.26, 0.72], "#141414", "wheel"),
                           {"type": "RotateTyre", "axis": "y", "speed": -12}],
            "children": [{"name": "Hub", "components": [T.vis("box", [0.5, 0.28, 0.1], "#8A8A8A")]}]}


def door_figure(name, look):
    """A criminal caught getting out of the car's door: seen, not shot (no colliders), and replaced
    by the one who stands on the road."""
    ov = T.look_overrides(LOOKS[look])
    ov.update({"Body>active": False, "Head>active": False, ".>Behaviour_AI.can_run": False,
               ".>Behaviour_AI.can_getscared": False})
    return {"instance": "templates/person", "name": name, "active": False, "position": [-1.25, 0.0, 0.1],
            "rotation": [0, -90, 0], "override": ov}


CAR_LOOP = [(-150, -3), (150, -3), (150, 3), (-150, 3)]


def back_lane(x, z, length):
    """The paved lane behind a row of buildings, where the mission takes place."""
    return {"name": "Back Lane", "position": [x, 0.0, z],
            "components": [{"type": "Visual", "shape": "box", "size": [length, 0.06, 9], "color": "#8E8A80",
                            "part": "pavement"}]}


def stop_sensor():
    """What stops a walking man at a stop cube: a small trigger on his own object (his body capsule is
    on a child)."""
    return {"name": "Stop Sensor", "components": [
        {"type": "SphereCollider", "is_trigger": True, "radius": 0.3, "center": [0, 1.0, 0]},
        {"type": "StopManForLevel26"}]}


def stop_cube(pos):
    return {"name": "Stop Cube", "position": [pos[0], 1.0, pos[1]],
            "components": [{"type": "BoxCollider", "is_trigger": True, "size": [0.5, 2, 0.5]}]}


def muzzle_flash(active=False):
    return {"name": "Muzzle Flash", "active": active, "position": [0, 0.02, 0.55], "components": [
        {"type": "Visual", "shape": "sphere", "size": [0.28, 0.28, 0.4], "color": "#FFD27A"},
        {"type": "Effect", "kind": "muzzle_flash", "color": "#FFD27A", "duration": 0.15, "size": 0.6, "loop": True}]}


def armed_swap(name, i, gun="#101010"):
    """A guard with his rifle slung ("Enemy Gun<i>", the first weapon) and a second one he raises to
    the shoulder when he shoots ("Raised Gun<i>", with the muzzle flash the script shows)."""
    kit = armed(name, i, gun)
    raised = {"name": f"Raised Gun{i}", "active": False, "position": [0.22, 1.42, 0.45],
              "components": [{"type": "Visual", "shape": "box", "size": [0.06, 0.09, 0.95], "color": gun}],
              "children": [muzzle_flash()]}
    kit["children"].append(raised)
    kit["override"][".>Behaviour_AI.gun_mine_2"] = f"{name}/Raised Gun{i}"
    return kit


# Where the held rifle's muzzle is in the shooting pose, in front of the right shoulder.
FIRING_MUZZLE = [0.24, 1.42, 0.95]


def firing(name):
    """A gunman firing his held rifle from the start: his controller starts in the firing state and the
    flash at the muzzle keeps beating."""
    return {"override": {".>Animator.default_state": "Shooting"},
            "children": [{**muzzle_flash(active=True), "position": FIRING_MUZZLE}]}


def flash():
    """One flash at the muzzle of the raised rifle, played by its scale tween."""
    return {"name": "Flash", "position": FIRING_MUZZLE, "scale": [0, 0, 0], "components": [
        {"type": "Visual", "shape": "sphere", "size": [0.3, 0.3, 0.45], "color": "#FFD27A"},
        {"type": "ScaleTween", "enabled": False, "from": [1.4, 1.4, 1.4], "to": [0, 0, 0], "duration": 0.25}]}


def swap_rifle(name):
    """A robber whose rifle is slung on his back until he raises his held one to fire."""
    return {"override": {"Rig/Gun>active": False},
            "children": [flash(), {"name": "Slung Rifle", "position": [0.0, 1.2, -0.2], "rotation": [0, 0, 50],
                                   "components": [{"type": "Visual", "shape": "box", "size": [0.06, 0.09, 0.95],
                                                   "color": "#101010"}]}]}


def prison_yard(centre):
    """The prison yard: concrete within a low wall."""
    x, z = centre
    wall = lambda n, p, size: {"name": n, "position": [x + p[0], 0.5, z + p[1]],
                               "components": [{"type": "Visual", "shape": "box", "size": size, "color": "#9A948A"}]}
    return {"name": "Yard", "children": [
        {"name": "Concrete", "position": [x, 0.02, z],
         "components": [{"type": "Visual", "shape": "box", "size": [36, 0.06, 16], "color": "#A8A49A"}]},
        wall("Wall South", (0, -8), [36, 1, 0.3]), wall("Wall West", (-18, 0), [0.3, 1, 16]),
        wall("Wall East", (18, 0), [0.3, 1, 16])]}


def time_limit(target, seconds):
    """The lost-target watcher. It waits inactive among the mission's live objects, so its clock starts
    when the briefing closes: a player who reads the briefing slowly loses none of the time."""
    return {"name": "Time Limit", "active": False,
            "components": [{"type": "Level2FailDueToLostTarget", "FailureTime": seconds, "Target": target}]}


def escape_sensor():
    """A trigger on a fleeing robber that feels the failure volumes (the body capsule is on a child)."""
    return {"name": "Escape Sensor", "components": [
        {"type": "SphereCollider", "is_trigger": True, "radius": 0.35, "center": [0, 1.0, 0]},
        {"type": "LevelFailOnCubeTouch"}]}


def fail_cube(pos):
    return {"name": "Fail Cube", "active": False, "position": [pos[0], 1.5, pos[1]],
            "components": [{"type": "BoxCollider", "is_trigger": True, "size": [4, 3, 5]}]}


# Steve's getaway car, parked at the south kerb heading east; its door swings on a hinge at its front edge.
STEVE_CAR = (91.0, -4.6)
STEVE_DOOR = (91.3, -6.2)  # where Steve stands to get in
STEVE_WALK = 18.0  # seconds of walking from his start to the door


# The people of missions 31 to 36.
LOOKS.update(S.LOOKS)
# The van at the kerb and the spot by its side door where its driver gets in; the boss's hiding place,
# the door of the block at the east end of the south pavement.
VAN = (88.0, -4.8)
VAN_DOOR = (86.6, -6.6)
BOSS_HIDE = (95.5, -9.6)


def lookout_muzzle():
    """A lookout's muzzle flash at the end of his rifle: nothing until its tween plays, one flash each time."""
    return {"name": "Muzzle", "position": [0.26, 1.16, 0.8], "scale": [0, 0, 0], "components": [
        {"type": "Visual", "shape": "sphere", "size": [0.3, 0.3, 0.45], "color": "#FFD27A"},
        {"type": "ScaleTween", "enabled": False, "from": [2.6, 2.6, 2.6], "to": [0, 0, 0], "duration": 0.25}]}


def raised_gun():
    """The rifle a lookout brings up to his shoulder when he opens fire."""
    return {"name": "Raised Gun", "active": False, "position": [0.22, 1.42, 0.4],
            "components": [{"type": "Visual", "shape": "box", "size": [0.06, 0.09, 0.95], "color": "#101010",
                            "part": "gun"}]}


def boss_head(name):
    """The boss's own head collider, so that a head shot on him is told from one on his guards."""
    return {"name": f"{name} Head", "tag": "Criminal", "position": [0, 1.77, 0], "components": [
        {"type": "BoxCollider", "size": [0.32, 0.34, 0.32]},
        {"type": "Hit_Head", "RootObject": name, "damageManage": name}]}


def bomb(pos):
    """A charge on the wall, its light blinking (no collider: scenery is never a box)."""
    return {"name": "Bomb", "position": [pos[0], 1.1, pos[1]], "components": [
        {"type": "Visual", "shape": "box", "size": [0.4, 0.3, 0.12], "color": "#3A3A30"}],
            "children": [{"name": "Light", "position": [0, 0.2, -0.07], "components": [
                {"type": "Visual", "shape": "sphere", "size": [0.08, 0.08, 0.08], "color": "#FF2020"}]}]}


MISSIONS = [
    {
        "index": 0, "vantage": "hotel", "focus": (51, 8), "minX": -45, "maxX": 45,
        "notes": "The grey-jacketed double agent walks the north pavement among passers-by; a body or head "
                 "shot on him wins. Tutorial for a first-time player.",
        "rules": {},
        "characters": [
            walker("Target", "grey_agent", (40, 8.0), (62, 8.0), role="target"),
            walker("Man Blue", "blue", (28, 8.6), (36, 8.6)),
            stander("Woman Red", "red", (70, 8.8), 180, flee=[(90, 8.8), (120, 8.8)]),
            walker("Man Green", "green", (40, -8.0), (60, -8.0)),
            stander("Old Man", "old_man", (52, -8.4), 0, flee=[(30, -8.4), (10, -8.4)]),
        ],
        "cars": [{"name": "Car", "color": "#2F5C9A", "start": 0.35}],
        "shots": [{"target": "Target", "part": "body"}],
    },
    {
        "index": 1, "vantage": "office_west", "focus": (-19, -8), "minX": -45, "maxX": 45,
        "notes": "The man behind the concert fiasco is the only one wearing a hat; he walks the south pavement.",
        "rules": {},
        "characters": [
            walker("Target", "hat_man", (-30, -8.0), (-8, -8.0), role="target"),
            walker("Walker 1", "yellow", (-4, -7.3), (4, -7.3)),
            walker("Walker 2", "purple", (-15, 8.5), (5, 8.5)),
            stander("Couple A", "teal", (-38, -8.2), 90, flee=[(-60, -8.2), (-90, -8.2)]),
            stander("Couple B", "red", (-37.2, -8.5), -90, flee=[(-62, -8.5), (-92, -8.5)]),
        ],
        "cars": [{"name": "Car", "color": "#C8C8C8", "start": 0.7}],
        "shots": [{"target": "Target", "part": "head"}],
    },
    {
        "index": 2, "vantage": "tower", "focus": (78, 8), "minX": -45, "maxX": 45,
        "notes": "The gang leader is the only man in a bright blue shirt; he paces the north pavement in front "
                 "of the low block east of the office. Nobody else on the street wears blue.",
        "rules": {},
        "characters": [
            walker("Blue Shirt", "blue_shirt", (70, 8.0), (90, 8.0), role="target"),
            walker("Walker 1", "red", (94, 8.7), (80, 8.7)),
            walker("Walker 2", "brown", (100, 7.6), (114, 7.6)),
            stander("Newsstand Man", "yellow", (84.5, 9.4), 180, flee=[(110, 8.8), (140, 8.8)]),
            stander("Woman Waiting", "purple", (64.5, 8.6), 90, flee=[(45, 8.6), (20, 8.6)]),
        ],
        "cars": [{"name": "Car", "color": "#3A6B3A", "start": 0.2}],
        "shots": [{"target": "Blue Shirt", "part": "head"}],
    },
    {
        "index": 3, "vantage": "tower", "focus": (41, 8), "minX": -45, "maxX": 45,
        "notes": "Mr. Aston, in a dark suit, is the only man with a briefcase; he paces the north pavement "
                 "in front of the bank and the office.",
        "rules": {},
        "characters": [
            walker("Mr Aston", "aston", (30, 8.0), (52, 8.0), role="target"),
            walker("Walker 1", "brown", (20, 8.7), (26, 8.7)),
            walker("Walker 2", "white_shirt", (30, -14), (50, -20)),
            walker("Walker 3", "green", (48, -8.0), (28, -8.0)),
            stander("Doorman", "blue", (23.5, 9.4), 180, flee=[(10, 8.5), (-20, 8.5)]),
        ],
        "cars": [{"name": "Car", "color": "#1E1E1E", "start": 0.1}],
        "shots": [{"target": "Mr Aston", "part": "body"}],
    },
    {
        "index": 4, "vantage": "skyline", "focus": (-100, 12), "minX": -45, "maxX": 45,
        "notes": "Three gunmen in black caps hold the roof of the parking deck. While one or two of them are "
                 "left they raise their rifles and fire at the player, whose health runs out in about "
                 "sixteen seconds; a shot into the scenery makes all three fire, and the player is dead two "
                 "seconds later. The street below is full of passers-by.",
        "rules": {},
        "characters": [
            stander("Roof Gunman 1", "roof_gunman", (-93, 14.5), 40, role="criminal", counted=True, y=20.5,
                    **armed("Roof Gunman 1", 1)),
            walker("Roof Gunman 2", "roof_gunman", (-99, 23), (-113, 23), role="criminal", counted=True, y=20.5,
                   **armed("Roof Gunman 2", 2)),
            stander("Roof Gunman 3", "roof_gunman", (-110, 13.5), -30, role="criminal", counted=True, y=20.5,
                    **armed("Roof Gunman 3", 3)),
            walker("Walker 1", "blue", (-94, -8.0), (-80, -8.0)),
            walker("Walker 2", "yellow", (-78, -7.4), (-92, -7.4)),
            stander("Woman", "purple", (-86, -9.3), 0, flee=[(-70, -9.3), (-60, -9.3)]),
        ],
        "cars": [{"name": "Car", "color": "#8A1E1E", "start": 0.3}],
        "scripts": [{"type": "Level5Work", "fields": {"Flag": True, "FailFlag": True}}],
        "shots": [{"target": "Roof Gunman 1", "part": "body"}, {"target": "Roof Gunman 3", "part": "head", "wait": 1.5},
                  {"target": "Roof Gunman 2", "part": "body", "wait": 4.5}],
    },
    {
        "index": 7, "vantage": "parking", "focus": (-53, -8), "minX": -50, "maxX": 50,
        "notes": "The thief with the black briefcase walks the south pavement eastwards.",
        "rules": {},
        "characters": [
            walker("Briefcase Man", "thief", (-66, -8.0), (-40, -8.0), role="target"),
            walker("Walker 1", "orange", (-60, 8.4), (-40, 8.4)),
            walker("Walker 2", "teal", (-30, -7.5), (-20, -7.5)),
            stander("Girl", "red", (-76, -8.5), 90, flee=[(-100, -8.5), (-130, -8.5)]),
            stander("Man Bench", "brown", (-62, -9.4), 0, flee=[(-90, -9.0), (-120, -9.0)]),
        ],
        "cars": [],
        "shots": [{"target": "Briefcase Man", "part": "head"}],
    },
    {
        "index": 8, "vantage": "office_east", "focus": (118, 6), "minX": -45, "maxX": 45,
        "notes": "Two gunmen walk among the people on the north pavement at the east end: the stout one in the "
                 "brown leather jacket and the one dressed all in black; they are the only ones with rifles. "
                 "Once one of them is down the other raises his rifle and fires at the player, whose health "
                 "runs out in about eight seconds; a shot into the scenery makes both fire, and the mission is "
                 "lost five and a half seconds later unless it was won.",
        "rules": {},
        "characters": [
            walker("Fat Criminal", "fat_gunman", (108, 8.2), (124, 8.2), role="criminal", counted=True,
                   **armed("Fat Criminal", 2)),
            stander("Black Criminal", "black_gunman", (131, 9.2), -160, role="criminal", counted=True,
                    **armed("Black Criminal", 3)),
            walker("Walker 1", "white_shirt", (113, 8.9), (100, 8.9)),
            walker("Walker 2", "teal", (119, 7.3), (137, 7.3)),
            stander("Vendor", "orange", (115.5, 9.5), 180, flee=[(100, 9.4), (90, 9.4)]),
            stander("Girl", "red", (126, 9.5), 150, flee=[(140, 9.4), (150, 9.4)]),
            walker("Walker 3", "blue", (104, -8.0), (124, -8.0)),
        ],
        "cars": [{"name": "Car", "color": "#2E4A7A", "start": 0.5}],
        "scripts": [{"type": "Level9Work", "fields": {"Flag": True, "FailFlag": True}}],
        "shots": [{"target": "Fat Criminal", "part": "body"}, {"target": "Black Criminal", "part": "head", "wait": 1.5}],
    },
    {
        "index": 10, "vantage": "parking", "focus": (-141, -8), "minX": -45, "maxX": 45,
        "notes": "The mafia associate, in a black suit and a grey hat, walks the south pavement at the west end "
                 "of the street towards the road, where he means to get into his car.",
        "rules": {},
        "characters": [
            walker("Mafia Associate", "mafioso", (-134, -8.0), (-152, -8.0), role="target"),
            walker("Walker 1", "orange", (-157, 4.5), (-157, -6.5)),
            walker("Walker 2", "white_shirt", (-111, -7.4), (-124, -7.4)),
            stander("Shopkeeper", "green", (-146, -9.4), 20, flee=[(-120, -9.0), (-90, -9.0)]),
            stander("Old Man", "old_man", (-128, -9.0), -60, flee=[(-105, -8.8), (-80, -8.8)]),
        ],
        "cars": [{"name": "Car", "color": "#5A5A62", "start": 0.6}],
        "shots": [{"target": "Mafia Associate", "part": "body"}],
    },
    {
        "index": 15, "vantage": "office_west", "focus": (9, -8.6), "minX": -45, "maxX": 45,
        "notes": "Two policemen in dark blue hold the woman in the magenta coat with the black bag at the door "
                 "of the shops; she is the only woman in that colour and the only one with a bag. Once she is down "
                 "everyone runs away from her spot: the bullet that killed her stays there, and kills whoever "
                 "runs into it.",
        "rules": {},
        "characters": [
            stander("Robber", "robber_woman", (9.0, -8.8), -20, role="target", flee=[(6, -6.8), (-40, -7.0)]),
            stander("Police 1", "police", (6.5, -8.6), 85, flee=[(-14, -8.8), (-44, -8.8)]),
            stander("Police 2", "police", (11.5, -8.4), -100, flee=[(26, -8.0), (52, -8.0)]),
            walker("Walker 1", "yellow", (16, -7.3), (26, -7.3)),
            walker("Walker 2", "green", (-2, 8.5), (14, 8.5)),
        ],
        "cars": [{"name": "Car", "color": "#E8E8E8", "start": 0.45}],
        "shots": [{"target": "Robber", "part": "head"}],
    },
    {
        "index": 20, "vantage": "office_east", "focus": (34, -20), "minX": -45, "maxX": 45,
        "notes": "Three men plan mass casualties in a huddle west of the fountain: the stout one in the beige "
                 "coat with the briefcase, the one in black and the one in the blue jacket. Nobody else stands "
                 "with them. If all three are still alive forty seconds after the mission came up, everyone runs; "
                 "they flee away from the huddle, round the square.",
        "rules": {},
        "characters": [
            stander("Fat Planner", "planner_fat", (31.5, -22.5), 70, role="criminal", counted=True,
                    flee=[(25, -27), (24, -14)]),
            stander("Black Planner", "planner_black", (33.3, -21.2), -150, role="criminal", counted=True,
                    flee=[(40, -13.5), (50, -26)]),
            stander("Blue Planner", "planner_blue", (33.1, -23.7), -40, role="criminal", counted=True,
                    flee=[(38, -27.5), (48, -21)]),
            walker("Bystander 1", "brown", (46, -12), (26, -12)),
            stander("Bystander 2", "yellow", (42.5, -17), 30, flee=[(53, -13), (54, -26)]),
            walker("Walker 1", "white_shirt", (22, -8.0), (56, -8.0)),
        ],
        "cars": [{"name": "Car", "color": "#4A4A52", "start": 0.15}],
        "scripts": [{"type": "Level21Work", "fields": {
            "Fat": "Fat Planner", "Black": "Black Planner", "Blue": "Blue Planner",
            "Ch1": "Bystander 1", "Ch2": "Bystander 2",
            "PathForFat": "Waypoints/Fat Planner 1", "PathForBlack": "Waypoints/Black Planner 1",
            "PathForBlue": "Waypoints/Blue Planner 1", "PathFor1Ch": "Waypoints/Bystander 1 1",
            "TimeToFailLevel": 40}}],
        "shots": [{"target": "Fat Planner", "part": "head"}, {"target": "Black Planner", "part": "body", "wait": 1.5},
                  {"target": "Blue Planner", "part": "head", "wait": 4.5}],
    },
    {
        "index": 23, "vantage": "hotel", "focus": (-62, 8), "minX": -50, "maxX": 50,
        "notes": "Four armed gangsters hang about on the north pavement in front of the low block west of the "
                 "park: the one in the red cap, and the ones in the green, grey and red jackets. Once one of "
                 "them is down the others run, each along his own stretch of the street, away from the spot.",
        "rules": {},
        "characters": [
            stander("Cap Gangster", "gangster", (-62, 8.6), -160, role="criminal", counted=True,
                    flee=[(-80, 8.6), (-94, 8.6)]),
            stander("Green Gangster", "gang_green", (-60.2, 7.5), -70, role="criminal", counted=True,
                    flee=[(-47, 7.5), (-37, 8.2)]),
            stander("Grey Gangster", "gang_grey", (-63.8, 7.3), 60, role="criminal", counted=True,
                    flee=[(-72, -0.5), (-86, -0.5)]),
            stander("Red Gangster", "gang_red", (-61.6, 9.4), 170, role="criminal", counted=True,
                    flee=[(-53, 2.5), (-41, 1.5)]),
            walker("Walker 1", "blue", (-76, 9.3), (-90, 9.3)),
            stander("Woman", "purple", (-50.5, 9.5), 180, flee=[(-40, 9.5), (-30, 9.5)]),
            walker("Walker 2", "yellow", (-44, 7.0), (-32, 7.0)),
        ],
        "cars": [{"name": "Car", "color": "#D0D0D0", "start": 0.8}],
        "scripts": [{"type": "Level24Work", "fields": {
            "Cap": "Cap Gangster", "Green": "Green Gangster", "Grey": "Grey Gangster", "Red": "Red Gangster",
            "PathForCap": "Waypoints/Cap Gangster 1", "PathForGreen": "Waypoints/Green Gangster 1",
            "PathForGrey": "Waypoints/Grey Gangster 1", "PathForRed": "Waypoints/Red Gangster 1"}}],
        "shots": [{"target": "Cap Gangster", "part": "head"}, {"target": "Green Gangster", "part": "body", "wait": 1.5},
                  {"target": "Grey Gangster", "part": "body", "wait": 4.0},
                  {"target": "Red Gangster", "part": "body", "wait": 4.0}],
    },
    # ---- Mr. Wood's family, the dog's bag, the back door, the informants, the bomb clock, the runner: 31-36 ----
    {
        "index": 31, "vantage": "south2", "focus": (-146, 8.5), "minX": -45, "maxX": 45,
        "notes": "A gunman in a dark jacket and black cap holds Mr. Wood, his wife and his son at gunpoint against "
                 "the west block on the north pavement. A shot into the scenery sends everyone running: the gunman "
                 "runs a few steps along the wall, the family flees the other way.",
        "rules": {},
        "characters": [
            {**stander("Gunman", "wood_gunman", (-146.0, 7.4), 20, role="target", flee=[(-152, 8.0), (-156, 8.8)]),
             **armed("Gunman", 1)},
            stander("Mr Wood", "wood_father", (-145.0, 9.2), 200, flee=[(-132, 8.8), (-124, 8.6)]),
            stander("Mrs Wood", "wood_mother", (-146.6, 9.4), 170, flee=[(-133, 9.4), (-125, 9.2)]),
            stander("Wood Son", "wood_son", (-147.8, 9.1), 150, flee=[(-134, 8.2), (-126, 8.0)]),
            walker("Walker 1", "teal", (-140, -7.6), (-124, -7.6)),
        ],
        "cars": [{"name": "Car", "color": "#5A5A62", "start": 0.2}],
        "shots": [{"target": "Gunman", "part": "head"}],
    },
    {
        "index": 32, "vantage": "office_east", "focus": (101, -8.4), "minX": -45, "maxX": 45,
        "briefing_focus": (100, -8.6),
        "notes": "A brown dog with a blue bag on its back trots east along the south pavement and stops, barking, "
                 "where the bag drops. The man in the olive jacket and dark cap walks over from the east with his "
                 "mate, picks the bag up and walks back east with it: from the moment he bends for it he is the "
                 "target; before that he is a passer-by. Forty seconds after the briefing he is gone.",
        "rules": {},
        "characters": [
            {**stander("Bag Man", "bag_man", (111.0, -8.6), -90, role="target",
                       flee=[(101.4, -8.6), (126, -8.2)]),
             "innocent_until_script": True, "children": [S.bag("Real Bag 2", [0.3, 0.9, 0.25], False)]},
            stander("Mate", "brown", (111.8, -7.6), -90, flee=[(102.2, -7.6), (126, -7.4)]),
            walker("Walker 1", "yellow", (88, 8.4), (108, 8.4)),
            stander("Newsagent", "purple", (95.5, -9.5), 20, flee=[(84, -9.2), (72, -9.2)]),
        ],
        "cars": [{"name": "Car", "color": "#7A6A2A", "start": 0.4}],
        "waypoints": [("Dog 1", (101.0, -9.0), Y), ("Dog 2", (84.0, -9.0), Y)],
        "live_objects": ["Dog Sequence", "Time Limit"],
        "objects": [
            S.dog("Dog", (92.0, -9.0, 90), ["Waypoints/Dog 1", "Waypoints/Dog 2"]),
            S.bag("Real Bag", [101.0, 0.1, -8.6], False),
            {"name": "Dog Sequence", "active": False, "components": [
                {"type": "Level3Work", "Dog": "Dog", "dog_stoping_time": 6, "DogsBag": "Dog/Dogs Bag",
                 "RealBag": "Real Bag", "RealBag2": "Bag Man/Real Bag 2", "RealTarget": "Bag Man",
                 "pasive_Target2": "Mate"}]},
            time_limit("Bag Man", 40),
        ],
        "shots": [{"target": "Bag Man", "part": "body", "wait": 15.0}],
    },
    {
        "index": 33, "vantage": "tower", "focus": (88, 8), "minX": -45, "maxX": 45,
        "notes": "Three mafia men in dark suits and fedoras retreat out of the back door of the block on the north "
                 "pavement: two walk off east along the pavement towards the alley at its end, the third climbs "
                 "down the steel ladder from the roof and runs after them once he is down. A man who reaches the "
                 "alley has got away.",
        "rules": {},
        "characters": [
            {**walker("Mafia 1", "mafia", (86.0, 9.2), (120.0, 8.6), role="criminal", counted=True),
             "children": [escape_sensor()]},
            {**walker("Mafia 2", "mafia", (84.6, 8.4), (120.0, 7.8), role="criminal", counted=True),
             "children": [escape_sensor()]},
            {**stander("Climber", "mafia", (92.0, 9.45), 0, role="criminal", counted=True,
                       flee=[(100, 8.8), (120, 8.4)]),
             "y": 12.55, "path_y": Y,
             "components": [{"type": "SphereCollider", "radius": 0.3, "center": [0, 1.0, 0]},
                            {"type": "climb_down_level34", "target": "Ladder Foot", "speed": 1.0}],
             "children": [escape_sensor()]},
            walker("Walker 1", "white_shirt", (70, -7.6), (96, -7.6)),
            stander("Shopkeeper", "orange", (78.5, 9.5), 180, flee=[(66, 9.2), (56, 9.2)]),
        ],
        "cars": [{"name": "Car", "color": "#2A2A30", "start": 0.7}],
        "objects": [
            S.ladder("Ladder", 92.0, 9.7, 12.5),
            {"name": "Ladder Foot", "position": [92.0, Y, 9.45]},
            {"name": "Run", "position": [92.0, 0.9, 9.45], "components": [
                {"type": "BoxCollider", "is_trigger": True, "size": [1.2, 1.6, 1.2]}]},
            {"name": "Back Door", "position": [85.2, 1.1, 9.97], "components": [T.vis("box", [1.4, 2.2, 0.06], "#3A2A1E")]},
            {"name": "Fail Cubes", "children": [{**fail_cube((116.5, 8.4)), "active": True}]},
        ],
        "shots": [{"target": "Climber", "part": "body", "wait": 2.0}, {"target": "Mafia 1", "part": "head", "wait": 2.5},
                  {"target": "Mafia 2", "part": "body", "wait": 2.5}],
    },
    {
        "index": 34, "vantage": "hotel", "focus": (-96, -46), "minX": -45, "maxX": 45,
        "notes": "On the roof of the block behind the south row, seen from the hotel roof, three gunmen, in black, white and orange shirts, "
                 "guard our three bound informants; the man in green who gives the orders sits in a chair beside "
                 "them. Once one of the four is down the others panic and open fire on the player, and the man in "
                 "green gets up and runs round the roof. If none of them is down thirty seconds after the briefing "
                 "they kill the informants.",
        "rules": {},
        "characters": [
            {**stander("Green", "green_boss", (-95.5, -43.6), 200, role="criminal", counted=True, y=16.55,
                       flee=[(-86, -42.5), (-86, -50), (-110, -50), (-110, -42.5)]),
             "override": {".>Behaviour_AI.can_getscared": False}},
            {**stander("Black", "gunman_black", (-99.0, -44.8), 160, role="criminal", counted=True, y=16.55,
                       flee=[(-104, -42.5)]),
             "children": S.gun_pair("Black Gun")},
            {**stander("White", "gunman_white", (-93.0, -46.8), 230, role="criminal", counted=True, y=16.55,
                       flee=[(-88, -48)]),
             "children": S.gun_pair("White Gun")},
            {**stander("Orange", "gunman_orange", (-97.6, -48.4), 140, role="criminal", counted=True, y=16.55,
                       flee=[(-101, -43.2)]),
             "children": S.gun_pair("Orange Gun")},
        ],
        "cars": [],
        "live_objects": ["Informant Script", "Hostage Clock", "Fire Watch"],
        "objects": [
            # The informants, bound and kept together; the gunfire that kills them is child 6.
            {"name": "Characters", "position": [0, 16.5, 0], "components": [
                {"type": "AudioSource", "clip": "crowd_murmur", "loop": True, "volume": 0.3, "spatial_blend": 1}],
             "children": [
                 S.hostage("Informant 1", "informant", (-96.0, -46.6), 20),
                 S.hostage("Informant 2", "informant", (-97.2, -46.2), 10),
                 S.hostage("Informant 3", "informant", (-94.8, -46.0), -15),
                 {"name": "Chair 1", "position": [-95.5, 0.05, -43.3], "components": [T.vis("box", [0.5, 0.5, 0.5], "#5A3A20")]},
                 {"name": "Chair 2", "active": False, "position": [-95.5, 0.3, -42.8], "rotation": [80, 0, 0],
                  "components": [T.vis("box", [0.5, 0.5, 0.5], "#5A3A20")]},
                 {"name": "Crates", "position": [-101, 0.55, -49], "components": [T.vis("box", [1.2, 1.0, 1.0], "#7A6A4A")]},
                 {"name": "Execution", "active": False, "position": [-96, 1.0, -46.4], "components": [
                     {"type": "Effect", "kind": "blood", "color": "#8A0000", "duration": 1.5, "size": 3}]},
             ]},
            {"name": "Green Path", "active": False, "components": [
                {"type": "Behaviour_AI", "agent": "Green", "run": True,
                 "points": ["Waypoints/Green 1", "Waypoints/Green 2", "Waypoints/Green 3", "Waypoints/Green 4"]}]},
            {"name": "Informant Script", "active": False, "components": [
                {"type": "Level35Work", "TargetGreen": "Green", "TargetBlack": "Black", "TargetWhite": "White",
                 "TargetOrange": "Orange", "flag1": True,
                 "BlackGun1": "Black/Black Gun1", "BlackGun2": "Black/Black Gun2",
                 "WhiteGun1": "White/White Gun1", "WhiteGun2": "White/White Gun2",
                 "OrangeGun1": "Orange/Orange Gun1", "OrangeGun2": "Orange/Orange Gun2",
                 "Chair1": "Characters/Chair 1", "Chair2": "Characters/Chair 2", "GreenPath": "Green Path"}]},
            # Their time runs out thirty seconds after the briefing.
            S.clock("Hostage Clock", 30, ["Informant Script"], ["Level35Work.DieHostages"]),
            # Twice a second the gunmen look round for a fallen one.
            S.clock("Fire Watch", 0.5, ["Informant Script"], ["Level35Work.DoAnimation"], repeat=True),
        ],
        "shots": [{"target": "Green", "part": "head", "wait": 1.0}, {"target": "Black", "part": "body", "wait": 2.5},
                  {"target": "White", "part": "head", "wait": 2.5}, {"target": "Orange", "part": "body", "wait": 2.5}],
    },
    {
        "index": 35, "vantage": "south4", "focus": (29, 9), "minX": -45, "maxX": 45,
        "notes": "A man in a grey hoodie stands at the door of the bank on the north pavement, the bomb he is "
                 "arming at his feet; its red lamp pulses. Only a head shot kills him as the mission demands: a body shot fails it. "
                 "The bomb clock on the screen counts down a minute from the briefing; at 0:00 the bomb is planted.",
        "rules": {"headshot": True, "head_shot_range": 1},
        "characters": [
            stander("Bomber", "bomb_planter", (29.0, 9.1), 20, role="target", flee=[(29.0, 9.1)]),
            walker("Walker 1", "blue", (2, -8.4), (16, -8.4)),
            walker("Walker 2", "red", (40, -7.6), (20, -7.6)),
            stander("Guard", "police", (33.5, 9.5), 200, flee=[(46, 9.0), (58, 9.0)]),
        ],
        "cars": [{"name": "Car", "color": "#2E4A2E", "start": 0.45}],
        "live_objects": ["Bomb Clock"],
        "objects": [
            {"name": "Bomb", "position": [28.6, 0.2, 9.7], "components": [T.vis("box", [0.5, 0.3, 0.3], "#1C1C1C")],
             "children": [{"name": "Lamp", "position": [0, 0.2, -0.16], "components": [
                 T.vis("sphere", [0.1, 0.1, 0.1], "#FF2020"),
                 {"type": "Light", "kind": "point", "color": "#FF2020", "intensity": 0, "range": 3},
                 {"type": "LightBehaviorAuto", "LightCurve": [[0, 0], [0.1, 3], [0.5, 0], [1, 0]],
                  "GraphScaleX": 1, "GraphScaleY": 1}]}]},
            {"name": "Bomb Clock", "active": False, "components": [{"type": "Level36Work", "TimeFlag": True}]},
        ],
        "shots": [{"target": "Bomber", "part": "head", "wait": 2.0}],
    },
    {
        "index": 36, "vantage": "bank", "focus": (70, -8.4), "minX": -45, "maxX": 45,
        "notes": "Eight people stand and stroll on the south pavement. The one in the pink shirt, cyan trousers and "
                 "yellow cap is the target, and he may only be killed while he runs: a shot at him standing fails "
                 "the mission. Twenty seconds after the briefing he and three others break into a run: he runs up "
                 "and down the pavement, they run off.",
        "rules": {"running_killing": True, "running_killing_number": 1},
        "characters": [
            stander("Funky Boy", "funky", (70.0, -8.6), 0, role="target", flee=[(62, -8.6), (80, -8.6)]),
            stander("Black", "black_gunman", (72.5, -9.5), 200, flee=[(88, -9.4), (96, -9.4)]),
            stander("White Glasses", "white_glasses", (66.4, -9.4), 160, flee=[(56, -9.3), (48, -9.3)]),
            walker("White Shirt Short", "white_short", (60, -7.4), (76, -7.4)),
            stander("Zorvane", "zorvane", (74.2, -9.0), 250, flee=[(90, -8.0), (98, -8.0)]),
            stander("Black Shirt Short", "black_short", (68.4, -9.6), 30, flee=[(52, -9.0), (44, -9.0)]),
            stander("White Beared", "white_beard", (76.0, -9.6), 300, flee=[(92, -9.6), (100, -9.6)]),
            stander("Female With Coat", "coat_woman", (64.0, -8.4), 100, flee=[(50, -8.0), (42, -8.0)]),
        ],
        "cars": [{"name": "Car", "color": "#A0A0A8", "start": 0.1}],
        "live_objects": ["Run Clock"],
        "objects": [{"name": "Run Clock", "active": False, "components": [
            {"type": "Level37Work", "Black": "Black", "WhiteGlasses": "White Glasses",
             "WhiteShirtShort": "White Shirt Short", "Zorvane": "Zorvane", "FunkyBoy": "Funky Boy",
             "BlackShirtShort": "Black Shirt Short", "WhiteBeared": "White Beared", "FemaleWithCoat": "Female With Coat"}]}],
        "shots": [{"target": "Funky Boy", "part": "body", "wait": 22.0}],
    },
    {
        "index": 24, "vantage": "skyline", "focus": (-78, -8), "minX": -45, "maxX": 45,
        "notes": "The double agent in the brown leather jacket walks the south pavement with his bodyguard in "
                 "black a step behind him. Once one of the two is down everyone runs, then stops and cowers.",
        "rules": {},
        "characters": [
            walker("Man With Jacket", "jacket_agent", (-92, -8.0), (-66, -8.0), role="criminal", counted=True),
            walker("Bodyguard", "bodyguard", (-93.2, -8.9), (-67.2, -8.9), role="criminal", counted=True),
            walker("Walker 1", "red", (-58, -9.5), (-72, -9.5)),
            stander("Newspaper Man", "white_shirt", (-76, -9.6), 20, flee=[(-62, -9.6), (-52, -9.6)]),
            stander("Girl", "teal", (-95, -9.4), 60, flee=[(-86, -9.6), (-80, -9.6)]),
        ],
        "cars": [{"name": "Car", "color": "#3A3A3A", "start": 0.65}],
        "scripts": [{"type": "Level25Work", "fields": {"BodyGuard": "Bodyguard", "ManWithJacket": "Man With Jacket"}}],
        "shots": [{"target": "Man With Jacket", "part": "head"}, {"target": "Bodyguard", "part": "body", "wait": 1.5}],
    },
    # ---- Rick's meeting, the roof guards, the policeman, the robbers in pairs, the prisoners and the
    # helicopter: 25-30, in the lanes behind the rows and on the roof of the north block ----
    {
        "index": 25, "vantage": "bank_back", "focus": (84, 34), "minX": -45, "maxX": 45,
        "notes": "Rick, in the grey suit with the briefcase, and his partner in the maroon jacket walk side by "
                 "side along the lane behind the north row towards the door of his company, the block across "
                 "the lane. By the door both stop and talk for ten seconds, then walk on. Once one of them is "
                 "down the other runs up and down the lane.",
        "rules": {},
        "characters": [
            {**walker("Rick", "rick", (87.0, 33.6), (71.0, 33.6), role="criminal", counted=True),
             "start": (98.0, 33.6), "children": [stop_sensor()]},
            {**walker("Partner", "rick_partner", (87.6, 35.0), (71.6, 35.0), role="criminal", counted=True),
             "start": (98.6, 35.0), "children": [stop_sensor()]},
            walker("Clerk 1", "white_shirt", (62, 31.0), (76, 31.0)),
            stander("Smoker", "brown", (101.5, 38.8), 200, flee=[(106, 36.5), (112, 36.5)]),
            walker("Clerk 2", "purple", (80, 38.4), (66, 38.4)),
        ],
        "cars": [],
        "objects": [
            back_lane(85, 34, 64),
            # Where each of the two stops: the first one he walks into.
            stop_cube((88.4, 33.6)), stop_cube((89.0, 35.0)),
        ],
        "scripts": [{"type": "Level26Work", "fields": {"RealTarget1": "Rick", "RealTarget2": "Partner",
                                                        "StartTimeToWalk": 1}}],
        "shots": [{"target": "Rick", "part": "head", "wait": 9.0}, {"target": "Partner", "part": "body", "wait": 0.3}],
    },
    {
        "index": 26, "vantage": "tower", "focus": (90, 49), "minX": -45, "maxX": 45,
        "notes": "Three guards hold agent Smith, in the dark suit, on the roof of the north block: the one in the "
                 "blue shirt and the one in the grey shirt stand by him, the one in black walks the roof. Once "
                 "one of them is down the others cower and raise their rifles; the partner of a fallen shirt "
                 "fires every 1.2 s, 15 health a shot, and the seventh kills the player.",
        "rules": {},
        "characters": [
            stander("Grey Shirt", "guard_grey", (92.2, 47.0), -150, role="criminal", counted=True, y=18.5,
                    **armed_swap("Grey Shirt", 2)),
            stander("Blue Shirt", "guard_blue", (86.6, 47.4), 150, role="criminal", counted=True, y=18.5,
                    **armed_swap("Blue Shirt", 1)),
            walker("Black", "guard_black", (80, 53.5), (99, 53.5), role="criminal", counted=True, y=18.5,
                   **armed("Black", 3)),
            stander("Agent Smith", "agent_smith", (89.4, 48.6), 180, y=18.5, flee=[(89.4, 48.8)]),
        ],
        "cars": [{"name": "Car", "color": "#3A5A8A", "start": 0.4}],
        "scripts": [{"type": "Level27Work", "fields": {
            "BlueShirt": "Blue Shirt", "GreyShirt": "Grey Shirt", "Black": "Black",
            "BlueGun1": "Blue Shirt/Enemy Gun1", "BlueGun2": "Blue Shirt/Raised Gun1",
            "GreyGun1": "Grey Shirt/Enemy Gun2", "GreyGun2": "Grey Shirt/Raised Gun2",
            "BlueMuzzle": "Blue Shirt/Raised Gun1/Muzzle Flash", "GreyMuzzle": "Grey Shirt/Raised Gun2/Muzzle Flash"}}],
        "shots": [{"target": "Grey Shirt", "part": "head"}, {"target": "Blue Shirt", "part": "head", "wait": 0.3},
                  {"target": "Black", "part": "body", "wait": 1.0}],
    },
    {
        "index": 27, "vantage": "skyline", "focus": (-108, 32), "minX": -45, "maxX": 45,
        "root_name": "Level_28_new",
        "live_objects": ["script_obj"],
        "notes": "Mr. Smith, in the white suit, ran out of the back door of the parking deck with his gunman in "
                 "black; a policeman holds them from behind his car in the lane and they are firing at him. "
                 "Thirty seconds after the briefing he is dead and the mission is lost. A shot into the scenery "
                 "turns the two on the player: 10 health a second.",
        "rules": {},
        "characters": [
            stander("Mr Smith", "smith_white", (-113.0, 31.2), 100, role="criminal", counted=True,
                    **firing("Mr Smith")),
            stander("Smith Gunman", "smith_gunman", (-115.4, 32.8), 95, role="criminal", counted=True,
                    **firing("Smith Gunman")),
            stander("Policeman", "police", (-100.6, 33.4), -95, mortal=True, flee=[(-100.6, 33.6)]),
            stander("Bystander", "yellow", (-88, 36.5), -60, flee=[(-80, 37), (-72, 37)]),
        ],
        "cars": [],
        "objects": [
            back_lane(-104, 33, 50),
            {"name": "Back Door", "position": [-108.5, 1.2, 28.25],
             "components": [T.vis("box", [1.6, 2.4, 0.1], "#5A4030")]},
            {"instance": "templates/car", "name": "Police Car", "position": [-102.6, 0.02, 33.0],
             "rotation": [0, 10, 0],
             "override": {"Chassis>Visual.color": "#F2F2F2", "Cabin>Visual.color": "#1E3A7A",
                          ".>Behaviour_AI.car_drive": False},
             "children": [{"name": "Light Bar", "position": [0, 1.55, -0.2],
                           "components": [T.vis("box", [1.2, 0.14, 0.3], "#2050E0")]}]},
            # Waits inactive among the live objects: the policeman's thirty seconds start when the briefing closes.
            {"name": "script_obj", "active": False, "components": [{"type": "Level28Work", "White": "Mr Smith", "Black": "Smith Gunman",
                                                   "Policeman": "Policeman",
                                                   "PoliceManDeadTime": 30}]},
        ],
        "shots": [{"target": "Mr Smith", "part": "body"}, {"target": "Smith Gunman", "part": "head", "wait": 0.3}],
    },
    {
        "index": 28, "vantage": "tower_east", "focus": (95, -34), "minX": -45, "maxX": 45,
        "notes": "Four robbers and their boss in the lane behind the south row. The robbers stand in two pairs: "
                 "the one in blue walking his beat with the one in black, and the one in white with the bald "
                 "one in black. When one of a pair falls his partner raises his rifle two seconds later and "
                 "fires, 5 health a second; twenty hits kill the player. The boss in the brown coat walks off up "
                 "the lane, and again when he is the last one.",
        "rules": {},
        "characters": [
            walker("Blue Robber", "robber_blue", (84, -33.0), (92, -33.0), role="criminal", counted=True,
                   **swap_rifle("Blue Robber")),
            stander("Black Robber", "robber_black", (89.0, -30.8), 190, role="criminal", counted=True,
                    flee=[(89.0, -30.8)], children=[flash()]),
            stander("White Robber", "robber_white", (103.5, -31.0), 200, role="criminal", counted=True,
                    flee=[(103.5, -31.0)], **swap_rifle("White Robber")),
            stander("Bald Robber", "robber_bald", (105.6, -32.4), 250, role="criminal", counted=True,
                    flee=[(105.6, -32.4)], children=[flash()]),
            walker("Boss", "robber_boss", (112, -36.5), (100, -36.5), role="criminal", counted=True),
        ],
        "cars": [],
        "objects": [back_lane(96, -34, 56)],
        "scripts": [{"type": "Level29Work", "fields": {
            "Boss": "Boss", "Blue": "Blue Robber", "Black": "Black Robber", "White": "White Robber",
            "BlackBald": "Bald Robber",
            "BlueMuzzle": "Blue Robber/Flash", "BlackMuzzle": "Black Robber/Flash",
            "WhiteMuzzle": "White Robber/Flash", "BlackBaldMuzzle": "Bald Robber/Flash",
            "BlueGun1": "Blue Robber/Slung Rifle", "BlueGun2": "Blue Robber/Rig/Gun",
            "WhiteGun1": "White Robber/Slung Rifle", "WhiteGun2": "White Robber/Rig/Gun"}}],
        "shots": [{"target": "Black Robber", "part": "body"}, {"target": "Blue Robber", "part": "body", "wait": 0.3},
                  {"target": "Bald Robber", "part": "body", "wait": 1.0},
                  {"target": "White Robber", "part": "body", "wait": 4.0},
                  {"target": "Boss", "part": "body", "wait": 4.0}],
    },
    {
        "index": 29, "vantage": "block_south", "focus": (-31, -36), "minX": -45, "maxX": 45,
        "notes": "Ten prisoners in orange stand in two rows in the prison yard behind the south row; any five of "
                 "them carry the intel. Once one is down the rest break cover and run in three waves: the two "
                 "at each end of the rows a second later, the middle of the front row two seconds after them, "
                 "the middle of the back row five seconds after that.",
        "rules": {},
        "characters": [
            *[stander(f"Prisoner W{i + 1}", "prisoner_w", (x, -33.5), 200, role="criminal", counted=True,
                      flee=[(x - 2.4, -31.2), (x + 2.4, -31.2)])
              for i, x in enumerate((-42, -18, -36, -30, -24))],
            *[stander(f"Prisoner B{i + 1}", "prisoner_b", (x, -38.5), 160, role="criminal", counted=True,
                      flee=[(x - 2.4, -41.0), (x + 2.4, -41.0)])
              for i, x in enumerate((-42, -18, -36, -30, -24))],
            stander("Warden", "warden", (-11.5, -35.5), -90, flee=[(-8, -31), (-8, -40)]),
        ],
        "cars": [],
        "objects": [prison_yard((-30, -36))],
        "scripts": [{"type": "Level30Work", "fields": {
            "WhiteAssasin1": "Prisoner W1", "WhiteAssasin2": "Prisoner W2",
            "BlackAssasin1": "Prisoner B1", "BlackAssasin2": "Prisoner B2",
            "WhiteAssasin3": "Prisoner W3", "WhiteAssasin4": "Prisoner W4", "WhiteAssasin5": "Prisoner W5",
            "BlackAssasin3": "Prisoner B3", "BlackAssasin4": "Prisoner B4", "BlackAssasin5": "Prisoner B5",
            "dummy": "Yard", "dummy2": "Yard"}}],
        "shots": [{"target": "Prisoner B3", "part": "body"}, {"target": "Prisoner B4", "part": "body", "wait": 0.3},
                  {"target": "Prisoner B5", "part": "body", "wait": 0.3},
                  {"target": "Prisoner W4", "part": "body", "wait": 4.0},
                  {"target": "Prisoner W5", "part": "body", "wait": 4.0}],
    },
    {
        "index": 30, "vantage": "hotel_back", "focus": (-58, -44), "minX": -45, "maxX": 45,
        # The briefing camera ends short of the helicopter's circuit, looking along it.
        "briefing_focus": (-30, -40), "briefing_height": 19.0,
        "notes": "The enemy's green helicopter circles low over the lane west of the prison yard, come for the "
                 "intel on the prisoners' bodies; two guards run across the lane below it. One hit brings it "
                 "down. Undecided after 130 s, it is gone with the intel.",
        "rules": {},
        "characters": [
            stander("Guard 1", "warden", (-49, -37.0), -90),
            stander("Guard 2", "warden", (-47.5, -38.4), -90),
            walker("Walker", "white_shirt", (-36, -31.5), (-28, -31.5)),
        ],
        "cars": [],
        "enemy_vehicle": ["Helicopter"],
        "solution_props": ["Helicopter"],
        "waypoints": [("Heli 1", (-44, -46), 20.0), ("Heli 2", (-72, -46), 20.0),
                      ("Guard Run 1", (-66, -37.0), Y), ("Guard Run 2", (-64.5, -38.4), Y)],
        "live_objects": ["Paths Run", "Time Limit"],
        "objects": [
            back_lane(-56, -36, 60),
            {"instance": "templates/helicopter", "name": "Helicopter", "position": [-44, 20.0, -46],
             "rotation": [0, -90, 0],
             "override": {".>Behaviour_AI.points": ["Waypoints/Heli 2", "Waypoints/Heli 1"]},
             "components": [{"type": "DecreaseCounter"}]},
            # The two guards run across the lane; an innocent hit stops them where they are.
            {"name": "Paths Run", "active": False, "children": [
                {"name": "Run 1", "components": [{"type": "Behaviour_AI", "agent": "Guard 1", "run": True,
                                                  "points": ["Waypoints/Guard Run 1"]}]},
                {"name": "Run 2", "components": [{"type": "Behaviour_AI", "agent": "Guard 2", "run": True,
                                                  "points": ["Waypoints/Guard Run 2"]}]}]},
            # Waits inactive among the live objects: the 130 s start when the briefing closes.
            {"name": "Time Limit", "active": False, "components": [{"type": "Level31Work"}]},
        ],
        "shots": [{"target": "Helicopter", "part": "body", "wait": 1.0}],
    },
    {
        "index": 37, "vantage": "skyline", "focus": (-33, 15.5), "minX": -50, "maxX": 50,
        "notes": "Three gangsters in the park. Each must fall to a head shot: a body shot kills a gangster "
                 "but leaves the count short, and the last one's shot then fails the mission. The clip "
                 "holds two bullets, so the third shot waits for the reload.",
        "rules": {"headshot": True, "head_shot_range": 3},
        "characters": [
            stander("Criminal 1", "gangster", (-40, 16.0), 170, role="criminal", counted=True,
                    flee=[(-46, 24), (-60, 8.5)]),
            stander("Criminal 2", "gangster", (-37.6, 17.2), -100, role="criminal", counted=True,
                    flee=[(-22, 24), (-10, 8.5)]),
            walker("Criminal 3", "gangster", (-30, 20.0), (-25, 13.0), role="criminal", counted=True),
        ],
        "cars": [],
        "shots": [{"target": "Criminal 1", "part": "head"}, {"target": "Criminal 2", "part": "head", "wait": 1.5},
                  {"target": "Criminal 3", "part": "head", "wait": 4.5}],
    },
    {
        "index": 38, "vantage": "office_east", "focus": (103, -8), "minX": -50, "maxX": 50,
        "notes": "The man carrying a rifle walks the south pavement; the others are passers-by.",
        "rules": {},
        "characters": [
            walker("Rifleman", "rifleman", (90, -8.0), (116, -8.0), role="target"),
            walker("Walker 1", "blue", (96, 8.5), (120, 8.5)),
            walker("Walker 2", "yellow", (124, -7.5), (132, -7.5)),
            stander("Vendor", "white_shirt", (104, -9.5), 0, flee=[(130, -9.5), (150, -9.5)]),
            stander("Woman", "purple", (82, -8.6), 90, flee=[(66, -8.6), (40, -8.6)]),
        ],
        "cars": [{"name": "Car", "color": "#D8C020", "start": 0.55}],
        "shots": [{"target": "Rifleman", "part": "body"}],
    },
    {
        "index": 39, "vantage": "tower", "focus": (9, 8), "minX": -50, "maxX": 50,
        "notes": "The man in the white suit outside the cafe hides the chip: only a head shot completes the "
                 "mission; a body shot on him fails it.",
        "rules": {"headshot": True, "head_shot_range": 1},
        "characters": [
            walker("Chip Man", "chip_man", (2, 8.0), (16, 8.0), role="target"),
            stander("Cafe Guest 1", "brown", (-4, 8.9), 160, flee=[(-30, 8.5), (-60, 8.5)]),
            stander("Cafe Guest 2", "teal", (-6, 9.4), 120, flee=[(-32, 8.8), (-62, 8.8)]),
            walker("Walker 1", "orange", (22, 8.6), (34, 8.6)),
            walker("Walker 2", "red", (0, -8.0), (18, -8.0)),
        ],
        "cars": [{"name": "Car", "color": "#6A1E1E", "start": 0.85}],
        "shots": [{"target": "Chip Man", "part": "head"}],
    },
    # ---- missions 41 to 48: score runs, the runner and his lookouts, the van, the four-bullet run, the
    # boss, the bomb planters ----
    {
        "index": 40, "vantage": "south7", "focus": (60, 8), "minX": -50, "maxX": 50,
        "notes": "Eight assassins, four in white and four in black, wait along the north pavement in front of the "
                 "office and the low block east of it. Once the first of them is down (seven left) they break "
                 "cover in three waves, a second, three and eight seconds later, each dashing to the road and "
                 "along it westwards. A head shot scores 200 and a body shot 100: four head shots reach the 700 "
                 "the mission asks for, and the score shows at the top left all along.",
        "rules": {"score_based_level_check": True, "score_required_val": 700},
        "characters": [
            stander("White Assassin 1", "white_assassin", (62.5, 9.0), 200, role="criminal", counted=True,
                    flee=[(62.5, 5.0), (48, 5.0)]),
            stander("White Assassin 2", "white_assassin", (58.5, 8.4), 160, role="criminal", counted=True,
                    flee=[(58.5, 3.0), (44, 3.0)]),
            stander("Black Assassin 1", "black_assassin", (66.5, 8.6), 190, role="criminal", counted=True,
                    flee=[(66.5, 1.0), (50, 1.0)]),
            stander("Black Assassin 2", "black_assassin", (54.5, 9.2), 170, role="criminal", counted=True,
                    flee=[(54.5, -1.0), (42, -1.0)]),
            stander("White Assassin 3", "white_assassin", (50.5, 8.5), 150, role="criminal", counted=True,
                    flee=[(50.5, 4.0), (40, 4.0)]),
            stander("White Assassin 4", "white_assassin", (68.5, 9.4), 210, role="criminal", counted=True,
                    flee=[(68.5, 2.0), (52, 2.0)]),
            stander("Black Assassin 3", "black_assassin", (46.5, 9.0), 140, role="criminal", counted=True,
                    flee=[(46.5, 0.0), (38, 0.0)]),
            stander("Black Assassin 4", "black_assassin", (70.5, 8.2), 220, role="criminal", counted=True,
                    flee=[(70.5, -2.0), (56, -2.0)]),
            walker("Walker 1", "yellow", (80, -8.0), (96, -8.0)),
            walker("Walker 2", "teal", (74, -7.3), (90, -7.3)),
        ],
        "cars": [],
        "scripts": [{"type": "Level41Work", "fields": {
            "WhiteAssasin1": "White Assassin 1", "WhiteAssasin2": "White Assassin 2",
            "BlackAssasin1": "Black Assassin 1", "BlackAssasin2": "Black Assassin 2",
            "WhiteAssasin3": "White Assassin 3", "WhiteAssasin4": "White Assassin 4",
            "BlackAssasin3": "Black Assassin 3", "BlackAssasin4": "Black Assassin 4"}}],
        "shots": [{"target": "Black Assassin 3", "part": "head"}, {"target": "White Assassin 3", "part": "head", "wait": 4.0},
                  {"target": "Black Assassin 4", "part": "head", "wait": 4.0},
                  {"target": "White Assassin 4", "part": "head", "wait": 4.0}],
    },
    {
        "index": 41, "vantage": "hotel", "focus": (-66, 8), "minX": -45, "maxX": 45,
        # The briefing splits the screen between the two ways out, as for the shop robbers: the flying camera
        # ends by the west alley at x -83 turned north-east, and the right half of its view (the pavement
        # east of it, where two robbers come from) shows on the left; the escape camera looks north-west at
        # the pavement before the park at x -50, and the left half of its view shows on the right.
        "briefing_focus": (-82, 8), "briefing_yaw": 51.34,
        "notes": "Three robbers in black with loot bags come out of the low block west of the park, two heading "
                 "west for the alley by the parking deck and one east for the park. A head shot scores 200, a "
                 "body shot 100: two head shots pass the 400 the mission asks for. A shot that hits nothing shows "
                 "the wasted-shot picture. The score shows at the top left all along.",
        "rules": {"score_based_level_check": True, "score_required_val": 400, "show_bullet_lost_img": True},
        "characters": [
            walker("Robber 1", "robber", (-65, 8.4), (-82, 8.4), role="criminal", counted=True),
            walker("Robber 2", "robber", (-64, 8.0), (-51, 8.0), role="criminal", counted=True),
            walker("Robber 3", "robber", (-67, 7.2), (-81, 6.9), role="criminal", counted=True),
            walker("Walker 1", "white_shirt", (-76, -7.6), (-56, -7.6)),
            stander("Woman", "purple", (-58, 9.5), 180, flee=[(-40, 9.0), (-30, 9.0)]),
        ],
        "cars": [{"name": "Car", "color": "#7A7A82", "start": 0.4}],
        "scripts": [{"type": "level42work"}],
        "objects": [
            {"name": "Escape Camera", "position": [-41.97, 5.8, 2.38], "rotation": [26.57, -51.34, 0],
             "components": [{"type": "Camera", "field_of_view": 45, "near_clip": 0.1, "far_clip": 1200,
                             "depth": 1.5, "viewport": [0.5, 0, 1, 1], "culling_mask": -257}]}],
        "shots": [{"target": "Robber 2", "part": "head"}, {"target": "Robber 1", "part": "head", "wait": 4.0}],
    },
    {
        "index": 42, "vantage": "skyline", "focus": (-20, -8), "minX": -45, "maxX": 45,
        "notes": "The runner in the orange tracksuit sprints up and down the south pavement between the hotel and "
                 "the block west of it. Only a head shot while he runs completes the mission, and a shot must not "
                 "be wasted. Two pairs of his lookouts stand at the shop fronts: the one in blue with the one in "
                 "black, the one in white with the bald one. Shoot one of a pair and the mission is lost, and his "
                 "partner turns on the player and fires, five health a second.",
        "rules": {"headshot": True, "head_shot_range": 1, "running_killing": True, "running_killing_number": 1,
                  "show_bullet_lost_img": True},
        "characters": [
            {**walker("Runner", "runner", (-38, -8.0), (-6, -8.0), role="target"),
             "override": {".>Behaviour_AI.run": True}},
            stander("Blue Lookout", "lookout_blue", (-30, -9.5), 10, role="criminal", unmarked=True,
                    children=[lookout_muzzle(), raised_gun()]),
            stander("Black Lookout", "lookout_black", (-28.8, -9.4), -20, role="criminal", unmarked=True,
                    children=[lookout_muzzle()]),
            stander("White Lookout", "lookout_white", (-14, -9.5), 0, role="criminal", unmarked=True,
                    children=[lookout_muzzle(), raised_gun()]),
            stander("Bald Lookout", "lookout_bald", (-12.8, -9.4), -30, role="criminal", unmarked=True,
                    children=[lookout_muzzle()]),
            walker("Walker 1", "blue", (-40, 8.4), (-20, 8.4)),
        ],
        "cars": [{"name": "Car", "color": "#2E5A3A", "start": 0.6}],
        "scripts": [{"type": "Level43Work", "fields": {
            "Blue": "Blue Lookout", "Black": "Black Lookout", "White": "White Lookout", "BlackBald": "Bald Lookout",
            "PlayerCube": "PlayerPoint",
            "BlueMuzzle": "Blue Lookout/Muzzle", "BlackMuzzle": "Black Lookout/Muzzle",
            "WhiteMuzzle": "White Lookout/Muzzle", "BlackBaldMuzzle": "Bald Lookout/Muzzle",
            "BlueGun1": "Blue Lookout/Rig/Gun", "BlueGun2": "Blue Lookout/Raised Gun",
            "WhiteGun1": "White Lookout/Rig/Gun", "WhiteGun2": "White Lookout/Raised Gun"}}],
        "shots": [{"target": "Runner", "part": "head"}],
    },
    {
        "index": 43, "vantage": "office_west", "focus": (80, -8), "minX": -45, "maxX": 45,
        "notes": "The man in the brown jacket and green cap walks the south pavement east to the white van parked at "
                 "the kerb. Only a head shot completes the mission; if he reaches the van, about nine seconds after "
                 "the briefing, he is gone.",
        "rules": {"headshot": True, "head_shot_range": 1},
        "characters": [
            {**walker("Van Man", "van_man", (0, 0), VAN_DOOR, role="target"), "start": (70.0, -8.3),
             "path": [VAN_DOOR]},
            walker("Walker 1", "red", (72, 8.6), (90, 8.6)),
            walker("Walker 2", "green", (94, -7.2), (84, -7.2)),
            stander("Newsagent", "white_shirt", (66.5, -9.4), 60, flee=[(58, -8.6), (40, -8.6)]),
        ],
        "cars": [],
        "live_objects": ["Time Limit"],
        "objects": [
            {"instance": "templates/car", "name": "Van", "position": [VAN[0], 0.02, VAN[1]], "rotation": [0, 90, 0],
             "scale": [1.1, 1.35, 1.2], "override": {"Chassis>Visual.color": "#ECECEC"}},
            time_limit("Van Man", 9.5)],
        "shots": [{"target": "Van Man", "part": "head"}],
    },
    {
        "index": 44, "vantage": "parking", "focus": (-54, -8), "minX": -45, "maxX": 45,
        "notes": "Four gangsters hold the south pavement in front of the block opposite the park; their leader in "
                 "the red jacket keeps a man in a white shirt at gunpoint by the wall. Four bullets must do: every "
                 "gangster falls to one hit, and the shot that spends the fourth bullet with one still standing "
                 "fails the mission. The bullets left show at the top. Twenty-five seconds after the briefing the "
                 "leader shoots his captive and the mission is lost.",
        "rules": {"bullet_check": True, "bullets_check_number": 4},
        "characters": [
            stander("Gang Leader", "gang_leader", (-52.5, -8.6), -118, role="criminal", counted=True),
            stander("Thug 1", "gang_green", (-58, -8.2), 30, role="criminal", counted=True),
            stander("Thug 2", "gang_grey", (-47, -8.0), -20, role="criminal", counted=True),
            walker("Thug 3", "gang_red", (-62, -6.0), (-44, -6.0), role="criminal", counted=True),
            stander("Captive", "white_shirt", (-54.2, -9.5), 62, flee=[(-54.2, -9.6)]),
            walker("Walker 1", "orange", (-60, 8.4), (-40, 8.4)),
        ],
        "cars": [],
        "live_objects": ["Execution"],
        "objects": [{"name": "Execution", "active": False, "components": [
            {"type": "Level45Work", "RealTarget": "Gang Leader", "civilian_to_die": "Captive", "Time": 25}]}],
        "shots": [{"target": "Gang Leader", "part": "head"}, {"target": "Thug 1", "part": "body", "wait": 4.0},
                  {"target": "Thug 2", "part": "body", "wait": 4.0}, {"target": "Thug 3", "part": "head", "wait": 4.0}],
    },
    {
        "index": 45, "vantage": "office_east", "focus": (20, -8), "minX": -45, "maxX": 45,
        "notes": "Two gangsters at the shops on the south pavement: the one in the grey jacket stands at the door, "
                 "the one in the red jacket runs up and down the pavement. The mission wants exactly two head "
                 "shots and one kill of a running man: head-shoot the one who stands, then the runner.",
        "rules": {"headshot": True, "head_shot_range": 2, "running_killing": True, "running_killing_number": 1},
        "characters": [
            stander("Door Gangster", "gang_grey", (11, -9.3), 10, role="criminal", counted=True),
            {**walker("Running Gangster", "gang_red", (2, -6.3), (26, -6.3), role="criminal", counted=True),
             "override": {".>Behaviour_AI.run": True}},
            walker("Walker 1", "purple", (4, 8.6), (24, 8.6)),
            stander("Shopper", "yellow", (17.5, -9.5), 200, flee=[(30, -9.0), (50, -9.0)]),
        ],
        "cars": [{"name": "Car", "color": "#5A2E7A", "start": 0.25}],
        "shots": [{"target": "Door Gangster", "part": "head"}, {"target": "Running Gangster", "part": "head", "wait": 4.0}],
    },
    {
        "index": 46, "vantage": "office_west", "focus": (106, -8), "minX": -45, "maxX": 45,
        "notes": "The boss in the white suit and black hat walks the south pavement west to a door of the block at "
                 "the east end, his hiding place: if he gets there the mission is lost. His four bodyguards in black "
                 "stand along his way. The boss must fall to a head shot: head-shoot him first, then bring his "
                 "guards down with body shots (a head shot on a guard last would not count as the boss's).",
        "rules": {"headshot": True, "head_shot_range": 1, "head_shot_char_specfic": True,
                  "head_shot_char_name": "Boss Head"},
        "characters": [
            {**walker("Boss", "boss", (0, 0), BOSS_HIDE, role="criminal", counted=True), "start": (121.0, -8.4),
             "path": [(97.0, -8.8), BOSS_HIDE],
             "override": {"Head>active": False},
             "children": [boss_head("Boss"), {"name": "Stop Sensor", "components": [
                 {"type": "SphereCollider", "is_trigger": True, "radius": 0.35, "center": [0, 1.0, 0]},
                 {"type": "StopBoss"}]}]},
            stander("Guard 1", "guard", (117, -6.9), 20, role="criminal", counted=True),
            stander("Guard 2", "guard", (112, -6.9), -20, role="criminal", counted=True),
            stander("Guard 3", "guard", (106.5, -6.9), 30, role="criminal", counted=True),
            stander("Guard 4", "guard", (101, -6.9), 40, role="criminal", counted=True),
            walker("Walker 1", "teal", (100, 8.6), (118, 8.6)),
        ],
        "cars": [{"name": "Car", "color": "#1E1E1E", "start": 0.55}],
        "objects": [{"name": "Stop Boss Point", "position": [BOSS_HIDE[0], 1.0, BOSS_HIDE[1]],
                     "components": [{"type": "BoxCollider", "is_trigger": True, "size": [1.6, 2.0, 1.6]}]},
                    {"name": "Hideout Door", "position": [BOSS_HIDE[0], 1.1, -9.92],
                     "components": [{"type": "Visual", "shape": "box", "size": [1.2, 2.2, 0.1], "color": "#3A2A1E"}]}],
        "shots": [{"target": "Boss", "part": "head"}, {"target": "Guard 4", "part": "body", "wait": 4.0},
                  {"target": "Guard 3", "part": "body", "wait": 4.0}, {"target": "Guard 2", "part": "body", "wait": 4.0},
                  {"target": "Guard 1", "part": "body", "wait": 4.0}],
    },
    {
        "index": 47, "vantage": "tower", "focus": (50, 8.5), "minX": -45, "maxX": 45,
        "notes": "Five criminals in grey work clothes with red bomb bags plant charges along the front of the office "
                 "tower, the government building; each one down is one charge less.",
        "rules": {},
        "characters": [
            stander("Planter 1", "planter", (43, 9.5), 0, role="criminal", counted=True),
            stander("Planter 2", "planter", (47.5, 9.4), 10, role="criminal", counted=True),
            walker("Planter 3", "planter", (50, 8.2), (56, 8.2), role="criminal", counted=True),
            stander("Planter 4", "planter", (58.5, 9.5), -10, role="criminal", counted=True),
            stander("Planter 5", "planter", (61, 8.6), 40, role="criminal", counted=True),
            walker("Walker 1", "blue", (36, -8.0), (60, -8.0)),
        ],
        "cars": [{"name": "Car", "color": "#B0B0B0", "start": 0.05}],
        "objects": [bomb((44.5, 9.75)), bomb((49, 9.75)), bomb((57, 9.75))],
        "shots": [{"target": "Planter 1", "part": "head"}, {"target": "Planter 2", "part": "body", "wait": 4.0},
                  {"target": "Planter 3", "part": "head", "wait": 4.0}, {"target": "Planter 4", "part": "body", "wait": 4.0},
                  {"target": "Planter 5", "part": "head", "wait": 4.0}],
    },
    {
        "index": 48, "vantage": "tower", "focus": (40, 0), "minX": -60, "maxX": 60,
        "notes": "Six gunmen hold the street; two civilians are trapped at the bank door. Every gunman dies to "
                 "one hit. The clip holds two bullets and the rifle reloads its own magazine after the third: four "
                 "seconds between shots cover both.",
        "rules": {},
        "characters": [
            walker("Soldier 1", "soldier", (18, 2.0), (34, 2.0), role="criminal", counted=True),
            walker("Soldier 2", "soldier", (44, 8.3), (60, 8.3), role="criminal", counted=True),
            stander("Soldier 3", "soldier", (31.5, 9.4), 180, role="criminal", counted=True, flee=[(31.5, 0)]),
            stander("Soldier 4", "soldier", (45, -16.0), 0, role="criminal", counted=True, flee=[(45, -5)]),
            walker("Soldier 5", "soldier", (48, -3.0), (58, -3.0), role="criminal", counted=True),
            stander("Soldier 6", "soldier", (27, -13.0), 60, role="criminal", counted=True, flee=[(24, -7.5)]),
            stander("Civilian 1", "white_shirt", (25.6, 9.4), 200, flee=[(10, 8.5), (-20, 8.5)]),
            stander("Civilian 2", "yellow", (26.8, 9.6), 160, flee=[(12, 8.8), (-18, 8.8)]),
        ],
        "cars": [],
        "shots": [{"target": "Soldier 4", "part": "body"}, {"target": "Soldier 3", "part": "head", "wait": 4.0},
                  {"target": "Soldier 6", "part": "body", "wait": 4.0}, {"target": "Soldier 1", "part": "head", "wait": 4.0},
                  {"target": "Soldier 2", "part": "body", "wait": 4.0}, {"target": "Soldier 5", "part": "head", "wait": 4.0}],
    },
    # ---- missions with a time limit on the target: 5, 6, 9, 11, 12, 13, 14 ----
    {
        "index": 5, "vantage": "office_east", "focus": (138, -8), "minX": -45, "maxX": 45,
        "notes": "A kidnapper in black with a gun holds two hostages against the wall of the block at the east end "
                 "of the south pavement. A shot that gives the sniper away gets the hostages killed; so does "
                 "waiting: 35 s after the briefing the kidnapper kills them.",
        "rules": {},
        "characters": [
            stander("Kidnapper", "kidnapper", (138.0, -8.2), 200, role="target", flee=[(137.5, -7.4)]),
            {**stander("Hostage 1", "white_shirt", (139.1, -9.3), 10, flee=[(150, -8.4), (158, -8.4)]), "passive": True},
            {**stander("Hostage 2", "yellow", (136.8, -9.4), -10, flee=[(126, -8.6), (116, -8.6)]), "passive": True},
            walker("Walker 1", "blue", (124, 8.6), (146, 8.6)),
            walker("Walker 2", "purple", (112, -7.3), (122, -7.3)),
        ],
        "cars": [{"name": "Car", "color": "#7A7A80", "start": 0.3}],
        "live_objects": ["Time Limit"],
        "objects": [time_limit("Kidnapper", 35)],
        "shots": [{"target": "Kidnapper", "part": "head"}],
    },
    {
        "index": 6, "vantage": "parking", "focus": (-143, 8), "minX": -45, "maxX": 45,
        "notes": "The serial killer is the only man in a bright green shirt; he paces the north pavement in front "
                 "of the west block, looking for his next victim. 35 s after the briefing he is out of the "
                 "rifle's reach.",
        "rules": {},
        "characters": [
            walker("Green Shirt", "killer", (-136, 6.4), (-152, 6.4), role="target"),
            walker("Walker 1", "brown", (-148, -7.6), (-128, -7.6)),
            walker("Walker 2", "red", (-122, 8.8), (-114, 8.8)),
            stander("Woman", "purple", (-157, 9.2), 90, flee=[(-160, 4), (-160, -6)]),
            stander("Man Waiting", "white_shirt", (-131, -9.2), 0, flee=[(-112, -8.8), (-98, -8.8)]),
        ],
        "cars": [{"name": "Car", "color": "#2E4E7E", "start": 0.05}],
        "live_objects": ["Time Limit"],
        "objects": [time_limit("Green Shirt", 35)],
        "shots": [{"target": "Green Shirt", "part": "body"}],
    },
    {
        "index": 9, "vantage": "hotel", "focus": (-112, -8), "minX": -45, "maxX": 45,
        "notes": "The enemy in the grey cap has cornered our agent, the old man, on the south pavement at the west "
                 "end. 30 s after the briefing he kills the agent and runs off west.",
        "rules": {},
        "characters": [
            stander("Cap Target Grey Level 10", "grey_cap", (-111.6, -6.7), -90, role="target",
                    flee=[(-122, -6.7), (-106, -6.6)]),
            stander("Old man Level 10", "old_man", (-114.0, -7.0), 90, flee=[(-128, -7.4), (-146, -7.4)]),
            walker("Walker 1", "teal", (-104, 8.5), (-124, 8.5)),
            walker("Walker 2", "orange", (-92, -7.4), (-84, -7.4)),
            stander("Shopkeeper", "green", (-120.5, -9.5), 30, flee=[(-134, -9.2), (-150, -9.2)]),
        ],
        "cars": [{"name": "Car", "color": "#8A2A2A", "start": 0.9}],
        "waypoints": [("Escape 1", (-130, -8.2), Y), ("Escape 2", (-150, -8.2), Y)],
        "live_objects": ["Time Limit"],
        "objects": [
            time_limit("Cap Target Grey Level 10", 30),
            # The way he runs once he has killed the agent.
            {"name": "Paths Run", "children": [
                {"name": "Run 1", "active": False, "components": [
                    {"type": "Behaviour_AI", "agent": "Cap Target Grey Level 10", "run": True,
                     "points": ["Waypoints/Escape 1", "Waypoints/Escape 2"]}]}]},
        ],
        "shots": [{"target": "Cap Target Grey Level 10", "part": "body"}],
    },
    {
        "index": 11, "vantage": "office_west", "focus": (76, -8), "minX": -45, "maxX": 45,
        "notes": "Steve, in a sand-coloured coat and a black hat, walks the south pavement east to his car at the "
                 "kerb. When he reaches it the door opens, he gets in, the car pulls away and three seconds later "
                 "the door shuts: he is gone.",
        "rules": {},
        "characters": [
            {**walker("Steve", "steve", (0, 0), STEVE_DOOR, role="target"), "start": (65.0, -8.3),
             "path": [STEVE_DOOR],
             "components": [{"type": "ScaleTween", "enabled": False, "from": [1, 1, 1], "to": [0.02, 0.02, 0.02],
                             "duration": 0.4, "delay": 0.6}]},
            walker("Walker 1", "yellow", (70, 8.6), (88, 8.6)),
            walker("Walker 2", "teal", (84, -7.2), (76, -7.2)),
            stander("Newsagent", "red", (60.5, -9.4), 60, flee=[(52, -8.6), (30, -8.6)]),
        ],
        "cars": [],
        "waypoints": [("Exit 1", (112, -3), 0.02), ("Exit 2", (160, -3), 0.02)],
        "live_objects": ["Steve Clock"],
        "objects": [
            {"instance": "templates/car", "name": "Steve Car", "position": [STEVE_CAR[0], 0.02, STEVE_CAR[1]],
             "rotation": [0, 90, 0],
             "override": {"Chassis>Visual.color": "#263A5A", ".>NavAgent.acceleration": 2},
             "components": [{"type": "Level12FailDueToLostTarget", "Door": "Steve Car/Door", "CarPath": "Car Path",
                             "Target": "Steve"}],
             "children": [{"name": "Door", "position": [0.91, 0.62, 0.55], "components": [
                 {"type": "Visual", "shape": "box", "size": [0.06, 0.56, 1.1], "color": "#263A5A", "part": "body",
                  "offset": [0, 0, -0.55]},
                 {"type": "RotationTween", "enabled": False, "from": [0, 0, 0], "to": [0, -75, 0],
                  "duration": 0.6}]}]},
            # The car's way out of town, taken once Steve is in.
            {"name": "Car Path", "active": False, "components": [
                {"type": "Behaviour_AI", "agent": "Steve Car", "car_drive": True,
                 "points": ["Waypoints/Exit 1", "Waypoints/Exit 2"]}]},
            # Steve reaches the door about this long after the briefing: the door opens and he gets in.
            {"name": "Steve Clock", "active": False, "components": [
                {"type": "RotationTween", "from": [0, 0, 0], "to": [0, 0, 0], "duration": 0.1, "delay": STEVE_WALK,
                 "on_finished_targets": ["Steve Car", "Steve"],
                 "on_finished_calls": ["Level12FailDueToLostTarget.MyFun12", "ScaleTween.play_forward"]}]},
        ],
        "shots": [{"target": "Steve", "part": "body"}],
    },
    {
        "index": 12, "vantage": "tower", "focus": (116, 8), "minX": -45, "maxX": 45,
        # The briefing splits the screen between the two ways out. The flying camera looks at a mark by
        # the alley at x 101 and shows the right half of its view on the left half of the screen: two
        # robbers heading for that alley. The escape camera below mirrors it from the east and shows the
        # left half of its view on the right: the third robber heading for the alley at x 131.
        "briefing_focus": (100, 8),
        "notes": "Three robbers in black with loot bags leave the shop in the east block and hurry along the north "
                 "pavement, two westwards and one eastwards, each for the alley at his end of the block. A "
                 "give-away shot sends them running and switches on the volumes in both alleys: a robber who "
                 "reaches one has escaped.",
        "rules": {},
        "characters": [
            {**walker("Robber 1", "robber", (112, 8.4), (101, 8.4), role="criminal", counted=True),
             "children": [escape_sensor()]},
            {**walker("Robber 2", "robber", (119, 8.0), (131, 8.0), role="criminal", counted=True),
             "children": [escape_sensor()]},
            {**walker("Robber 3", "robber", (115, 7.2), (102, 6.9), role="criminal", counted=True),
             "children": [escape_sensor()]},
            walker("Walker 1", "white_shirt", (104, -7.6), (126, -7.6)),
            walker("Walker 2", "orange", (140, 8.8), (150, 8.8)),
            stander("Shopkeeper", "brown", (116.5, 9.5), 180, flee=[(116.5, 9.6)]),
        ],
        "cars": [{"name": "Car", "color": "#C8A040", "start": 0.15}],
        "objects": [{"name": "Fail Cubes", "children": [fail_cube((99.5, 8.0)), fail_cube((132.5, 8.0))]},
                    # Above the road by the east alley, looking down at the pavement before it as the flying
                    # camera looks at the west one; under the flying camera's half and over the briefing
                    # camera's own picture, and covered by the player's view once the briefing closes.
                    {"name": "Escape Camera", "position": [139.03, 5.8, 2.38], "rotation": [26.57, -51.34, 0],
                     "components": [{"type": "Camera", "field_of_view": 45, "near_clip": 0.1, "far_clip": 1200,
                                     "depth": 1.5, "viewport": [0.5, 0, 1, 1], "culling_mask": -257}]}],
        "shots": [{"target": "Robber 1", "part": "head"}, {"target": "Robber 2", "part": "head", "wait": 1.5},
                  {"target": "Robber 3", "part": "head", "wait": 4.5}],
    },
    {
        "index": 13, "vantage": "office_west", "focus": (31, -20), "minX": -45, "maxX": 45,
        "notes": "The tech man in the dark hoodie with the grey laptop bag works at the plaza by the fountain; "
                 "35 s after the briefing the gang is into the bank's system.",
        "rules": {},
        "characters": [
            stander("Tech Man", "tech", (30.0, -21.0), 60, role="target", flee=[(23, -24), (22, -16)]),
            walker("Walker 1", "red", (46, -14), (52, -24)),
            walker("Walker 2", "blue", (30, -8.0), (50, -8.0)),
            stander("Woman Bench", "purple", (34.5, -25.5), -30, flee=[(44, -26), (54, -26)]),
        ],
        "cars": [{"name": "Car", "color": "#3A3A3A", "start": 0.5}],
        "live_objects": ["Time Limit"],
        "objects": [time_limit("Tech Man", 35)],
        "shots": [{"target": "Tech Man", "part": "body"}],
    },
    {
        "index": 14, "vantage": "tower", "focus": (-10, 8.5), "minX": -45, "maxX": 45,
        "notes": "The man in the blue cap sits outside the cafe with his contact, passing on the intel; 35 s after "
                 "the briefing the swap is done and he is gone.",
        "rules": {},
        "characters": [
            stander("Blue Cap", "blue_cap", (-10.0, 9.0), 100, role="target", flee=[(-13, 7.0), (-17, 7.0)]),
            stander("Contact", "brown", (-8.8, 9.1), -80, flee=[(4, 8.0), (16, 8.0)]),
            stander("Cafe Guest", "teal", (-4.5, 9.5), 200, flee=[(10, 8.6), (24, 8.6)]),
            walker("Walker 1", "orange", (-30, -8.0), (-12, -8.0)),
            walker("Walker 2", "yellow", (6, 8.4), (16, 8.4)),
        ],
        "cars": [{"name": "Car", "color": "#9A9AA2", "start": 0.65}],
        "live_objects": ["Time Limit"],
        "objects": [time_limit("Blue Cap", 35)],
        "shots": [{"target": "Blue Cap", "part": "head"}],
    },
    # ---- the getaway car, the assassin, the leak, the rider, the boss's car and the bomber: 16-19, 21, 22 ----
    {
        "index": 16, "vantage": "south2", "focus": (-30, 3), "minX": -45, "maxX": 45,
        "root_name": "Level_17_new", "briefing_focus": (56, 3),
        "notes": "The criminals' black getaway car comes west along the north lane towards the player. A hit on "
                 "it stops it where it is: the wheels stop, the door swings open and the two in red caps get out "
                 "one after the other and run. If the car gets past the mark in front of the parking deck they "
                 "have got away. Any shot also tells them they have been seen, so they come out running.",
        "rules": {"tyrelvl17_1": "Real Car/Tyres/Wheel FL", "tyrelvl17_2": "Real Car/Tyres/Wheel RL"},
        "characters": [
            stander("Criminal 1", "getaway_leather", (-1.7, -0.6), -90, role="criminal", counted=True,
                    carried_by="Real Car", active=False, flee=[(-40, 8.6), (-12, 8.6)]),
            stander("Criminal 2", "getaway_tan", (-1.7, 1.1), -90, role="criminal", counted=True,
                    carried_by="Real Car", active=False, flee=[(-50, -4.0), (-22, -4.5)]),
            walker("Walker 1", "blue", (8, 8.4), (28, 8.4)),
            walker("Walker 2", "yellow", (2, -7.6), (18, -7.6)),
            stander("Newsstand Man", "white_shirt", (-56, 9.4), 180, flee=[(-72, 9.4), (-82, 9.4)]),
        ],
        "cars": [],
        "enemy_vehicle": ["Real Car"],
        "solution_props": ["Real Car"],
        "waypoints": [("Getaway 1", (-90, 3), 0.02), ("Getaway 2", (-160, 3), 0.02)],
        "objects": [
            {"instance": "templates/car", "name": "Real Car", "position": [70, 0.02, 3], "rotation": [0, -90, 0],
             "override": {"Chassis>Visual.color": "#161616", "Wheel FL>active": False, "Wheel FR>active": False,
                          "Wheel RL>active": False, "RTyre>active": False, ".>Behaviour_AI.car_drive": False,
                          ".>Behaviour_AI.it_is_vehicle": True,
                          ".>Behaviour_AI.points": ["Waypoints/Getaway 1", "Waypoints/Getaway 2"]},
             "children": [
                 # The car's marker, until a hit stops it.
                 {"name": "Indicator", "position": [0, 2.4, 0], "components": [
                     {"type": "IndicatorMarker", "color": "#FF3030", "icon": "target_marker",
                      "arrow_icon": "target_arrow"}]},
                 {"name": "Tyres", "children": [spinning_wheel(n, x, z) for n, x, z in (
                     ("Wheel FL", -0.86, 1.4), ("Wheel RL", -0.86, -1.4), ("Wheel FR", 0.86, 1.4),
                     ("Wheel RR", 0.86, -1.4))]},
                 # The driver's door on the left, hinged at its front edge; it swings out towards the player.
                 {"name": "Door", "position": [-0.91, 0.62, 0.55], "components": [
                     T.vis("box", [0.06, 0.56, 1.1], "#161616", "body", [0, 0, -0.55]),
                     {"type": "RotationTween", "enabled": False, "from": [0, 0, 0], "to": [0, 75, 0],
                      "duration": 0.6}]},
                 door_figure("Criminal 1 Door", "getaway_leather"),
                 door_figure("Criminal 2 Door", "getaway_tan"),
             ]},
            # The mark the car must not pass.
            {"name": "Exit", "position": [-66, 1.5, 3], "components": [
                {"type": "BoxCollider", "is_trigger": True, "size": [3, 3, 8]}, {"type": "Level17Fail"}]},
        ],
        "scripts": [{"type": "Level17", "fields": {
            "enabled": False, "Tyre": "Real Car/Tyres", "Door": "Real Car/Door", "RedImage": "Real Car/Indicator",
            "Target1": "Real Car/Criminal 1 Door", "Target1_2": "Real Car/Criminal 1",
            "Target2": "Real Car/Criminal 2 Door", "Target2_2": "Real Car/Criminal 2"}}],
        "shots": [{"target": "Real Car", "part": "body", "wait": 1.0},
                  {"target": "Real Car/Criminal 1", "part": "body", "wait": 5.0},
                  {"target": "Real Car/Criminal 2", "part": "body", "wait": 2.0}],
    },
    {
        "index": 17, "vantage": "south4", "focus": (-101, 8), "minX": -45, "maxX": 45,
        "notes": "Agent Kazim, in the grey suit with the briefcase, waits on the north pavement in front of the "
                 "parking deck among passers-by; the assassin all in black with the pistol watches him from a few "
                 "steps away, nearer the kerb. Thirty seconds after the briefing the assassin shoots him and everyone runs: lost.",
        "rules": {},
        "characters": [
            stander("Assassin", "assassin", (-101.2, 7.3), -60, role="target", flee=[(-110, 7.0), (-118, 7.0)]),
            stander("Kazim", "kazim", (-104.2, 9.2), 120),
            stander("Woman", "purple", (-96.5, 9.3), 200, flee=[(-84, 9.2), (-74, 9.2)]),
            stander("Old Man", "old_man", (-107.5, 9.4), 160, flee=[(-96, 7.0), (-82, 7.0)]),
            walker("Walker 1", "orange", (-92, 7.2), (-80, 7.2)),
            walker("Walker 2", "teal", (-114, -7.6), (-96, -7.6)),
        ],
        "cars": [{"name": "Car", "color": "#4A6A4A", "start": 0.25}],
        "live_objects": ["Assassin Clock"],
        "objects": [{"name": "Assassin Clock", "active": False, "components": [
            {"type": "Level18Script", "RealTarget": "Assassin", "BriefCaseMan": "Kazim", "Time": 30}]}],
        "shots": [{"target": "Assassin", "part": "body"}],
    },
    {
        "index": 18, "vantage": "north5", "focus": (96, -8), "minX": -45, "maxX": 45,
        "notes": "The man in the grey-blue coat with the pale folder walks the south pavement west to the white "
                 "media van at the kerb, where a reporter and her cameraman wait. When he reaches its door "
                 "everyone panics; twenty seconds after the briefing the leak is out and he is lost.",
        "rules": {},
        "characters": [
            {**walker("Real Target", "leaker", (0, 0), (88.6, -7.7), role="target"), "start": (110.0, -8.0),
             "path": [(88.6, -7.7)],
             # What the media van's trigger feels: a collider on the man's own object.
             "components": [{"type": "SphereCollider", "radius": 0.25, "center": [0, 1.0, 0]}]},
            stander("Reporter", "reporter", (86.4, -7.9), 80, flee=[(74, -8.4), (64, -8.4)]),
            stander("Cameraman", "brown", (84.6, -8.6), 70, flee=[(72, -9.0), (62, -9.0)]),
            walker("Walker 1", "green", (118, -7.3), (128, -7.3)),
            walker("Walker 2", "white_shirt", (96, 8.2), (110, 8.2)),
        ],
        "cars": [],
        "live_objects": ["Time Limit"],
        "objects": [
            {"instance": "templates/car", "name": "Media Van", "position": [86, 0.02, -4.5], "rotation": [0, -90, 0],
             "override": {"Chassis>Visual.color": "#E8E8E4", "Cabin>Visual.color": "#DADAD4",
                          ".>Behaviour_AI.car_drive": False},
             "children": [
                 {"name": "Stripe", "position": [0, 0.78, 0], "components": [T.vis("box", [1.82, 0.12, 4.2], "#1E5AA8")]},
                 {"name": "Mast", "position": [0, 1.9, -0.9], "components": [T.vis("cylinder", [0.06, 0.8, 0.06], "#9A9A9A")]},
                 {"name": "Dish", "position": [0, 2.35, -0.9], "rotation": [-60, 0, 0],
                  "components": [T.vis("cylinder", [0.8, 0.06, 0.8], "#F2F2F2")]}]},
            {"name": "Van Door", "position": [88.6, 1.0, -7.4], "components": [
                {"type": "BoxCollider", "is_trigger": True, "size": [2.4, 2, 2]},
                {"type": "Level19Script", "Enemy": "Real Target"}]},
            time_limit("Real Target", 20),
        ],
        "shots": [{"target": "Real Target", "part": "body"}],
    },
    {
        "index": 19, "vantage": "north4", "focus": (46, -9), "minX": -45, "maxX": 45,
        "notes": "The rider in black leathers and a red helmet stands by his red sport bike at the corner of the "
                 "plaza, watching the tower across it. A decisive kill tips his bike over. Forty seconds after the "
                 "briefing he has seen enough and is gone.",
        "rules": {},
        "characters": [
            stander("Rider", "rider", (52.4, -8.7), 200, role="target", flee=[(40, -8.3), (27, -8.3)]),
            walker("Walker 1", "red", (44, -13.5), (50, -24)),
            stander("Man Bench", "yellow", (36.5, -13.0), 150, flee=[(30, -22), (26, -26)]),
            walker("Walker 2", "blue", (66, -7.4), (78, -7.4)),
            walker("Walker 3", "purple", (58, 8.4), (78, 8.4)),
        ],
        "cars": [{"name": "Car", "color": "#2A4A8A", "start": 0.55}],
        "live_objects": ["Time Limit"],
        "objects": [
            {"instance": "templates/sport_bike", "name": "Sport Bike", "position": [54.0, 0.05, -7.1],
             "rotation": [0, -80, 0]},
            time_limit("Rider", 40),
        ],
        "shots": [{"target": "Rider", "part": "body"}],
    },
    {
        "index": 21, "vantage": "bank", "focus": (-18, -7), "minX": -45, "maxX": 45,
        "briefing_focus": (-24, -3),
        "notes": "Three seconds after the briefing the boss's black car comes east along the south lane and stops "
                 "outside the hotel; the gangster in the purple suit steps out onto the pavement and walks west "
                 "along it, and the car drives on. Until he is on the ground a shot into the scenery alarms nobody.",
        "rules": {},
        "characters": [
            stander("Gangster", "mob_suit", (-10.0, -6.9), 180, role="target", active=False,
                    flee=[(-15, -8.5), (-34, -8.5)]),
            stander("Doorman", "white_shirt", (-3.5, -9.5), 170, flee=[(8, -8.8), (18, -8.8)]),
            walker("Walker 1", "teal", (-30, 8.6), (-6, 8.6)),
            stander("Woman", "red", (-22, 9.3), 200, flee=[(-40, 9.0), (-52, 9.0)]),
            walker("Walker 2", "orange", (6, -7.4), (16, -7.4)),
        ],
        "cars": [],
        "enemy_vehicle": ["Gang Car"],
        "waypoints": [("Drive 1", (70, -3), 0.02), ("Drive 2", (170, -3), 0.02)],
        "live_objects": ["Car Sequence"],
        "objects": [
            {"instance": "templates/car", "name": "Gang Car", "active": False, "position": [-46, 0.02, -3],
             "rotation": [0, 90, 0],
             "override": {"Chassis>Visual.color": "#0E0E0E", "Cabin>Visual.color": "#2A3038",
                          ".>Behaviour_AI.car_drive": False, ".>Behaviour_AI.it_is_vehicle": True,
                          ".>Behaviour_AI.points": ["Waypoints/Drive 1", "Waypoints/Drive 2"]}},
            # Started with the mission: the car comes TimeToEnableCar after the briefing and, speeding up and
            # braking, stops about 36 units on, beside the spot where he steps out.
            {"name": "Car Sequence", "active": False, "components": [
                {"type": "Level22Work", "RealTarget": "Gangster", "TargetCar": "Gang Car", "TimeToEnableCar": 3,
                 "TimeToEnableTarget": 2}]},
        ],
        "shots": [{"target": "Gangster", "part": "body", "wait": 9.0}],
    },
    {
        "index": 22, "vantage": "south7", "focus": (140, 8), "minX": -45, "maxX": 45,
        "notes": "The bomber in the olive jacket with the explosive vest walks the north pavement from the east "
                 "towards the people at the bus stop. A head shot drops him; a body shot kills him too, but his "
                 "vest goes off. Twenty-six seconds after the briefing he is among them.",
        "rules": {},
        "characters": [
            {**walker("Bomber", "bomber", (0, 0), (143.5, 8.0), role="target"), "start": (166.0, 7.8),
             "path": [(143.5, 8.0)], "children": [BOMB_VEST]},
            stander("Waiting 1", "white_shirt", (136.0, 9.3), 170, flee=[(126, 9.2), (120, 9.2)]),
            stander("Waiting 2", "yellow", (137.3, 9.5), 200, flee=[(127, 8.6), (121, 8.6)]),
            stander("Waiting 3", "green", (138.6, 9.1), 230, flee=[(128, 7.6), (122, 7.6)]),
            walker("Walker 1", "brown", (124, 8.4), (132, 8.4)),
        ],
        "cars": [{"name": "Car", "color": "#7A2A2A", "start": 0.6}],
        "live_objects": ["Time Limit"],
        "objects": [time_limit("Bomber", 26)],
        "shots": [{"target": "Bomber", "part": "body"}],
    },
]

BY_INDEX = {m["index"]: m for m in MISSIONS}


def vantage_of(m):
    return VANTAGES[m["vantage"]]
