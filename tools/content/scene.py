"""The mission scene "MyLevels": street, player rig with the seven rifles, cameras, controllers,
briefing, touch controls, scope, result panels. Laid out for a 1280x720 reference screen."""
import math

import texts
from world import BUILDINGS, VANTAGES, building_details, people_spots, street_furniture
from templates import vis, rifle_parts, barrel_end, RIFLE_LOOKS, RIFLE_LAYER, RIFLE_MASK, WORLD_MASK
from mission_gen import player_pose
from missions import BY_INDEX

P = "Player/FPSView/FPSCamera"
RIFLES = ["Hunting Rifle", "Rifle 1", "Rifle 2", "Rifle 3", "Rifle 4", "Rifle 5", "Rifle 6"]
RIFLE_PATHS = [f"{P}/Weapons/{n}" for n in RIFLES]
ICONS = [f"HUD Canvas/Bullets/Bullet {i}" for i in range(4)]

# The game's own pages: one hint page per mission (by mission number), and the promotion pages the
# pause panel's banner opens.
SITE = "https://sniper.example"
HINT_URLS = [f"{SITE}/hints/{i + 1:02d}" for i in range(49)]
PROMO_LINKS = [f"{SITE}/games/city-sniper-2", f"{SITE}/games/desert-sniper"]

# Align values of Text (TextAlign): 0 UpperLeft ... 4 MiddleCenter ... 8 LowerRight.
UL, UC, ML, MC, MR, LC = 0, 1, 3, 4, 5, 7


def rect(amin, amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"type": "RectLayout", "anchor_min": list(amin), "anchor_max": list(amax or amin), "pivot": list(pivot),
            "anchored_position": list(pos), "size_delta": list(size)}


def stretch(margin=0):
    return rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-2 * margin, -2 * margin))


def img(color, sprite=None, catches=False):
    c = {"type": "Image", "color": color, "raycast_target": catches}
    if sprite:
        c["sprite"] = sprite
    return c


def txt(s, size=24, color="#FFFFFF", align=MC):
    return {"type": "Text", "text": s, "font_size": size, "color": color, "alignment": align}


