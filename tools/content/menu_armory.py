"""The menu scene's armory: the rifle backdrop and models, the gun selection and the upgrade screen."""
from scene import obj, rect, stretch, img, txt, button, MC, ML, MR
from templates import vis, rifle_parts, scope_part, barrel_end, RIFLE_LOOKS, RIFLE_SHAPES
import menu as M
import menu_levels
import menu_main

KINDS = ["Scope", "Muzzle", "Magazine", "Ammo"]
KIND_LABELS = {"Scope": "瞄准镜", "Muzzle": "枪口", "Magazine": "弹匣", "Ammo": "弹药"}
CAMERA_TAGS = {"Scope": "VeltorScope", "Muzzle": "VeltorMuzzle", "Magazine": "VeltorMagazine", "Ammo": "VeltorAmmo"}
PRICE_LABELS = ["300000", "300000", "300000", "600000", "600000", "600000"]
PRICES = [300000, 300000, 300000, 600000, 600000, 600000]
# The rifles lie on the bench muzzle to the right, small enough to sit between the panel's columns.
BENCH = (0, 1.02, 0)
GUN_SCALE = 0.35
# Where the model sits inside its turnable part, so the spin turns it about its middle.
MODEL_SHIFT = -0.2
SHOWN_OFFSET = (0.18, 0.31, -0.7)
CLICK = "templates/click_sound"
UPGRADE_SOUND = "templates/upgrade_sound"
READOUTS = [("Damage", "伤害"), ("Range", "射程"), ("MaxZoom", "最大倍率"), ("Stability", "弹匣容量")]
PRESSED = (1.0, 0.75, 0.1, 1.0)
NORMAL = (0.16, 0.2, 0.26, 0.9)


def templates():
    """The jingle spawned per part bought (the click per press is the menu's shared click sound): it
    plays once and is gone two seconds later."""
    return {
        "templates/upgrade_sound.json": {"root": {"name": "Upgrade Sound", "components": [
            {"type": "AudioSource", "clip": "upgrade", "play_on_awake": True},
            {"type": "Effect", "kind": "sound", "duration": 2, "color": "#FFFFFF00", "size": 0}]}},
    }


# ---------------------------------------------------------------- the bench and the rifles

def part(name, shape, size, color, pos, rot=None, children=None, active=True, tag=None):
    return obj(name, [vis(shape, [round(x, 3) for x in size], color, "gun")], children, active=active,
               pos=pos, rot=rot, tag=tag)


def scope_items(i):
    """Stock scope, then ever longer and wider glass; the two best with a big objective bell."""
    items = []
    for level, grow in enumerate((1.0, 1.25, 1.5, 1.8)):
        s = scope_part(i, grow=grow, name=f"Level {level}")
        kids = []
        if level >= 2:
            length, diameter = RIFLE_SHAPES[i][2] * grow, RIFLE_SHAPES[i][3] * grow
            kids.append(obj("Bell", [vis("cylinder", [round(diameter * 1.4, 3), 0.05, round(diameter * 1.4, 3)], "#141414", "gun")],
                            pos=(0, length / 2, 0)))
            if level == 3:
                kids.append(obj("Ring", [vis("cylinder", [round(diameter * 1.1, 3), 0.02, round(diameter * 1.1, 3)], "#2E7D32", "gun")],
                                pos=(0, -length / 2 + 0.03, 0)))
        items.append(obj(s["name"], s["components"], kids, pos=s["position"], rot=s["rotation"], active=level == 0))
    return items


def muzzle_items(i):
    """A bare crown, a muzzle brake, a short and a long suppressor, all at the barrel's end."""
    end = barrel_end(i)
    metal = RIFLE_LOOKS[i][1]
    return [
        part("Level 0", "cylinder", (0.03, 0.04, 0.03), metal, (0, 0.02, end + 0.02), [90, 0, 0]),
        part("Level 1", "box", (0.05, 0.045, 0.09), "#3C3C3C", (0, 0.02, end + 0.045), active=False),
        part("Level 2", "cylinder", (0.045, 0.18, 0.045), "#2B2B2B", (0, 0.02, end + 0.09), [90, 0, 0], active=False),
        part("Level 3", "cylinder", (0.055, 0.3, 0.055), "#1E2A1E", (0, 0.02, end + 0.15), [90, 0, 0], active=False),
    ]


