"""The advert side of every scene that may open first: the ads manager with the advert SDK's call
entry on one object. The first one the game meets runs for the whole run and carries itself across
scene switches; the copies in scenes opened later remove themselves, so any scene can carry one.

Call ads_manager() from a scene's object list (splash, menu, mission), and mission_analytics() from
a mission scene's."""
from scene import obj, rect, stretch, img, txt

# The services' identifiers of this game (settings of the advert set-up).
VIDEO_SERVICE_ID = "sniper-city-video"
APP_ID = "sniper-city"
APP_KEY = "sniper-city-key"

ADS_MANAGER = "_ads_manager"
REWARDED_PANEL = f"{ADS_MANAGER}/Rewarded Canvas/RewardedPanel"


def ads_manager():
    """The manager object: its rewarded panel (child 1 is the waiting line hidden on grant) rides
    along on its own canvas above every screen."""
    panel = obj("RewardedPanel", [stretch(), img("#000000C0", catches=True)], [
        obj("Title", [rect((0.5, 0.5), pos=(0, 40), size=(700, 70)), txt("奖励", 44, "#FFD040")]),
        obj("Waiting", [rect((0.5, 0.5), pos=(0, -40), size=(700, 50)), txt("请稍候…", 30)]),
    ], active=False)
    return obj(ADS_MANAGER, [
        {"type": "_ads_manager", "_video_service_id": VIDEO_SERVICE_ID, "rewarded_panel": REWARDED_PANEL},
        {"type": "SdkCallEntry", "app_id": APP_ID, "app_key": APP_KEY},
    ], [obj("Rewarded Canvas", [{"type": "Canvas", "sorting_order": 250}], [panel])])


def mission_analytics():
    """Reports the start of the stored mission."""
    return obj("Mission Analytics", [{"type": "AnalyticScript"}])
