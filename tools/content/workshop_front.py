"""The workshop scheme's front ends, each a scene of its own, laid out for a 1280x720 reference screen
(an 800x600 screen sees the same width and more height):

- "Workshop Menu" (start_game_new): the main screen with settings, "more", quit and the first-run
  gift; the four-gun workshop (gun_upgrade) with its part views; the showcase of the equipped gun
  (sniper_purchase); the 22-mission list (unlock_level), whose missions open "main_scene".
- "Workshop Rifles" (start_script): the start panel, the two rifles with their shop (parts bought
  with coins, ownership kept as text, refusals as short notices) and the mission picker, whose start
  button opens "main_scene".

Every text is at least 24 reference units high, so at least 15 px on an 800x600 screen."""
from scene import obj, rect, stretch, img, txt, button, SITE, ML, MR
from templates import vis, rifle_parts, RIFLE_SHAPES, barrel_end
import menu_armory

MENU_SCENE = "Workshop Menu"
RIFLES_SCENE = "Workshop Rifles"

BACKDROP = "#0B1620"
PANEL = "#0E1A24E8"
CARD = "#1C2B38"
BAR = "#0B1622C8"
GREEN = "#2E7D32"
GREY = "#546E7A"
ORANGE = "#E65100"
GOLD = "#FFD54F"
RED = "#8E2424"
STORE_PAGE = f"{SITE}/store/sniper-workshop"
DEVELOPER_PAGE = f"{SITE}/store/developer"

# The 22 missions of the scheme: the name a mission button stores in "level_name", the heading and
# the statement the rifles' mission picker shows.
MISSIONS = [
    ("屋顶毒贩", "击毙屋顶上的毒贩", "他在屋顶等待买家。趁交易开始前，一枪解决他。"),
    ("双人哨", "清除两名哨兵", "两名哨兵守在仓库门口，先打倒其中一人，另一人就会警觉。"),
    ("街角目击", "除掉街角的杀手", "一名杀手正在跟踪证人，在他动手之前把他击毙。"),
    ("静默目标", "刺杀叛变的特工", "叛变的特工在广场长椅上等人，不要惊动周围的行人。"),
    ("公文包交接", "阻止公文包交接", "两名接头人即将交换公文包，在交接完成之前击毙目标。"),
    ("三人小队", "消灭三名武装分子", "三名武装分子占领了天台。你有三发子弹，一个都不能放过。"),
    ("夜班保安", "击毙假扮保安的间谍", "间谍混进了大楼的夜班保安，认准他的制服。"),
    ("广场巡逻", "清除巡逻的枪手", "枪手在广场上来回巡逻，等他走到空地上再开枪。"),
    ("天台狙击手", "压制敌方狙击手", "敌方狙击手藏在对面的天台，你有三发子弹。"),
    ("大楼爆破", "守住爆破现场", "工程队正在爆破旧楼，盯住现场，等待爆破完成。"),
    ("绳索攀爬", "阻止攀爬的窃贼", "窃贼正沿着绳索爬向缆车，在他得手之前击毙他。"),
    ("人群炸弹客", "找出人群中的炸弹客", "炸弹客混在聊天的市民中间，在他引爆之前击毙他，别伤到市民。"),
    ("逃跑的人质", "解救人质", "歹徒挟持了一名女子，击中歹徒后她会逃跑，保护好她。"),
    ("搬麻袋的人", "拦下运货的汽车", "一名男子正把麻袋搬上汽车，在汽车开走之前击毙他。"),
    ("处决现场", "阻止处决", "歹徒正用枪指着跪地祈祷的人质，立即开枪。"),
    ("加油站", "击毙加油站的劫匪", "劫匪在加油站挟持店员，小心别打中油罐。"),
    ("保镖与黑帮", "除掉黑帮头目", "黑帮头目身边跟着保镖，先找准头目再开枪。"),
    ("港口走私", "阻止港口走私", "走私犯在码头卸货，击毙领头的人。"),
    ("高架桥", "击毙桥上的逃犯", "逃犯正沿着高架桥逃跑，他跑得很快。"),
    ("雨夜追踪", "追踪雨夜中的杀手", "雨夜里杀手在街上游荡，看清他的雨衣。"),
    ("最后的证人", "保护最后的证人", "杀手埋伏在证人回家的路上，在他开枪之前击毙他。"),
    ("终极任务", "刺杀组织首领", "组织首领终于现身，这是最后的任务。"),
]


# ---------------------------------------------------------------- shared widgets

def label(name, s, layout, size=24, color="#FFFFFF", align=4, active=True, tag=None, enabled=True):
    t = txt(s, size, color, align)
    if not enabled:
        t["enabled"] = False
    return obj(name, [layout, t], active=active, tag=tag)


def calls_to(target, *calls):
    return [target] * len(calls), list(calls)


def btn(name, text, layout, target, *calls, color=GREEN, size=26, active=True, interactable=True):
    targets, names = calls_to(target, *calls)
    b = button(name, text, layout, targets, names, color=color, size=size, active=active)
    if not interactable:
        b["components"][2]["interactable"] = False
    return b


def multi_btn(name, text, layout, pairs, color=GREEN, size=26, active=True, interactable=True):
    """A button whose calls go to different objects: pairs of (target, call)."""
    b = button(name, text, layout, [t for t, _ in pairs], [c for _, c in pairs], color=color, size=size,
               active=active)
    if not interactable:
        b["components"][2]["interactable"] = False
    return b


def arrow(name, side, layout, pairs, active=True):
    return obj(name, [layout, img("#FFFFFFC8", "arrow_left" if side == "left" else "arrow", catches=True),
                      {"type": "Button", "on_click_targets": [t for t, _ in pairs],
                       "on_click_calls": [c for _, c in pairs]}], active=active)


