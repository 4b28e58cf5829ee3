"""The 22 missions of the workshop scheme, played in the scene "main_scene": who stands where, which
first-generation watcher decides each one and which script stages it, and how to win it. Each is
written as the template assets/workshop/wNN.json (NN the mission number, 01 to 22).

The people, looks and street are the ones MyLevels uses. A mission is decided by its watcher (or
its script) writing "complete" or "failed" into the result key: the shot only kills. The tag on a
person's colliders says how the rifle treats a hit on him:
  "floor"    a target: the shot is decisive and the bullet camera follows it to him;
  "Criminal" one of several who must all go: each hit kills at once and the rifle stays up;
  "floor1"   an innocent the watcher minds: a hit kills him at once and ends the shooting;
  a passer-by whom no watcher minds is tagged "Criminal" too: a hit kills him and the rifle stays
  up, for nothing would ever end the mission otherwise.
People who walk into a watcher's volume carry a small trigger of their own ("Sensor ..."), tagged
with what the volume listens for: their body capsule is tagged for the rifle."""
import math

import templates as T
from missions import LOOKS, Y
from world import VANTAGES, blocked, yaw_to, pitch_down, dist, wrap

ROLE_TAG = {"target": "floor", "group": "Criminal", "innocent": "floor1", "bystander": "Criminal"}

# Looks of the workshop's own people (the others come from MyLevels).
LOOKS.update({
    "ws_red": {"jacket": "#C62828", "trousers": "#2A2A2A", "skin": "#E0B090"},
    "ws_green": {"jacket": "#2E7D32", "trousers": "#3A3226", "skin": "#C68E62"},
    "ws_blue": {"jacket": "#1E5BB8", "trousers": "#2A2A36", "skin": "#D9A47C"},
    "ws_cap": {"jacket": "#4E4E56", "trousers": "#22252A", "skin": "#DDA880", "hat": "#B71C1C"},
    "ws_beggar": {"jacket": "#7A6A4A", "trousers": "#4A3E2E", "skin": "#C99670"},
    "ws_gunman": {"jacket": "#1A1A1A", "trousers": "#26262C", "skin": "#C68E62", "hat": "#0E0E0E"},
    "ws_courier": {"jacket": "#8A5A2B", "trousers": "#2E3440", "skin": "#E2B48E", "briefcase": "#1A1A1A"},
    "ws_buyer": {"jacket": "#ECECE4", "trousers": "#33384A", "skin": "#D2A07A"},
    "ws_soldier": {"jacket": "#556B2F", "trousers": "#3B4A25", "skin": "#C99670", "hat": "#3C472B"},
    "ws_climber": {"jacket": "#303F9F", "trousers": "#1E1E28", "skin": "#D9A47C", "hat": "#1A1A1A"},
    "ws_bomber": {"jacket": "#6D6A4A", "trousers": "#3A3A30", "skin": "#C68E62", "hat": "#2A2A2A"},
    "ws_hostage": {"jacket": "#D81B60", "trousers": "#3A2A3A", "skin": "#F0C8A0"},
    "ws_captor": {"jacket": "#263238", "trousers": "#1B1B1B", "skin": "#CF9B74", "hat": "#111111"},
    "ws_thief": {"jacket": "#795548", "trousers": "#3E2723", "skin": "#C58D63", "hat": "#4E342E"},
    "ws_victim": {"jacket": "#B0BEC5", "trousers": "#455A64", "skin": "#E6BC96"},
    "ws_perp": {"jacket": "#212121", "trousers": "#212121", "skin": "#8D5A3B", "hat": "#212121"},
    "ws_gangster": {"jacket": "#4A148C", "trousers": "#1E1E22", "skin": "#CF9B74", "hat": "#111111"},
    "ws_security": {"jacket": "#0D47A1", "trousers": "#0D2A5A", "skin": "#C99670", "hat": "#0D2A5A"},
    "ws_looter": {"jacket": "#F57F17", "trousers": "#2A2A2A", "skin": "#D2A07A", "briefcase": "#3E2723"},
    "ws_shopkeeper": {"jacket": "#F5F5F5", "trousers": "#5D4037", "skin": "#E0B090"},
    "ws_watchman": {"jacket": "#37474F", "trousers": "#263238", "skin": "#E2B48E", "hat": "#263238"},
})

SENSOR = 0.3  # radius of a walker's trigger


def v3(p, y=Y):
    return [round(p[0], 3), round(y, 3), round(p[1], 3)]


def sensor(tag):
    return {"name": f"Sensor {tag}", "tag": tag, "components": [
        {"type": "SphereCollider", "is_trigger": True, "radius": SENSOR, "center": [0, 1.0, 0]}]}


def volume(name, pos, size, components, y=Y, children=None):
    """A marked spot: a trigger box the watchers and scripts on it listen to."""
    o = {"name": name, "position": [round(pos[0], 3), round(y + size[1] / 2, 3), round(pos[1], 3)],
         "components": [{"type": "BoxCollider", "is_trigger": True, "size": list(size)}] + list(components)}
    if children:
        o["children"] = children
    return o


def marker(name, pos, colour, y=Y):
    """A painted mark on the pavement where the mission's walker is headed (dressing only)."""
    return {"name": name, "position": v3(pos, y + 0.06), "components": [T.vis("cylinder", [1.6, 0.02, 1.6], colour)]}


def prop(name, pos, shape, size, colour, y=Y, active=True, children=None, part=None):
    o = {"name": name, "position": [round(pos[0], 3), round(y + size[1] / 2, 3), round(pos[1], 3)],
         "components": [T.vis(shape, size, colour, part)]}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def blast(name, pos, y, size=6, colour="#FF8C1A", kind="explosion", loop=False):
    return {"name": name, "active": False, "position": [pos[0], y, pos[1]], "components": [
        {"type": "Effect", "kind": kind, "color": colour, "duration": 2.5, "size": size, "loop": loop}]}


