"""The menu scene's mission list, its recommendation panel and the loading screen (MyLevelSelection).

The list is a scrollable grid of the 49 mission buttons on the left; the statement of the chosen
mission, the icon strip for the next mission and the play button sit on the right."""
from scene import obj, rect, img, txt, button, stretch, UL, ML

MISSIONS = 49
COLUMNS = 7
CELL = 92  # grid pitch in reference units
BUTTON = 78

# Button colours by state; the highlight is a soft white halo behind each button.
CLEARED = (0.26, 0.63, 0.28, 1)
CURRENT = (0.96, 0.62, 0.10, 1)
LOCKED = (0.42, 0.42, 0.45, 1)
HALO = (1, 1, 1, 0.35)
HEADING_NORMAL = (0.96, 0.96, 0.96, 1)
HEADING_SPECIAL = (1.0, 0.30, 0.26, 1)  # missions 36 and above

WINDOW = "Missions"
CONTENT = "Content"
DESCRIPTION = "MissionDes"
ICONS = "Icons"
ICON_KINDS = [("Zoom", "倍镜"), ("Magazine", "弹匣"), ("Range", "射程"), ("Damage", "伤害")]
MARKERS = [("HighlightedScope", "倍镜"), ("HighlightedMuzzle", "枪口"), ("HighlightedMagazine", "弹匣"),
           ("HighlightedAmmo", "弹药")]
HALO_ANIMATOR = ["Idle -> Work when work", "Work -> Idle when !work"]


def colour(prefix, rgba):
    return {f"{prefix}_{c}": v for c, v in zip("rgba", rgba)}


def label(n):
    return f"{n:02d}"


def grid_path(name):
    import menu
    return f"{menu.LEVEL_PANEL}/{WINDOW}/{CONTENT}/{name}"


def script_components():
    import menu
    p = menu.LEVEL_PANEL
    d = f"{p}/{DESCRIPTION}"
    return [{
        "type": "MyLevelSelection",
        **colour("cleared_color", CLEARED), **colour("locked_color", LOCKED),
        **colour("mission_toplay_color", CURRENT), **colour("white_color", HALO),
        "Levels": [grid_path(f"Level {label(i + 1)}") for i in range(MISSIONS)],
        "MissionDes": d,
        "RecommendationPanel": menu.RECOMMEND_PANEL,
        "RecText": f"{menu.RECOMMEND_PANEL}/RecText",
        **{name: f"{menu.RECOMMEND_PANEL}/Markers/{name}" for name, _ in MARKERS},
        "LeftButton": f"{p}/LeftButton", "RightButton": f"{p}/RightButton",
        "LevelButtonsToBeAnimate": [grid_path(f"Halo {label(i + 1)}") for i in range(MISSIONS)],
        "ScrollBarOfLevels": f"{p}/ScrollBarOfLevels",
        "LoadingCamera": menu.LOADING_CAMERA, "main_canvas": menu.CANVAS, "loading_canvas": menu.LOADING_CANVAS,
        "mission_desp_frame_orignal": f"{p}/MissionFrame",
        "mission_desp_frame1": "mission_frame", "mission_desp_frame2": "mission_frame_special",
        "mission_statment_text": f"{p}/MissionHeading",
        **colour("normal_level_color_heading", HEADING_NORMAL),
        **colour("special_level_color_heading", HEADING_SPECIAL),
        "loading_percentage": f"{menu.LOADING_CANVAS}/Percentage",
        "loading_bar": f"{menu.LOADING_CANVAS}/Bar/Fill",
    }]


def mission_button(i):
    """Mission i (0-based) at its place in the grid, wired to choose it and show its statement."""
    import menu
    col, row = i % COLUMNS, i // COLUMNS
    x = col * CELL + (CELL - BUTTON) / 2
    y = -(row * CELL + (CELL - BUTTON) / 2)
    at = rect((0, 1), pivot=(0, 1), pos=(x, y), size=(BUTTON, BUTTON))
    d = f"{menu.LEVEL_PANEL}/{DESCRIPTION}"
    b = button(f"Level {label(i + 1)}", label(i + 1), at, [menu.SCRIPT, d],
               [f"MyLevelSelection.set_level_number({i + 1})", f"AnimatedText.mission_heading({i})"],
               color="#6B6B72", size=30)
    halo = obj(f"Halo {label(i + 1)}", [rect((0, 1), pivot=(0, 1), pos=(x - 5, y + 5), size=(BUTTON + 10, BUTTON + 10)),
                                        img("#FFFFFF59"),
                                        {"type": "Animator", "default_state": "Idle", "transitions": HALO_ANIMATOR}])
    return [halo, b]