def obj(name, comps=None, children=None, active=True, pos=None, rot=None, tag=None, scale=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = [round(x, 3) for x in pos]
    if rot is not None:
        o["rotation"] = rot
    if scale is not None:
        o["scale"] = scale
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def button(name, label, layout, targets, calls, color="#2E7D32", size=26, active=True):
    return obj(name, [layout, img(color, "button", catches=True),
                      {"type": "Button", "on_click_targets": targets, "on_click_calls": calls}],
               [obj("Label", [stretch(), txt(label, size)])], active=active)


# ---------------------------------------------------------------- the street

def building(b, index, busy_roofs):
    name, x0, x1, z0, z1, h, colour = b
    w, d = x1 - x0, z1 - z0
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    kids = [obj("Roof", [vis("box", [w + 0.4, 0.5, d + 0.4], "#4A4A4E")], pos=(0, h / 2 + 0.25, 0))]
    # Windows, sills, a shop front, the roof's coping and plant: dressing only.
    kids += building_details(b, index, busy_roofs)
    # Vertical capsules fill the footprint along its longer side: the scenery never uses a box
    # collider, which a shot would read as a head.
    long_x = w >= d
    r = (d if long_x else w) / 2
    length = w if long_x else d
    n = max(1, math.ceil(length / (2 * r)))
    span = max(0.0, length - 2 * r)
    for i in range(n):
        off = -span / 2 + (span * i / (n - 1) if n > 1 else 0)
        kids.append(obj(f"Wall {i}", [{"type": "CapsuleCollider", "radius": round(r, 3), "height": h, "direction": 1}],
                        pos=(off, 0, 0) if long_x else (0, 0, off)))
    return obj(name, [vis("box", [w, h, d], colour, "building")], kids, pos=(cx, h / 2, cz))


def street():
    kids = [
        obj("Ground", [vis("plane", [700, 1, 700], "#5F6B52"),
                       # One huge capsule along the street: flat where people walk, never a box.
                       {"type": "CapsuleCollider", "center": [0, -2000, 0], "radius": 2000, "height": 4700,
                        "direction": 0}]),
        obj("Road", [vis("box", [700, 0.04, 12], "#38393C", "road")], pos=(0, 0.0, 0)),
        obj("Centre Line", [vis("box", [700, 0.045, 0.15], "#D8D6C8")], pos=(0, 0.0, 0)),
        obj("Pavement North", [vis("box", [700, 0.1, 4], "#9A968C", "pavement")], pos=(0, 0.0, 8)),
        obj("Pavement South", [vis("box", [700, 0.1, 4], "#9A968C", "pavement")], pos=(0, 0.0, -8)),
        obj("Kerb North", [vis("box", [700, 0.12, 0.2], "#C8C4B8")], pos=(0, 0.0, 6.05)),
        obj("Kerb South", [vis("box", [700, 0.12, 0.2], "#C8C4B8")], pos=(0, 0.0, -6.05)),
        obj("Plaza", [vis("box", [34, 0.08, 18], "#B7AE9C", "pavement")], pos=(39, 0.0, -19)),
        obj("Fountain", [vis("cylinder", [5, 0.8, 5], "#A7A9AC")], [obj("Water", [vis("cylinder", [4.4, 0.1, 4.4], "#4C7FA8")], pos=(0, 0.4, 0))], pos=(39, 0.4, -20)),
        obj("Park", [vis("box", [28, 0.06, 18], "#4E7A3A", "grass")], pos=(-34, 0.0, 19)),
    ]
    spots, busy_roofs = people_spots(BY_INDEX.values())
    for i in range(12):
        x = -140 + i * 26
        kids.append(obj(f"Lamp {i}", [vis("cylinder", [0.14, 5, 0.14], "#2E2E2E")],
                        [obj("Lamp Head", [vis("box", [0.5, 0.18, 0.3], "#F2E6B0")], pos=(0, 2.5, -0.2))],
                        pos=(x, 2.5, 6.6 if i % 2 else -6.6)))
    for i, (x, z) in enumerate([(-46, 11.5), (-22, 11.5), (-34, 11.2), (24, -26), (55, -25), (-47, 27)]):
        kids.append(obj(f"Tree {i}", [vis("cylinder", [0.35, 3, 0.35], "#5A3D22")],
                        [obj("Crown", [vis("sphere", [3.2, 3.0, 3.2], "#2F6B2A")], pos=(0, 2.6, 0))], pos=(x, 1.5, z)))
    kids.append(obj("Furniture", children=street_furniture(spots)))
    kids.append(obj("Buildings", children=[building(b, i, busy_roofs) for i, b in enumerate(BUILDINGS)]))
    return obj("Street", children=kids)


# ---------------------------------------------------------------- the player and rifles



def rifle(i):
    fovs = RIFLE_LOOKS[i][2]
    name = RIFLES[i]
    me = RIFLE_PATHS[i]
    gun = {
        "type": "Gun",
        "Bullets": "templates/tracer", "Shell": "templates/shell", "LifeTimeBullet": 5,
        "ShellSpawn": f"{me}/Shell Spawn", "MuzzleFX": f"{me}/Muzzle Flash",
        "NormalCamera": P, "GunCamera": f"{P}/GunView",
        "ZoomFOVLists": fovs, "fov_cam_zoom_gun": [60, 25, 12, 6, 4],
        "CrosshairImg": "crosshair",
        "SoundGunFire": "rifle_shot", "SoundBoltStart": "bolt_open", "SoundBoltEnd": "bolt_close",
        "SoundReloadStart": "reload_start", "SoundReloadEnd": "reload_end",
        "slide": "Touch Canvas/ZoomSlider", "MyScope": "HUD Canvas/MyScope",
        "StealthButton": "Touch Canvas/StealthButton", "FireButton": "Touch Canvas/FireButton",
        "Slider": "Touch Canvas/ZoomSlider", "BulletsImage": ICONS, "CFCanvas": "Touch Canvas",
        "BulletInstantiatePoint": f"{me}/Muzzle Point", "my_Bullet": "templates/bullet",
        "HeadshotImage": "HUD Canvas/HeadshotImage", "go": "BulletTarget",
    }
    anim = {"type": "Animation", "clip": "Idle", "animate_off_screen": True,
            "clips": ["Idle, 2, loop", "Shoot, 0.25, once", "Bolt, 0.9, once", "Reload, 2.4, once",
                      "StartGunAnimation, 0.8, once"]}
    parts = rifle_parts(i, RIFLE_LAYER) + [
        obj("ScopeAnchor", tag="VeltorScope", pos=(0, 0.085, -0.12)),
        obj("Shell Spawn", pos=(0.035, 0.03, 0.05)),
        obj("Muzzle Flash", [{"type": "Effect", "kind": "muzzle_flash", "color": "#FFD27A", "duration": 0.08,
                              "size": 0.3, "deactivate_when_done": True, "layer": RIFLE_LAYER}], active=False,
            pos=(0, 0.02, barrel_end(i) + 0.02)),
        obj("Muzzle Point", pos=(0, 0.02, barrel_end(i) + 0.07)),
    ]
    # Active in the layout, so each rifle takes its resting pose when the scene wakes; the gun
    # handler then switches off all but the equipped one.
    return obj(name, [gun, anim, {"type": "AudioSource", "play_on_awake": False}], parts,
               tag="gun_used2" if i == 0 else "gun_used", pos=(0.21, -0.2, 0.5))


def player():
    cam = obj("FPSCamera", [
        {"type": "Camera", "field_of_view": 60, "near_clip": 0.05, "far_clip": 1500, "depth": 5,
         "culling_mask": WORLD_MASK},
        {"type": "AudioListener"},
    ], [
        obj("GunView", [
            {"type": "Camera", "field_of_view": 55, "near_clip": 0.01, "far_clip": 5, "depth": 6, "clear_flags": "depth",
             "culling_mask": RIFLE_MASK},
            {"type": "CameraZoominEffect", "enabled": False, "MyGuns": RIFLE_PATHS, "MyScope": "HUD Canvas/MyScope"},
        ]),
        obj("Weapons", children=[rifle(i) for i in range(7)]),
    ], tag="MainCamera")
    return obj("Player", [
        {"type": "FPSController", "FPSCamera": P, "GunView": f"{P}/GunView", "MainView": "Player/FPSView"},
        {"type": "GunHanddle", "FPScamera": P, "Guns": RIFLE_PATHS},
        {"type": "FPSInputController", "gunHanddle": "Player", "FPSmotor": "Player", "s": "Touch Canvas/ZoomSlider",
         "FireButton": "Touch Canvas/FireButton"},
    ], [
        obj("FPSView", children=[cam]),
        obj("PlayerCube", tag="PlayerCube", pos=(0, -0.3, 0)),
        obj("PlayerCube2", tag="PlayerCube2", pos=(0, -0.8, 0)),
        obj("ReloadSound", [{"type": "AudioSource", "clip": "reload", "play_on_awake": True}], active=False),
    ], tag="Player", pos=VANTAGES["hotel"])


def level_positions():
    kids, refs = [], []
    default_pos, default_yaw = player_pose(BY_INDEX[0])
    kids.append(obj("Default", pos=default_pos, rot=[0, default_yaw, 0]))
    for i in range(49):
        if i in BY_INDEX:
            pos, yaw = player_pose(BY_INDEX[i])
            kids.append(obj(f"Mission {i:02d}", pos=pos, rot=[0, yaw, 0]))
            refs.append(f"Level Positions/Mission {i:02d}")
        else:
            refs.append("Level Positions/Default")
    return obj("Level Positions", [{"type": "SetPositionOfPlayer", "player": "Player", "LevelPositions": refs}], kids)


# ---------------------------------------------------------------- controllers

def veltor_script():
    return obj("Veltor Script", [
        {"type": "GameStat",
         "PausePanel": "Panel Canvas/PausePanel", "CompletePanel": "Panel Canvas/CompletePanel",
         "FailPanel": "Panel Canvas/FailPanel", "TopBar_complete": "Panel Canvas/TopBar_complete",
         "TopBar_fail": "Panel Canvas/TopBar_fail", "CanvasOfPanel": "Panel Canvas", "CFCanvas": "Touch Canvas",
         "FailReason": "Panel Canvas/FailPanel/FailReason", "CompleteText": "Panel Canvas/CompletePanel/CompleteText",
         "total_reward_mission_text": "Panel Canvas/RewardPanel/TotalReward",
         "double_reward_text": "Panel Canvas/RewardPanel/DoubleReward",
         "GunView": f"{P}/GunView", "Scope": "HUD Canvas/MyScope",
         "reward_panel": "Panel Canvas/RewardPanel", "loading_panel": "Panel Canvas/LoadingPanel",
         "StealthButton": "Touch Canvas/StealthButton", "home_btn": "Panel Canvas/HomeButton",
         "ComplpeteNativeObj": "Panel Canvas/CompletePanel/NativeAd",
         "fail_reason_statements": texts.FAIL_STATEMENTS},
        {"type": "EnemyCounter", "TotalEnemies": 1},
        # The health bar and red edges of the missions where the enemies shoot back (drawn by the window).
        {"type": "PlayerHealthDisplay"},
        {"type": "AudioSource", "enabled": False, "clip": "mission_complete", "play_on_awake": True},
        {"type": "level_loading",
         "touch_canvas": "Touch Canvas", "action_Camera": "ActionCamera", "ammos": "HUD Canvas/AmmoText",
         "ammo_white": ICONS, "whiteScreen": "Fade Canvas/WhiteScreen", "FireButton": "Touch Canvas/FireButton",
         "MyScope": "HUD Canvas/MyScope", "ZoomSlider": "Touch Canvas/ZoomSlider",
         "ReloadSound": "Player/ReloadSound", "pause_btn": "Touch Canvas/PauseButton",
         "level17_text": "HUD Canvas/Level17Text"},
        {"type": "MyZoomScript", "MyGuns": RIFLE_PATHS, "ZoomSlider": "Touch Canvas/ZoomSlider",
         "GunView": f"{P}/GunView", "ZoomingText": "Touch Canvas/ZoomingText", "ZoomImage": "Touch Canvas/ZoomImage",
         "Scr": "Veltor Script", "Scr1": f"{P}/GunView", "FireButton": "Touch Canvas/FireButton"},
        {"type": "SetTimeScaleToOneOnSlider"},
        {"type": "UpgradationWorkOnLevels", "ZoomSlider": "Touch Canvas/ZoomSlider", "RedDot": "HUD Canvas/MyScope/RedDot"},
        # No EscapeButtonGamePlay here: in a mission the back key belongs to pause_game, which keeps
        # the panel shut during the briefing, after the outcome and for a first-time player.
        {"type": "pause_game",
         "touch_canvas": "Touch Canvas", "pause_canvas": "Panel Canvas/PausePanel",
         "loading_canvas": "Panel Canvas/LoadingPanel", "action_Camera": "ActionCamera",
         "top_bar": "Panel Canvas/TopBar_pause", "out_of_ammo": "HUD Canvas/OutOfAmmo",
         "coins_text": "HUD Canvas/Coins", "coins_text_fail": "Panel Canvas/TopBar_fail/Coins",
         "coins_complete": "Panel Canvas/TopBar_complete/Coins", "bullets_text": "HUD Canvas/AmmoText",
         "gun": RIFLE_PATHS, "FailPanel": "Panel Canvas/FailPanel", "CompletePanel": "Panel Canvas/CompletePanel",
         # The game has no promotion page of its own yet: no address, and the pause panel's
         # "更多游戏" stays hidden.
         "cross_promo_banner_val": 0, "ban_promo_links": []},
        {"type": "level_failed_complete",
         "failed_canvas": "Result Canvas/FailedCanvas", "complete_canvas": "Result Canvas/CompleteCanvas",
         "touch_canvas": "Touch Canvas", "action_Camera": "ActionCamera", "top_bar": "Result Canvas/TopBar",
         "bar_text": "Result Canvas/TopBar/Coins", "headshot": "Result Canvas/CompleteCanvas/Headshot",
         "bodyshot": "Result Canvas/CompleteCanvas/Bodyshot", "total": "Result Canvas/CompleteCanvas/Total",
         "failed_text": "Result Canvas/FailedCanvas/Reason", "slide": "Touch Canvas/ZoomSlider"},
    ])


def briefing():
    minx, maxx = [], []
    for i in range(49):
        m = BY_INDEX.get(i)
        minx.append(m["minX"] if m else -60)
        maxx.append(m["maxX"] if m else 60)
    return obj("Briefing", [{
        "type": "mission_briefing_script",
        "player": "Player",
        "Texts_target": [b[0] for b in texts.BRIEFINGS],
        "TargetText": "HUD Canvas/TargetImageBg/Target Text",
        "GunViewCamera": f"{P}/GunView", "fps_camera": P,
        "enemy_focus_camera": "briefing_cam/EnemyFocusCamera",
        "SliderButton": "Touch Canvas/SliderButton", "ZoomSlider": "Touch Canvas/ZoomSlider",
        "look_touch_pad": "Touch Canvas/LookPad", "briefing_panel": "Briefing Canvas/BriefingPanel",
        "mission_number_text": "Briefing Canvas/BriefingPanel/Card/MissionNumber",
        "mission_short_briefing": "Briefing Canvas/BriefingPanel/Card/ShortBriefing",
        "mission_detail_briefing": "Briefing Canvas/BriefingPanel/Card/DetailBriefing",
        "pause_btn": "Touch Canvas/PauseButton", "split_screen_img_lvl13": "Briefing Canvas/SplitScreen",
        "score_text": "HUD Canvas/ScoreText",
        "short_briefing_strings": [b[1] for b in texts.BRIEFINGS],
        "detail_briefing_strings": [b[2] for b in texts.BRIEFINGS],
        "cross_promo_init_imgs": ["Promo Canvas/Promo 0"],
        "tutorial_gameobject": "HUD Canvas/Tutorial",
        "Levels": [f"missions/m{i:02d}" for i in range(49)],
        "bullet_lost_img": "HUD Canvas/BulletLost",
        "minX": minx, "maxX": maxx,
    }, {
        "type": "TutorialLevel", "enabled": False,
        "ObjectOfTutorial": "HUD Canvas/Tutorial", "RotationObject": "HUD Canvas/RotationObject",
        "Slider": "Touch Canvas/ZoomSlider", "StealthButton": "Touch Canvas/StealthButton",
        "FireButton": "Touch Canvas/FireButton", "Hand": "HUD Canvas/Hand", "StealthText": "HUD Canvas/StealthText",
        "StealthArrow": "HUD Canvas/StealthArrow", "ZoomImage": "HUD Canvas/MyScope", "FireArrow": "HUD Canvas/FireArrow",
        "look_touch_pad": "Touch Canvas/LookPad",
        "texts_of_aniamtions": ["HUD Canvas/Hand/Text", "HUD Canvas/RotationObject/Text", "HUD Canvas/FireArrow/Text"],
    }])


def cameras():
    return [
        obj("briefing_cam", [
            {"type": "Camera", "field_of_view": 45, "near_clip": 0.1, "far_clip": 1200, "depth": 1,
             "culling_mask": WORLD_MASK},
            {"type": "briefing_cam_work", "distance": 9, "height": 4.5, "damping": 1.5, "rotationDamping": 4},
        ], [obj("EnemyFocusCamera", [{"type": "Camera", "field_of_view": 45, "near_clip": 0.1, "far_clip": 1200,
                                      "depth": 2, "culling_mask": WORLD_MASK}])], pos=(0, 30, -40)),
        obj("ActionCamera", [
            # The kit's camera stays off: shown with the touch controls, a live one would cover
            # the briefing and the scope (the bullet brings its own camera).
            {"type": "Camera", "enabled": False, "field_of_view": 50, "near_clip": 0.05, "far_clip": 1000,
             "depth": 4, "culling_mask": WORLD_MASK},
            {"type": "bullet_follow_camera", "xVal": -1.0, "yVal": 0.35, "zVal": -1.8},
            {"type": "AfterDeadSetCameraOnEnemy"},
        ]),
        obj("BulletTarget", tag="love"),
    ]


# ---------------------------------------------------------------- canvases

def tutorial_caption(line):
    """The band and the typed line of a tutorial cue (the line is the cue's child "Text")."""
    return [obj("Band", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -110), size=(760, 52)), img("#000000A0")]),
            obj("Text", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -110), size=(740, 52)), txt(line, 26, "#FFFFFF")])]