def P(name, look, role, pos, yaw=0, to=None, sensors=(), y=Y, children=(), components=(), override=None,
      active=True, walk=None, held=False):
    """One person. `to`: the waypoints he walks (he stays at the last of one); `sensors`: the tags of
    the triggers he carries into volumes. A `held` walker stands facing `yaw` until the mission's
    watcher or script lets his navigation go: the briefing leaves him alone."""
    return {"name": name, "look": look, "role": role, "pos": pos, "yaw": yaw, "to": list(to or []),
            "sensors": list(sensors), "y": y, "children": list(children), "components": list(components),
            "override": dict(override or {}), "active": active, "walk": bool(to) if walk is None else walk,
            "held": held}


# The helicopter some missions race against: it flies at `height` to its pad.
def helicopter(name, start, pad, height):
    return {"instance": "templates/helicopter", "name": name, "position": v3(start, height),
            "rotation": [0, round(yaw_to((start[0], 0, start[1]), (pad[0], 0, pad[1])), 2), 0],
            "override": {".>Behaviour_AI.points": [f"Waypoints/{name} Pad"]},
            "children": [{"name": "Sensor helicoptor", "tag": "helicoptor", "components": [
                {"type": "SphereCollider", "is_trigger": True, "radius": 1.0, "center": [0, 1.0, 0]}]}]}


def pad(name, pos, roof):
    """A landing pad painted on a roof."""
    return {"name": name, "position": v3(pos, roof + 0.05), "children": [
        {"name": "Ring", "components": [T.vis("cylinder", [7, 0.04, 7], "#E0C020")]},
        {"name": "Mark", "position": [0, 0.03, 0], "components": [T.vis("box", [1.0, 0.02, 3.6], "#F4F4F0")]}]}


# ------------------------------------------------------------------------------------------------
# The missions. "watcher"/"scripts": (type, the object it sits on, fields). Field values name
# objects of the mission by their path in it.

CAR_Y = 0.02