def card(name, size, children, pos=(0, 0), active=True):
    return obj(name, [rect((0.5, 0.5), pos=pos, size=size), img(CARD)], children, active=active)


def modal(name, size, children, active=False):
    """A card over a dimmed screen that swallows the presses around it."""
    return obj(name, [stretch(), img(PANEL, catches=True)], [card("Card", size, children)], active=active)


def title(text, y=-20, width=600):
    return label("Title", text, rect((0.5, 1), pivot=(0.5, 1), pos=(0, y), size=(width, 56)), 34)


def stat_row(name, caption, y, max_value, value=0):
    """A stat bar: the slider on the row itself, its value text on child 4."""
    return obj(name, [rect((0, 1), (1, 1), (0.5, 1), (0, y), (-40, 60)),
                      {"type": "Slider", "min_value": 0, "max_value": max_value, "value": value,
                       "interactable": False}], [
        label("Title", caption, rect((0, 1), pivot=(0, 0), pos=(0, 2), size=(200, 30)), 24, "#CFD8DC", ML),
        obj("Tick 1", [rect((1 / 3, 0), (1 / 3, 1), size=(2, 0)), img("#FFFFFF40")]),
        obj("Tick 2", [rect((2 / 3, 0), (2 / 3, 1), size=(2, 0)), img("#FFFFFF40")]),
        obj("Frame", [stretch(), img("#FFFFFF10")]),
        label("Value", "", rect((1, 1), pivot=(1, 0), pos=(0, 2), size=(140, 30)), 24, "#FFE082", MR),
    ])


def stats_card(name, layout, rows, values=(0, 0, 0, 0)):
    return obj(name, [layout, img(BAR)], [
        label("Heading", "武器属性", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(300, 36)), 26),
        *(stat_row(n, c, -92 - 84 * k, m, v) for k, ((n, c, m), v) in enumerate(zip(rows, values))),
    ])


# ---------------------------------------------------------------- "Workshop Menu"

M_SCRIPT = "Workshop Script"
M_CANVAS = "Canvas"
GUNS = "Workshop Guns"
WORKSHOP_CAM = "Workshop Camera"
WORKSHOP_GUN_LOOKS = [0, 1, 3, 4]  # the rifle looks of the four workshop guns
BENCH = (0, 1.02, 0)
GUN_SCALE = 0.35
# Where the camera stands over the bench, and how far from a part it stops when it flies there.
OVERVIEW = (0.12, 1.34, -0.78)
PART_OFFSET = (0.02, 0.1, -0.32)
KINDS = [("scope", "瞄准镜", "Scope"), ("muzzle", "枪口", "Muzzle"), ("magazine", "弹匣", "Magazine"),
         ("ammo", "弹药", "Ammo")]
MENU_STATS = [("Damage", "伤害", 10), ("Range", "射程", 10), ("Zoom", "倍率", 10), ("Stability", "稳定性", 10)]
P = f"{M_CANVAS}"


def tagged(items, tag):
    for it in items:
        it["tag"] = tag
    return items


def workshop_gun(g):
    """Gun g on the bench: its body, and the part holder (tagged "gun_in") whose children named after
    the kinds hold the items the workshop browses; each item carries its kind's tag."""
    look = WORKSHOP_GUN_LOOKS[g]
    holder = obj("Parts", children=[
        obj("scope", children=tagged(menu_armory.scope_items(look), "scope")),
        obj("muzzle", children=tagged(menu_armory.muzzle_items(look), "muzzle")),
        obj("magazine", children=tagged(menu_armory.magazine_items(look), "magazine")),
        obj("ammo", children=tagged(menu_armory.ammo_items(look), "ammo")),
    ], tag="gun_in")
    body = obj("Body", children=[obj(p["name"], p["components"], pos=p["position"], rot=p.get("rotation"))
                                 for p in rifle_parts(look, with_scope=False)])
    return obj(f"Gun {g}", children=[body, holder], active=False, pos=BENCH, rot=[0, 90, 0], tag="GUN",
               scale=[GUN_SCALE] * 3)


def workshop_world():
    wood, leg = "#6D4C33", "#3E2B1D"
    bench = obj("Workbench", [vis("box", [1.6, 0.06, 0.8], wood)], [
        obj(f"Leg {k}", [vis("box", [0.06, 0.95, 0.06], leg)], pos=(x, -0.49, z))
        for k, (x, z) in enumerate([(-0.72, -0.34), (0.72, -0.34), (-0.72, 0.34), (0.72, 0.34)])
    ] + [obj("Mat", [vis("box", [1.0, 0.01, 0.4], "#3F3A2F")], pos=(0, 0.035, 0))], pos=(0, 0.95, 0.1))
    room = obj("Workshop Room", children=[
        obj("Floor", [vis("box", [8, 0.05, 8], "#2B2B2E")], pos=(0, -0.025, 0)),
        obj("Back Wall", [vis("box", [8, 4, 0.1], "#4A3B2E")], pos=(0, 2, 1.2)),
        obj("Tool Board", [vis("box", [1.8, 0.9, 0.04], "#6B5A44")], pos=(0, 1.9, 1.13)),
        obj("Lamp", [vis("cylinder", [0.3, 0.08, 0.3], "#F5E6B8")], pos=(0, 2.6, 0)),
        bench,
    ])
    # Shown with the workshop and the showcase; the camera flies to a part and back.
    camera = obj(WORKSHOP_CAM, [
        {"type": "Camera", "field_of_view": 50, "near_clip": 0.02, "far_clip": 50, "clear_flags": "solid",
         "background": "#101820", "depth": 1},
        {"type": "follow_camera", "offset": list(PART_OFFSET), "smoothSpeed": 0.2},
    ], tag="MainCamera", pos=OVERVIEW, rot=[18, 0, 0], active=False)
    menu_camera = obj("Menu Camera", [{"type": "Camera", "clear_flags": "solid", "background": BACKDROP},
                                      {"type": "AudioListener"}], tag="MainCamera")
    return [
        obj("Workshop Light", [{"type": "Light", "kind": "directional", "intensity": 1.1, "color": "#FFF1DC"}],
            rot=[45, -30, 0]),
        room,
        obj(GUNS, children=[workshop_gun(g) for g in range(4)]),
        menu_camera,
        camera,
    ]