def hud_canvas():
    # The scope picture: the front end draws the dark surround, the lens rim and the reticle.
    scope = obj("MyScope", [stretch(), {"type": "Animation", "clip": "Scope Image Animation", "play_automatically": False,
                                        "clips": ["Scope Image Animation, 0.25, once"]}], [
        obj("Surround", [stretch(), img("#000000", "scope")]),
        obj("Range", [rect((0.5, 0.5), pos=(110, -220), size=(160, 40))],
            [obj("RangeText", [stretch(), txt("--- m", 24, "#E8E8E8")])]),
        # The red aiming dot, lit by UpgradationWorkOnLevels after the tutorials with the zoom it sets.
        obj("RedDot", [rect((0.5, 0.5), size=(8, 8)), img("#FF2020", "dot")], active=False),
    ], active=False)
    bullets = [obj(f"Bullet {i}", [rect((1, 1), pivot=(1, 1), pos=(-24 - i * 26, -20), size=(14, 46)),
                                   img("#D8B040", "bullet_icon")], active=False) for i in range(4)]
    return obj("HUD Canvas", [{"type": "Canvas", "sorting_order": 2}], [
        scope,
        obj("TargetImageBg", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -12), size=(640, 44)), img("#000000A0")],
            [obj("Target Text", [stretch(), txt("", 24, "#FFFFFF")], active=False)]),
        # The ammunition counter: spare clips (the loaded one counted) over rounds per clip, captioned,
        # in one box with the row of rounds left in the clip.
        obj("AmmoBox", [rect((1, 1), pivot=(1, 1), pos=(-12, -12), size=(250, 66)), img("#00000090")], [
            obj("Caption", [rect((0, 1), pivot=(0, 1), pos=(10, -4), size=(130, 26)), txt("弹夹 / 每夹", 18, "#C8C8C8", ML)])]),
        obj("Bullets", [stretch()], bullets),
        obj("AmmoText", [rect((1, 1), pivot=(1, 1), pos=(-132, -38), size=(120, 34)), txt("", 24, "#FFFFFF", ML)]),
        obj("HeadshotImage", [rect((0.5, 0.5), pos=(0, 150), size=(300, 80)), img("#00000000", "headshot")],
            [obj("Label", [stretch(), txt("爆头！", 48, "#FF3030")])], active=False),
        obj("BulletLost", [rect((0.5, 0.5), pos=(0, -150), size=(300, 60)), img("#00000080")],
            [obj("Label", [stretch(), txt("空枪！", 36, "#FFC040")])], active=False),
        obj("ScoreText", [rect((0, 1), pivot=(0, 1), pos=(120, -20), size=(260, 40)), txt("", 24, "#FFFFFF", ML)]),
        obj("Level17Text", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 120), size=(700, 50)),
                            txt("攻击这辆车，让它停下来！", 28, "#FFE060")], active=False),
        # The coin counter: a coin, its caption and the count.
        obj("CoinsBox", [rect((0, 1), pivot=(0, 1), pos=(112, -20), size=(210, 44)), img("#00000090")], [
            obj("Coin", [rect((0, 0.5), pivot=(0, 0.5), pos=(8, 0), size=(26, 26)), img("#FFC107", "coin_round")]),
            obj("Caption", [rect((0, 0.5), pivot=(0, 0.5), pos=(40, 0), size=(56, 36)), txt("金币", 20, "#C8C8C8", ML)])]),
        obj("Coins", [rect((0, 1), pivot=(0, 1), pos=(208, -24), size=(110, 36)), txt("", 24, "#FFD040", ML)]),
        obj("OutOfAmmo", [rect((0.5, 0.5), pos=(0, -90), size=(500, 50)), txt("子弹用完了！", 30, "#FF6040")], active=False),
        # The warning panel of the level AI: child 0 holds the message at index 1 and, at index 2, the
        # overlay of a failure.
        # Both warnings sit in the bottom-left corner, clear of the lens, the objective line and the
        # tutorial's captions; a result or pause panel hides them with the rest of the HUD.
        obj("WarningImage", [rect((0, 0), pivot=(0, 0), pos=(16, 16), size=(340, 64))], [
            obj("Panel", [stretch(), img("#000000C0")], [
                obj("Icon", [rect((0, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(40, 40)), img("#FFB000", "warning_marker")]),
                obj("Message", [rect((0, 0), (1, 1), (0.5, 0.5), (28, 0), (-66, 0)), txt("目标发现了你的位置！", 24, "#FFFFFF")]),
                obj("Overlay", [rect((0.5, 0.5), size=(4000, 3000)), img("#A0000060")], active=False),
            ])], active=False),
        # The time warning of a target on a time limit, shown when a third of his time is gone.
        obj("Warning Image", [rect((0, 0), pivot=(0, 0), pos=(16, 88), size=(340, 56)), img("#B71C1CC8")],
            [obj("Label", [stretch(), txt("时间不多了，快开枪！", 24, "#FFFFFF")])], active=False),
        # The first-mission tutorial: its overlay and one cue per gesture, each with its typed line.
        obj("Tutorial", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -64), size=(260, 40)), img("#1565C0C0")],
            [obj("Title", [stretch(), txt("新手教程", 24, "#FFFFFF")])], active=False),
        # Each cue of the tutorial is its picture where it points plus its typed line, in one band
        # under the tutorial's title, clear of the rifle and of the controls.
        obj("Hand", [stretch()], [
            obj("Picture", [rect((1, 0.5), pivot=(1, 0.5), pos=(-130, -60), size=(70, 70)), img("#FFE0B0", "hand")]),
            *tutorial_caption("向上拖动右侧的滑块，放大瞄准镜")], active=False),
        obj("RotationObject", [stretch()], [
            obj("Left", [rect((0.5, 0.5), pivot=(1, 0.5), pos=(-150, -130), size=(60, 60)), img("#FFFFFFC0", "arrow_left")]),
            obj("Right", [rect((0.5, 0.5), pivot=(0, 0.5), pos=(150, -130), size=(60, 60)), img("#FFFFFFC0", "arrow_right")]),
            *tutorial_caption("拖动屏幕，把准星对准穿灰色夹克的男子")], active=False),
        obj("FireArrow", [stretch()], [
            obj("Picture", [rect((1, 0), pivot=(1, 0), pos=(-330, 100), size=(70, 70)), img("#FFE060", "arrow_fire")]),
            *tutorial_caption("按下开火键射击")], active=False),
        obj("StealthArrow", [rect((1, 0), pivot=(1, 0), pos=(-300, 250), size=(60, 60)), img("#FFE060", "arrow_stealth")],
            active=False),
        obj("StealthText", [rect((1, 0), pivot=(1, 0), pos=(-370, 250), size=(420, 60)),
                            txt("按住屏息，瞄准镜会更稳", 26, "#FFFFFF", MR)], active=False),
    ])


