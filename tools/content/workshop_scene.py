"""The workshop scheme's mission scene "main_scene": the street and the player rig of MyLevels, the
mission chosen by "level_num" (0 to 21, templates under workshop/), the rifle chosen in "gun", the
touch controls, the briefing, and the older result screen that the missions' watchers reach through
the result key. There is no outcome controller here: the watchers and scripts decide."""
import scene as S
import workshop_missions as W
from scene import obj, rect, stretch, img, txt, button, MC

LEVELS = "Workshop Levels"
SCRIPT = "Workshop Script"
P = S.P


def player():
    rig = S.player()
    # The building blast of mission 10 starts when the player arrives at his vantage: the rig
    # carries a trigger for it (rays pass through triggers).
    rig["components"].append({"type": "SphereCollider", "is_trigger": True, "radius": 0.5})
    for rifle in rig["children"][0]["children"][0]["children"][1]["children"]:
        gun = rifle["components"][0]
        # A shot into the scenery flies as a kit bullet, so that what it hits (the bomber's charge)
        # can take it; the tutorial zoom of MyLevels' first mission is not this scheme's.
        gun["Bullets"] = "templates/kit_bullet"
        gun["fov_cam_zoom_gun"] = []
    return rig


def controllers():
    return obj(SCRIPT, [
        {"type": "AudioSource", "enabled": False, "clip": "mission_complete", "play_on_awake": True},
        # Its touch canvas is left unwired: it would switch the controls off for a pause menu to hand
        # back, and this scheme has none.
        {"type": "level_loading",
         "action_Camera": "ActionCamera", "ammos": "HUD Canvas/AmmoText",
         "ammo_white": S.ICONS, "whiteScreen": "Fade Canvas/WhiteScreen", "FireButton": "Touch Canvas/FireButton",
         "MyScope": "HUD Canvas/MyScope", "ZoomSlider": "Touch Canvas/ZoomSlider",
         "ReloadSound": "Player/ReloadSound"},
        {"type": "MyZoomScript", "MyGuns": S.RIFLE_PATHS, "ZoomSlider": "Touch Canvas/ZoomSlider",
         "GunView": f"{P}/GunView", "ZoomingText": "Touch Canvas/ZoomingText", "ZoomImage": "Touch Canvas/ZoomImage",
         "Scr": SCRIPT, "Scr1": f"{P}/GunView", "FireButton": "Touch Canvas/FireButton",
         # This scheme has no first-mission tutorial for the fire control to wait for.
         "fire_after_tutorial": False},
        {"type": "SetTimeScaleToOneOnSlider"},
        {"type": "level_failed_complete",
         "failed_canvas": "Result Canvas/FailedCanvas", "complete_canvas": "Result Canvas/CompleteCanvas",
         "touch_canvas": "Touch Canvas", "action_Camera": "ActionCamera", "top_bar": "Result Canvas/TopBar",
         "bar_text": "Result Canvas/TopBar/Coins", "headshot": "Result Canvas/CompleteCanvas/Headshot",
         "bodyshot": "Result Canvas/CompleteCanvas/Bodyshot", "total": "Result Canvas/CompleteCanvas/Total",
         "failed_text": "Result Canvas/FailedCanvas/Reason", "slide": "Touch Canvas/ZoomSlider"},
    ])


def briefing():
    texts = W.briefings()
    minx, maxx = W.view_limits()
    return obj("Briefing", [{
        "type": "mission_briefing_script",
        "player": "Player",
        "Texts_target": [t[0] for t in texts],
        "TargetText": "HUD Canvas/TargetImageBg/Target Text",
        "GunViewCamera": f"{P}/GunView", "fps_camera": P,
        "SliderButton": "Touch Canvas/SliderButton", "ZoomSlider": "Touch Canvas/ZoomSlider",
        "look_touch_pad": "Touch Canvas/LookPad", "briefing_panel": "Briefing Canvas/BriefingPanel",
        "mission_number_text": "Briefing Canvas/BriefingPanel/Card/MissionNumber",
        "mission_short_briefing": "Briefing Canvas/BriefingPanel/Card/ShortBriefing",
        "mission_detail_briefing": "Briefing Canvas/BriefingPanel/Card/DetailBriefing",
        # No first-mission tutorial here: the first workshop mission plays like the others.
        "tutorial_mission": False,
        "short_briefing_strings": [t[1] for t in texts],
        "detail_briefing_strings": [t[2] for t in texts],
        "Levels": [f"workshop/w{n:02d}" for n in range(1, 23)],
        "minX": minx, "maxX": maxx,
    }])


def cameras():
    return [
        obj("briefing_cam", [
            {"type": "Camera", "field_of_view": 45, "near_clip": 0.1, "far_clip": 1200, "depth": 1,
             "culling_mask": S.WORLD_MASK},
            {"type": "briefing_cam_work", "distance": 9, "height": 4.5, "damping": 1.5, "rotationDamping": 4},
        ], pos=(0, 30, -40)),
        obj("ActionCamera", [
            {"type": "Camera", "enabled": False, "field_of_view": 50, "near_clip": 0.05, "far_clip": 1000,
             "depth": 4, "culling_mask": S.WORLD_MASK},
            {"type": "bullet_follow_camera", "xVal": -1.0, "yVal": 0.35, "zVal": -1.8},
            {"type": "AfterDeadSetCameraOnEnemy"},
        ]),
        obj("BulletTarget", tag="love"),
    ]