def coins_box(name, layout, active=True):
    return obj(name, [layout, img("#00000080")], [
        obj("Icon", [rect((0, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(36, 36)), img(GOLD, "coin")]),
        label("Caption", "金币", rect((0, 0.5), pivot=(0, 0.5), pos=(52, 0), size=(60, 40)), 24, "#CFD8DC", ML),
        label("Value", "0", rect((0, 0), (1, 1), pos=(40, 0), size=(-130, 0)), 28, GOLD, MR, tag="coins_text"),
    ], active=active)


def m_call(*calls):
    return [(M_SCRIPT, f"start_game_new.{c}") for c in calls]


def main_menu_panel():
    return obj("MainMenuPanel", [stretch(), img(BACKDROP)], [
        label("Title", "狙击工坊", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -70), size=(800, 110)), 80),
        label("Subtitle", "二十二个任务 · 四把步枪", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -180), size=(800, 50)),
              30, "#B0BEC5"),
    ])


def main_screen():
    side = [("SettingsButton", "设置", "settings_On"), ("MoreButton", "更多", "More_show_panel"),
            ("RateButton", "评价", "Rate"), ("QuitButton", "退出", "Quit_show_panel")]
    rows = [multi_btn(n, t, rect((0.5, 0.5), pos=(-330 + 220 * i, -170), size=(200, 64)),
                      m_call("button_click_sound", c), color=CARD if c != "Quit_show_panel" else RED)
            for i, (n, t, c) in enumerate(side)]
    return obj("MainScreen", [stretch()], [
        multi_btn("PlayButton", "进入武器库", rect((0.5, 0.5), pos=(0, -20), size=(360, 100)),
                  m_call("button_click_sound", "Gun_Upgrade_panel"), size=40),
        *rows,
    ])


def top_bars():
    main_bar = obj("TopBarMain", [rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 90))], [
        coins_box("Coins", rect((1, 0.5), pivot=(1, 0.5), pos=(-30, 0), size=(260, 60)))])
    bar = obj("TopBar", [rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 90)), img("#0B1620D0")], [
        multi_btn("BackButton", "返回", rect((0, 0.5), pivot=(0, 0.5), pos=(20, 0), size=(160, 64)),
                  m_call("button_click_sound", "Back"), color=GREY),
        coins_box("Coins", rect((1, 0.5), pivot=(1, 0.5), pos=(-30, 0), size=(260, 60))),
    ], active=False)
    return [main_bar, bar]