def touch_canvas():
    return obj("Touch Canvas", [{"type": "Canvas", "sorting_order": 5}, {"type": "TouchControls"},
                                {"type": "Stealth_recovery", "stealth": "Touch Canvas/StealthButton/Bar"}], [
        # A finger's pixel of drag turns the view about as far as the scene moves under it (the rifle's
        # own sensitivities multiply this), so aiming through the scope feels like moving the picture.
        obj("LookPad", [rect((0, 0), (1, 1), (0, 0), (0, 0), (-300, 0)),
                        {"type": "LookPad", "x_sensitivity": 0.0103, "y_sensitivity": 0.0103, "by_screen_height": True}]),
        obj("ZoomSlider", [rect((1, 0.5), pivot=(1, 0.5), pos=(-40, 20), size=(80, 440)),
                           {"type": "Slider", "direction": 2, "min_value": 0, "max_value": 4, "whole_numbers": True,
                            "value": 0}],
            [obj("Label", [rect((0.5, 0), pivot=(0.5, 1), pos=(0, -44), size=(120, 30)), txt("变焦", 20)])]),
        obj("ZoomingText", [rect((1, 0.5), pivot=(1, 0), pos=(-125, 196), size=(80, 36)), txt("", 26, "#FFFFFF")]),
        obj("ZoomImage", [rect((1, 0.5), pivot=(1, 0), pos=(-50, 290), size=(60, 60)), img("#FFFFFFC0", "zoom_icon")],
            active=False),
        obj("SliderButton", [rect((1, 0.5), pivot=(1, 0.5), pos=(-130, 20), size=(160, 60)), img("#000000A0")],
            [obj("Label", [stretch(), txt("向上拖动", 22, "#FFE060")])], active=False),
        obj("FireButton", [rect((1, 0), pivot=(1, 0), pos=(-150, 50), size=(160, 160)), img("#C0302099", "fire_button"),
                           {"type": "FireControl"}], [obj("Label", [stretch(), txt("开火", 32)])]),
        # Holding the button holds the stealth input "P"; the bar along its foot is the skill's charge.
        obj("StealthButton", [rect((1, 0), pivot=(1, 0), pos=(-170, 230), size=(120, 70)),
                              {"type": "TouchButton", "button_name": "P"}, img("#20508099", "stealth")],
            [obj("Label", [stretch(), txt("屏息", 26)]),
             obj("Bar", [rect((0, 0), (1, 0), pivot=(0.5, 0), pos=(0, 6), size=(-16, 8)),
                         dict(img("#60D0FF"), fill_method=1, fill_amount=1.0)])], active=False),
        obj("PauseButton", [rect((0, 1), pivot=(0, 1), pos=(20, -20), size=(80, 80)), img("#00000080", "pause_button"),
                            {"type": "PauseControl", "button_name": "Pause"}], [obj("Label", [stretch(), txt("II", 34)])]),
        # The bomb clock of a mission on a countdown: its script shows it and writes the time left.
        obj("Countdown", [rect((0, 1), pivot=(0, 1), pos=(20, -118), size=(180, 66)), img("#000000B0")],
            [obj("Label", [stretch(), txt("1:00", 44, "#FF4A30")])], active=False),
    ])


