"""The menu scene's main panel, settings, free coins and top bar (MainMenu)."""
from scene import obj, rect, txt, button


def script_components():
    return []


def canvas_components():
    return [{"type": "SceneLink", "scene": "MyLevels"}]


def panels():
    # Until the main menu is built: the way into the stored mission.
    return [
        obj("Title", [rect((0.5, 0.6), size=(600, 80)), txt("Sniper", 48)]),
        button("PlayButton", "开始任务", rect((0.5, 0.4), size=(240, 80)), ["Canvas"], ["SceneLink.open"]),
    ]


def overlays():
    return []


def others():
    return []