def magazine_items(i):
    """Ever deeper magazines under the receiver."""
    sizes = [(0.04, 0.06, 0.08), (0.042, 0.09, 0.09), (0.045, 0.13, 0.1), (0.05, 0.17, 0.12)]
    colors = ["#262626", "#303030", "#3A3A2A", "#8D6E1F"]
    return [part(f"Level {k}", "box", s, colors[k], (0, -0.02 - s[1] / 2, 0.1), active=k == 0)
            for k, s in enumerate(sizes)]


def cartridges(n, tip="#B87333"):
    return [obj(f"Cartridge {c}", [vis("cylinder", [0.012, 0.05, 0.012], "#C8A040", "gun")],
                [obj("Tip", [vis("sphere", [0.011, 0.016, 0.011], tip, "gun")], pos=(0, 0.028, 0))],
                pos=(0, 0, round(-0.09 + c * 0.022, 3))) for c in range(n)]


def ammo_items(i):
    """Spare rounds on the stock: two, four, six with red tips, then a full ammunition box."""
    side = 0.035
    stock = RIFLE_SHAPES[i][1]
    at = (side, 0.0, round(-0.02 - stock / 2, 3))
    box = obj("Box", [vis("box", [0.03, 0.06, 0.12], "#3F4F2F", "gun")], pos=(0.01, -0.005, 0))
    return [
        obj("Level 0", children=cartridges(2), pos=at),
        obj("Level 1", children=cartridges(4), pos=at, active=False),
        obj("Level 2", children=cartridges(6, "#C62828"), pos=at, active=False),
        obj("Level 3", children=[box, *cartridges(8, "#C62828")], pos=at, active=False),
    ]


def gun_model(i):
    end = barrel_end(i)
    anchors = [
        obj("Scope Anchor", tag=CAMERA_TAGS["Scope"], pos=(0, 0.085, 0.06)),
        obj("Muzzle Anchor", tag=CAMERA_TAGS["Muzzle"], pos=(0, 0.02, end)),
        obj("Magazine Anchor", tag=CAMERA_TAGS["Magazine"], pos=(0, -0.06, 0.1)),
        obj("Ammo Anchor", tag=CAMERA_TAGS["Ammo"], pos=(0.035, 0, -0.02 - RIFLE_SHAPES[i][1] / 2)),
    ]
    items = obj("Parts", children=[
        obj("Scope", children=scope_items(i)),
        obj("Muzzle", children=muzzle_items(i)),
        obj("Magazine", children=magazine_items(i)),
        obj("Ammo", children=ammo_items(i)),
    ], pos=(0, 0, MODEL_SHIFT))
    body = obj("Body", children=[*(obj(p["name"], p["components"], pos=p["position"], rot=p.get("rotation"))
                                   for p in rifle_parts(i, with_scope=False)), *anchors], pos=(0, 0, MODEL_SHIFT))
    length = end + 0.04 + RIFLE_SHAPES[i][1]
    turnable = obj("Model", [{"type": "BoxCollider", "size": [0.12, 0.22, round(length, 3)],
                              "center": [0, 0, round(MODEL_SHIFT + (end - 0.02 - RIFLE_SHAPES[i][1]) / 2, 3)]},
                             {"type": "rotate_object"}], [items, body])
    return obj(f"Gun {i}", children=[turnable], active=False, pos=BENCH, rot=[0, 90, 0], tag="GUN",
               scale=[GUN_SCALE] * 3)


def item_paths(i, kind):
    return [f"{M.GUNS}/Gun {i}/Model/Parts/{kind}/Level {k}" for k in range(4)]


def part_fields():
    fields = {}
    for g in range(7):
        for kind in KINDS:
            fields[f"Gun{g + 1}{kind}s"] = item_paths(g, kind)
    return fields