def briefing_canvas():
    # Along the bottom of the screen, so the camera's view of the targets stays clear above it.
    card = obj("Card", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 16), size=(1160, 250)), img("#101820D8")], [
        obj("MissionNumber", [rect((0, 1), pivot=(0, 1), pos=(30, -16), size=(240, 56)), txt("", 40, "#FFD040", ML)]),
        obj("ShortBriefing", [rect((0, 1), pivot=(0, 1), pos=(280, -16), size=(600, 56)), txt("", 32, "#FFFFFF", ML)]),
        obj("DetailBriefing", [rect((0, 1), pivot=(0, 1), pos=(30, -86), size=(820, 150)), txt("", 24, "#E0E0E0", UL)]),
        button("CloseButton", "开始任务", rect((1, 0), pivot=(1, 0), pos=(-30, 30), size=(240, 80)),
               ["Briefing"], ["mission_briefing_script.briefing_panel_off"], size=30),
    ])
    return obj("Briefing Canvas", [{"type": "Canvas", "sorting_order": 50}], [
        obj("BriefingPanel", [stretch(), img("#00000020", catches=True)], [card]),
        obj("SplitScreen", [rect((0.5, 0), (0.5, 1), size=(6, 0)), img("#FFFFFF")], active=False),
    ])


def reward_row(name, label, y):
    # A row of the reward display: shown in turn, its value written by the panel.
    return obj(name, [rect((0, 1), (1, 1), (0.5, 1), (0, y), (-40, 40))], [
        obj("Label", [rect((0, 0), (0.6, 1), (0, 0.5), (0, 0), (0, 0)), txt(label, 26, "#E0E0E0", ML)]),
        obj("Value", [rect((0.6, 0), (1, 1), (1, 0.5), (0, 0), (0, 0)), txt("", 28, "#FFD040", MR)]),
    ], active=False)


