"""The menu scene's main panel, settings, free coins, first-run reward, quit and more panels, the
cross-promotion banner and the top bar with the coin counter (MainMenu)."""
from scene import obj, rect, stretch, img, txt, button, SITE, PROMO_LINKS, ML, MR

import menu_armory
import menu_levels

MAIN_COLOUR = "#2E7D32"
PANEL = "#0E1A24E8"
CARD = "#1C2B38"
GOLD = "#FFD54F"

# The pages the menu opens: settings of the game, not of the code.
STORE_PAGE = f"{SITE}/store/sniper"
DEVELOPER_PAGE = f"{SITE}/store/developer"
PRIVACY_POLICY = f"{SITE}/privacy"
ABOUT_PAGE = f"{SITE}/about"
HOME_PAGE = SITE
VIDEO_CHANNEL = f"{SITE}/video"
SOCIAL_PAGE = f"{SITE}/social"
SUPPORT_MAIL = "support@sniper.example"
BANNER_COLOURS = ["#C62828", "#1565C0"]

VIDEO_OFFERS = [(1, 10000), (2, 15000), (3, 25000)]
SOCIAL_OFFERS = [("YoutubeButton", "订阅视频频道", "youtube_free_coins_fun", 5000),
                 ("FacebookButton", "关注官方主页", "facebook_free_coins_fun", 1000),
                 ("ShareButton", "分享给好友", "shareit_free_coins_fun", 1000)]


def _menu():
    import menu  # the paths where the screens meet; menu imports this module first
    return menu


def _calls(*calls):
    """A button's bindings: every call goes to the main menu (or to the object named with '@')."""
    targets, names = [], []
    for c in calls:
        if "@" in c:
            name, target = c.split("@")
            targets.append(target)
            names.append(name)
        else:
            targets.append(_menu().SCRIPT)
            names.append(f"MainMenu.{c}")
    return targets, names


def _button(name, label, layout, *calls, color=MAIN_COLOUR, size=26, active=True):
    targets, names = _calls(*calls)
    return button(name, label, layout, targets, names, color=color, size=size, active=active)


def _switch(name, comps, children=None, active=False):
    """A panel that buttons show and hide through its ActiveSwitch."""
    return obj(name, [*comps, {"type": "ActiveSwitch"}], children, active=active)


def _find(objects, parts):
    for o in objects:
        if o["name"] == parts[0]:
            return len(parts) == 1 or _find(o.get("children", []), parts[1:])
    return False


def _provided(path):
    """True when another screen of the menu scene lays out the object at `path`."""
    m = _menu()
    roots = [obj(m.CANVAS, children=[*menu_armory.panels(), *menu_levels.panels()]),
             *menu_armory.world(), *menu_levels.loading()]
    return _find(roots, path.split("/"))


def script_components():
    m = _menu()
    c = f"{m.CANVAS}"
    main = f"{m.MAIN_PANEL}"
    free = f"{c}/FreeCoinsPanel"
    settings = f"{c}/SettingPanel"
    banner = f"{c}/PromoBanner"
    fields = {
        "type": "MainMenu",
        "MainPanel": main, "free_coins_panel": free, "Top_Bar": m.TOP_BAR,
        "SettingPanel": settings, "MorePanel": f"{c}/MorePanel", "RewardPanel": f"{c}/RewardPanel",
        "reward_coins_anim": f"{c}/RewardPanel/Coins", "money_of_reward_freecoins": f"{free}/Card/Coins",
        "ClickSound": m.CLICK_SOUND_TEMPLATE, "MusicOfMenu": "Menu Music", "more": f"{main}/MoreGamesButton",
        "MusicSlider": f"{settings}/Card/MusicSlider", "SoundSlider": f"{settings}/Card/SoundSlider",
        "music_on_off_btns": [f"{settings}/Card/MusicOff", f"{settings}/Card/MusicOn"],
        "sound_on_off_btns": [f"{settings}/Card/SoundOff", f"{settings}/Card/SoundOn"],
        "MenuScore": f"{main}/Coins/Value", "TopBarScore": f"{m.TOP_BAR}/Coins/Value",
        "reward_TopBarScore": f"{c}/RewardPanel/Card/Coins",
        "TimeText": f"{free}/Card/TimedGift/Time", "TimeOnt": f"{free}/Card/NotYet",
        "VideoCoinText": [f"{free}/Card/Video{n}/Progress" for n, _ in VIDEO_OFFERS],
        "youtube_btn": f"{free}/Card/YoutubeButton", "fb_btn": f"{free}/Card/FacebookButton",
        "share_btn": f"{free}/Card/ShareButton", "free_btn": f"{free}/Card/CollectButton",
        "age": f"{main}/Notice", "ToggleButton": f"{main}/Consent", "tips": f"{main}/ConsentHint",
        "anims_for_tutorial_objects": [f"{main}/PlayHint"],
        "panelforquit": [f"{c}/QuitPanel", settings],
        "cross_promo_banner_imgs": [f"{banner}/Sources/Promo {i}" for i in range(len(BANNER_COLOURS))],
        "cross_promo_banner_show_img": f"{banner}/Shown", "banner_ads_object": banner,
        "cross_promo_quit_imgs": [f"{c}/QuitPanel/Card/Promo {i}" for i in range(len(BANNER_COLOURS))],
        "ban_promo_links": PROMO_LINKS, "quit_promo_links": PROMO_LINKS,
        "round_lvlSelection_promo_links": PROMO_LINKS,
        "rate_link": STORE_PAGE, "developer_page_link": DEVELOPER_PAGE, "privacy_policy_link": PRIVACY_POLICY,
        "about_link": ABOUT_PAGE, "home_page_link": HOME_PAGE, "video_channel_link": VIDEO_CHANNEL,
        "social_page_link": SOCIAL_PAGE, "support_mail": SUPPORT_MAIL,
    }
    # The other screens' panels, wired once they are laid out.
    for field, path in [("GunSelection", m.GUN_SELECTION_PANEL), ("LevelSelection", m.LEVEL_PANEL),
                        ("GunUpgradation", m.UPGRADE_PANEL), ("RecommendPanel", m.RECOMMEND_PANEL),
                        ("Guns", m.GUNS), ("gun_lookat_cam", m.GUN_LOOKAT_CAM)]:
        if _provided(path):
            fields[field] = path
    return [fields]


