"""The timed stages' own front end: the stage picker "menu" (levelSelection) and the loader
"Loading" that the stages' pause leads home through. Fifty stages of twenty seconds in five areas of
ten; a stage opens once the one before it is cleared, an area once the one before it is through.
Laid out for a 1280x720 reference screen, landscape; on a squarer screen the canvas keeps its width
and grows taller, so every panel is anchored to the middle or to an edge."""
from scene import obj, rect, stretch, img, txt, button, SITE, ML

STAGES = 50
PER_GROUP = 10
GROUPS = STAGES // PER_GROUP
COLUMNS = 5  # stage buttons in a row of an area's panel

SCRIPT = "Stage Menu Script"  # levelSelection sits here
CANVAS = "Canvas"
MAIN = f"{CANVAS}/MainPanel"
GROUP_PANEL = f"{CANVAS}/GroupPanel"
STAGE_PANEL = f"{CANVAS}/StagePanel"
LOADING_PANEL = f"{CANVAS}/LoadingPanel"

BACKDROP = "#0B1620"
CARD = "#1C2B38"
GOLD = "#FFD54F"
GREY_TEXT = "#B0BEC5"
BACK = "#546E7A"
PLAY = "#2E7D32"
LOCK = "#FFC107"
LOCK_LIGHT = "#FFE082"

# The five areas of the compound, outside in; each has its own colour on its card and its stages.
AREAS = [("外围哨所", "#2E7D32"), ("仓库区", "#1565C0"), ("营房", "#EF6C00"), ("指挥部", "#6A1B9A"),
         ("核心区", "#C62828")]

# The pages the picker opens: settings of the game, not of the code.
RATE_LINK = f"{SITE}/store/desert-sniper"
DEVELOPER_LINK = f"{SITE}/store/developer"

# The loader fills its bar and then hands over to the picker.
LOADING_TARGET = "menu"
LOADING_BAR = f"{CANVAS}/Bar/Fill"
LOADING_PERCENTAGE = f"{CANVAS}/Percentage"


def area_label(g):
    return f"区域 {g + 1}"


def stage_range(g):
    return f"关卡 {PER_GROUP * g + 1} - {PER_GROUP * (g + 1)}"


def stage_path(stage):
    """The button of stage `stage` (1-based)."""
    return f"{STAGE_PANEL}/Area {(stage - 1) // PER_GROUP + 1}/Stage {stage:02d}"


def _calls(*calls):
    return [SCRIPT] * len(calls), [f"levelSelection.{c}" for c in calls]


def _button(name, label, layout, *calls, color=PLAY, size=28, active=True):
    targets, names = _calls(*calls)
    return button(name, label, layout, targets, names, color=color, size=size, active=active)


def _title(text, sub=None):
    kids = [obj("Title", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -36), size=(900, 64)), txt(text, 44)])]
    if sub:
        kids.append(obj("Subtitle", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -100), size=(900, 40)),
                                     txt(sub, 26, GREY_TEXT)]))
    return kids


def lock_mark(size, layout):
    """A padlock drawn from widgets: the shackle is a ring whose lower half the body covers."""
    w, h = size
    body = round(h * 0.6)
    shackle = round(w * 0.7)
    return obj("Lock", [layout], [
        obj("Shackle", [rect((0.5, 0), pos=(0, body), size=(shackle, shackle)), img(LOCK_LIGHT, "ring")]),
        obj("Body", [rect((0.5, 0), pivot=(0.5, 0), size=(w, body)), img(LOCK)]),
        obj("Keyhole", [rect((0.5, 0), pos=(0, round(body * 0.55)), size=(round(w * 0.24), round(w * 0.24))),
                        img("#1B1B1B", "dot")]),
    ])


def locked_overlay(lock_size, lock_layout):
    """Laid over a button that cannot be opened yet; levelSelection shows it only then."""
    return obj("Locked", [stretch(), img("#00000066")], [lock_mark(lock_size, lock_layout)])


def reticle(anchor, pos, side):
    """The scheme's mark: a scope's ring, cross hairs and a red centre."""
    return obj("Reticle", [rect(anchor, pos=pos, size=(side, side))], [
        obj("Ring", [stretch(), img("#FFFFFFE0", "ring")]),
        obj("Horizontal", [rect((0.5, 0.5), size=(side + 16, 5)), img("#E53935")]),
        obj("Vertical", [rect((0.5, 0.5), size=(5, side + 16)), img("#E53935")]),
        obj("Dot", [rect((0.5, 0.5), size=(14, 14)), img("#FFFFFF", "dot")]),
    ])