def mission_grid():
    rows = (MISSIONS + COLUMNS - 1) // COLUMNS
    content = obj(CONTENT, [rect((0, 1), pivot=(0, 1), size=(COLUMNS * CELL, rows * CELL))],
                  [o for i in range(MISSIONS) for o in mission_button(i)])
    import menu
    # The window grows with the screen's height: 470 high on a 1280x720 screen.
    window = obj(WINDOW, [rect((0, 0), (0, 1), pivot=(0, 0), pos=(40, 120), size=(COLUMNS * CELL, -250)),
                          img("#00000040"),
                          {"type": "ScrollView", "content": f"{menu.LEVEL_PANEL}/{WINDOW}/{CONTENT}",
                           "scroll_bar": f"{menu.LEVEL_PANEL}/ScrollBarOfLevels"}],
                 [content])
    # Direction 3 runs top to bottom: value 0 shows the first row.
    bar = obj("ScrollBarOfLevels", [rect((0, 0), (0, 1), pivot=(0, 0), pos=(40 + COLUMNS * CELL + 12, 120), size=(24, -250)),
                                    {"type": "ScrollBar", "direction": 3, "size": 0.7}])
    return [window, bar]


def icon(kind, name):
    """One icon of the strip: its picture (child 0), mark 1 "sufficient" and mark 2 "too weak"."""
    return obj(f"{kind}Icon", [rect((0, 0.5), pivot=(0, 0.5), size=(100, 84))], [
        obj("Picture", [stretch(), img("#2A3440"), ], [obj("Name", [rect((0.5, 0.62), size=(100, 36)), txt(name, 24)])]),
        obj("Mark1", [rect((0.5, 0.22), size=(30, 30)), img("#43A047", "check")], active=False),
        obj("Mark2", [rect((0.5, 0.22), size=(30, 30)), img("#E53935", "cross")], active=False),
    ], active=False)


def icon_strip():
    import menu
    s = f"{menu.LEVEL_PANEL}/{DESCRIPTION}/{ICONS}"
    slots = [obj(f"Pos{k + 1}", [rect((0, 0.5), pivot=(0, 0.5), pos=(k * 112, 0), size=(100, 84))]) for k in range(4)]
    handler = {"type": "IconHandler", **{f"{kind}Icon": f"{s}/{kind}Icon" for kind, _ in ICON_KINDS},
               **{f"Pos{k + 1}": f"{s}/Pos{k + 1}" for k in range(4)}}
    return obj(ICONS, [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 20), size=(440, 84)), handler],
               [*slots, *[icon(kind, name) for kind, name in ICON_KINDS]])


def description():
    """The frame, the heading and the statement panel of the chosen mission. The heading comes before
    the panel so that it is already shown when the panel, switched on, writes a new player's heading
    into the object tagged "mission_text"."""
    import menu
    p = menu.LEVEL_PANEL
    d = f"{p}/{DESCRIPTION}"
    panel = rect((1, 0), (1, 1), pivot=(1, 0), pos=(-40, 120), size=(500, -216))
    guns = [obj(f"Gun {g}", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -78), size=(440, 34)),
                             txt(f"装备：{name}", 22, "#B0BEC5")], active=(g == 0))
            for g, name in enumerate(menu.GUN_NAMES)]
    frame = obj("MissionFrame", [panel, img("#1B2631E6", "mission_frame")])
    heading = obj("MissionHeading", [rect((1, 1), pivot=(0.5, 1), pos=(-290, -102), size=(440, 50)), txt("关卡 01", 36)],
                  tag="mission_text")
    statement = obj(DESCRIPTION, [panel,
                                  {"type": "AnimatedText", "TextArea": f"{d}/Statement",
                                   "guns_img": [f"{d}/Gun {g}" for g in range(len(menu.GUN_NAMES))],
                                   "mission_number": f"{p}/MissionHeading"}], [
        *guns,
        obj("Statement", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -124), size=(440, 250)), txt("", 24, align=UL)]),
        obj("NeedsLabel", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 108), size=(440, 30)),
                           txt("任务需要", 20, "#B0BEC5", align=ML)]),
        icon_strip(),
    ])
    return [frame, heading, statement]