MISSIONS = [
    {
        "number": 1, "unattended": "failed", "vantage": "hotel", "focus": (51, 8), "minX": -45, "maxX": 45,
        "texts": ("目标：穿红衣服的男子", "红衣炸弹客",
                  "一名穿<color=#FF0000>红衣服</color>的男子提着炸弹走向银行门口。在他到达门口的标记之前击毙他。"
                  "穿绿衣服和蓝衣服的是普通市民，不要伤害他们。"),
        "people": [
            P("Red Man", "ws_red", "target", (36, 8.2), to=[(58, 8.2)], sensors=["civil_enemy"]),
            P("Green Man", "ws_green", "innocent", (48, 8.8), yaw=-90),
            P("Blue Man", "ws_blue", "innocent", (44, -8.2), to=[(60, -8.2), (30, -8.2)]),
        ],
        "objects": [marker("Bank Door Mark", (58, 8.2), "#D02020"),
                    volume("Bank Door", (58, 8.2), (2, 3, 2), [
                        {"type": "level_1_failed", "civil_red": "Red Man", "civil_green": "Green Man",
                         "civil_blue": "Blue Man"}])],
        "shots": [{"target": "Red Man", "part": "body"}],
        "losing_shot": "Green Man",
    },
    {
        "number": 2, "unattended": "failed", "vantage": "office_west", "focus": (-19, -8), "minX": -45, "maxX": 45,
        "texts": ("目标：穿绿衣服的男子", "包裹",
                  "穿<color=#FF0000>绿衣服</color>的男子会把一个可疑包裹留在街角，然后走向接头地点。"
                  "在他到达接头地点之前干掉他。穿红衣和蓝衣的人是无辜的。"),
        "people": [
            P("Green Man", "ws_green", "target", (-4, -8.2), to=[(-24, -8.2)], sensors=["Civilian", "civil_enemy"],
              children=[prop("Parcel", (0.25, 0.2), "box", [0.4, 0.3, 0.3], "#8D6E63", y=0.9)]),
            P("Red Woman", "ws_red", "innocent", (-12, -8.9), yaw=90),
            P("Blue Man", "ws_blue", "innocent", (-30, 8.2), to=[(-8, 8.2), (-34, 8.2)]),
        ],
        "objects": [volume("Corner", (-14, -8.2), (2, 3, 2), [{"type": "level_2", "p1": "Green Man/Parcel",
                                                            "p2": "Left Parcel"}]),
                    prop("Left Parcel", (-14, -9.3), "box", [0.4, 0.3, 0.3], "#8D6E63"),
                    marker("Meeting Mark", (-24, -8.2), "#D02020"),
                    volume("Meeting Point", (-24, -8.2), (2, 3, 2), [
                        {"type": "level_2_failed", "civil_red": "Red Woman", "civil_green": "Green Man",
                         "civil_blue": "Blue Man"}])],
        "shots": [{"target": "Green Man", "part": "body"}],
        "losing_shot": "Red Woman",
    },
    {
        "number": 3, "vantage": "tower", "focus": (78, 8), "minX": -45, "maxX": 45,
        "texts": ("目标：戴红帽子的男子", "乞丐身边",
                  "<color=#FF0000>戴红帽子的男子</color>是个毒贩，他正站在一个乞丐身边等买家。干掉他，别伤到乞丐。"),
        "people": [
            P("Cap Man", "ws_cap", "target", (78, 8.4), yaw=180),
            P("Beggar", "ws_beggar", "innocent", (79.4, 8.9), yaw=200),
            P("Passer By", "ws_blue", "bystander", (66, -8.2), to=[(90, -8.2), (64, -8.2)]),
        ],
        "watcher": ("level_3_failed", None, {"civil_cap": "Cap Man", "civil_beg": "Beggar"}),
        "scripts": [("level_3", None, {"victim": "Beggar", "perpetrator": "Cap Man"})],
        "shots": [{"target": "Cap Man", "part": "head"}],
        "losing_shot": "Beggar",
    },
    {
        "number": 4, "vantage": "tower", "focus": (41, 8), "minX": -45, "maxX": 45,
        "texts": ("目标：黑衣枪手", "人群中的枪手",
                  "一名<color=#FF0000>黑衣枪手</color>正走向聊天的人群，他要向他们开枪。阻止他，不要让任何市民受伤。"),
        "people": [
            P("Gunman", "ws_gunman", "target", (22, 8.2), to=[(40, 8.2)], sensors=["civil_enemy"],
              override={"Rig/Gun>active": True, "Rig/Gun>Visual.color": "#101010"}),
            # They stand talking, held by the watcher, until the gunman arrives; then they flee east.
            P("Talker 1", "ws_blue", "bystander", (42, 8.6), yaw=-90, to=[(70, 8.6)], held=True),
            P("Talker 2", "ws_red", "innocent", (43, 9.2), yaw=-120, to=[(72, 9.2)], held=True),
            P("Talker 3", "ws_green", "innocent", (43.2, 8.0), yaw=-60, to=[(74, 8.0)], held=True),
        ],
        "objects": [volume("Group", (40.5, 8.4), (3, 3, 2.5), [
            {"type": "level_4_failed", "civil": ["Talker 1", "Talker 2", "Talker 3"], "civil_enemy": "Gunman",
             "gun": "Gunman/Drawn Gun"}])],
        "extra_children": {"Gunman": [prop("Drawn Gun", (0.25, 0.45), "box", [0.06, 0.09, 0.7], "#101010", y=1.3)]},
        "scripts": [("level_4", None, {})],
        "shots": [{"target": "Gunman", "part": "body"}],
        "losing_shot": "Talker 2",
    },
    {
        "number": 5, "vantage": "skyline", "focus": (-78, -8), "minX": -45, "maxX": 45,
        "texts": ("目标：接过公文包的男子", "交接",
                  "两名男子将在街上交接一个公文包。等<color=#FF0000>公文包转手</color>之后，干掉接过公文包的白衣男子。"
                  "交接之前开枪会惊动他们，送公文包的人也不能死。"),
        "people": [
            P("Buyer", "ws_buyer", "target", (-92, -8.2), to=[(-79, -8.2)], sensors=["Civilian"],
              children=[prop("Buyer Case", (0.3, 0.1), "box", [0.12, 0.34, 0.44], "#1A1A1A", y=0.55, active=False)]),
            P("Courier", "ws_courier", "innocent", (-64, -8.2), to=[(-77, -8.2)]),
            P("Passer By", "ws_green", "bystander", (-70, 8.4), to=[(-95, 8.4), (-66, 8.4)]),
        ],
        "objects": [volume("Meeting", (-78, -8.2), (3.5, 3, 2), [
            {"type": "level_5", "animate": ["Buyer", "Courier"], "civilians": ["Buyer", "Courier"],
             "goal": ["Goal Courier", "Goal Buyer"], "brief_case": ["Courier/Rig/Briefcase", "Buyer/Buyer Case"]},
            {"type": "level_5_failed", "civil1": "Buyer", "civil2": "Courier"}]),
            marker("Goal Courier", (-77, -8.2), "#808080"), marker("Goal Buyer", (-79, -8.2), "#D02020")],
        # The hand-over is done ten seconds after the men meet, some nine seconds into the mission.
        "shots": [{"target": "Buyer", "part": "body", "wait": 22}],
        "losing_shot": "Courier",
    },
    {
        "number": 6, "vantage": "parking", "focus": (-53, -8), "minX": -50, "maxX": 50,
        "texts": ("目标：两名穿蓝衣服的人", "蓝衣搭档",
                  "两名<color=#FF0000>穿蓝衣服</color>的杀手混在人群里。两个都要干掉。穿红衣和绿衣的人都是无辜的。"),
        "people": [
            P("Blue 1", "ws_blue", "group", (-56, -8.3), yaw=90),
            P("Blue 2", "ws_blue", "group", (-48, -8.6), yaw=-90),
            P("Red 1", "ws_red", "innocent", (-52, -9.2), yaw=0),
            P("Red 2", "ws_red", "innocent", (-62, 8.4), to=[(-40, 8.4), (-64, 8.4)]),
            P("Green 1", "ws_green", "innocent", (-44, -8.2), to=[(-66, -8.2), (-42, -8.2)]),
            P("Green 2", "ws_green", "innocent", (-40, -9.0), yaw=180),
        ],
        "watcher": ("level_6_failed", None, {"civil_red": "Red 1", "civil_red1": "Red 2", "civil_green": "Green 1",
                                             "civil_green1": "Green 2", "civil_blue": "Blue 1",
                                             "civil_blue1": "Blue 2"}),
        "shots": [{"target": "Blue 1", "part": "body"}, {"target": "Blue 2", "part": "body", "wait": 1}],
        "losing_shot": "Green 2",
    },
    {
        "number": 7, "vantage": "office_east", "focus": (118, 6), "minX": -45, "maxX": 45,
        "texts": ("目标：拿公文包的男子", "机密文件",
                  "一个<color=#FF0000>拿公文包的男子</color>偷走了机密文件，正沿着街道离开。在他走远之前干掉他。"),
        "people": [
            P("Thief", "thief", "target", (104, 8.2), to=[(130, 8.2), (104, 8.2)]),
            P("Passer By", "ws_red", "bystander", (126, -8.2), to=[(100, -8.2), (128, -8.2)]),
        ],
        "watcher": ("level_7_failed", None, {"civil": "Thief"}),
        "scripts": [("level_7", None, {})],
        "shots": [{"target": "Thief", "part": "body"}],
        "losing_shot": None,
    },
    {
        "number": 8, "unattended": "failed", "vantage": "bank", "focus": (70, -8.4), "minX": -45, "maxX": 45,
        "texts": ("目标：等直升机的男子", "直升机接应",
                  "一架直升机正飞来接走<color=#FF0000>穿黑衣的逃犯</color>。在直升机降落到楼顶之前干掉他。"),
        "people": [P("Fugitive", "ws_gunman", "target", (70, -8.4), yaw=0)],
        "objects": [pad("Pad Mark", (75, -19), 11.5),
                    volume("Pad", (75, -19), (6, 4, 6), [{"type": "level_8_failed", "civil": "Fugitive"}], y=15),
                    helicopter("Helicopter", (115, -45), (75, -19), 15)],
        "waypoints": [("Helicopter Pad", (75, -19), 15)],
        "heli": ["Helicopter"],
        "shots": [{"target": "Fugitive", "part": "head"}],
        "losing_shot": None,
    },
    {
        "number": 9, "unattended": "failed", "vantage": "hotel", "focus": (-62, 8), "minX": -50, "maxX": 50,
        "texts": ("目标：两名士兵", "哨兵",
                  "两名<color=#FF0000>叛变的士兵</color>守在路口。一名市民正走向他们的岗哨，在他走到之前把两人都干掉。"),
        "people": [
            P("Soldier 1", "ws_soldier", "group", (-60, 8.3), yaw=180,
              override={"Rig/Gun>active": True, "Rig/Gun>Visual.color": "#121212"}),
            P("Soldier 2", "ws_soldier", "group", (-66, 8.6), yaw=160,
              override={"Rig/Gun>active": True, "Rig/Gun>Visual.color": "#121212"}),
            P("Walker", "ws_buyer", "bystander", (-34, 8.2), to=[(-58, 8.2)], sensors=["Civilian"]),
        ],
        "objects": [volume("Post", (-58.5, 8.2), (2, 3, 2), [
            {"type": "level_9_failed", "soldier_1": "Soldier 1", "soldier_2": "Soldier 2"}])],
        "shots": [{"target": "Soldier 1", "part": "body"}, {"target": "Soldier 2", "part": "body", "wait": 1}],
        "losing_shot": None,
    },
    {
        "number": 10, "unattended": "complete", "vantage": "office_west", "focus": (76, -8), "minX": -45, "maxX": 45,
        "texts": ("目标：楼顶的守卫", "爆破",
                  "我们的人已在对面的旧楼里装好炸药，十一秒后引爆。<color=#FF0000>楼顶的守卫</color>会发出警报，"
                  "先干掉他，或者等大楼倒塌。"),
        "people": [P("Watchman", "ws_watchman", "target", (74, -14), yaw=0, y=11.55)],
        "objects": [
            volume("Charge", (41, 10), (3, 3, 3), [{
                "type": "level_10", "Explosion_1": "Blast 1", "Explosion_2": "Blast 2", "Explosion_3": "Blast 3",
                "fire1": "Fire 1", "fire2": "Fire 2", "building_1": "Old Block", "building_2": "Ruins",
                "cam": "Blast Camera", "auds": "Charge"}, {"type": "AudioSource", "clip": "fuse", "play_on_awake": False}],
                y=26.5),
            prop("Old Block", (84, -20), "box", [10, 8, 8], "#8A7A6A", y=11.5),
            prop("Ruins", (84, -20), "box", [10, 2.5, 8], "#3A3430", y=11.5, active=False),
            blast("Blast 1", (82, -18), 15), blast("Blast 2", (86, -22), 16), blast("Blast 3", (84, -20), 19, size=9),
            blast("Fire 1", (81, -19), 13, size=3, colour="#FF5A10", loop=True),
            blast("Fire 2", (87, -21), 13, size=3, colour="#FF5A10", loop=True),
            # Shown for the four seconds after the blast; it outranks the player's camera meanwhile.
            {"name": "Blast Camera", "tag": "MainCamera", "active": False, "position": [60, 30, 5],
             "rotation": [22, 136, 0],
             "components": [{"type": "Camera", "field_of_view": 50, "near_clip": 0.1, "far_clip": 800, "depth": 8}]}],
        "watcher": ("level_10_failed", None, {"civil": "Watchman"}),
        "shots": [{"target": "Watchman", "part": "body"}],
        "losing_shot": None,
    },
    {
        "number": 11, "unattended": "failed", "vantage": "tower", "focus": (116, 8), "minX": -45, "maxX": 45,
        "texts": ("目标：爬绳子的男子", "绳索",
                  "窃贼会顺着绳子爬上楼顶的缆车房。<color=#FF0000>等他抓住绳子</color>再开枪，之前动手会打草惊蛇。"
                  "他一旦爬上楼顶就逃掉了。"),
        "people": [P("Climber", "ws_climber", "target", (100, 8.2), to=[(114, 9.2)], sensors=["Rope", "Civilian"])],
        "objects": [
            volume("Rope Foot", (114, 9.2), (2, 3, 2), [
                {"type": "level_11", "anim": "Climber", "ch1": "Climber", "ch2": "Climber Up", "rp1": "Rope Hanging",
                 "rp2": "Rope Taut", "cabin": "Cabin"},
                {"type": "level_11_failed", "civil1": "Climber"}]),
            prop("Rope Hanging", (114, 9.6), "box", [0.06, 12, 0.06], "#B09060"),
            prop("Rope Taut", (114, 9.6), "box", [0.08, 12, 0.08], "#806040", active=False),
            {"name": "Cabin", "position": [114, 13.6, 18], "components": [
                T.vis("box", [4, 3, 4], "#5A6470"), {"type": "BoxCollider", "is_trigger": True, "size": [4, 3, 4]}]},
            {"name": "Climber Up", "active": False, "position": [114, 12.05, 15], "rotation": [0, 0, 0],
             "children": [{"name": "Figure", "components": [T.vis("capsule", [0.6, 1.8, 0.6], "#303F9F")]}]}],
        "shots": [{"target": "Climber", "part": "body", "wait": 11}],
        "losing_shot": None,
    },
    {
        "number": 12, "unattended": "failed", "vantage": "office_west", "focus": (-10, 8.5), "minX": -45, "maxX": 45,
        "texts": ("目标：背炸弹的男子", "人体炸弹",
                  "一名<color=#FF0000>背着炸弹</color>的男子正走向聊天的人群。在他走到人群之前干掉他，"
                  "千万别打中炸弹，也不要伤到市民。"),
        "people": [
            P("Bomber", "ws_bomber", "target", (-30, 8.2), to=[(-10.8, 8.4)], sensors=["civil_enemy"]),
            P("Civilian 1", "ws_blue", "bystander", (-10, 8.2), yaw=-90),
            P("Civilian 2", "ws_red", "innocent", (-9.2, 9.0), yaw=-120),
            P("Civilian 3", "ws_green", "innocent", (-8.8, 7.6), yaw=-60),
            P("Civilian 4", "ws_buyer", "innocent", (-8.0, 8.6), yaw=-100),
            P("Civilian 5", "ws_hostage", "innocent", (-10.6, 9.4), yaw=-150),
        ],
        "bomber": "Bomber",
        "objects": [volume("Group", (-10, 8.4), (2.5, 3, 2.5), [{
            "type": "level_12", "civil": [f"Civilian {i}" for i in range(1, 6)],
            "civil_ragdols": ["templates/dead/ws_blue", "templates/dead/ws_red", "templates/dead/ws_green",
                              "templates/dead/ws_buyer", "templates/dead/ws_hostage"],
            "civil_enemy": "Bomber", "civil_enemy_ragdoll": "templates/dead/ws_bomber",
            "gun": "Bomber/Detonator", "Explosion": "Blast", "Explosion_2": "Smoke"}]),
            blast("Blast", (-10, 8.4), 1.0, size=8), blast("Smoke", (-10, 8.4), 2.0, size=6, colour="#5A5A5A",
                                                         kind="smoke", loop=True)],
        "shots": [{"target": "Bomber", "part": "head"}],
        "losing_shot": "Civilian 3",
    },
    {
        "number": 13, "vantage": "office_west", "focus": (31, -20), "minX": -45, "maxX": 45,
        "texts": ("目标：劫持人质的匪徒", "人质",
                  "一名<color=#FF0000>匪徒</color>在小巷里用枪指着一名女子。干掉匪徒，人质一定要活着。"),
        "people": [
            P("Captor", "ws_captor", "target", (30, -19.6), yaw=90,
              override={"Rig/Gun>active": True, "Rig/Gun>Visual.color": "#101010"}),
            P("Hostage", "ws_hostage", "innocent", (31.3, -19.6), yaw=-90, to=[(31.3, -12), (60, -8.2)], walk=False),
        ],
        "objects": [{"name": "Alley", "position": [31, 0.03, -19],
                     "components": [T.vis("box", [20, 0.06, 8], "#8E8A80", "pavement")]}],
        "watcher": ("level_13_failed", None, {"civil": "Hostage", "villian": "Captor"}),
        "scripts": [("level_13", None, {"male": "Captor", "female2": "Hostage"})],
        "shots": [{"target": "Captor", "part": "body"}],
        "losing_shot": "Hostage",
    },
    {
        "number": 14, "unattended": "failed", "vantage": "office_east", "focus": (101, -8.4), "minX": -45, "maxX": 45,
        "texts": ("目标：搬麻袋的男子", "麻袋",
                  "一名<color=#FF0000>窃贼</color>正把偷来的钱袋一袋袋搬上车。在他开车逃走之前干掉他。"
                  "街上的行人是无辜的。"),
        "people": [
            P("Thief", "ws_thief", "target", (98, -9.0), to=[(104, -9.0), (98, -9.0)], sensors=["bank"],
              children=[prop("Carried Sack", (0.0, 0.25), "sphere", [0.5, 0.4, 0.4], "#C8B070", y=1.35,
                             active=False)]),
            P("Red", "ws_red", "innocent", (86, 8.4), to=[(114, 8.4), (84, 8.4)]),
            P("Green", "ws_green", "innocent", (110, -8.8), yaw=180),
            P("Blue", "ws_blue", "innocent", (118, 8.2), to=[(92, 8.2), (120, 8.2)]),
        ],
        "objects": [
            volume("Sack Pile", (98, -9.0), (1.5, 3, 1.5), [{
                "type": "level_14_1", "Civilian": "Thief", "Sack": "Thief/Carried Sack",
                "Sacks": ["Pile Sack 1", "Pile Sack 2", "Pile Sack 3"]}]),
            prop("Pile Sack 1", (97.2, -9.6), "sphere", [0.5, 0.4, 0.4], "#C8B070"),
            prop("Pile Sack 2", (97.6, -9.8), "sphere", [0.5, 0.4, 0.4], "#C8B070"),
            prop("Pile Sack 3", (97.4, -9.7), "sphere", [0.5, 0.4, 0.4], "#C8B070", y=0.4),
            volume("Car Door", (104, -9.0), (1.5, 3, 1.5), [{
                "type": "level_14", "anim": "Thief", "Civilian": "Thief", "car_civilian": "Getaway/Driver",
                "Sack": "Thief/Carried Sack", "sacks": ["Getaway/Sack 1", "Getaway/Sack 2", "Getaway/Sack 3"],
                "car": "Getaway", "FL": "Getaway/Wheel FL", "FR": "Getaway/Wheel FR", "RL": "Getaway/Wheel RL",
                "RR": "Getaway/Wheel RR"}]),
            {"name": "Getaway", "position": [104, CAR_Y, -5.0], "rotation": [0, 90, 0], "children": [
                {"name": "Chassis", "position": [0, 0.75, 0], "components": [T.vis("box", [1.9, 1.0, 4.2], "#37474F")]},
                {"name": "Roof", "position": [0, 1.5, -0.3], "components": [T.vis("box", [1.7, 0.6, 2.2], "#263238")]},
                *[{"name": f"Wheel {w}", "position": [x, 0.36, z], "components": [
                    T.vis("cylinder", [0.72, 0.26, 0.72], "#141414", "wheel")]}
                  for w, x, z in (("FL", -0.95, 1.4), ("FR", 0.95, 1.4), ("RL", -0.95, -1.4), ("RR", 0.95, -1.4))],
                *[{"name": f"Sack {i + 1}", "active": False, "position": [0.4 - 0.4 * i, 1.35, -1.6],
                   "components": [T.vis("sphere", [0.5, 0.4, 0.4], "#C8B070")]} for i in range(3)],
                {"name": "Driver", "active": False, "position": [-0.4, 1.3, 0.2],
                 "components": [T.vis("capsule", [0.5, 0.8, 0.5], "#795548")]},
                {"name": "Sensor car", "tag": "car", "components": [
                    {"type": "SphereCollider", "is_trigger": True, "radius": 1.0, "center": [0, 1.0, 0]}]}]},
            volume("Street End", (150, -3), (6, 4, 8), [{"type": "level_14_failed", "civil_red": "Red",
                                                         "civil_green": "Green", "civil_blue": "Blue",
                                                         "thief": "Thief"}], y=CAR_Y)],
        "shots": [{"target": "Thief", "part": "body"}],
        "losing_shot": "Green",
    },
    {
        "number": 15, "vantage": "office_west", "focus": (9, -8.6), "minX": -45, "maxX": 45,
        "texts": ("目标：持枪的男子", "处决",
                  "一名<color=#FF0000>黑衣男子</color>逼着一个人跪在店门口，正要处决他。救下受害者，干掉行凶者。"),
        "people": [
            P("Perpetrator", "ws_perp", "target", (9, -8.0), yaw=180,
              override={"Rig/Gun>active": True, "Rig/Gun>Visual.color": "#101010"}),
            P("Victim", "ws_victim", "innocent", (9, -9.4), yaw=0),
        ],
        "watcher": ("level_15_failed", None, {"civil_victim": "Victim", "civil_perpetrator": "Perpetrator"}),
        "scripts": [("level_15", None, {"animvictim": "Victim", "animvillian": "Perpetrator"})],
        "shots": [{"target": "Perpetrator", "part": "head"}],
        "losing_shot": "Victim",
    },
    {
        "number": 16, "vantage": "south4", "focus": (-101, 8), "minX": -45, "maxX": 45,
        "texts": ("目标：戴红帽子的男子", "街头交易",
                  "<color=#FF0000>戴红帽子的男子</color>在公交站旁兜售假证件。干掉他，别伤到旁边的老人。"),
        "people": [
            P("Cap Man", "ws_cap", "target", (-101, 8.4), yaw=180),
            P("Old Man", "old_man", "innocent", (-99.6, 8.8), yaw=200),
            P("Passer By", "ws_green", "bystander", (-116, 8.2), to=[(-86, 8.2), (-118, 8.2)]),
        ],
        # No watcher of its own: the man in the cap and the one beside him decide it, as in mission 3.
        "watcher": ("level_3_failed", None, {"civil_cap": "Cap Man", "civil_beg": "Old Man"}),
        "shots": [{"target": "Cap Man", "part": "body"}],
        "losing_shot": "Old Man",
    },
    {
        "number": 17, "vantage": "south2", "focus": (-146, 8.5), "minX": -45, "maxX": 45,
        "texts": ("目标：紫衣黑帮", "保镖",
                  "<color=#FF0000>穿紫色西装的黑帮</color>带着一名穿蓝制服的保安。保安是我们的人，只干掉黑帮。"),
        "people": [
            P("Gangster", "ws_gangster", "target", (-146, 8.4), yaw=150),
            P("Security", "ws_security", "innocent", (-144.4, 8.0), yaw=170),
        ],
        "scripts": [("level_17", None, {"civil_security": "Security", "civil_gangster": "Gangster"})],
        "shots": [{"target": "Gangster", "part": "head"}],
        "losing_shot": "Security",
    },
    {
        "number": 18, "unattended": "failed", "vantage": "north5", "focus": (96, -8), "minX": -45, "maxX": 45,
        "texts": ("目标：两名毒枭", "楼顶停机坪",
                  "直升机正飞来接走<color=#FF0000>两名毒枭</color>。直升机降落之前，两个都要干掉。"),
        "people": [
            P("Dealer 1", "mafioso", "group", (95, -8.4), yaw=0),
            P("Dealer 2", "gangster", "group", (98, -8.8), yaw=-30),
        ],
        "objects": [pad("Pad Mark", (108, -18), 9.5),
                    volume("Pad", (108, -18), (6, 4, 6), [{"type": "level_18_failed", "civil": "Dealer 1",
                                                           "civil_1": "Dealer 2"}], y=14),
                    helicopter("Helicopter", (70, -45), (108, -18), 14)],
        "waypoints": [("Helicopter Pad", (108, -18), 14)],
        "heli": ["Helicopter"],
        "shots": [{"target": "Dealer 1", "part": "body"}, {"target": "Dealer 2", "part": "body", "wait": 1}],
        "losing_shot": None,
    },
    {
        "number": 19, "unattended": "failed", "vantage": "north4", "focus": (46, -9), "minX": -45, "maxX": 45,
        "texts": ("目标：穿红衣服的男子", "快递",
                  "穿<color=#FF0000>红衣服</color>的男子要把一份情报送进酒店。在他走到酒店门口之前干掉他。"
                  "穿绿衣和蓝衣的人是路人。"),
        "people": [
            P("Red Man", "ws_red", "target", (62, -8.2), to=[(36, -8.2)], sensors=["civil_enemy"]),
            P("Green Man", "ws_green", "innocent", (50, -8.9), yaw=0),
            P("Blue Man", "ws_blue", "innocent", (30, 8.2), to=[(60, 8.2), (28, 8.2)]),
        ],
        # No watcher of its own: decided as mission 1 is.
        "objects": [marker("Door Mark", (36, -8.2), "#D02020"),
                    volume("Hotel Door", (36, -8.2), (2, 3, 2), [
                        {"type": "level_1_failed", "civil_red": "Red Man", "civil_green": "Green Man",
                         "civil_blue": "Blue Man"}])],
        "shots": [{"target": "Red Man", "part": "body"}],
        "losing_shot": "Green Man",
    },
    {
        "number": 20, "unattended": "failed", "vantage": "tower", "focus": (116, 8), "minX": -45, "maxX": 45,
        "texts": ("目标：三名劫匪", "三人组",
                  "<color=#FF0000>三名劫匪</color>在等同伙开车来接应。穿红衣的那个正走向路口接车，三个都要在他走到之前干掉。"),
        "people": [
            P("Green Robber", "ws_green", "group", (116, 8.4), yaw=200),
            P("Blue Robber", "ws_blue", "group", (118, 8.9), yaw=180),
            P("Red Robber", "ws_red", "group", (104, 8.2), to=[(126, 8.2)], sensors=["civil_enemy"]),
        ],
        "objects": [marker("Corner Mark", (126, 8.2), "#D02020"),
                    volume("Corner", (126, 8.2), (2, 3, 2), [
                        {"type": "level_20_failed", "civil_green": "Green Robber", "civil_red": "Red Robber",
                         "civil_blue": "Blue Robber"}])],
        "shots": [{"target": "Red Robber", "part": "body"}, {"target": "Green Robber", "part": "body", "wait": 1},
                  {"target": "Blue Robber", "part": "body", "wait": 1}],
        "losing_shot": None,
    },
    {
        "number": 21, "unattended": "failed", "vantage": "bank", "focus": (-18, -7), "minX": -45, "maxX": 45,
        "texts": ("目标：抢劫商店的男子", "抢劫",
                  "一名<color=#FF0000>穿橙色衣服的劫匪</color>刚抢了商店，正走向停在路口的车。店主正追出来，别伤到他。"),
        "people": [
            P("Looter", "ws_looter", "target", (-12, -8.2), to=[(-32, -8.2)], sensors=["civil_enemy"]),
            P("Shopkeeper", "ws_shopkeeper", "innocent", (-8, -9.0), yaw=-90),
        ],
        "objects": [marker("Car Mark", (-32, -8.2), "#D02020"),
                    volume("Getaway Spot", (-32, -8.2), (2, 3, 2), [
                        {"type": "level_21_fail", "looch": "Looter", "civil_man": "Shopkeeper"}])],
        "shots": [{"target": "Looter", "part": "body"}],
        "losing_shot": "Shopkeeper",
    },
    {
        "number": 22, "unattended": "failed", "vantage": "parking", "focus": (-141, -8), "minX": -45, "maxX": 45,
        "texts": ("目标：戴红帽子的男子", "最后的交易",
                  "组织的老大<color=#FF0000>戴着红帽子</color>，正走向街尾的车。他身边的白衣男子是我们的线人。"
                  "在老大上车之前干掉他。"),
        "people": [
            P("Boss", "ws_cap", "target", (-134, -8.2), to=[(-156, -8.2)], sensors=["civil_enemy"]),
            P("Informant", "ws_buyer", "innocent", (-133, -8.9), to=[(-155, -8.9)]),
        ],
        # No watcher of its own: the boss and the informant decide it as the looter and the shopkeeper
        # decide mission 21.
        "objects": [marker("Car Mark", (-156, -8.2), "#D02020"),
                    volume("Car", (-156, -8.2), (2, 3, 2), [
                        {"type": "level_21_fail", "looch": "Boss", "civil_man": "Informant"}])],
        "shots": [{"target": "Boss", "part": "body"}],
        "losing_shot": "Informant",
    },
]

