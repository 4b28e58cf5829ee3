"""The menu scene's main panel, settings, free coins and top bar (MainMenu)."""


def script_components():
    return []


def canvas_components():
    return [{"type": "SceneLink", "scene": "MyLevels"}]


def panels():
    return []


def overlays():
    return []


def others():
    return []