def panel_canvas():
    vs = ["Veltor Script"]
    pause = "pause_game"
    home = button("HomeButton", "主页", rect((0, 1), pivot=(0, 1), pos=(20, -116), size=(140, 60)),
                  vs, [f"{pause}.load_home"], color="#455A64", active=False)
    rewards = [5 * (40 + 10 * i) for i in range(49)]
    # The panels' backdrops dim the mission almost away: a warning or a tutorial caption still up when
    # the mission ends must not read through the panel's title.
    complete = obj("CompletePanel", [stretch(), img("#000000E0", catches=True), {
        "type": "CompleteMissionAnimatedScore",
        "MissionRewardText": "Panel Canvas/CompletePanel/Rewards/MissionRow/Value",
        "EnemiesKilledReward": "Panel Canvas/CompletePanel/Rewards/BodyRow/Value",
        "HeadshotText": "Panel Canvas/CompletePanel/Rewards/HeadshotRow/Value",
        "TotalText": "Panel Canvas/CompletePanel/Rewards/TotalRow/Value",
        "LevelRewards": rewards,
        "double_reward_text1": "Panel Canvas/CompletePanel/DoubleRewardButton/Amount",
        "double_reward_text2": "Panel Canvas/CompletePanel/Glow/Amount",
        "double_you_coin_btn": "Panel Canvas/CompletePanel/DoubleRewardButton",
        "NextButton": "Panel Canvas/CompletePanel/NextButton", "RestartButton": "Panel Canvas/CompletePanel/RestartButton",
        "Glow": "Panel Canvas/CompletePanel/Glow"}], [
        obj("Title", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -80), size=(700, 70)), txt("任务完成", 52, "#FFD040")]),
        obj("CompleteText", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -150), size=(700, 56)), txt("", 38, "#FFFFFF")]),
        obj("Rewards", [rect((0.5, 0.5), pos=(0, 40), size=(520, 210)), img("#1C2833E0")], [
            reward_row("MissionRow", "任务奖励", -10), reward_row("BodyRow", "击中身体", -58),
            reward_row("HeadshotRow", "爆头奖励", -106), reward_row("TotalRow", "总计", -154)]),
        # The glow lights up the one doubled-reward offer: the amount a video brings, over its button.
        obj("Glow", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 140), size=(460, 128)), img("#FFD04030")], [
            obj("Label", [rect((0, 1), (0.5, 1), (0, 1), (16, -6), (-16, 44)), txt("看视频可得", 24, "#FFFFFF", ML)]),
            obj("Amount", [rect((0.5, 1), (1, 1), (1, 1), (-16, -6), (-16, 44)), txt("", 32, "#FFD040", MR)])],
            active=False),
        button("NextButton", "下一关", rect((0.5, 0), pivot=(0.5, 0), pos=(220, 60), size=(220, 70)), vs,
               ["GameStat.NextButton"], active=False),
        button("RestartButton", "重新开始", rect((0.5, 0), pivot=(0.5, 0), pos=(-220, 60), size=(220, 70)), vs,
               [f"{pause}.restart_level"], color="#1565C0", active=False),
        obj("DoubleRewardButton", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 150), size=(300, 64)),
                                   img("#EF6C00", "button", catches=True),
                                   {"type": "Button", "on_click_targets": vs,
                                    "on_click_calls": ["GameStat.double_rewrd_ad_function"]}], [
            obj("Label", [rect((0, 0), (0.6, 1), (0, 0.5), (12, 0), (-12, 0)), txt("观看视频 领取", 24, "#FFFFFF", ML)]),
            obj("Amount", [rect((0.6, 0), (1, 1), (1, 0.5), (-12, 0), (-12, 0)), txt("", 26, "#FFF3C0", MR)])],
            active=False),
        # Where the advertising service draws a native advert: an empty place of its own, right of the
        # rows, with nothing of ours in it.
        obj("NativeAd", [rect((1, 0.5), pivot=(1, 0.5), pos=(-20, 20), size=(180, 180))]),
    ], active=False)
    fail = obj("FailPanel", [stretch(), img("#300000E0", catches=True)], [
        obj("Title", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -100), size=(700, 70)), txt("任务失败", 52, "#FF5050")]),
        obj("FailReason", [rect((0.5, 0.5), pos=(0, 40), size=(900, 120)), txt("", 34, "#FFFFFF")]),
        button("RestartButton", "重新开始", rect((0.5, 0), pivot=(0.5, 0), pos=(-160, 90), size=(240, 70)), vs,
               [f"{pause}.restart_level"], color="#1565C0"),
        button("SkipButton", "跳过本关", rect((0.5, 0), pivot=(0.5, 0), pos=(160, 90), size=(240, 70)), vs,
               ["GameStat.skip_level_by_reward_fun"], color="#6A1B9A"),
        button("RelifeButton", "看视频重试", rect((0.5, 0), pivot=(0.5, 0), pos=(-160, 180), size=(240, 70)), vs,
               [f"{pause}.Relife"], color="#EF6C00"),
        obj("HintButton", [rect((0.5, 0), pivot=(0.5, 0), pos=(160, 180), size=(240, 70)),
                           img("#00838F", "button", catches=True),
                           {"type": "HintOnLevelFail", "URL": HINT_URLS},
                           {"type": "Button", "on_click_targets": ["Panel Canvas/FailPanel/HintButton"],
                            "on_click_calls": ["HintOnLevelFail.OpenHint"]}],
            [obj("Label", [stretch(), txt("查看提示", 26)])]),
    ], active=False)
    pause_panel = obj("PausePanel", [stretch(), img("#000000E0", catches=True)], [
        obj("Title", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -120), size=(600, 70)), txt("暂停", 52)]),
        # Only pause_game closes its own panel: the outcome controller's ResumeFun would also drop the
        # panel canvas under the HUD for the next pause.
        button("ResumeButton", "继续", rect((0.5, 0.5), pos=(0, 90), size=(260, 64)), vs, [f"{pause}.resume_game"]),
        button("RestartButton", "重新开始", rect((0.5, 0.5), pos=(0, 10), size=(260, 64)), vs, [f"{pause}.restart_level"],
               color="#1565C0"),
        button("LevelsButton", "选择关卡", rect((0.5, 0.5), pos=(0, -70), size=(260, 64)), vs, [f"{pause}.load_levels"],
               color="#455A64"),
        button("HomeButton", "主页", rect((0.5, 0.5), pos=(0, -150), size=(260, 64)), vs, [f"{pause}.load_home"],
               color="#455A64"),
        button("PromoButton", "更多游戏", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(320, 60)), vs,
               [f"{pause}.open_promo_ban_links"], color="#6A1B9A", size=24, active=False),
    ], active=False)
    # The doubled reward replaces the completion panel on screen (its backdrop covers it whole): a
    # card with its title, the reward before and after, and the collect button under them.
    reward = obj("RewardPanel", [stretch(), img("#000000F0", catches=True)], [
        obj("Card", [rect((0.5, 0.5), size=(640, 420)), img("#1C2833")]),
        obj("Title", [rect((0.5, 0.5), pivot=(0.5, 1), pos=(0, 190), size=(600, 70)), txt("双倍奖励", 48, "#FFD040")]),
        obj("Before", [rect((0.5, 0.5), pos=(-160, 70), size=(240, 30)), txt("本关奖励", 22, "#C8C8C8")]),
        obj("After", [rect((0.5, 0.5), pos=(160, 70), size=(240, 30)), txt("双倍后", 22, "#C8C8C8")]),
        obj("TotalReward", [rect((0.5, 0.5), pos=(-160, 20), size=(240, 60)), txt("", 36)]),
        obj("Arrow", [rect((0.5, 0.5), pos=(0, 20), size=(60, 60)), txt("→", 40, "#FFD040")]),
        obj("DoubleReward", [rect((0.5, 0.5), pos=(160, 20), size=(240, 60)), txt("", 40, "#FFD040")]),
        button("CollectButton", "领取", rect((0.5, 0.5), pivot=(0.5, 0), pos=(0, -170), size=(240, 70)), vs,
               ["GameStat.AddCoinsToReward"]),
    ], active=False)
    loading = obj("LoadingPanel", [stretch(), img("#000000", catches=True)],
                  [obj("Label", [stretch(), txt("加载中…", 40)])], active=False)
    top = lambda n, c: obj(n, [rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 70)), img(c)],
                           [obj("Coins", [rect((1, 0.5), pivot=(1, 0.5), pos=(-30, 0), size=(300, 50)), txt("", 28, "#FFD040", MR)])],
                           active=False)
    return obj("Panel Canvas", [{"type": "Canvas", "sorting_order": 10}], [
        complete, fail, pause_panel, reward, loading, top("TopBar_complete", "#1B5E20E0"), top("TopBar_fail", "#7F0000E0"),
        top("TopBar_pause", "#263238E0"), home,
    ])