BY_NUMBER = {m["number"]: m for m in MISSIONS}


def root_name(m):
    return f"Workshop_{m['number']:02d}"


def dead_paths(look):
    return [f"templates/dead/{look}{k}" for k in ("", "_forward", "_headshot")]


def build_person(c, extra_children, bomber):
    tag = ROLE_TAG[c["role"]]
    ov = T.look_overrides(LOOKS[c["look"]])
    ov["Body>tag"] = tag
    ov["Head>tag"] = tag
    if c["role"] in ("innocent", "bystander"):
        # Bystanders are hit anywhere on the one capsule: a box would count as a target's head.
        ov["Head>active"] = False
        ov["Body>CapsuleCollider.height"] = 1.96
        ov["Body>CapsuleCollider.center"] = [0, 0.98, 0]
    ov[".>DamageManager.deadbody"] = dead_paths(c["look"])
    ov.update(c["override"])
    points = []
    for i, p in enumerate(c["to"]):
        points.append(f"Waypoints/{c['name']} {i + 1}")
    if points:
        ov[".>Behaviour_AI.points"] = points
    if c["walk"]:
        ov[".>Behaviour_AI.walk"] = True
        face = c["yaw"] if c["held"] else yaw_to((c["pos"][0], 0, c["pos"][1]), (c["to"][0][0], 0, c["to"][0][1]))
    else:
        face = c["yaw"]
    obj = {"instance": "templates/person", "name": c["name"], "tag": tag, "position": v3(c["pos"], c["y"]),
           "rotation": [0, round(face, 2), 0], "override": ov}
    children = [sensor(t) for t in c["sensors"]] + c["children"] + extra_children
    if bomber:
        # The bomber's vest: the charge a shot must not hit (its own receiver), and the detonator he
        # raises at the group. His body takes hits through the bomber's receiver instead of the
        # person's own.
        ov["Body>active"] = False
        children += [
            {"name": "Bomb", "position": [0, 1.15, 0.2], "components": [
                T.vis("box", [0.46, 0.36, 0.16], "#2E2A24", "torso"),
                {"type": "SphereCollider", "radius": 0.17},
                {"type": "level_12_failed", "damageManage": c["name"]}],
             "children": [{"name": "Wires", "position": [0, 0.06, 0.09],
                           "components": [T.vis("box", [0.36, 0.05, 0.02], "#E01010", "torso")]},
                          {"name": "Timer", "position": [0, -0.08, 0.09],
                           "components": [T.vis("box", [0.14, 0.08, 0.02], "#30E030", "torso")]}]},
            {"name": "Detonator", "active": False, "position": [0.32, 1.45, 0.35],
             "components": [T.vis("box", [0.06, 0.14, 0.06], "#D01010")]},
            {"name": "Bomber Body", "tag": "floor", "components": [
                {"type": "CapsuleCollider", "center": [0, 0.8, 0], "radius": 0.3, "height": 1.6},
                {"type": "level_12_failed1", "damageManage": c["name"]}]},
        ]
    if children:
        obj["children"] = children
    if c["components"]:
        obj["components"] = list(c["components"])
    if not c["active"]:
        obj["active"] = False
    return obj