def canvas_components():
    return []


def _coins(name, layout, size=28):
    return obj(name, [layout, img("#00000080")], [
        obj("Icon", [rect((0, 0.5), pivot=(0, 0.5), pos=(8, 0), size=(36, 36)), img(GOLD, "coin")]),
        obj("Value", [rect((0, 0), (1, 1), pos=(22, 0), size=(-56, 0)), txt("0", size, GOLD, MR)]),
    ])


def _main_panel():
    side = [("SettingsButton", "设置", "OpenSettings"), ("FreeCoinsButton", "免费金币", "free_coins_fun"),
            ("AboutButton", "关于", "About"), ("RateButton", "评价", "RateUS")]
    rows = [_button(n, label, rect((0, 1), pivot=(0, 1), pos=(40, -150 - 80 * i), size=(220, 64)), call,
                    color=CARD, size=26)
            for i, (n, label, call) in enumerate(side)]
    return obj("MainPanel", [stretch(), img("#0B1620")], [
        obj("Title", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -40), size=(800, 110)), txt("Sniper", 84, "#FFFFFF")]),
        obj("Subtitle", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -150), size=(800, 50)),
                         txt("城市狙击任务", 32, "#B0BEC5")]),
        _coins("Coins", rect((1, 1), pivot=(1, 1), pos=(-30, -30), size=(220, 56))),
        _button("PlayButton", "开始游戏", rect((0.5, 0.5), pos=(0, -20), size=(340, 100)), "Play", size=40),
        obj("PlayHint", [rect((0.5, 0.5), pos=(0, 60), size=(340, 40)), txt("点击开始第一个任务", 24, GOLD)],
            active=False),
        *rows,
        _button("MoreGamesButton", "更多游戏", rect((1, 1), pivot=(1, 1), pos=(-40, -150), size=(220, 64)), "More",
                color=CARD, active=False),
        _button("LinksButton", "链接", rect((1, 1), pivot=(1, 1), pos=(-40, -230), size=(220, 64)),
                f"ActiveSwitch.show@{_menu().CANVAS}/MorePanel", color=CARD),
        _button("QuitButton", "退出", rect((1, 1), pivot=(1, 1), pos=(-40, -310), size=(220, 64)),
                f"ActiveSwitch.show@{_menu().CANVAS}/QuitPanel", "quit_panel_ad_changing_fun", color="#8E2424"),
        obj("Consent", [rect((0.5, 0), pivot=(0.5, 0), pos=(-200, 120), size=(40, 40)),
                        {"type": "Toggle", "is_on": True}], [
            obj("Label", [rect((1, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(520, 40)),
                          txt("我已阅读并同意用户协议和隐私政策", 24, "#E0E0E0", ML)])]),
        obj("ConsentHint", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 170), size=(600, 40)),
                            {**txt("请先勾选同意用户协议和隐私政策", 24, "#FF8A65"), "enabled": False}]),
        obj("Notice", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 16), size=(1000, 90)),
                       txt("本游戏适合12周岁以上玩家\n抵制不良游戏，拒绝盗版游戏。适度游戏益脑，沉迷游戏伤身。", 20,
                           "#90A4AE")]),
    ])


