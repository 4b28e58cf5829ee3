"""The menu scene "Menu Scene": the hub between missions. Each screen of it is laid out by its own
module; this one fixes where they meet (object paths that components of one screen wire to another)
and assembles the scene. Laid out for a 1280x720 reference screen, landscape."""
from scene import obj

import menu_main
import menu_armory
import menu_levels

# Where the screens meet: every path another module wires to. Keep these names stable.
SCRIPT = "Veltor's Script"  # MainMenu, MyLevelSelection and UpgradationOfGuns sit here
CANVAS = "Canvas"
MAIN_PANEL = f"{CANVAS}/MainPanel"  # menu_main
TOP_BAR = f"{CANVAS}/Top Bar"  # menu_main: the coin counter over every screen
GUN_SELECTION_PANEL = f"{CANVAS}/GunSelectionPanel"  # menu_armory
UPGRADE_PANEL = f"{CANVAS}/UpgradePanel"  # menu_armory
LEVEL_PANEL = f"{CANVAS}/LevelPanel"  # menu_levels
RECOMMEND_PANEL = f"{CANVAS}/LevelPanel/RecommendationPanel"  # menu_levels
GUNS = "Guns"  # menu_armory: the seven rifle models, Guns/Gun 0 .. Guns/Gun 6
GUN_LOOKAT_CAM = "Gun LookAt Camera"  # menu_armory: carries MyCameraFollow
LOADING_CAMERA = "Loading Camera"  # menu_levels
LOADING_CANVAS = "Loading Canvas"  # menu_levels
CLICK_SOUND = "Click Sound"  # a one-shot click, spawned per press
CLICK_SOUND_TEMPLATE = "templates/click_sound"  # the template that click is spawned from
GUN_NAMES = ["猎枪", "AWM", "M24", "SVD", "巴雷特", "L96", "幽灵"]


def menu_scene():
    script = [*menu_main.script_components(), *menu_levels.script_components(), *menu_armory.script_components()]
    return {"scene": "Menu Scene", "objects": [
        *menu_armory.world(),
        obj(SCRIPT, script),
        obj(CANVAS, [{"type": "Canvas"}, *menu_main.canvas_components()], [*menu_main.panels(), *menu_armory.panels(), *menu_levels.panels(),
                                           *menu_main.overlays()]),
        *menu_levels.loading(),
        *menu_main.others(),
    ]}