def result_canvas():
    """The older result screen, raised by the first-generation level scripts through the store."""
    return obj("Result Canvas", [{"type": "Canvas", "sorting_order": 120}], [
        obj("CompleteCanvas", [stretch(), img("#0B2A12E0", catches=True)], [
            obj("Title", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -100), size=(700, 70)), txt("任务完成", 52, "#FFD040")]),
            obj("Headshot", [rect((0.5, 0.5), pos=(0, 60), size=(500, 50)), txt("", 30)]),
            obj("Bodyshot", [rect((0.5, 0.5), pos=(0, 0), size=(500, 50)), txt("", 30)]),
            obj("Total", [rect((0.5, 0.5), pos=(0, -70), size=(500, 60)), txt("", 38, "#FFD040")]),
            button("NextButton", "下一关", rect((0.5, 0), pivot=(0.5, 0), pos=(180, 60), size=(220, 70)),
                   ["Veltor Script"], ["pause_game.next"]),
            button("RestartButton", "重新开始", rect((0.5, 0), pivot=(0.5, 0), pos=(-180, 60), size=(220, 70)),
                   ["Veltor Script"], ["pause_game.restart_level"], color="#1565C0"),
        ], active=False),
        obj("FailedCanvas", [stretch(), img("#2A0B0BE0", catches=True)], [
            obj("Title", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -100), size=(700, 70)), txt("任务失败", 52, "#FF5050")]),
            obj("Reason", [rect((0.5, 0.5), pos=(0, 30), size=(900, 100)), txt("", 34)]),
            button("RestartButton", "重新开始", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 60), size=(240, 70)),
                   ["Veltor Script"], ["pause_game.restart_level"], color="#1565C0"),
        ], active=False),
        obj("TopBar", [rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 70)), img("#263238E0")],
            [obj("Coins", [rect((1, 0.5), pivot=(1, 0.5), pos=(-30, 0), size=(300, 50)), txt("", 28, "#FFD040", MR)])],
            active=False),
    ])