def check_staging(m, problems):
    eye = VANTAGES[m["vantage"]]
    focus = m["focus"]
    yaw = yaw_to(eye, (focus[0], 0, focus[1]))
    for c in m["people"]:
        pts = [c["pos"]] + (c["to"] if c["walk"] else [])
        for p in pts:
            head = (p[0], c["y"] + 1.77, p[1])
            body = (p[0], c["y"] + 1.0, p[1])
            d = dist(eye, head)
            bearing = wrap(yaw_to(eye, head) - yaw)
            where = f"workshop mission {m['number']}: {c['name']} at {p}"
            if c["role"] in ("target", "group") or c["name"] == m.get("losing_shot"):
                problems.need(40 <= d <= 150, f"{where}: {d:.1f} units from the vantage")
                problems.need(m["minX"] + 3 <= bearing <= m["maxX"] - 3, f"{where}: bearing {bearing:.1f} outside the view")
                problems.need(pitch_down(eye, body) < 58, f"{where}: too far below the horizon")
                if p == c["pos"]:
                    for pt in (head, body):
                        b = blocked(eye, pt)
                        problems.need(not b, f"{where}: line of sight blocked by {b}")
            else:
                problems.need(m["minX"] <= bearing <= m["maxX"], f"{where}: bearing {bearing:.1f} outside the view")