def _card(size, children, pos=(0, 0)):
    return obj("Card", [rect((0.5, 0.5), pos=pos, size=size), img(CARD)], children)


def _title(text, y=-20):
    return obj("Title", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, y), size=(600, 60)), txt(text, 36)])


def _settings_panel():
    def row(kind, label, y, slider_call, on_off):
        return [
            obj(f"{kind}Label", [rect((0, 1), pivot=(0, 1), pos=(40, y), size=(120, 50)), txt(label, 28, align=ML)]),
            obj(f"{kind}Slider", [rect((0, 1), pivot=(0, 1), pos=(170, y), size=(280, 50)),
                                  {"type": "Slider", "min_value": 0, "max_value": 1, "value": 1,
                                   "on_value_changed_targets": [_menu().SCRIPT],
                                   "on_value_changed_calls": [f"MainMenu.{slider_call}"]}]),
            # Button 0 shows while the setting is on and turns it off; button 1 the other way.
            _button(f"{kind}Off", "开", rect((0, 1), pivot=(0, 1), pos=(500, y), size=(100, 50)), f"{on_off}(0)"),
            _button(f"{kind}On", "关", rect((0, 1), pivot=(0, 1), pos=(500, y), size=(100, 50)), f"{on_off}(1)",
                    color="#546E7A", active=False),
        ]
    return obj("SettingPanel", [stretch(), img(PANEL, catches=True)], [
        _card((640, 380), [
            _title("设置"),
            *row("Music", "音乐", -110, "music_vol", "music"),
            *row("Sound", "音效", -190, "sound_vol", "sound"),
            _button("CloseButton", "关闭", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(200, 64)),
                    "CloseSettings", color="#546E7A"),
        ]),
    ], active=False)


def _coin_images(count, y):
    return obj("Coins", [rect((0.5, 0.5), pos=(0, y), size=(600, 80))], [
        obj(f"Coin {i}", [rect((0.5, 0.5), pos=(-270 + 60 * i, 0), size=(48, 48)), img(GOLD, "coin")], active=False)
        for i in range(count)], active=False)


def _collect_button():
    """Pays a social offer's coins; it can be pressed once an offer has earned them."""
    b = _button("CollectButton", "领取奖励", rect((0.5, 0), pivot=(0.5, 0), pos=(-150, 30), size=(260, 64)),
                "free_coins_reward_panel_off_anim", color="#F57F17")
    b["components"][2]["interactable"] = False
    return b


def _free_coins_panel():
    videos = []
    for i, (n, coins) in enumerate(VIDEO_OFFERS):
        videos.append(obj(f"Video{n}", [rect((0, 1), pivot=(0, 1), pos=(40 + 300 * i, -200), size=(280, 120)),
                                        img("#263C4E")], [
            obj("Label", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -8), size=(270, 36)),
                          txt(f"看{n}次视频 {coins}金币", 22, GOLD)]),
            obj("Progress", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 8), size=(200, 56)), img(MAIN_COLOUR, "button", True),
                             {"type": "Button", "on_click_targets": [_menu().SCRIPT],
                              "on_click_calls": [f"MainMenu.VideoCoin({n})"]},
                             txt(f"立即领取(0/{n})", 24)]),
        ]))
    social = [_button(name, f"{label} +{coins}", rect((0, 1), pivot=(0, 1), pos=(40 + 300 * i, -350), size=(280, 64)),
                      call, color="#37474F", size=24)
              for i, (name, label, call, coins) in enumerate(SOCIAL_OFFERS)]
    return obj("FreeCoinsPanel", [stretch(), img(PANEL, catches=True)], [
        _card((960, 560), [
            _title("免费金币"),
            obj("TimedGift", [rect((0, 1), pivot=(0, 1), pos=(40, -90), size=(880, 90)), img("#263C4E")], [
                obj("Label", [rect((0, 0.5), pivot=(0, 0.5), pos=(20, 0), size=(420, 60)),
                              txt("每5分钟礼包 5000金币", 28, GOLD, ML)]),
                obj("Time", [rect((1, 0.5), pivot=(1, 0.5), pos=(-20, 0), size=(240, 64)),
                             img(MAIN_COLOUR, "button", True),
                             {"type": "Button", "on_click_targets": [_menu().SCRIPT],
                              "on_click_calls": ["MainMenu.TimeCoin"]},
                             txt("立即获取", 28)]),
            ]),
            obj("NotYet", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -60), size=(400, 40)), img("#000000C0"),
                           txt("时间未到，请稍后再来", 24, "#FF8A65")], active=False),
            *videos,
            *social,
            _collect_button(),
            _button("MailButton", "获取兑换码", rect((0.5, 0), pivot=(0.5, 0), pos=(150, 30), size=(260, 64)),
                    "EmailUs_free_gift", color="#37474F"),
            _coin_images(10, 0),
        ]),
    ], active=False)