def world():
    wood, leg = "#6D4C33", "#3E2B1D"
    bench = obj("Workbench", [vis("box", [1.6, 0.06, 0.8], wood)], [
        obj(f"Leg {k}", [vis("box", [0.06, 0.95, 0.06], leg)], pos=(x, -0.49, z))
        for k, (x, z) in enumerate([(-0.72, -0.34), (0.72, -0.34), (-0.72, 0.34), (0.72, 0.34)])
    ] + [obj("Mat", [vis("box", [1.0, 0.01, 0.4], "#2F4F3F")], pos=(0, 0.035, 0))], pos=(0, 0.95, 0.1))
    room = obj("Armory Room", children=[
        obj("Floor", [vis("box", [8, 0.05, 8], "#2B2B2E")], pos=(0, -0.025, 0)),
        obj("Back Wall", [vis("box", [8, 4, 0.1], "#3B4A5A")], pos=(0, 2, 1.2)),
        obj("Rack", [vis("box", [2.4, 0.06, 0.2], "#5A4030")], pos=(0, 1.75, 1.1)),
        obj("Lamp", [vis("cylinder", [0.3, 0.08, 0.3], "#F5E6B8")], pos=(0, 2.6, 0)),
        bench,
    ])
    at = [round(b + o, 3) for b, o in zip(BENCH, SHOWN_OFFSET)]
    camera = obj(M.GUN_LOOKAT_CAM, [
        {"type": "Camera", "field_of_view": 55, "near_clip": 0.02, "far_clip": 50, "clear_flags": "solid",
         "background": "#101820"},
        {"type": "MyCameraFollow", "smoothSpeed": 0.125, "offset": list(SHOWN_OFFSET)},
        {"type": "AudioListener"},
    ], tag="MainCamera", pos=at)
    return [
        obj("Armory Light", [{"type": "Light", "kind": "directional", "intensity": 1.1, "color": "#FFF1DC"}], rot=[45, -30, 0]),
        room,
        # Shown with the gun selection (the main menu's play).
        obj(M.GUNS, children=[gun_model(i) for i in range(7)], active=False),
        camera,
    ]


# ---------------------------------------------------------------- widgets

def arrow(name, side, x, target, call):
    return obj(name, [rect((0.5, 0.5), pos=(x, 0), size=(64, 64)), img("#FFFFFFC8", f"arrow_{side}", catches=True),
                      {"type": "Button", "on_click_targets": [target], "on_click_calls": [call]}])


def label(name, s, layout, size=24, color="#FFFFFF", align=MC, active=True):
    return obj(name, [layout, txt(s, size, color, align)], active=active)


def readout(name, title, y):
    """A bar with its title: child 0 the frame with the fill as its child 0, child 1 the value."""
    return obj(name, [rect((0, 1), (1, 1), (0.5, 1), (0, y), (-28, 56))], [
        obj("Bar", [rect((0, 0), (1, 0), (0, 0), (0, 6), (-110, 14)), img("#FFFFFF30")], [
            obj("Fill", [stretch(), dict(img("#FFB300"), fill_method=1, fill_amount=0.0)])]),
        label("Value", "", rect((1, 0), pivot=(1, 0), pos=(0, 0), size=(104, 28)), 20, "#FFE082", MR),
        label("Title", title, rect((0, 1), pivot=(0, 1), pos=(0, 0), size=(200, 26)), 20, "#CFD8DC", ML),
    ])


def readouts(base):
    return obj("Stats", [rect((1, 0.5), pivot=(1, 0.5), pos=(-24, 20), size=(300, 300)), img("#0B1622C8")], [
        label("Heading", "武器属性", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -8), size=(280, 34)), 24, "#FFFFFF"),
        *(readout(n, t, -50 - k * 62) for k, (n, t) in enumerate(READOUTS)),
    ])


def dialog(name, title, body_children, buttons, active=False):
    """A modal card over a dimmed screen that swallows presses around it."""
    return obj(name, [stretch(), img("#000000A0", catches=True)], [
        obj("Card", [rect((0.5, 0.5), size=(560, 300)), img("#15202B")], [
            label("Title", title, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -18), size=(520, 44)), 32, "#FFD54F"),
            *body_children, *buttons]),
    ], active=active)


def panel_if_built(field, path, screens):
    """Wires `field` to another screen's panel once that screen lays it out."""
    name = path.rsplit("/", 1)[-1]
    return {field: path} if any(p.get("name") == name for p in screens) else {}


