// The menu scene's hub on "Veltor's Script": the main panel and its consent gate, the one back
// operation over gun selection, mission list, upgrade screen and free coins, the settings, the
// coin counters, the first-run gift, the free-coin offers and the links to the store and web pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Button;
class Slider;
class Text;
class Toggle;
class Widget;
}  // namespace eng

namespace game {

class MainMenu;

// The game's static fields of the main menu: they live for the whole process.
struct MainMenuStatics {
  eng::Ref<MainMenu> instance;
  int num_coin_add = 0;  // coins paid so far by the first-run gift
  int c_val = 0;         // coins paid so far by the running social payout
};

class MainMenu : public eng::Component {
 public:
  // What the back operation returns from.
  static constexpr std::string_view kOnMainPanel = "";
  static constexpr std::string_view kGunSelection = "GunSelection";
  static constexpr std::string_view kLevelSelection = "LevelSelection";
  static constexpr std::string_view kGunUpgradation = "GunUpgradation";
  static constexpr std::string_view kExtraCoins = "ExtraCoins";

  static constexpr float kTipsSeconds = 2;
  static constexpr float kNotTimeSeconds = 1;
  static constexpr int kGiftWait = 300;  // seconds of the day between two timed gifts
  static constexpr int kGiftCoins = 5000;
  static constexpr int kDaySeconds = 86400;
  static constexpr int kFirstRunGift = 2000;
  static constexpr int kPayStep = 10;  // coins per step of the first-run gift and the social payout
  static constexpr float kPayStepDelay = 0.002f;
  static constexpr float kCoinImageDelay = 0.15f;
  static constexpr float kBannerReturn = 0.5f;
  static constexpr int kFreeCoinsAdvert = 51;
  static constexpr int kVideoChannelReward = 5000;
  static constexpr int kSocialReward = 1000;

  // ---- panels and scene objects ----
  eng::Ref<eng::GameObject> MainPanel;
  eng::Ref<eng::GameObject> GunSelection;  // carries the gun selection
  eng::Ref<eng::GameObject> LevelSelection;
  eng::Ref<eng::GameObject> GunUpgradation;
  eng::Ref<eng::GameObject> free_coins_panel;
  eng::Ref<eng::GameObject> Top_Bar;  // its first child: the upgrade tutorial hint, shown once
  eng::Ref<eng::GameObject> Guns;
  eng::Ref<eng::GameObject> SettingPanel;
  eng::Ref<eng::GameObject> MorePanel;
  eng::Ref<eng::GameObject> RewardPanel;
  eng::Ref<eng::GameObject> RecommendPanel;
  eng::Ref<eng::GameObject> gun_lookat_cam;
  eng::Ref<eng::GameObject> reward_coins_anim;  // the reward panel's coin images
  eng::Ref<eng::GameObject> money_of_reward_freecoins;
  eng::TemplateRef ClickSound;
  eng::Ref<eng::GameObject> MusicOfMenu;  // carries the menu music
  eng::Ref<eng::GameObject> more;         // the more-games entry

  // ---- widgets ----
  eng::Ref<eng::Slider> MusicSlider;
  eng::Ref<eng::Slider> SoundSlider;
  std::vector<eng::Ref<eng::GameObject>> music_on_off_btns;
  std::vector<eng::Ref<eng::GameObject>> sound_on_off_btns;
  eng::Ref<eng::Text> MenuScore;
  eng::Ref<eng::Text> TopBarScore;
  eng::Ref<eng::Text> reward_TopBarScore;
  eng::Ref<eng::Text> TimeText;
  eng::Ref<eng::GameObject> TimeOnt;
  std::vector<eng::Ref<eng::Text>> VideoCoinText;
  eng::Ref<eng::Button> youtube_btn;
  eng::Ref<eng::Button> fb_btn;
  eng::Ref<eng::Button> share_btn;
  eng::Ref<eng::Button> free_btn;
  eng::Ref<eng::Text> age;
  eng::Ref<eng::Toggle> ToggleButton;
  eng::Ref<eng::Widget> tips;
  std::vector<eng::Ref<eng::GameObject>> anims_for_tutorial_objects;
  // Entry 0 the quit panel, entry 1 the settings panel: the ones the back key closes.
  std::vector<eng::Ref<eng::GameObject>> panelforquit;