def touch_canvas():
    # The MyLevels controls, with a way home in place of the pause button: this scheme has no pause
    # menu of its own.
    canvas = S.touch_canvas()
    canvas["children"] = [c for c in canvas["children"] if c["name"] not in ("PauseButton", "Countdown")]
    canvas["children"].append(button("HomeButton", "主页", rect((0, 1), pivot=(0, 1), pos=(20, -20), size=(110, 64)),
                                     [LEVELS], ["main_scene_levels.home"], color="#455A64C0", size=26))
    return canvas


def result_canvas():
    """The older result screen; its buttons lead home, to a replay or on to the next mission."""
    lv = [LEVELS]
    return obj("Result Canvas", [{"type": "Canvas", "sorting_order": 120}], [
        obj("CompleteCanvas", [stretch(), img("#0B2A12E0", catches=True)], [
            obj("Title", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -100), size=(700, 70)), txt("任务完成", 52, "#FFD040")]),
            # The bonus rows: a caption on the left, the amount the screen writes on the right.
            obj("Rows", [rect((0.5, 0.5), pos=(0, 20), size=(520, 200)), img("#00000060")]),
            obj("HeadshotLabel", [rect((0.5, 0.5), pos=(-110, 70), size=(260, 50)), txt("爆头奖励", 28, "#E0E0E0", S.ML)]),
            obj("Headshot", [rect((0.5, 0.5), pos=(110, 70), size=(220, 50)), txt("", 30, "#FFFFFF", S.MR)]),
            obj("BodyshotLabel", [rect((0.5, 0.5), pos=(-110, 15), size=(260, 50)), txt("击中奖励", 28, "#E0E0E0", S.ML)]),
            obj("Bodyshot", [rect((0.5, 0.5), pos=(110, 15), size=(220, 50)), txt("", 30, "#FFFFFF", S.MR)]),
            obj("TotalLabel", [rect((0.5, 0.5), pos=(-110, -50), size=(260, 60)), txt("总计", 32, "#FFD040", S.ML)]),
            obj("Total", [rect((0.5, 0.5), pos=(110, -50), size=(220, 60)), txt("", 38, "#FFD040", S.MR)]),
            button("HomeButton", "主页", rect((0.5, 0), pivot=(0.5, 0), pos=(-250, 60), size=(200, 70)), lv,
                   ["main_scene_levels.home"], color="#455A64"),
            button("RestartButton", "重新开始", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 60), size=(220, 70)), lv,
                   ["main_scene_levels.restart"], color="#1565C0"),
            button("NextButton", "下一关", rect((0.5, 0), pivot=(0.5, 0), pos=(250, 60), size=(200, 70)), lv,
                   ["main_scene_levels.next"]),
        ], active=False),
        obj("FailedCanvas", [stretch(), img("#2A0B0BE0", catches=True)], [
            obj("Title", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -100), size=(700, 70)), txt("任务失败", 52, "#FF5050")]),
            obj("Reason", [rect((0.5, 0.5), pos=(0, 30), size=(900, 100)), txt("", 34)]),
            button("HomeButton", "主页", rect((0.5, 0), pivot=(0.5, 0), pos=(-140, 60), size=(220, 70)), lv,
                   ["main_scene_levels.home"], color="#455A64"),
            button("RestartButton", "重新开始", rect((0.5, 0), pivot=(0.5, 0), pos=(140, 60), size=(240, 70)), lv,
                   ["main_scene_levels.restart"], color="#1565C0"),
        ], active=False),
        obj("TopBar", [rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 70)), img("#263238E0")],
            [obj("Coins", [rect((1, 0.5), pivot=(1, 0.5), pos=(-30, 0), size=(300, 50)), txt("", 28, "#FFD040", S.MR)])],
            active=False),
    ])


def hud_canvas():
    # The MyLevels HUD without its coin counter: the older result screen shows the coins here.
    hud = S.hud_canvas()
    hud["children"] = [c for c in hud["children"] if c["name"] not in ("CoinsBox", "Coins")]
    return hud


def main_scene():
    hud = hud_canvas()
    return {"scene": "main_scene", "objects": [
        # First, so the mission is chosen before the briefing spawns it.
        obj(LEVELS, [{"type": "main_scene_levels"}]),
        obj("Sun", [{"type": "Light", "kind": "directional", "intensity": 1.0, "color": "#FFF4E0"}], rot=[38, -30, 0]),
        S.street(),
        obj("Street Ambience", [{"type": "AudioSource", "clip": "street_ambience", "loop": True, "volume": 0.5}]),
        player(),
        controllers(),
        briefing(),
        *cameras(),
        hud,
        touch_canvas(),
        S.briefing_canvas(),
        result_canvas(),
        S.fade_canvas(),
    ]}


def kit_bullet():
    return {"root": {
        "name": "Kit Bullet",
        "comment": "A shot of the workshop rifle that hit no person: it flies on and strikes what the ray "
                   "found, handing its damage to a hit receiver there (the bomber's charge).",
        "components": [
            {"type": "KitProjectile", "damage": 20, "hit_force": 100, "speed": 1200, "lifetime": 2},
            S.vis("box", [0.02, 0.02, 0.7], "#FFE08A", "tracer"),
        ],
    }}