def main_panel():
    return obj("MainPanel", [stretch(), img(BACKDROP, catches=True)], [
        reticle((0.5, 0.5), (-200, 215), 110),
        obj("Title", [rect((0.5, 0.5), pos=(70, 215), size=(400, 110)), txt("限时清剿", 84)]),
        obj("Subtitle", [rect((0.5, 0.5), pos=(0, 110), size=(900, 44)),
                         txt("二十秒内消灭区域里的全部敌人", 30, GREY_TEXT)]),
        _button("PlayButton", "开始", rect((0.5, 0.5), pos=(0, -10), size=(340, 100)), "Play", size=40),
        # The shown one says how the sound is and turns it the other way.
        _button("SoundOn", "声音：开", rect((0.5, 0.5), pos=(-260, -160), size=(240, 70)), "SoundOf", color=CARD),
        _button("SoundOff", "声音：关", rect((0.5, 0.5), pos=(-260, -160), size=(240, 70)), "SoundOnn", color=BACK,
                active=False),
        _button("RateButton", "评价", rect((0.5, 0.5), pos=(0, -160), size=(240, 70)), "RateUs", color=CARD),
        _button("MoreButton", "更多游戏", rect((0.5, 0.5), pos=(260, -160), size=(240, 70)), "MoreDev", color=CARD),
    ])


def group_card(g):
    """Area g's card: its number, name and stages; tapping it opens its stages."""
    name, colour = AREAS[g]
    width, gap = 220, 22
    x = (g - (GROUPS - 1) / 2) * (width + gap)
    targets, calls = _calls(f"MissionLevel({g})")
    return obj(f"Area {g + 1}", [rect((0.5, 0.5), pos=(x, -10), size=(width, 320)), img(colour, "button", catches=True),
                                 {"type": "Button", "on_click_targets": targets, "on_click_calls": calls}], [
        obj("Number", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -28), size=(200, 60)), txt(area_label(g), 40)]),
        obj("Name", [rect((0.5, 0.5), pos=(0, 10), size=(200, 50)), txt(name, 32)]),
        obj("Band", [rect((0, 0), (1, 0), pivot=(0.5, 0), pos=(0, 24), size=(-24, 56)), img("#00000059")], [
            obj("Stages", [stretch(), txt(stage_range(g), 26, "#FFFFFF")]),
        ]),
        locked_overlay((44, 52), rect((0.5, 0.5), pos=(0, -74), pivot=(0.5, 0), size=(44, 52))),
    ])


def group_panel():
    return obj("GroupPanel", [stretch(), img(BACKDROP, catches=True)], [
        *_title("选择区域", "通关上一区域的全部关卡后开放下一区域"),
        *[group_card(g) for g in range(GROUPS)],
        _button("BackButton", "返回", rect((0, 0), pivot=(0, 0), pos=(40, 30), size=(180, 66)), "BackMain",
                color=BACK),
    ], active=False)


def stage_button(stage, colour):
    i = (stage - 1) % PER_GROUP
    col, row = i % COLUMNS, i // COLUMNS
    side, gap = 150, 30
    x = (col - (COLUMNS - 1) / 2) * (side + gap)
    y = 10 + (0.5 - row) * (side + gap)
    targets, calls = _calls(f"setlevel({stage})")
    return obj(f"Stage {stage:02d}", [rect((0.5, 0.5), pos=(x, y), size=(side, side)), img(colour, "button", catches=True),
                                      {"type": "Button", "on_click_targets": targets, "on_click_calls": calls}], [
        obj("Number", [rect((0.5, 0.5), pos=(0, 12), size=(side, 70)), txt(str(stage), 56)]),
        obj("Caption", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 14), size=(side, 34)), txt("关卡", 24, "#FFFFFFD0")]),
        locked_overlay((30, 36), rect((1, 1), pivot=(1, 1), pos=(-10, -10), size=(30, 36))),
    ])


def area_stages(g):
    name, colour = AREAS[g]
    return obj(f"Area {g + 1}", [stretch()], [
        obj("Heading", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -36), size=(900, 64)),
                        txt(f"{area_label(g)} · {name}", 44)]),
        obj("Stripe", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -106), size=(420, 8)), img(colour)]),
        obj("Range", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -122), size=(900, 40)), txt(stage_range(g), 26, GREY_TEXT)]),
        *[stage_button(PER_GROUP * g + i + 1, colour) for i in range(PER_GROUP)],
    ], active=False)