def upgrade_panel():
    me = f"{P}/GunUpgrade"
    cam = WORKSHOP_CAM

    def g(*calls):
        return [(me, f"gun_upgrade.{c}") for c in calls]
    # The workshop's own call leaves the camera held (it sets stop_cam after asking for the flight),
    # so the button asks the camera once more: it flies to the part and the workshop reads the kind.
    flights = {"Scope": "scope_follow", "Muzzle": "muzzle_follow", "Magazine": "magazine_follow",
               "Ammo": "bullet_follow"}
    kinds = [multi_btn(word, caption, rect((0, 1), pivot=(0, 1), pos=(16, -60 - 74 * k), size=(208, 62)),
                       [*g(f"{op}_Upgrade", "Left_Right_btns_off"), (cam, f"follow_camera.{flights[op]}"),
                        (f"{me}/Controls", "ActiveSwitch.hide"), (f"{me}/PartsView", "ActiveSwitch.show")],
                       color="#29394A")
             for k, (word, caption, op) in enumerate(KINDS)]
    controls = obj("Controls", [stretch(), {"type": "ActiveSwitch"}], [
        obj("Kinds", [rect((0, 0.5), pivot=(0, 0.5), pos=(24, 10), size=(240, 380)), img(BAR)], [
            label("Heading", "查看配件", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(220, 36)), 26),
            *kinds]),
        arrow("LeftArrow", "left", rect((0.5, 0.5), pos=(-250, 30), size=(72, 72)), g("Left_gun")),
        arrow("RightArrow", "right", rect((0.5, 0.5), pos=(250, 30), size=(72, 72)), g("Right_gun")),
        multi_btn("ShowcaseButton", "我的装备", rect((0.5, 0), pivot=(0.5, 0), pos=(-330, 28), size=(240, 76)),
                  m_call("button_click_sound", "Gun_Select_panel"), color="#1565C0", size=28),
        # Interactable only while the gun on show is owned (the workshop looks it up by its tag).
        obj("MissionsButton", [rect((1, 0), pivot=(1, 0), pos=(-24, 28), size=(260, 76)),
                               img(GREEN, "button", catches=True),
                               {"type": "Button", "on_click_targets": [M_SCRIPT, M_SCRIPT],
                                "on_click_calls": ["start_game_new.button_click_sound",
                                                   "start_game_new.level_Select_panel"]}],
            [label("Label", "选择任务", stretch(), 30)], tag="upgrade"),
        obj("BuyButton", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 28), size=(300, 76)),
                          img(ORANGE, "button", catches=True),
                          {"type": "Button", "on_click_targets": [me], "on_click_calls": ["gun_upgrade.Buy_Gun"]}], [
            label("Price", "", rect((0.45, 0), (1, 1), size=(0, 0)), 28, "#FFE082", ML),
            label("Label", "购买", rect((0, 0), (0.45, 1), size=(0, 0)), 30),
        ], active=False),
        label("BuyHint", "金币足够时点击购买", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 110), size=(400, 34)), 24,
              "#CFD8DC"),
    ])
    parts_view = obj("PartsView", [stretch(), {"type": "ActiveSwitch"}], [
        arrow("PartsLeft", "left", rect((0.5, 0), pos=(-200, 66), size=(72, 72)), g("Left_Parts", "Buy_Parts")),
        arrow("PartsRight", "right", rect((0.5, 0), pos=(200, 66), size=(72, 72)), g("Right_Parts", "Buy_Parts")),
        label("Hint", "左右切换配件", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 46), size=(300, 40)), 26),
        obj("Owned", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 110), size=(300, 44)), img("#1B5E20D0"),
                      {"type": "ActiveSwitch"}], [label("Label", "已装备此配件", stretch(), 26)], active=False),
        multi_btn("DoneButton", "完成", rect((1, 0), pivot=(1, 0), pos=(-24, 28), size=(220, 76)),
                  [(cam, "follow_camera.Back"), *g("Left_Right_btns_on"), (f"{me}/Controls", "ActiveSwitch.show"),
                   (f"{me}/PartsView", "ActiveSwitch.hide"), (f"{me}/PartsView/Owned", "ActiveSwitch.hide")],
                  color=GREY, size=30),
    ], active=False)
    component = {
        "type": "gun_upgrade",
        "guns": [f"{GUNS}/Gun {i}" for i in range(4)],
        "left_btn": f"{me}/Controls/LeftArrow", "right_btn": f"{me}/Controls/RightArrow",
        "back_btn": f"{P}/TopBar/BackButton", "buy_btn": f"{me}/Controls/BuyButton",
        "parts_buy_btn": f"{me}/PartsView/Owned",
        "foc": cam,
        **{n: f"{me}/Stats/{n}" for n, _, _ in MENU_STATS},
        "Name": f"{me}/GunName",
    }
    return obj("GunUpgrade", [stretch(), component], [
        label("Title", "武器库", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -96), size=(400, 36)), 26, "#CFD8DC"),
        label("GunName", "", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -130), size=(500, 56)), 40),
        stats_card("Stats", rect((1, 0.5), pivot=(1, 0.5), pos=(-24, 10), size=(320, 420)), MENU_STATS),
        controls,
        parts_view,
    ], active=False)


def showcase_panel():
    me = f"{P}/GunSelection"
    shows = [multi_btn(f"{word.title()}Button", caption,
                       rect((0, 1), pivot=(0, 1), pos=(16, -60 - 74 * k), size=(208, 62)),
                       [(me, f"sniper_purchase.{op}_m(0)")], color="#29394A")
             for k, (word, caption, op) in enumerate(KINDS)]
    return obj("GunSelection", [stretch(), {"type": "sniper_purchase", "Gun_": [f"{GUNS}/Gun {i}" for i in range(4)]}], [
        label("Title", "我的装备", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -96), size=(400, 36)), 26, "#CFD8DC"),
        label("GunName", "", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -130), size=(500, 56)), 40),
        obj("Parts", [rect((0, 0.5), pivot=(0, 0.5), pos=(24, 10), size=(240, 380)), img(BAR)], [
            label("Heading", "装上的配件", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(220, 36)), 26),
            *shows]),
    ], active=False)


def mission_cell(i):
    """Mission i: the locked face with its lock mark, the current and the cleared buttons; the two
    playable ones store the mission's number and name and start it."""
    me = f"{P}/LevelSelection"
    cols, w, h = 6, 176, 112
    col, row = i % cols, i // cols
    at = rect((0.5, 1), pivot=(0, 1), pos=(-cols * w / 2 + col * w + 8, -150 - row * (h + 10)), size=(w - 16, h))
    name = MISSIONS[i][0]

    def face(kind, colour, caption, playable):
        pairs = [(me, f"unlock_level.set_level_number({i})"), (me, f'unlock_level.set_level_name("{name}")'),
                 (M_SCRIPT, "start_game_new.button_click_sound"), (M_SCRIPT, "start_game_new.gameplay")]
        comps = [stretch(), img(colour, "button", catches=True)]
        if playable:
            comps.append({"type": "Button", "on_click_targets": [t for t, _ in pairs],
                          "on_click_calls": [c for _, c in pairs]})
        return obj(kind, comps, [
            label("Number", f"{i + 1:02d}", rect((0, 1), (1, 1), (0.5, 1), (0, -6), (0, 48)), 40),
            label("Name", caption, rect((0, 0), (1, 0), (0.5, 0), (0, 8), (0, 34)), 24,
                  "#FFFFFF" if playable else "#B0BEC5"),
        ], active=False)
    return obj(f"Mission {i + 1:02d}", [at], [
        face("Locked", "#3A4048", "未解锁", False),
        face("Current", "#F57F17", name, True),
        face("Cleared", "#2E7D32", name, True),
        obj("Lock", [rect((1, 1), pivot=(1, 1), pos=(-6, -6), size=(30, 30)), img("#CFD8DC", "cross")], active=False),
    ])