def recommendation():
    import menu
    markers = [obj(name, [rect((0, 0.5), pivot=(0, 0.5), pos=(k * 118, 0), size=(108, 40)), img("#F9A825"),
                          ], [obj("Label", [stretch(), txt(part, 22, "#1B1B1B")])], active=False)
               for k, (name, part) in enumerate(MARKERS)]
    return obj("RecommendationPanel", [rect((0.5, 0.5), size=(600, 320)), img("#10161EF2", catches=True)], [
        obj("Title", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -18), size=(560, 44)), txt("升级建议", 30, "#F9A825")]),
        obj("RecText", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -72), size=(540, 90)), txt("", 22)]),
        obj("Markers", [rect((0.5, 0.5), pivot=(0.5, 0.5), pos=(0, -10), size=(464, 40))], markers),
        button("CloseButton", "关闭", rect((0.5, 0), pivot=(1, 0), pos=(-20, 24), size=(200, 62)),
               [menu.SCRIPT], ["MyLevelSelection.RecClose"], color="#546E7A"),
        button("UpgradeButton", "升级", rect((0.5, 0), pivot=(0, 0), pos=(20, 24), size=(200, 62)),
               [menu.SCRIPT, menu.SCRIPT], ["MyLevelSelection.GoToUpgrade", "UpgradationOfGuns.UpgradeButtonWork"]),
    ], active=False)


def panels():
    import menu
    name = menu.LEVEL_PANEL.split("/")[-1]
    return [obj(name, [stretch(), img("#0E141C", catches=True)], [
        obj("Title", [rect((0, 1), pivot=(0, 1), pos=(40, -94), size=(500, 34)), txt("选择任务", 30, align=ML)]),
        *mission_grid(),
        # Left and right page arrows of the list; the list keeps them hidden.
        obj("LeftButton", [rect((0, 0), pivot=(0, 0), pos=(0, 320), size=(36, 80)), img("#FFFFFF80", "arrow_left")]),
        obj("RightButton", [rect((0, 0), pivot=(0, 0), pos=(700, 320), size=(36, 80)), img("#FFFFFF80", "arrow")]),
        *description(),
        button("BackButton", "返回", rect((0, 0), pivot=(0, 0), pos=(40, 30), size=(180, 66)),
               [menu.SCRIPT], ["MainMenu.Back"], color="#546E7A"),
        button("PlayButton", "开始任务", rect((1, 0), pivot=(1, 0), pos=(-40, 30), size=(280, 72)),
               [menu.SCRIPT], ["MyLevelSelection.gameplay"], size=30),
        recommendation(),
    ], active=False)]


def loading():
    import menu
    camera = obj(menu.LOADING_CAMERA, [{"type": "Camera", "clear_flags": "solid", "background": "#05080C", "depth": 10}],
                 active=False)
    canvas = obj(menu.LOADING_CANVAS, [{"type": "Canvas", "sorting_order": 50}], [
        obj("Backdrop", [stretch(), img("#05080C", catches=True)]),
        obj("Title", [rect((0.5, 0.62), size=(800, 70)), txt("任务加载中", 44)]),
        obj("Hint", [rect((0.5, 0.52), size=(900, 40)), txt("屏住呼吸，一枪制敌", 24, "#90A4AE")]),
        obj("Bar", [rect((0.5, 0.36), size=(720, 26)), img("#263238")], [
            # Fill method 1: the bar grows from the left.
            obj("Fill", [stretch(3), {**img("#F9A825"), "fill_method": 1, "fill_amount": 0}]),
        ]),
        obj("Percentage", [rect((0.5, 0.28), size=(300, 40)), txt("", 26)]),
    ], active=False)
    return [camera, canvas]