def gun_selection_panel():
    me = M.GUN_SELECTION_PANEL
    names = []
    for i, n in enumerate(M.GUN_NAMES):
        names.append(button(f"Gun Button {i}", n, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -16 - i * 70), size=(196, 58)),
                            [me], [f"GunSelection.select_gun_fun({i})"], color="#1E2A36", size=24))
    gun_list = obj("GunList", [rect((0, 0.5), pivot=(0, 0.5), pos=(24, 20), size=(220, 520)), img("#0B1622C8")], [
        # Under the name buttons: the frame shows round the one of the rifle on show.
        obj("Highlight", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -16), size=(208, 68)), img("#FFB300")]),
        *names])
    buy = obj("BuyButton", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 28), size=(300, 76)), img("#E65100", "button", catches=True),
                            {"type": "Button", "on_click_targets": [me], "on_click_calls": ["GunSelection.BuyGun"]}], [
        obj("Face", [stretch()], [
            label("Label", "购买", rect((0, 0), (0.45, 1), (0.5, 0.5), (0, 0), (0, 0)), 30),
            label("Price", "", rect((0.45, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0)), 26, "#FFE082", ML)])], active=False)
    confirm = dialog("BuyConfirmPanel", "确认购买", [
        label("Question", "花费金币购买这把枪？", rect((0.5, 0.5), pos=(0, 30), size=(520, 40)), 26),
        label("GunName", "", rect((0.5, 0.5), pos=(0, -16), size=(520, 44)), 32, "#FFFFFF")], [
        button("Yes", "确认", rect((0.5, 0), pivot=(0.5, 0), pos=(-120, 24), size=(200, 64)), [me], ["GunSelection.ConfirmGunBuy"]),
        button("No", "取消", rect((0.5, 0), pivot=(0.5, 0), pos=(120, 24), size=(200, 64)), [me], ["GunSelection.CancelBuy"],
               color="#546E7A")])
    sorry = dialog("SorryPanel", "金币不足", [
        label("GunName", "", rect((0.5, 0.5), pos=(0, 30), size=(520, 44)), 30, "#FFFFFF"),
        label("Hint", "完成任务可以赚取更多金币", rect((0.5, 0.5), pos=(0, -16), size=(520, 40)), 24, "#CFD8DC")], [
        button("GetCoins", "赚取金币", rect((0.5, 0), pivot=(0.5, 0), pos=(-120, 24), size=(200, 64)), [me],
               ["GunSelection.SorryGetCoins"], color="#F9A825"),
        button("Cancel", "取消", rect((0.5, 0), pivot=(0.5, 0), pos=(120, 24), size=(200, 64)), [me], ["GunSelection.SorryCancel"],
               color="#546E7A")])
    component = {
        "type": "GunSelection",
        "GunSelectionPanel": me, **panel_if_built("LevelPanel", M.LEVEL_PANEL, menu_levels.panels()),
        **panel_if_built("MainPanel", M.MAIN_PANEL, menu_main.panels()),
        "BuyConfirmPanel": f"{me}/BuyConfirmPanel", "SorryPanel": f"{me}/SorryPanel",
        "Guns": [f"{M.GUNS}/Gun {i}" for i in range(7)],
        "guns_name_btns": [f"{me}/GunList/Gun Button {i}" for i in range(7)],
        **{n: f"{me}/Stats/{n}" for n, _ in READOUTS},
        "ClickSound": CLICK,
        "EquipButton": f"{me}/EquipButton", "EquippedText": f"{me}/EquippedText", "UpgradeButton": f"{me}/UpgradeButton",
        "SorryGunNameText": f"{me}/SorryPanel/Card/GunName", "ConfirmGunNameText": f"{me}/BuyConfirmPanel/Card/GunName",
        "GunName": f"{me}/GunName",
        "gun_lookat_cam": M.GUN_LOOKAT_CAM, "gunnames": M.GUN_NAMES,
        **part_fields(),
        "BuyButtonPrize": f"{me}/BuyButton", "guns_coins_prizes": PRICE_LABELS, "guns_prizes_int_val": PRICES,
        "Highlighted_img": f"{me}/GunList/Highlight",
    }
    # Opened by the main menu's play.
    return obj("GunSelectionPanel", [stretch(), component], active=False, children=[
        label("Title", "选择武器", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -94), size=(400, 34)), 24, "#CFD8DC"),
        label("GunName", "", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -126), size=(500, 52)), 38, "#FFFFFF"),
        gun_list,
        readouts(me),
        arrow("LeftArrow", "left", -270, me, "GunSelection.Left"),
        arrow("RightArrow", "right", 270, me, "GunSelection.Right"),
        label("EquippedText", "已拥有", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 112), size=(300, 36)), 24, "#A5D6A7"),
        button("EquipButton", "装备", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 28), size=(300, 76)), [me], ["GunSelection.Equip"], size=32),
        buy,
        button("UpgradeButton", "升级", rect((1, 0), pivot=(1, 0), pos=(-24, 28), size=(220, 76)), [M.SCRIPT],
               ["UpgradationOfGuns.UpgradeButtonWork"], color="#1565C0", size=30),
        confirm,
        sorry,
    ])