def levels_panel():
    me = f"{P}/LevelSelection"
    cells = [mission_cell(i) for i in range(len(MISSIONS))]
    paths = [f"{me}/Missions/Mission {i + 1:02d}" for i in range(len(MISSIONS))]
    comp = {"type": "unlock_level", "lock_btn": [f"{p}/Locked" for p in paths],
            "current_btn": [f"{p}/Current" for p in paths], "cleared_btn": [f"{p}/Cleared" for p in paths],
            "locked_btn": [f"{p}/Lock" for p in paths]}
    return obj("LevelSelection", [stretch(), img("#0E141C", catches=True), comp], [
        label("Title", "选择任务", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -100), size=(500, 44)), 32),
        obj("Missions", [stretch()], cells),
        obj("Legend", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 24), size=(900, 40))], [
            obj("Current", [rect((0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(28, 28)), img("#F57F17")]),
            label("CurrentLabel", "当前任务", rect((0, 0.5), pivot=(0, 0.5), pos=(36, 0), size=(180, 36)), 24,
                  align=ML),
            obj("Cleared", [rect((0, 0.5), pivot=(0, 0.5), pos=(300, 0), size=(28, 28)), img("#2E7D32")]),
            label("ClearedLabel", "已完成", rect((0, 0.5), pivot=(0, 0.5), pos=(336, 0), size=(180, 36)), 24,
                  align=ML),
            obj("Locked", [rect((0, 0.5), pivot=(0, 0.5), pos=(600, 0), size=(28, 28)), img("#3A4048")]),
            label("LockedLabel", "未解锁", rect((0, 0.5), pivot=(0, 0.5), pos=(636, 0), size=(180, 36)), 24,
                  align=ML),
        ]),
    ], active=False)


def settings_panel():
    def row(kind, caption, y, target):
        return [
            label(f"{kind}Label", caption, rect((0, 1), pivot=(0, 1), pos=(40, y), size=(140, 50)), 28, align=ML),
            obj(f"{kind}Slider", [rect((0, 1), pivot=(0, 1), pos=(190, y), size=(360, 50)),
                                  {"type": "Slider", "min_value": 0, "max_value": 1, "value": 1}]),
        ]
    return modal("SettingsPanel", (640, 380), [
        title("设置"),
        *row("Music", "音乐", -110, "main"),
        *row("Click", "按键音", -190, "click"),
        multi_btn("CloseButton", "关闭", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(200, 64)),
                  m_call("button_click_sound", "Start_game"), color=GREY),
    ])


def more_panel():
    return modal("MorePanel", (560, 320), [
        title("更多游戏"),
        label("Question", "去商店看看我们的其他游戏？", rect((0.5, 0.5), pos=(0, 20), size=(520, 44)), 28),
        multi_btn("YesButton", "去看看", rect((0.5, 0), pivot=(0.5, 0), pos=(-120, 30), size=(200, 64)),
                  m_call("button_click_sound", "More_Yes")),
        multi_btn("NoButton", "关闭", rect((0.5, 0), pivot=(0.5, 0), pos=(120, 30), size=(200, 64)),
                  m_call("button_click_sound", "More_No"), color=GREY),
    ])


def quit_panel():
    return modal("QuitPanel", (560, 320), [
        title("确定退出游戏吗？"),
        multi_btn("YesButton", "退出", rect((0.5, 0), pivot=(0.5, 0), pos=(-120, 30), size=(200, 64)),
                  m_call("button_click_sound", "Quit_Yes"), color=RED),
        multi_btn("NoButton", "继续游戏", rect((0.5, 0), pivot=(0.5, 0), pos=(120, 30), size=(200, 64)),
                  m_call("button_click_sound", "Quit_No")),
    ])


def reward_panel():
    return modal("RewardPanel", (560, 340), [
        title("新手礼包"),
        label("Gift", "1000金币", rect((0.5, 0.5), pos=(0, 30), size=(500, 64)), 48, GOLD),
        label("Hint", "已存入你的金币", rect((0.5, 0.5), pos=(0, -30), size=(500, 40)), 26, "#CFD8DC"),
        multi_btn("CollectButton", "领取", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(220, 64)),
                  m_call("button_click_sound", "close_reward_panel"), color="#F57F17"),
    ])


def loading_panel(heading="任务加载中"):
    return obj("LoadingPanel", [stretch(), img("#05080CF4", catches=True)], [
        label("Title", heading, rect((0.5, 0.56), size=(800, 70)), 44),
        label("Hint", "屏住呼吸，一枪制敌", rect((0.5, 0.46), size=(900, 40)), 26, "#90A4AE"),
    ], active=False)


def workshop_menu_scene():
    fields = {
        "type": "start_game_new",
        "main_screen": f"{P}/MainScreen", "Gun_selection": f"{P}/GunSelection", "Gun_upgrade": f"{P}/GunUpgrade",
        "level_selection": f"{P}/LevelSelection", "top_bar_main": f"{P}/TopBarMain", "top_bar": f"{P}/TopBar",
        "settings_panel": f"{P}/SettingsPanel", "loading": f"{P}/LoadingPanel", "quit_panel": f"{P}/QuitPanel",
        "more_panel": f"{P}/MorePanel", "reward_panel": f"{P}/RewardPanel", "main_menu_panel": f"{P}/MainMenuPanel",
        "gun_selection_cam": WORKSHOP_CAM,
        "main_sound": "Menu Music", "click_sound": "Click Sound",
        "main_sound_slider": f"{P}/SettingsPanel/Card/MusicSlider",
        "click_sound_slider": f"{P}/SettingsPanel/Card/ClickSlider",
        # The workshop's bars: the menu keeps them on the gun on show, which browsing changes.
        **{n: f"{P}/GunUpgrade/Stats/{n}" for n, _, _ in MENU_STATS},
        "Name": f"{P}/GunSelection/GunName",
        "developer_page_link": DEVELOPER_PAGE, "rate_link": STORE_PAGE,
    }
    return {"scene": MENU_SCENE, "objects": [
        *workshop_world(),
        obj(M_SCRIPT, [fields]),
        obj(M_CANVAS, [{"type": "Canvas"}], [
            main_menu_panel(), main_screen(), upgrade_panel(), showcase_panel(), levels_panel(),
            *top_bars(), settings_panel(), more_panel(), quit_panel(), reward_panel(), loading_panel()]),
        obj("Menu Music", [{"type": "AudioSource", "clip": "menu_music", "loop": True, "volume": 1}]),
        obj("Click Sound", [{"type": "AudioSource", "clip": "click", "volume": 1}]),
    ]}


