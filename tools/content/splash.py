"""The splash scene (build index 0): a dark backdrop that the splash shows half a second in, a
title made of widgets (a scope reticle over the name), and the loading panel with its bar and
percentage. NewSplashScript on "Splash Script" drives it. Laid out for a 1280x720 reference
screen, landscape."""
from scene import obj, rect, stretch, img, txt, UC, ML

TITLE = "狙击手"
SUBTITLE = "城市狙击任务"
CANVAS = "Canvas"
BG_PANEL = f"{CANVAS}/BgPanel"
LOADING_PANEL = f"{CANVAS}/LoadingPanel"
BAR = f"{LOADING_PANEL}/BarFrame/Bar"
PERCENTAGE = f"{LOADING_PANEL}/Percentage"
# The advertising SDK's app identifiers for this build of the game.


def logo():
    # A reticle: ring, cross hairs and a centre dot, with the title beside it.
    line = "#E53935"
    return obj("Logo", [rect((0.5, 0.62), size=(640, 220))], [
        obj("Reticle", [rect((0, 0.5), pivot=(0, 0.5), pos=(20, 0), size=(180, 180))], [
            obj("Ring", [stretch(), img("#FFFFFFE0", "ring")]),
            obj("Horizontal", [rect((0.5, 0.5), size=(200, 6)), img(line)]),
            obj("Vertical", [rect((0.5, 0.5), size=(6, 200)), img(line)]),
            obj("Dot", [rect((0.5, 0.5), size=(18, 18)), img("#FFFFFF", "dot")]),
        ]),
        obj("Title", [rect((0, 0.5), pivot=(0, 0.5), pos=(230, 26), size=(400, 120)), txt(TITLE, 96, align=ML)]),
        obj("Subtitle", [rect((0, 0.5), pivot=(0, 0.5), pos=(236, -62), size=(400, 50)),
                         txt(SUBTITLE, 30, "#B0BEC5", ML)]),
    ])


def bg_panel():
    # Shown by the splash half a second after it starts.
    return obj("BgPanel", [stretch(), img("#0D1B24")], [
        obj("Horizon", [rect((0, 0), (1, 0.35), pivot=(0.5, 0), size=(0, 0)), img("#14293A")]),
        logo(),
    ], active=False)


def loading_panel():
    return obj("LoadingPanel", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 70), size=(760, 120))], [
        obj("Caption", [rect((0.5, 1), pivot=(0.5, 1), size=(760, 40)), txt("正在加载…", 28, "#ECEFF1", UC)]),
        obj("BarFrame", [rect((0.5, 0.5), pos=(0, -12), size=(640, 28)), img("#FFFFFF40")], [
            obj("Bar", [rect((0, 0), (1, 1), size=(-6, -6)), dict(img("#43A047"), fill_method=1, fill_amount=0.0)]),
        ]),
        obj("Percentage", [rect((1, 0.5), pivot=(0, 0.5), pos=(-50, -12), size=(90, 40)), txt("0 %", 28)]),
    ], active=False)


def splash_scene():
    return {"scene": "Splash", "objects": [
        obj("Main Camera", [{"type": "Camera", "clear_flags": "solid", "background": "#05090C"}], tag="MainCamera"),
        obj(CANVAS, [{"type": "Canvas"}], [bg_panel(), loading_panel()]),
        obj("Splash Script", [{"type": "NewSplashScript", "bg_panel": BG_PANEL, "loading_panel": LOADING_PANEL,
                               "_loading_bar": BAR, "_loading_percentage": PERCENTAGE}]),
    ]}