def upgrade_panel():
    me = M.UPGRADE_PANEL
    kinds = [button(kind, KIND_LABELS[kind], rect((0, 1), pivot=(0, 1), pos=(16, -16 - k * 74), size=(188, 62)), [M.SCRIPT],
                    [f"UpgradationOfGuns.{kind}Open"], color="#29394A", size=26) for k, kind in enumerate(KINDS)]
    price = obj("Price", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 116), size=(300, 40)), img("#0B1622C8")], [
        label("Coin", "金币", rect((0, 0.5), pivot=(0, 0.5), pos=(12, 0), size=(80, 36)), 22, "#FFD54F", ML),
        label("Value", "", rect((0, 0), (1, 1), (0.5, 0.5), (30, 0), (-60, 0)), 26, "#FFFFFF")])
    confirm = dialog("ConfirmPanel", "确认升级", [
        label("Question", "花费金币升级这个配件？", rect((0.5, 0.5), pos=(0, 10), size=(520, 40)), 26)], [
        button("Yes", "确认", rect((0.5, 0), pivot=(0.5, 0), pos=(-120, 24), size=(200, 64)), [M.SCRIPT],
               ["UpgradationOfGuns.ConfirmBuyPart"]),
        button("No", "取消", rect((0.5, 0), pivot=(0.5, 0), pos=(120, 24), size=(200, 64)), [M.SCRIPT],
               ["UpgradationOfGuns.CancelBuyPart"], color="#546E7A")])
    sorry = dialog("SorryPanel", "金币不足", [
        label("Hint", "完成任务可以赚取更多金币", rect((0.5, 0.5), pos=(0, 10), size=(520, 40)), 24, "#CFD8DC")], [
        button("GetCoins", "赚取金币", rect((0.5, 0), pivot=(0.5, 0), pos=(-120, 24), size=(200, 64)), [M.SCRIPT],
               ["UpgradationOfGuns.SorryGetCoins"], color="#F9A825"),
        button("Cancel", "取消", rect((0.5, 0), pivot=(0.5, 0), pos=(120, 24), size=(200, 64)), [M.SCRIPT],
               ["UpgradationOfGuns.CancelBuyPart"], color="#546E7A")])
    return obj("UpgradePanel", [stretch()], [
        label("Title", "升级配件", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -94), size=(400, 34)), 24, "#CFD8DC"),
        label("GunName", "", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -126), size=(500, 52)), 38, "#FFFFFF"),
        obj("Kinds", [rect((0, 0.5), pivot=(0, 0.5), pos=(24, 20), size=(220, 330)), img("#0B1622C8")], kinds),
        readouts(me),
        arrow("LeftArrow", "left", -270, M.SCRIPT, "UpgradationOfGuns.Left"),
        arrow("RightArrow", "right", 270, M.SCRIPT, "UpgradationOfGuns.Right"),
        price,
        button("BuyButton", "购买", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 28), size=(300, 76)), [M.SCRIPT],
               ["UpgradationOfGuns.BuyPart"], color="#E65100", size=32, active=False),
        button("EquipButton", "装备", rect((1, 0), pivot=(1, 0), pos=(-24, 28), size=(220, 76)), [M.SCRIPT],
               ["UpgradationOfGuns.Equip"], size=30),
        confirm,
        sorry,
    ], active=False)


def panels():
    return [gun_selection_panel(), upgrade_panel()]


def script_components():
    me = M.UPGRADE_PANEL
    return [{
        "type": "UpgradationOfGuns",
        "Guns": [f"{M.GUNS}/Gun {i}" for i in range(7)],
        "Gun_Selection": M.GUN_SELECTION_PANEL, "UpgradePanel": me,
        "BuyButton": f"{me}/BuyButton", "EquipButton": f"{me}/EquipButton",
        "ConfirmPanel": f"{me}/ConfirmPanel", "SorryPanel": f"{me}/SorryPanel",
        "ClickSound": CLICK,
        "PriceOfPart": f"{me}/Price/Value",
        **{n: f"{me}/Stats/{n}" for n, _ in READOUTS},
        "GunName": f"{me}/GunName",
        "scope_btn": f"{me}/Kinds/Scope", "maagazine_btn": f"{me}/Kinds/Magazine",
        "ammo_btn": f"{me}/Kinds/Ammo", "muzzlee_btn": f"{me}/Kinds/Muzzle",
        "upgrade_btns": [f"{me}/Kinds/{k}" for k in KINDS],
        "pressed_color_r": PRESSED[0], "pressed_color_g": PRESSED[1], "pressed_color_b": PRESSED[2], "pressed_color_a": PRESSED[3],
        "normal_color_r": NORMAL[0], "normal_color_g": NORMAL[1], "normal_color_b": NORMAL[2], "normal_color_a": NORMAL[3],
        "gun_lookat_cam": M.GUN_LOOKAT_CAM,
        "gunnames": M.GUN_NAMES,
        **part_fields(),
        "SoundOfGunUpgrade": UPGRADE_SOUND,
    }]