# ---------------------------------------------------------------- "Workshop Rifles"

R_SCRIPT = "Rifles Script"
R_CANVAS = "Canvas"
R = R_CANVAS
RIFLES = "Rifles"
RIFLE_LOOKS_USED = [0, 2]  # the single-shot and the semi-automatic rifle
RIFLE_NAMES = ["单发狙击步枪", "半自动狙击步枪"]
# The shop: the items of each kind with their prices (the purchase buttons set them).
SCOPE_PRICES = [500, 1500, 3000, 6000]
PAIR_PRICES = {"Muzzle": [800, 2500], "Magazine": [600, 2000], "Ammo": [400, 1800]}
SHOP_KINDS = [("Scope", "瞄准镜", "Scope", "scope"), ("Muzzle", "枪口", "muzzle", "muzzle"),
              ("Magazine", "弹匣", "magazie", "magazine"), ("Ammo", "弹药", "ammo", "ammo")]
RIFLE_STATS = [("Damage", "伤害", 1), ("Range", "射程", 1), ("Zoom", "倍率", 1), ("Stability", "稳定性", 1)]
R_BENCH = (0, 1.02, 0)
R_CAMERA = (0.12, 1.3, -0.7)
SCOPE_CAMERA = (0.06, 1.22, -0.5)


def r_call(*calls):
    return [(R_SCRIPT, f"start_script.{c}") for c in calls]


def rifle_items(look, kind, count):
    items = {"Scope": menu_armory.scope_items, "Muzzle": menu_armory.muzzle_items,
             "Magazine": menu_armory.magazine_items, "Ammo": menu_armory.ammo_items}[kind](look)
    # The pairs: the stock item and the best one.
    chosen = items if count == 4 else [items[0], items[3]]
    for k, it in enumerate(chosen):
        it["name"] = f"{kind} {k + 1}"
        it.pop("active", None)
        if k > 0:
            it["active"] = False
    return chosen


def rifle_model(r):
    look = RIFLE_LOOKS_USED[r]
    parts = obj("Parts", children=[obj(kind, children=rifle_items(look, kind, 4 if kind == "Scope" else 2))
                                   for kind, _, _, _ in SHOP_KINDS])
    body = obj("Body", children=[obj(p["name"], p["components"], pos=p["position"], rot=p.get("rotation"))
                                 for p in rifle_parts(look, with_scope=False)])
    return obj(f"Rifle {r + 1}", children=[body, parts], active=False, pos=R_BENCH,
               rot=[0, 90, 0], scale=[0.35] * 3)


def rifles_world():
    room = obj("Range Room", children=[
        obj("Floor", [vis("box", [8, 0.05, 8], "#262A2E")], pos=(0, -0.025, 0)),
        obj("Back Wall", [vis("box", [8, 4, 0.1], "#34424F")], pos=(0, 2, 1.2)),
        obj("Table", [vis("box", [1.6, 0.06, 0.8], "#5B4634")], pos=(0, 0.95, 0.1)),
        obj("Mat", [vis("box", [1.0, 0.01, 0.4], "#23402F")], pos=(0, 0.99, 0.1)),
    ])
    return [
        obj("Range Light", [{"type": "Light", "kind": "directional", "intensity": 1.1, "color": "#FFF1DC"}],
            rot=[45, -30, 0]),
        room,
        obj(RIFLES, children=[rifle_model(r) for r in range(2)]),
        obj("Main Camera", [{"type": "Camera", "field_of_view": 50, "near_clip": 0.02, "far_clip": 50,
                             "clear_flags": "solid", "background": "#101820"}, {"type": "AudioListener"}],
            tag="MainCamera", pos=R_CAMERA, rot=[22, 0, 0]),
        # The close view of the parts that the shop switches to.
        obj("Scope Camera", [{"type": "Camera", "field_of_view": 40, "near_clip": 0.02, "far_clip": 50,
                              "clear_flags": "solid", "background": "#101820", "depth": 1}],
            tag="MainCamera", pos=SCOPE_CAMERA, rot=[22, 0, 0], active=False),
    ]


