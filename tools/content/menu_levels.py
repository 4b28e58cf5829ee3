"""The menu scene's mission list, its recommendation panel and the loading screen (MyLevelSelection)."""


def script_components():
    return []


def panels():
    return []


def loading():
    return []