def named(objects):
    out = set()

    def walk(o, prefix):
        path = prefix + o["name"]
        out.add(path)
        for k in o.get("children", []):
            walk(k, path + "/")
    for o in objects:
        walk(o, "")
    return out


def refs_of(comp):
    skip = {"type", "enabled", "civil_ragdols", "civil_enemy_ragdoll", "clip", "play_on_awake"}
    for k, v in comp.items():
        if k in skip:
            continue
        for x in (v if isinstance(v, list) else [v]):
            if isinstance(x, str):
                yield k, x


def build(m, problems):
    check_staging(m, problems)
    eye = VANTAGES[m["vantage"]]
    focus = m["focus"]
    yaw = yaw_to(eye, (focus[0], 0, focus[1]))
    extra = m.get("extra_children", {})
    people = [build_person(c, extra.get(c["name"], []), c["name"] == m.get("bomber")) for c in m["people"]]
    waypoints = []
    for c in m["people"]:
        for i, p in enumerate(c["to"]):
            waypoints.append({"name": f"{c['name']} {i + 1}", "position": v3(p, c["y"])})
    for n, p, y in m.get("waypoints", []):
        waypoints.append({"name": n, "position": v3(p, y)})
    objects = [dict(o) for o in m.get("objects", [])]

    targets = [c for c in m["people"] if c["role"] in ("target", "group")]
    innocents = [c for c in m["people"] if c["role"] in ("innocent", "bystander")]
    heli = m.get("heli", [])
    free = lambda cs: [c["name"] for c in cs if not c["held"]]
    rules = {"type": "mission_initial_work",
             "humans": free(targets) + free(innocents) + heli,
             "indicator_bool": True, "indicator": [None] * len(free(targets)),
             "pedestrians": [c["name"] for c in innocents], "enemy": [c["name"] for c in targets],
             "all_humans": [c["name"] for c in m["people"]] + heli}
    root_components = [rules]
    for typ, on, fields in ([m["watcher"]] if m.get("watcher") else []) + m.get("scripts", []):
        comp = {"type": typ, **fields}
        if on is None:
            root_components.append(comp)
        else:
            holder = next((o for o in objects if o["name"] == on), None)
            problems.need(holder is not None, f"workshop mission {m['number']}: {typ} on {on}, not in the mission")
            if holder is not None:
                holder.setdefault("components", []).append(comp)

    # Briefing camera: from above the street between the vantage and the action to beside the focus.
    main = targets[0]
    start = (eye[0] + (focus[0] - eye[0]) * 0.3, eye[1] + 6, eye[2] + (focus[1] - eye[2]) * 0.3)
    centre = main["pos"]
    kids = [
        {"name": "BriefingCamStart", "position": [round(x, 2) for x in start]},
        {"name": "BriefingCamTarget", "position": v3(centre, main["y"] - Y + 1.3),
         "rotation": [0, round(yaw_to(eye, (centre[0], 0, centre[1])), 2), 0]},
        {"name": "PlayerPoint", "position": list(eye), "rotation": [0, round(yaw, 2), 0]},
        {"name": "Waypoints", "children": waypoints},
        *people, *objects]

    # Every object a watcher or script names must be in the mission (a person's own parts included).
    have = named(kids)
    parts = named(T.person()["root"]["children"])
    have |= {f"{c['name']}/{p}" for c in m["people"] for p in parts}
    for comp in root_components[1:] + [c for o in objects for c in o.get("components", [])] + \
            [c for p in people for k in p.get("children", []) for c in k.get("components", [])]:
        if not comp.get("type", "").startswith("level_"):
            continue
        for field, ref in refs_of(comp):
            problems.need(ref in have, f"workshop mission {m['number']}: {comp['type']}.{field} names {ref}, "
                                       f"which is not in the mission")

    shots = [{"target": s["target"], "part": s["part"], **({"wait": s["wait"]} if "wait" in s else {})}
             for s in m["shots"]]
    for s in shots:
        problems.need(any(c["name"] == s["target"] and c["role"] in ("target", "group") for c in m["people"]),
                      f"workshop mission {m['number']}: solution shot at {s['target']}, who is no target")
    # What becomes of the mission when the player fires no shot: lost (the target gets away, the
    # bomb goes off), won (the building blast), or nothing at all.
    solution = {"shots": shots, "unattended": m.get("unattended", "playing")}
    if m.get("losing_shot"):
        solution["losing_shot"] = {"target": m["losing_shot"], "part": "body"}
    return {"root": {"name": root_name(m), "comment": m["texts"][1], "components": root_components,
                     "children": kids},
            "solution": solution}


def looks_used():
    return sorted({c["look"] for m in MISSIONS for c in m["people"]})


def briefings():
    """(target line, short briefing, detailed briefing) by mission index 0 to 21."""
    return [BY_NUMBER[n]["texts"] for n in range(1, 23)]


def view_limits():
    return [BY_NUMBER[n]["minX"] for n in range(1, 23)], [BY_NUMBER[n]["maxX"] for n in range(1, 23)]