def r_coins(name, layout):
    return obj(name, [layout, img("#00000080")], [
        obj("Icon", [rect((0, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(36, 36)), img(GOLD, "coin")]),
        label("Value", "", rect((0, 0), (1, 1), pos=(28, 0), size=(-76, 0)), 28, GOLD, MR),
    ])


def start_panel():
    return obj("StartPanel", [stretch(), img(BACKDROP)], [
        label("Title", "狙击行动", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -110), size=(800, 110)), 80),
        label("Subtitle", "两把步枪 · 二十二个任务", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -220), size=(800, 50)),
              30, "#B0BEC5"),
        # The rifle selection opens with the single-shot rifle chosen.
        multi_btn("StartButton", "开始游戏", rect((0.5, 0.5), pos=(0, -30), size=(360, 100)),
                  r_call("Gun_Selection", "gunSingleShot"), size=40),
        multi_btn("RateButton", "评价", rect((0.5, 0.5), pos=(-230, -160), size=(200, 64)), r_call("Rate"), color=CARD),
        multi_btn("MoreButton", "更多游戏", rect((0.5, 0.5), pos=(0, -160), size=(200, 64)), r_call("more"), color=CARD),
        multi_btn("QuitButton", "退出", rect((0.5, 0.5), pos=(230, -160), size=(200, 64)), r_call("quit_panel"),
                  color=RED),
        multi_btn("SoundOn", "声音：开", rect((0, 0), pivot=(0, 0), pos=(30, 30), size=(200, 64)),
                  r_call("audio_mute"), color=CARD),
        multi_btn("SoundOff", "声音：关", rect((0, 0), pivot=(0, 0), pos=(30, 30), size=(200, 64)),
                  r_call("audio_unmute"), color=GREY, active=False),
    ])


def purchase_bar(kind, caption, prices):
    """The purchase buttons of a kind, between the back and the missions buttons at the bottom; only
    the item on show can be bought (browsing decides which button is interactable)."""
    word = "Scope" if kind == "Scope" else kind.lower()
    n = len(prices)
    width = 178 if n == 4 else 250
    buttons = []
    for k, p in enumerate(prices):
        buttons.append(multi_btn(f"Buy {k + 1}", f"{caption}{k + 1}\n{p}金币",
                                 rect((0.5, 0), pivot=(0.5, 0), pos=((k - (n - 1) / 2) * (width + 8), 10),
                                      size=(width, 80)),
                                 r_call(f"assign_price_tag({p})", f"{word}_{k + 1}_transaction"), color=ORANGE,
                                 size=24, interactable=k == 0))
    return obj(f"{kind}Bar", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 20), size=(752, 136)), img(BAR)], [
        label("Caption", f"购买{caption}（箭头切换）", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -4), size=(560, 36)),
              24, "#CFD8DC"),
        *buttons,
    ], active=False)


def notice(name, text, colour):
    return obj(name, [rect((0.5, 0.5), pos=(0, 150), size=(480, 64)), img(colour)],
               [label("Label", text, stretch(), 28)], active=False)


def gun_select_panel():
    kinds = [multi_btn(f"{kind}Button", caption, rect((0, 1), pivot=(0, 1), pos=(16, -60 - 74 * k), size=(208, 62)),
                       r_call(op), color="#29394A")
             for k, (kind, caption, op, _) in enumerate(SHOP_KINDS)]
    browse = {"Scope": ("scope_left", "scope_right"), "Muzzle": ("muzzle_Left", "muzzle_Right"),
              "Magazine": ("magazine_Left", "magazine_Right"), "Ammo": ("ammo_Left", "ammo_Right")}
    arrows = []
    for kind, (left, right) in browse.items():
        arrows.append(arrow(f"{kind}Left", "left", rect((0.5, 0.5), pos=(-250, 40), size=(72, 72)), r_call(left),
                            active=False))
        arrows.append(arrow(f"{kind}Right", "right", rect((0.5, 0.5), pos=(250, 40), size=(72, 72)), r_call(right),
                            active=False))
    names = [label(f"Name {r + 1}", RIFLE_NAMES[r], rect((0.5, 1), pivot=(0.5, 1), pos=(0, -110), size=(520, 56)), 40,
                   enabled=r == 0) for r in range(2)]
    bars = [purchase_bar("Scope", "瞄准镜", SCOPE_PRICES)] + [
        purchase_bar(kind, caption, PAIR_PRICES[kind]) for kind, caption, _, _ in SHOP_KINDS[1:]]
    return obj("GunSelect", [stretch()], [
        label("Title", "选择步枪", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -76), size=(400, 36)), 26, "#CFD8DC"),
        *names,
        obj("Shop", [rect((0, 0.5), pivot=(0, 0.5), pos=(24, 10), size=(240, 440)), img(BAR)], [
            label("Heading", "商店", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(220, 36)), 26),
            *kinds,
            multi_btn("BackToGun", "看步枪", rect((0, 1), pivot=(0, 1), pos=(16, -360), size=(208, 62)),
                      r_call("back_To_Gun"), color=GREY),
        ]),
        # Rifle 1's stats until a rifle is chosen: the values the front end writes for it at start.
        stats_card("Stats", rect((1, 0.5), pivot=(1, 0.5), pos=(-24, 10), size=(320, 420)), RIFLE_STATS,
                   (0.5, 0.6, 0.5, 0.4)),
        arrow("Left", "left", rect((0.5, 0.5), pos=(-250, 40), size=(72, 72)), r_call("gunSingleShot")),
        arrow("Right", "right", rect((0.5, 0.5), pos=(250, 40), size=(72, 72)), r_call("gunSemiShot")),
        *arrows,
        *bars,
        multi_btn("BackButton", "返回", rect((0, 0), pivot=(0, 0), pos=(24, 28), size=(180, 70)),
                  r_call("back_from_gun_selection"), color=GREY),
        # Shown once a rifle is chosen: on to the missions, through the free mode.
        multi_btn("PlayButton", "选择任务", rect((1, 0), pivot=(1, 0), pos=(-24, 28), size=(260, 76)),
                  [*r_call("Mode_game", "level_selection"), (f"{R}/LevelSelect", "ActiveSwitch.show")], size=30,
                  active=False),
    ], active=False)