def _reward_panel():
    return obj("RewardPanel", [stretch(), img(PANEL, catches=True)], [
        _card((560, 360), [
            _title("新手礼包"),
            obj("Gift", [rect((0.5, 0.5), pos=(0, 40), size=(500, 60)), txt("2000金币", 44, GOLD)]),
            obj("Coins", [rect((0.5, 0.5), pos=(0, -30), size=(500, 40)), txt("0", 28, "#FFFFFF")]),
            _button("CollectButton", "领取", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(220, 64)),
                    "AddCoinsToReward", "RewardPanelClose", color="#F57F17"),
        ]),
        _coin_images(10, -120),
    ], active=False)


def _quit_panel():
    promos = [_button(f"Promo {i}", f"推荐游戏 {i + 1}", rect((0.5, 0.5), pos=(0, 10), size=(400, 90)),
                      f"open_quit_ban_links({i})", color=colour, active=False)
              for i, colour in enumerate(BANNER_COLOURS)]
    c = _menu().CANVAS
    return _switch("QuitPanel", [stretch(), img(PANEL, catches=True)], [
        _card((600, 380), [
            _title("确定退出游戏吗？"),
            *promos,
            _button("YesButton", "退出", rect((0.5, 0), pivot=(0.5, 0), pos=(-130, 30), size=(200, 64)), "YesQuit",
                    color="#8E2424"),
            _button("NoButton", "继续游戏", rect((0.5, 0), pivot=(0.5, 0), pos=(130, 30), size=(200, 64)),
                    f"ActiveSwitch.hide@{c}/QuitPanel", "CloseQuit"),
        ]),
    ])


def _more_panel():
    entries = [("DeveloperButton", "更多作品", "OpenMore"), ("PrivacyButton", "隐私政策", "privacy_policy"),
               ("AboutUsButton", "关于我们", "about_us"), ("WebsiteButton", "官方网站", "website")]
    rows = [_button(n, label, rect((0.5, 1), pivot=(0.5, 1), pos=(0, -90 - 70 * i), size=(320, 56)), call,
                    color="#37474F", size=24)
            for i, (n, label, call) in enumerate(entries)]
    return _switch("MorePanel", [stretch(), img(PANEL, catches=True)], [
        _card((480, 480), [
            _title("链接"),
            *rows,
            _button("CloseButton", "关闭", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 24), size=(200, 56)), "CloseMore",
                    color="#546E7A"),
        ]),
    ])


def _banner():
    return obj("PromoBanner", [rect((0, 0), pivot=(0, 0), pos=(20, 20), size=(260, 80))], [
        obj("Sources", [stretch()], [obj(f"Promo {i}", [stretch(), img(colour, "button")])
                                     for i, colour in enumerate(BANNER_COLOURS)], active=False),
        obj("Shown", [stretch(), img(BANNER_COLOURS[0], "button", True),
                      {"type": "Button", "on_click_targets": [_menu().SCRIPT],
                       "on_click_calls": ["MainMenu.open_promo_ban_links"]}],
            [obj("Label", [stretch(), txt("推荐游戏", 26)])]),
    ])


def panels():
    return [_main_panel(), _banner(), _settings_panel(), _free_coins_panel(), _more_panel(), _quit_panel(),
            _reward_panel()]


def overlays():
    m = _menu()
    bar = m.TOP_BAR.split("/")[-1]
    return [obj(bar, [rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 90)), img("#0B1620D0")], [
        # In the bar itself, between the back button and the coins: below it the screens' own labels sit.
        obj("UpgradeHint", [rect((0.5, 0.5), size=(400, 44)), img("#000000C0"),
                            txt("升级配件可以提升武器性能", 24, GOLD)], active=False),
        _button("BackButton", "返回", rect((0, 0.5), pivot=(0, 0.5), pos=(20, 0), size=(160, 64)), "Back",
                color="#546E7A"),
        _coins("Coins", rect((1, 0.5), pivot=(1, 0.5), pos=(-30, 0), size=(240, 60))),
    ], active=False)]


def others():
    return [obj("Menu Music", [{"type": "AudioSource", "clip": "menu_music", "loop": True, "volume": 1}])]