def stage_panel():
    # It opens over the area panel, which stays on behind it.
    return obj("StagePanel", [stretch(), img(BACKDROP, catches=True)], [
        *[area_stages(g) for g in range(GROUPS)],
        obj("Hint", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 44), size=(640, 40)),
                     txt("每关限时二十秒", 26, GOLD)]),
        _button("BackButton", "返回", rect((0, 0), pivot=(0, 0), pos=(40, 30), size=(180, 66)), "BackMission",
                color=BACK),
    ], active=False)


def loading_panel():
    # Over everything, and it takes every touch: a second pick cannot start while it is up.
    return obj("LoadingPanel", [stretch(), img("#05080C", catches=True)], [
        obj("Title", [rect((0.5, 0.5), pos=(0, 40), size=(800, 70)), txt("正在加载…", 44)]),
        obj("Hint", [rect((0.5, 0.5), pos=(0, -30), size=(900, 40)), txt("找到每一个敌人，别让时间耗尽", 26, GREY_TEXT)]),
        # The stage comes up three seconds after the pick; the bar runs out with that wait.
        obj("Bar", [rect((0.5, 0.5), pos=(0, -100), size=(640, 28)), img("#FFFFFF40")], [
            obj("Fill", [rect((0, 0), (0, 1), pivot=(0, 0.5), pos=(3, 0), size=(634, -6)), img("#F9A825"),
                         {"type": "ScaleTween", "from": [0, 1, 1], "to": [1, 1, 1], "duration": 3}]),
        ]),
    ], active=False)


def menu_scene():
    picker = {"type": "levelSelection", "main_": MAIN, "mission": GROUP_PANEL, "levelsel": STAGE_PANEL,
              "b": [stage_path(s) for s in range(1, STAGES + 1)],
              "mis": [f"{GROUP_PANEL}/Area {g + 1}" for g in range(GROUPS)],
              "level": [f"{STAGE_PANEL}/Area {g + 1}" for g in range(GROUPS)],
              "b_locks": [f"{stage_path(s)}/Locked" for s in range(1, STAGES + 1)],
              "mis_locks": [f"{GROUP_PANEL}/Area {g + 1}/Locked" for g in range(GROUPS)],
              "SoundOn": f"{MAIN}/SoundOn", "SoundOff": f"{MAIN}/SoundOff", "loding": LOADING_PANEL,
              "rate_link": RATE_LINK, "developer_link": DEVELOPER_LINK}
    return {"scene": "menu", "objects": [
        obj("Main Camera", [{"type": "Camera", "clear_flags": "solid", "background": "#05090C"}], tag="MainCamera"),
        obj(SCRIPT, [picker]),
        obj(CANVAS, [{"type": "Canvas"}], [main_panel(), group_panel(), stage_panel(), loading_panel()]),
    ]}


def loading_scene(target_index):
    """The loader: a title that settles in, then the bar fills while the scene with build index
    `target_index` loads, and that scene takes over."""
    return {"scene": "Loading", "objects": [
        obj("Main Camera", [{"type": "Camera", "clear_flags": "solid", "background": "#05090C"}], tag="MainCamera"),
        obj(CANVAS, [{"type": "Canvas"}], [
            obj("Backdrop", [stretch(), img(BACKDROP)]),
            # The title's settling in starts the load.
            obj("Title", [rect((0.5, 0.5), pos=(0, 90), size=(900, 110)), txt("限时清剿", 84),
                          {"type": "ScaleTween", "from": [0.9, 0.9, 0.9], "to": [1, 1, 1], "duration": 0.3,
                           "on_finished_targets": ["Loading Script"],
                           "on_finished_calls": ["_loading_screen._start_loading"]}]),
            obj("Caption", [rect((0.5, 0.5), pos=(0, -40), size=(800, 44)), txt("正在加载…", 30, "#ECEFF1")]),
            obj("Bar", [rect((0.5, 0.5), pos=(0, -110), size=(640, 28)), img("#FFFFFF40")], [
                # Fill method 1: the bar grows from the left.
                obj("Fill", [rect((0, 0), (1, 1), size=(-6, -6)), {**img("#F9A825"), "fill_method": 1, "fill_amount": 0}]),
            ]),
            obj("Percentage", [rect((0.5, 0.5), pos=(0, -160), size=(300, 44)), txt("0 %", 28)]),
        ]),
        obj("Loading Script", [{"type": "_loading_screen", "_scene_index": target_index,
                                "_loading_bar": LOADING_BAR, "_loading_percentage": LOADING_PERCENTAGE}]),
    ]}