def level_select_panel():
    return obj("LevelSelect", [stretch(), img("#0E141C", catches=True), {"type": "ActiveSwitch"}], [
        label("Title", "选择任务", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -110), size=(500, 44)), 32, "#CFD8DC"),
        obj("Card", [rect((0.5, 0.5), pos=(0, 10), size=(760, 340)), img(CARD)], [
            label("NumberCaption", "任务", rect((0.5, 1), pivot=(1, 1), pos=(-10, -24), size=(120, 60)), 36, GOLD, MR),
            label("Number", "1", rect((0.5, 1), pivot=(0, 1), pos=(10, -24), size=(120, 60)), 44, GOLD, ML),
            label("Heading", "", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -100), size=(700, 56)), 36),
            label("Description", "", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -170), size=(660, 150)), 26, "#CFD8DC", 1),
        ]),
        arrow("LeftArrow", "left", rect((0.5, 0.5), pos=(-440, 10), size=(80, 80)), r_call("level_select_left")),
        arrow("RightArrow", "right", rect((0.5, 0.5), pos=(440, 10), size=(80, 80)), r_call("level_select_right")),
        multi_btn("BackButton", "返回", rect((0, 0), pivot=(0, 0), pos=(24, 28), size=(180, 70)),
                  r_call("Gun_Selection"), color=GREY),
        multi_btn("StartMission", "开始任务", rect((1, 0), pivot=(1, 0), pos=(-24, 28), size=(280, 76)),
                  r_call("gameplay"), size=30),
    ], active=False)


def rifles_scene():
    single = f"{RIFLES}/Rifle 1/Parts"
    semi = f"{RIFLES}/Rifle 2/Parts"
    gs = f"{R}/GunSelect"
    fields = {
        "type": "start_script",
        "Start_game": f"{R}/StartPanel", "gun_select": gs, "level_select": f"{R}/LevelSelect",
        "loading": f"{R}/LoadingPanel", "quit": f"{R}/QuitPanel", "coins_sprite": f"{R}/Coins",
        "gun": [f"{RIFLES}/Rifle 1", f"{RIFLES}/Rifle 2"],
        "scope_cam": "Scope Camera", "main_cam": "Main Camera",
        "gun_name": [f"{gs}/Name 1", f"{gs}/Name 2"],
        "price": 0,
        "coins": f"{R}/Coins/Value", "mission_number": f"{R}/LevelSelect/Card/Number",
        "Heading": f"{R}/LevelSelect/Card/Heading", "Description": f"{R}/LevelSelect/Card/Description",
        "MissionStateMent": [m[1] for m in MISSIONS], "MissionDescription": [m[2] for m in MISSIONS],
        "start_Mission": f"{R}/LevelSelect/StartMission",
        "aud": "Range Music", "sound_on": f"{R}/StartPanel/SoundOn", "sound_off": f"{R}/StartPanel/SoundOff",
        "no_Coins": f"{R}/NoCoins", "purchased": f"{R}/Purchased", "purchase_It": f"{R}/PurchaseIt",
        "left": f"{gs}/Left", "right": f"{gs}/Right", "play": f"{gs}/PlayButton",
        "rate_link": STORE_PAGE, "developer_page_link": DEVELOPER_PAGE,
    }
    for kind, _, _, _ in SHOP_KINDS:
        fields[f"gun_single_shot_{kind.lower()}"] = [f"{single}/{kind}/{kind} {k + 1}"
                                                     for k in range(4 if kind == "Scope" else 2)]
        fields[f"gun_semi_shot_{kind.lower()}"] = [f"{semi}/{kind}/{kind} {k + 1}"
                                                   for k in range(4 if kind == "Scope" else 2)]
        fields[f"Purchase_bar_{kind.lower()}"] = f"{gs}/{kind}Bar"
        fields[f"{kind[0].lower()}{kind[1:]}Left"] = f"{gs}/{kind}Left"
        fields[f"{kind[0].lower()}{kind[1:]}Right"] = f"{gs}/{kind}Right"
        for k in range(4 if kind == "Scope" else 2):
            fields[f"Purchase_{kind.lower()}_{k + 1}"] = f"{gs}/{kind}Bar/Buy {k + 1}"
    for n, _, _ in RIFLE_STATS:
        fields[n] = f"{gs}/Stats/{n}"
    quit_card = modal("QuitPanel", (560, 320), [
        title("确定退出游戏吗？"),
        multi_btn("YesButton", "退出", rect((0.5, 0), pivot=(0.5, 0), pos=(-120, 30), size=(200, 64)),
                  r_call("quit_yes"), color=RED),
        multi_btn("NoButton", "继续游戏", rect((0.5, 0), pivot=(0.5, 0), pos=(120, 30), size=(200, 64)),
                  r_call("quit_no")),
    ])
    return {"scene": RIFLES_SCENE, "objects": [
        *rifles_world(),
        obj(R_SCRIPT, [fields]),
        obj(R_CANVAS, [{"type": "Canvas"}], [
            start_panel(), gun_select_panel(), level_select_panel(),
            r_coins("Coins", rect((1, 1), pivot=(1, 1), pos=(-30, -20), size=(300, 60))),
            notice("NoCoins", "金币不足", "#B71C1CE0"), notice("Purchased", "已经购买过了", "#1B5E20E0"),
            notice("PurchaseIt", "请先购买这个配件", "#E65100E0"),
            # Shown between the panels as well as before a mission.
            quit_card, loading_panel("加载中"),
        ]),
        obj("Range Music", [{"type": "AudioSource", "clip": "menu_music", "loop": True, "volume": 1,
                             "play_on_awake": True}]),
    ]}