def promo_canvas():
    return obj("Promo Canvas", [{"type": "Canvas", "sorting_order": 150}], [
        obj("Promo 0", [stretch(), img("#0D1B2AF0", "promo_picture", catches=True)], [
            obj("Label", [rect((0.5, 0.5), pos=(0, 60), size=(800, 80)), txt("更多精彩游戏", 44, "#FFFFFF")]),
            button("CloseButton", "关闭", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 80), size=(220, 70)), ["Briefing"],
                   ["mission_briefing_script.promo_init_fun_hide"], color="#455A64"),
        ], active=False),
    ])


def fade_canvas():
    return obj("Fade Canvas", [{"type": "Canvas", "sorting_order": 200}],
               [obj("WhiteScreen", [stretch(), img("#FFFFFFFF")])])


def mission_scene():
    return {"scene": "MyLevels", "objects": [
        obj("Sun", [{"type": "Light", "kind": "directional", "intensity": 1.0, "color": "#FFF4E0"}], rot=[38, -30, 0]),
        street(),
        # The street heard from the rooftop, quietly under everything else.
        obj("Street Ambience", [{"type": "AudioSource", "clip": "street_ambience", "loop": True, "volume": 0.5}]),
        player(),
        level_positions(),
        veltor_script(),
        obj("Levels", [{"type": "LevelAIScript", "enabled": False, "WarningImage": "HUD Canvas/WarningImage",
                        "FireButton": "Touch Canvas/FireButton"}]),
        briefing(),
        *cameras(),
        hud_canvas(),
        touch_canvas(),
        briefing_canvas(),
        panel_canvas(),
        result_canvas(),
        promo_canvas(),
        fade_canvas(),
    ]}