  // ---- cross-promotion ----
  std::vector<eng::Ref<eng::GameObject>> cross_promo_banner_imgs;
  eng::Ref<eng::GameObject> cross_promo_banner_show_img;
  eng::Ref<eng::GameObject> banner_ads_object;
  std::vector<eng::Ref<eng::GameObject>> cross_promo_quit_imgs;
  std::vector<std::string> ban_promo_links;
  std::vector<std::string> quit_promo_links;
  std::vector<std::string> round_lvlSelection_promo_links;

  // ---- the pages the menu opens ----
  std::string rate_link;            // the game's store page
  std::string developer_page_link;  // the developer's store page
  std::string privacy_policy_link;
  std::string about_link;
  std::string home_page_link;
  std::string video_channel_link;
  std::string social_page_link;
  std::string support_mail;

  // ---- state ----
  std::string BackString;
  bool not_on_mainmenu = false;
  bool QuitFlag = false;
  bool settingflag = false;
  int CoinNumber = 0;
  int cross_promo_banner_val = 0;
  int cross_promo_quit_val = 0;
  bool isyoutube = false;
  bool isfacebook = false;
  bool ishare = false;
  // Real-clock seconds when the app lost and regained focus during a social offer.
  double startTime = 0;
  double endTime = 0;
  float mainTIme = 5;  // the least time away, in seconds, that earns a social reward
  int coins_val_onfreecoins = 0;
  int UseTime = 0;
  bool CanGet = false;
  float WaitTime = 0;
  float NotTime = 0;

  // The running main menu, or null.
  static MainMenu* instance(eng::App& app);
  static MainMenuStatics& statics(eng::App& app);

  // The countdown of the timed gift claimed at `use_time` (seconds since midnight), seen at the time
  // of day `now`: 0 or less when it can be claimed. A claim in the last five minutes before
  // midnight unlocks five minutes after it, across midnight.
  static int gift_wait(int use_time, int now);
  // What the gift's label shows for that countdown.
  static std::string gift_label(int wait);
  // "立即领取(count/needed)".
  static std::string video_offer_label(int count, int needed);
  // Percent-encodes a text as a form value, with spaces as %20.
  static std::string MyEscapeURL(std::string_view url);

  void start() override;
  void update() override;

  // ---- main panel (behind the consent gate) ----
  void Play();
  void OpenSettings();
  void CloseSettings();
  void free_coins_fun();
  void Back();

  // ---- settings ----
  void music(int val);
  void sound(int val);
  void music_vol();
  void sound_vol();

  // ---- free coins ----
  void TimeCoin();
  void VideoCoin(int VideoTime);
  void free_coins(int CoinsNum);
  void youtube_free_coins_fun();
  void facebook_free_coins_fun();
  void shareit_free_coins_fun();
  void InitilizeFreeCoinTimer();
  void FinalFreeCoinTimer();
  void free_coins_reward_panel_off_anim();
  void free_coins_reward_panel_off();
  void ad_coins();
  void ad_coins_anim();
  void EmailUs_free_gift();

  // ---- first-run gift ----
  void first_timer();
  void start_tutorial();
  void AddCoinsToReward();
  void RewardPanelClose();
  void RewardPanelClose2();
  void DoAnimation();

  // ---- links, more, quit ----
  void More();
  void About();
  void RateUS();
  void OpenMore();
  void privacy_policy();
  void about_us();
  void website();
  void CloseMore();
  void MoreYes();
  void YesQuit();
  void OpenQuit();
  void CloseQuit();

  // ---- cross-promotion and banner ----
  void promo_ban_fun_show();
  void promo_ban_fun_hide();
  void animate_banner_ads();
  void banner_animate_ads();
  void open_promo_ban_links();
  void open_quit_ban_links(int val);
  void round_btn_ads(int val);
  void quit_panel_ad_changing_fun();
  void show_banner();

  static void describe(eng::ClassBuilder<MainMenu>& c);

 private:
  // The consent toggle is on; otherwise the hint shows for two seconds.
  bool consent_given();
  void click();
  void back_key();
  void timed_gift();
  void back_from_upgrades();
  void open_link(const std::string& link, const char* what);
  void open_listed(const std::vector<std::string>& links, int index, const char* list, const char* op);
  void social_offer(bool MainMenu::*pending);
  int seconds_of_day();
  void write_coins();
};

}  // namespace game
