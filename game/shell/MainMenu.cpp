/*
 * Runs the main menu: its panels, settings, coin offers, links and promotion pictures. start()
 * restores the stored state and picks the opening panel, update() polls the back key and refreshes
 * coins, gift and notices, and the remaining methods answer buttons. BackString names the open
 * screen and decides where Back() leads, while QuitFlag and settingflag serve the back key on the
 * main panel. Coins and claim marks live in the preference store. Payouts and animations advance
 * in small steps that schedule themselves again by name, with their progress in CoinNumber or in
 * static counters.
 */
#include "game/shell/MainMenu.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "engine/audio/AudioListener.h"  // the sound setting
#include "engine/audio/AudioSource.h"    // the menu music
#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"  // the gun models' box colliders
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "game/armory/GunSelection.h"
#include "game/armory/UpgradationOfGuns.h"
#include "game/armory/rotate_object.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"
#include "game/mission/cameras/MyCameraFollow.h"
#include "game/rules/GameStat.h"
#include "game/shell/FirstRun.h"
#include "game/shell/ads/_ads_manager.h"

namespace game {

using namespace eng;

namespace {

constexpr std::string_view kStartPage = "开始界面";
constexpr std::string_view kGiftReady = "立即获取";
constexpr std::string_view kMoreGamesFunction = "902";
constexpr std::string_view kConsentFunction = "400";
constexpr std::string_view kMailSubject = "Quorrin: Promo Code";
constexpr std::string_view kMailBody = "Please give me promo code\n\n\n\n________\n\n\n\n________";
// The look-at camera's offset when the gun selection is shown again after the upgrade screen.
constexpr Vec3 kGunViewOffset{0.18f, 0.31f, -0.7f};
// How many rifle models turn on the gun selection.
constexpr size_t kTurningGuns = 5;

// An empty answer counts as no, and so does any text other than exactly "1".
bool first_is_one(const std::vector<std::string>& answer) { return !answer.empty() && answer[0] == "1"; }

// The video offers: the advert each one shows and what it pays once all its videos are watched.
int video_offer_advert(int n) { return n == 1 ? 51 : n == 2 ? 54 : 55; }
// Any n besides 1 and 2 gets the third offer's amount, so the range must be checked beforehand, as
// VideoCoin() does.
int video_offer_coins(int n) { return n == 1 ? 10000 : n == 2 ? 15000 : 25000; }

// Switches the direct children and leaves the parent's own state alone.
void show_children(const Ref<GameObject>& obj, bool on) {
  if (!obj) return;
  for (GameObject* child : obj->children()) child->set_active(on);
}

}  // namespace

MainMenuStatics& MainMenu::statics(App& app) { return app.statics<MainMenuStatics>(); }

MainMenu* MainMenu::instance(App& app) { return statics(app).instance.get(); }

// ---- pure rules ----

int MainMenu::gift_wait(int use_time, int now) {
  // Seconds left until the next gift; zero or less means it is due. Claimed at 36000 and read at
  // 36100, the wait is 200. Claimed at 86300 and read at 100 after midnight, the sum is 86500, and
  // the day taken off below leaves 100.
  int wait = use_time + kGiftWait - now;
  // Only times of day are kept, so a claim in the last five minutes before midnight would wait
  // for a time of day that never comes: after midnight its five minutes run on from 00:00.
  if (use_time + kGiftWait >= kDaySeconds && now < use_time) wait -= kDaySeconds;
  return wait;
}

// Turns a wait into the button text: 65 s reads 01:05, while 0 or a negative wait gives the ready
// text.
std::string MainMenu::gift_label(int wait) {
  if (wait <= 0) return std::string(kGiftReady);
  // The remainder is 0 to 59 here because waits of zero or less have already returned, so two
  // digits and the terminator fit.
  char seconds[8];
  std::snprintf(seconds, sizeof seconds, "%02d", wait % 60);
  // Minutes are written after a "0" whatever their count: 72005 s reads 01200:05.
  return "0" + std::to_string(wait / 60) + ":" + seconds;
}

// For the second offer after one video the bracket reads (1/2).
std::string MainMenu::video_offer_label(int count, int needed) {
  return "立即领取(" + std::to_string(count) + "/" + std::to_string(needed) + ")";
}

// Percent-encodes byte by byte for the mail link. A line break becomes %0A, and a character of
// several UTF-8 bytes becomes several %XX groups.
std::string MainMenu::MyEscapeURL(std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : url) {
    // Without the unsigned cast, bytes from 0x80 up could be negative and index outside kHex.
    auto b = static_cast<unsigned char>(ch);
    bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
                 b == '_' || b == '.';
    if (plain) {
      out += ch;
    } else if (b == ' ') {
      // A form value writes a space as "+"; the mail link wants it as %20.
      out += "%20";
    } else {
      out += '%';
      // High half first: for ':' (0x3A) the shift gives 3 and the mask gives 10, so the output is
      // %3A.
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

// ---- lifecycle ----

void MainMenu::start() {
  PrefsStore& prefs = app().prefs();
  // Must be loaded before timed_gift() runs at the end of start(), which works out the wait from
  // it.
  UseTime = prefs.get_int(keys::TimeNow);
  // Offer i + 1 needs i + 1 videos, hence the same number as key and as target. A list with fewer
  // than three labels is filled as far as it goes.
  for (int i = 0; i < 3 && i < static_cast<int>(VideoCoinText.size()); ++i)
    write(VideoCoinText[static_cast<size_t>(i)],
          video_offer_label(prefs.get_int(keys::VideoCoin(i + 1)), i + 1));

  statics(app()).instance = this;
  first_timer();
  time().time_scale = 1;
  set_active(MainPanel, true);
  // The main panel is the default; the block below replaces it when pause_game::load_levels() has
  // left DummyStats at 1.
  BackString = kOnMainPanel;

  // Back from a mission: straight onto the mission list.
  if (app().statics<GameStatStatics>().DummyStats == 1) {
    set_active(MainPanel, false);
    set_active(Guns, true);
    set_active(LevelSelection, true);
    set_active(Top_Bar, true);
    not_on_mainmenu = true;
    BackString = kLevelSelection;
  }

  // Has to come before the volumes are read, or a first start would set up sliders and sound from
  // values not yet stored.
  init_first_run_volumes(prefs);
  float music_volume = prefs.get_float(keys::music);
  if (MusicSlider) {
    MusicSlider->set_value(music_volume);
    // Reads the value back, so the music plays at what the slider really shows. Without a slider
    // the stored value is used.
    music_volume = MusicSlider->value();
  }
  if (MusicOfMenu)
    if (auto* source = MusicOfMenu->get_component<AudioSource>()) source->volume = music_volume;
  float sound_volume = prefs.get_float(keys::sound);
  if (SoundSlider) {
    SoundSlider->set_value(sound_volume);
    sound_volume = SoundSlider->value();
  }
  AudioListener::set_volume(app(), sound_volume);

  // The index is checked wherever it is used, so an empty picture list leads to no picture rather
  // than a bad access.
  cross_promo_banner_val = random().range(0, static_cast<int>(cross_promo_banner_imgs.size()));
  bool tutorial_pending = prefs.get_int(keys::user) == 0;
  // The hints show while the stored user value is 0 and are switched off explicitly otherwise.
  for (const Ref<GameObject>& hint : anims_for_tutorial_objects) set_active(hint, tutorial_pending);
  app().statics<GameStatStatics>().skip_level_val = 0;

  // FinalFreeCoinTimer() stores these marks when an offer is earned; a claimed offer stays greyed
  // out in later sessions.
  if (youtube_btn && prefs.get_int(keys::youtubeClicked) == 1) youtube_btn->interactable = false;
  if (fb_btn && prefs.get_int(keys::FacebookClicked) == 1) fb_btn->interactable = false;
  if (share_btn && prefs.get_int(keys::SHARECLICKED) == 1) share_btn->interactable = false;

  AdService& ads = app().system<Services>().ads();
  ads.report_page(std::string(kStartPage));
  set_active(more, first_is_one(ads.query_feature_state(std::string(kMoreGamesFunction))));
  if (age) age->text += "\n" + ads.get_copyright_line(0);
  if (ToggleButton) {
    // The object is shown or hidden by the service's answer, but the toggle is set on in both
    // cases. A hidden toggle therefore never makes consent_given() refuse.
    ToggleButton->game_object().set_active(
        first_is_one(ads.call_function_with_result(std::string(kConsentFunction))));
    ToggleButton->set_is_on(true);
  }
  timed_gift();
}

void MainMenu::update() {
  // Counts up from a negative value to zero, where the consent hint goes off. At zero or above no
  // hint is running.
  if (WaitTime < 0) {
    WaitTime += time().delta;
    if (WaitTime >= 0 && tips) tips->set_enabled(false);
  }
  // Counts down instead, and in unscaled time, so the "too early" notice closes even if the game
  // clock is slowed.
  if (NotTime > 0) {
    NotTime -= time().unscaled_delta;
    if (NotTime <= 0) {
      NotTime = 0;
      set_active(TimeOnt, false);
    }
  }
  if (input().key_up(kBackKey)) back_key();
  write_coins();
  // Enforced each frame while the main panel is visible. A screen that needs the rifles or the top
  // bar must hide MainPanel, as Play() does, or they vanish again on the next update.
  if (MainPanel && MainPanel->active_in_hierarchy()) {
    set_active(Guns, false);
    set_active(Top_Bar, false);
  }
  timed_gift();
}

void MainMenu::write_coins() {
  std::string coins = std::to_string(app().prefs().get_int(keys::coins));
  write(MenuScore, coins);
  write(TopBarScore, coins);
}

void MainMenu::back_key() {
  PrefsStore& prefs = app().prefs();
  // The key does nothing until both stored flags are 1, which keeps a new player inside the
  // first-run steps.
  if (prefs.get_int(keys::user) != 1 || prefs.get_int(keys::user_first_time) != 1) return;
  // Entry 0 is the quit panel and entry 1 the settings panel. A short list or an empty entry
  // yields null, and the branch that needs it is passed over.
  auto panel = [this](size_t i) -> GameObject* {
    return i < panelforquit.size() && panelforquit[i] ? panelforquit[i].get() : nullptr;
  };
  // Away from the main panel the key acts as the Back button. On it, the first press just raises
  // QuitFlag, and a later press closes whichever panel is open and has its flag up.
  if (not_on_mainmenu) {
    Back();
  } else if (!QuitFlag && !settingflag) {
    QuitFlag = true;
  } else if (GameObject* quit = panel(0); quit && quit->active_self() && QuitFlag) {
    quit->set_active(false);
    promo_ban_fun_show();
    QuitFlag = false;
  } else if (GameObject* settings = panel(1); settings && settings->active_self() && settingflag) {
    settingflag = false;
    settings->set_active(false);
    promo_ban_fun_show();
  }
}

// ---- main panel ----

bool MainMenu::consent_given() {
  // A menu without the toggle counts as agreed; otherwise an unticked box blocks the action and
  // brings up the hint.
  if (!ToggleButton || ToggleButton->is_on()) return true;
  if (tips) tips->set_enabled(true);
  // Another refused press starts the full time again, so the hint stays up for kTipsSeconds after
  // the last one.
  WaitTime = -kTipsSeconds;
  return false;
}

void MainMenu::click() {
  if (!ClickSound.empty()) app().spawn_template(ClickSound.path);
}

void MainMenu::Play() {
  if (!consent_given()) return;
  // Sends the back key through Back() from now on, which needs the BackString set at the end of
  // this method.
  not_on_mainmenu = true;
  promo_ban_fun_show();
  click();
  set_active(MainPanel, false);
  set_active(GunSelection, true);
  set_active(Guns, true);
  set_active(Top_Bar, true);
  BackString = kGunSelection;
}

void MainMenu::OpenSettings() {
  if (!consent_given()) return;
  set_active(SettingPanel, true);
  promo_ban_fun_hide();
  // Settings open over the main panel, so BackString stays unchanged and back_key() recognises
  // them by this flag.
  settingflag = true;
}

void MainMenu::CloseSettings() {
  set_active(SettingPanel, false);
  promo_ban_fun_show();
  settingflag = false;
}

void MainMenu::free_coins_fun() {
  if (!consent_given()) return;
  // Like Play(), but the rifle models stay hidden because this panel doesn't show them.
  not_on_mainmenu = true;
  click();
  set_active(MainPanel, false);
  set_active(Top_Bar, true);
  set_active(free_coins_panel, true);
  BackString = kExtraCoins;
}

// Goes back one screen at a time: from the mission list or the upgrades to the gun selection, and
// from there or the coin offers to the main panel. not_on_mainmenu drops to false just where the
// main panel is reached.
void MainMenu::Back() {
  click();
  if (BackString == kOnMainPanel) {
    set_active(Top_Bar, false);
  } else if (BackString == kGunSelection) {
    set_active(MainPanel, true);
    set_active(GunSelection, false);
    not_on_mainmenu = false;
    promo_ban_fun_show();
  } else if (BackString == kLevelSelection) {
    set_active(GunSelection, true);
    // The type needs its namespace here, because the member GunSelection hides the class of the
    // same name.
    if (auto* selection = GunSelection ? GunSelection->get_component<game::GunSelection>() : nullptr)
      selection->start_changed();
    set_active(LevelSelection, false);
    set_active(RecommendPanel, false);
    BackString = kGunSelection;
    promo_ban_fun_show();
  } else if (BackString == kGunUpgradation) {
    back_from_upgrades();
  } else if (BackString == kExtraCoins) {
    set_active(MainPanel, true);
    set_active(free_coins_panel, false);
    not_on_mainmenu = false;
    promo_ban_fun_show();
  }
}

void MainMenu::back_from_upgrades() {
  // The upgrade screen beside this menu: its carousels start again at their first item.
  if (auto* upgrades = get_component<UpgradationOfGuns>()) {
    // The indexes go back to zero before the buttons are recoloured, so both start from the same
    // state.
    upgrades->k = upgrades->l = upgrades->m = upgrades->n = 0;
    upgrades->butons_normal_color();
  }
  set_active(GunUpgradation, false);
  set_active(GunSelection, true);
  BackString = kGunSelection;

  // The models turn again (the upgrade screen stopped the one it showed a part of).
  if (auto* selection = GunSelection ? GunSelection->get_component<game::GunSelection>() : nullptr) {
    // Bounded by the list as well as by kTurningGuns, so a shorter rifle list is fine.
    for (size_t i = 0; i < selection->Guns.size() && i < kTurningGuns; ++i) {
      GameObject* gun = selection->Guns[i].get();
      // The turning model is the rifle's first child; an empty slot or a rifle without children is
      // passed over.
      if (!gun || gun->children().empty()) continue;
      GameObject* model = gun->children().front();
      if (auto* turning = model->get_component<rotate_object>()) turning->set_enabled(true);
      if (auto* box = model->get_component<BoxCollider>()) box->set_enabled(true);
    }
  }
  // The camera that looks at the models ("Main Camera" where the menu has one by that name).
  GameObject* camera = app().find("Main Camera");
  // Falls back to the assigned camera, so that the target is set in menus without an object of
  // that name too.
  if (!camera) camera = gun_lookat_cam.get();
  if (camera)
    if (auto* follow = camera->get_component<MyCameraFollow>())
      follow->target = app().find_with_tag(tags::GUN);
  // The offset goes to the assigned camera, even when the target above went to another one.
  if (gun_lookat_cam)
    if (auto* follow = gun_lookat_cam->get_component<MyCameraFollow>()) follow->offset = kGunViewOffset;

  PrefsStore& prefs = app().prefs();
  // On the first return from the upgrade screen the top bar's first child is shown. The mark is
  // stored first, so this happens once.
  if (prefs.get_int(keys::Upgrade_Tutorial) == 0) {
    prefs.set_int(keys::Upgrade_Tutorial, 1);
    if (Top_Bar && !Top_Bar->children().empty()) Top_Bar->children().front()->set_active(true);
  }
}

// ---- settings ----

void MainMenu::music(int val) {
  // `val` serves as both volume and button index. With 1 the stored volume is 1.0, button 1 is
  // hidden and button 0 offered; with 0 it is the other way round.
  app().prefs().set_float(keys::music, static_cast<float>(val));
  for (size_t i = 0; i < music_on_off_btns.size(); ++i)
    set_active(music_on_off_btns[i], static_cast<int>(i) != val);
  if (MusicOfMenu)
    if (auto* source = MusicOfMenu->get_component<AudioSource>())
      source->volume = app().prefs().get_float(keys::music);
}

void MainMenu::sound(int val) {
  app().prefs().set_float(keys::sound, static_cast<float>(val));
  for (size_t i = 0; i < sound_on_off_btns.size(); ++i)
    set_active(sound_on_off_btns[i], static_cast<int>(i) != val);
  // Sound is set on the listener, whereas music() changes the volume of the menu's own source.
  AudioListener::set_volume(app(), app().prefs().get_float(keys::sound));
}

void MainMenu::music_vol() {
  if (!MusicSlider) return;
  // Takes the slider's fractional value and leaves the on/off buttons alone, unlike music().
  float v = MusicSlider->value();
  app().prefs().set_float(keys::music, v);
  if (MusicOfMenu)
    if (auto* source = MusicOfMenu->get_component<AudioSource>()) source->volume = v;
}

void MainMenu::sound_vol() {
  if (!SoundSlider) return;
  float v = SoundSlider->value();
  AudioListener::set_volume(app(), v);
  app().prefs().set_float(keys::sound, v);
}

// ---- timed gift ----

int MainMenu::seconds_of_day() {
  return app().system<Services>().platform().local_time_of_day().seconds_since_midnight();
}

void MainMenu::timed_gift() {
  // The flag and the label come from the same wait, so the button can't read ready while CanGet is
  // false.
  int wait = gift_wait(UseTime, seconds_of_day());
  CanGet = wait <= 0;
  write(TimeText, gift_label(wait));
}

void MainMenu::TimeCoin() {
  PrefsStore& prefs = app().prefs();
  // Relies on the flag from the latest timed_gift() call, which update() makes each frame.
  if (CanGet) {
    prefs.set_int(keys::coins, prefs.get_int(keys::coins) + kGiftCoins);
    UseTime = seconds_of_day();
    prefs.set_int(keys::TimeNow, UseTime);
    prefs.flush();
    // Refreshed at once: the new claim time makes CanGet false, so a second tap before the next
    // update isn't paid.
    timed_gift();
    return;
  }
  set_active(TimeOnt, true);
  // A press that comes too early starts the notice again at its full time; update() hides it.
  NotTime = kNotTimeSeconds;
}

// ---- video offers ----

void MainMenu::VideoCoin(int VideoTime) {
  int n = VideoTime;
  // Checked before the advert is requested, since the helpers would treat a wrong number as the
  // third offer.
  if (n < 1 || n > 3) {
    log().error("MainMenu.VideoCoin on '" + game_object().path() + "': offer " + std::to_string(n) +
                " does not exist (offers are 1 to 3)");
    return;
  }
  App* game = &app();
  // The callback may run after the menu is gone, so it reaches the store through the app and
  // touches labels just when this reference still holds.
  Ref<MainMenu> self(this);
  app().system<Services>().ads().show_rewarded_video(video_offer_advert(n), [game, self, n] {
    PrefsStore& prefs = game->prefs();
    std::string key = keys::VideoCoin(n);
    int count = prefs.get_int(key) + 1;
    prefs.set_int(key, count);
    // Offer 2 traced: the first video stores 1 and the label reads (1/2); the second makes 2, pays
    // 15000 and sets the count back to 0, so the label reads (0/2).
    if (count == n) {
      prefs.set_int(keys::coins, prefs.get_int(keys::coins) + video_offer_coins(n));
      prefs.set_int(key, 0);
      count = 0;
    }
    // The menu may have been left while the video played; the count and the coins are kept anyway.
    if (MainMenu* menu = self.get(); menu && static_cast<size_t>(n) <= menu->VideoCoinText.size())
      write(menu->VideoCoinText[static_cast<size_t>(n - 1)], video_offer_label(count, n));
    // Written out after count and coins have both changed, so the saved state holds the payment
    // together with the reset count.
    prefs.flush();
  });
}

void MainMenu::free_coins(int CoinsNum) {
  App* game = &app();
  // Pays after each video, with the amount given by the caller and no count kept. The callback
  // needs nothing from the menu, so it captures the app alone.
  app().system<Services>().ads().show_rewarded_video(kFreeCoinsAdvert, [game, CoinsNum] {
    PrefsStore& prefs = game->prefs();
    prefs.set_int(keys::coins, prefs.get_int(keys::coins) + CoinsNum);
    prefs.flush();
  });
}

// ---- social offers ----

void MainMenu::social_offer(bool MainMenu::*pending) {
  // Clearing all three first leaves one offer pending at most, which FinalFreeCoinTimer() relies
  // on when it picks the reward.
  isyoutube = isfacebook = ishare = false;
  this->*pending = true;
}

void MainMenu::youtube_free_coins_fun() {
  social_offer(&MainMenu::isyoutube);
  open_link(video_channel_link, "video_channel_link");
}

void MainMenu::facebook_free_coins_fun() {
  social_offer(&MainMenu::isfacebook);
  open_link(social_page_link, "social_page_link");
}

// Sharing has no share sheet on this platform: the offer is started and nothing is sent.
void MainMenu::shareit_free_coins_fun() { social_offer(&MainMenu::ishare); }

// Together with FinalFreeCoinTimer() this measures how long the player was busy with an offer, in
// real time, so a changed game speed doesn't count.
void MainMenu::InitilizeFreeCoinTimer() { startTime = time().real_time; }

void MainMenu::FinalFreeCoinTimer() {
  endTime = time().real_time;
  // An absence no longer than mainTIme earns nothing and drops the pending offer; the player has
  // to start it again.
  if (endTime - startTime <= mainTIme) {
    isyoutube = isfacebook = ishare = false;
    return;
  }
  // One row ties an offer's pending flag, stored mark, button and reward together through member
  // pointers, so a single loop serves all three.
  struct Offer {
    bool MainMenu::*pending;
    std::string_view key;
    Ref<Button> MainMenu::*button;
    int coins;
  };
  const Offer offers[] = {
      {&MainMenu::isyoutube, keys::youtubeClicked, &MainMenu::youtube_btn, kVideoChannelReward},
      {&MainMenu::isfacebook, keys::FacebookClicked, &MainMenu::fb_btn, kSocialReward},
      {&MainMenu::ishare, keys::SHARECLICKED, &MainMenu::share_btn, kSocialReward}};
  PrefsStore& prefs = app().prefs();
  for (const Offer& offer : offers) {
    if (!(this->*offer.pending)) continue;
    // The claim is stored before any coin is paid; the payment itself runs later through
    // ad_coins().
    prefs.set_int(offer.key, 1);
    if (Button* b = (this->*offer.button).get()) b->interactable = false;
    this->*offer.pending = false;
    if (free_btn) free_btn->interactable = true;
    // The other buttons come back just where their offer isn't claimed yet, so claimed ones stay
    // off.
    for (const Offer& other : offers)
      if (&other != &offer && prefs.get_int(other.key) == 0)
        if (Button* b = (this->*other.button).get()) b->interactable = true;
    // Hands the amount to ad_coins(), which pays it in steps. Returning here keeps it to one offer
    // per call.
    coins_val_onfreecoins = offer.coins;
    return;
  }
}

void MainMenu::free_coins_reward_panel_off_anim() {
  set_active(money_of_reward_freecoins, true);
  // Pictures start at child 0. From here two chains run side by side: ad_coins_anim() shows the
  // pictures and ad_coins() pays, each at its own pace.
  CoinNumber = 0;
  invoke("ad_coins_anim", kCoinImageDelay);
  invoke("ad_coins", kPayStepDelay);
  invoke("free_coins_reward_panel_off", 2);
}

// Still needed as a target: free_coins_reward_panel_off_anim() schedules it by name.
void MainMenu::free_coins_reward_panel_off() {}

// Raises the running total first and pays while it stays within the reward. With a step of 100 and
// a reward of 200, the calls reach 100 and 200 and pay, then 300 ends the chain and clears both
// values for the next offer.
void MainMenu::ad_coins() {
  int& paid = statics(app()).c_val;
  paid += kPayStep;
  if (coins_val_onfreecoins >= paid) {
    PrefsStore& prefs = app().prefs();
    prefs.set_int(keys::coins, prefs.get_int(keys::coins) + kPayStep);
    invoke("ad_coins", kPayStepDelay);
  } else {
    coins_val_onfreecoins = 0;
    paid = 0;
  }
}

void MainMenu::ad_coins_anim() {
  if (!money_of_reward_freecoins) return;
  const auto& coins = money_of_reward_freecoins->children();
  // Shows one more child per call. The call after the last child hides them all and ends the
  // chain.
  if (CoinNumber >= 0 && CoinNumber < static_cast<int>(coins.size())) {
    coins[static_cast<size_t>(CoinNumber)]->set_active(true);
    ++CoinNumber;
    invoke("ad_coins_anim", kCoinImageDelay);
  } else {
    show_children(money_of_reward_freecoins, false);
  }
}

void MainMenu::EmailUs_free_gift() {
  open_link(
      "mailto:" + support_mail + "?subject=" + MyEscapeURL(kMailSubject) + "&body=" + MyEscapeURL(kMailBody),
      "support_mail");
}

// ---- first-run gift ----

void MainMenu::first_timer() {
  // The gift panel opens while user_first_time is 0, a mark that AddCoinsToReward() sets.
  if (app().prefs().get_int(keys::user_first_time) != 0) return;
  write(reward_TopBarScore, std::to_string(app().prefs().get_int(keys::coins)));
  set_active(RewardPanel, true);
  // Starts at 1 because RewardPanelClose() shows child 0 itself before DoAnimation() takes over.
  CoinNumber = 1;
}

void MainMenu::start_tutorial() { first_timer(); }

void MainMenu::AddCoinsToReward() {
  PrefsStore& prefs = app().prefs();
  prefs.set_int(keys::coins, prefs.get_int(keys::coins) + kPayStep);
  write(reward_TopBarScore, std::to_string(prefs.get_int(keys::coins)));
  int& paid = statics(app()).num_coin_add;
  paid += kPayStep;
  // Pays first and tests afterwards, unlike ad_coins(), so the chain ends as soon as the total has
  // reached kFirstRunGift. The total is static and outlives this menu object.
  if (paid < kFirstRunGift) invoke("AddCoinsToReward", kPayStepDelay);
  // Set on the first step already, so leaving during the payout doesn't bring the gift panel up
  // again.
  prefs.set_int(keys::user_first_time, 1);
}

void MainMenu::RewardPanelClose() {
  // The panel closes 1.5 seconds from now, whether or not the coin animation has finished by then.
  invoke("RewardPanelClose2", 1.5f);
  if (reward_coins_anim && !reward_coins_anim->children().empty())
    reward_coins_anim->children().front()->set_active(true);
  invoke("DoAnimation", kCoinImageDelay);
}

void MainMenu::DoAnimation() {
  if (reward_coins_anim && CoinNumber >= 0 &&
      CoinNumber < static_cast<int>(reward_coins_anim->children().size()))
    reward_coins_anim->children()[static_cast<size_t>(CoinNumber)]->set_active(true);
  // From a start at 1, calls with 1 to 8 schedule another and the call with 9 is the last, so
  // children 1 to 9 are shown. Numbers past the end of the child list show nothing but still
  // count.
  if (CoinNumber <= 8) {
    ++CoinNumber;
    invoke("DoAnimation", kCoinImageDelay);
  }
}

void MainMenu::RewardPanelClose2() {
  set_active(RewardPanel, false);
  set_active(reward_coins_anim, false);
}

// ---- links, more, quit ----

void MainMenu::open_link(const std::string& link, const char* what) {
  if (link.empty()) {
    log().error("MainMenu on '" + game_object().path() + "': no address in " + what);
    return;
  }
  app().system<Services>().platform().open_url(link);
}

// Checks the index here and leaves an empty entry to open_link(). `list` and `op` serve the log
// text alone.
void MainMenu::open_listed(const std::vector<std::string>& links, int index, const char* list,
                           const char* op) {
  if (index < 0 || index >= static_cast<int>(links.size())) {
    log().error(std::string("MainMenu.") + op + " on '" + game_object().path() + "': " + list + " has " +
                std::to_string(links.size()) + " addresses, none at " + std::to_string(index));
    return;
  }
  open_link(links[static_cast<size_t>(index)], list);
}

// Uses the same function string that start() queries when it decides whether to show the `more`
// button.
void MainMenu::More() { app().system<Services>().ads().call_function(std::string(kMoreGamesFunction)); }
void MainMenu::About() { app().system<Services>().ads().open_privacy_page(); }
void MainMenu::RateUS() { open_link(rate_link, "rate_link"); }
void MainMenu::OpenMore() { open_link(developer_page_link, "developer_page_link"); }
void MainMenu::privacy_policy() { open_link(privacy_policy_link, "privacy_policy_link"); }
void MainMenu::about_us() { open_link(about_link, "about_link"); }
void MainMenu::website() { open_link(home_page_link, "home_page_link"); }
void MainMenu::CloseMore() { set_active(MorePanel, false); }
void MainMenu::MoreYes() { set_active(MorePanel, false); }

void MainMenu::YesQuit() {
  try {
    app().system<Services>().platform().quit();
  } catch (const std::exception&) {
    // The player stays in the menu; nothing else depends on the quit.
  }
}

// The layout opens and closes the quit panel itself.
void MainMenu::OpenQuit() {}
void MainMenu::CloseQuit() {}

// ---- cross-promotion and banner ----

void MainMenu::promo_ban_fun_show() {
  // Runs even when there is no promotion picture, so the ad banner blinks off and on with each
  // panel change that calls this.
  animate_banner_ads();
  if (!cross_promo_banner_show_img) return;
  // Shown again here: hiding it for the settings panel must not lose the banner for good.
  cross_promo_banner_show_img->set_active(true);
  int i = cross_promo_banner_val;
  if (i < 0 || i >= static_cast<int>(cross_promo_banner_imgs.size()) ||
      !cross_promo_banner_imgs[static_cast<size_t>(i)])
    return;
  // Copies sprite and tint onto the one visible picture; the listed objects act as sources and
  // aren't switched on.
  auto* from = cross_promo_banner_imgs[static_cast<size_t>(i)]->get_component<Image>();
  auto* to = cross_promo_banner_show_img->get_component<Image>();
  if (from && to) {
    to->sprite = from->sprite;
    to->color = from->color;
  }
}

void MainMenu::promo_ban_fun_hide() { set_active(cross_promo_banner_show_img, false); }

void MainMenu::animate_banner_ads() {
  // Hidden now and shown again by banner_animate_ads() after kBannerReturn.
  set_active(banner_ads_object, false);
  invoke("banner_animate_ads", kBannerReturn);
}

void MainMenu::banner_animate_ads() { set_active(banner_ads_object, true); }

void MainMenu::open_promo_ban_links() {
  // The picture and its address share one index, so ban_promo_links must keep the order of
  // cross_promo_banner_imgs.
  open_listed(ban_promo_links, cross_promo_banner_val, "ban_promo_links", "open_promo_ban_links");
}

void MainMenu::open_quit_ban_links(int val) {
  open_listed(quit_promo_links, val, "quit_promo_links", "open_quit_ban_links");
}

void MainMenu::round_btn_ads(int val) {
  open_listed(round_lvlSelection_promo_links, val, "round_lvlSelection_promo_links", "round_btn_ads");
}

void MainMenu::quit_panel_ad_changing_fun() {
  cross_promo_quit_val = random().range(0, static_cast<int>(cross_promo_quit_imgs.size()));
  // Sets each picture on or off, so the one from an earlier draw disappears when a new one is
  // chosen.
  for (size_t i = 0; i < cross_promo_quit_imgs.size(); ++i)
    set_active(cross_promo_quit_imgs[i], static_cast<int>(i) == cross_promo_quit_val);
}

void MainMenu::show_banner() {
  if (_ads_manager* ads = _ads_manager::Instance(app()))
    ads->show_banner();
  else
    log().error("MainMenu.show_banner on '" + game_object().path() + "': no ads manager to show the banner");
}

// ---- reflection ----

void MainMenu::describe(ClassBuilder<MainMenu>& c) {
  using M = MainMenu;
  // The strings handed to invoke(), such as "ad_coins", "DoAnimation" and "banner_animate_ads",
  // match the op names registered below. Rename a method's op and its invoke() calls together, or
  // the self-repeating chains lose their target.
  c.field("MainPanel", &M::MainPanel)
      .field("GunSelection", &M::GunSelection)
      .field("LevelSelection", &M::LevelSelection)
      .field("GunUpgradation", &M::GunUpgradation)
      .field("free_coins_panel", &M::free_coins_panel)
      .field("Top_Bar", &M::Top_Bar)
      .field("Guns", &M::Guns)
      .field("SettingPanel", &M::SettingPanel)
      .field("MorePanel", &M::MorePanel)
      .field("RewardPanel", &M::RewardPanel)
      .field("RecommendPanel", &M::RecommendPanel)
      .field("gun_lookat_cam", &M::gun_lookat_cam)
      .field("reward_coins_anim", &M::reward_coins_anim)
      .field("money_of_reward_freecoins", &M::money_of_reward_freecoins)
      .field("ClickSound", &M::ClickSound)
      .field("MusicOfMenu", &M::MusicOfMenu)
      .field("more", &M::more)
      .field("MusicSlider", &M::MusicSlider)
      .field("SoundSlider", &M::SoundSlider)
      .field("music_on_off_btns", &M::music_on_off_btns)
      .field("sound_on_off_btns", &M::sound_on_off_btns)
      .field("MenuScore", &M::MenuScore)
      .field("TopBarScore", &M::TopBarScore)
      .field("reward_TopBarScore", &M::reward_TopBarScore)
      .field("TimeText", &M::TimeText)
      .field("TimeOnt", &M::TimeOnt)
      .field("VideoCoinText", &M::VideoCoinText)
      .field("youtube_btn", &M::youtube_btn)
      .field("fb_btn", &M::fb_btn)
      .field("share_btn", &M::share_btn)
      .field("free_btn", &M::free_btn)
      .field("age", &M::age)
      .field("ToggleButton", &M::ToggleButton)
      .field("tips", &M::tips)
      .field("anims_for_tutorial_objects", &M::anims_for_tutorial_objects)
      .field("panelforquit", &M::panelforquit)
      .field("cross_promo_banner_imgs", &M::cross_promo_banner_imgs)
      .field("cross_promo_banner_show_img", &M::cross_promo_banner_show_img)
      .field("banner_ads_object", &M::banner_ads_object)
      .field("cross_promo_quit_imgs", &M::cross_promo_quit_imgs)
      .field("ban_promo_links", &M::ban_promo_links)
      .field("quit_promo_links", &M::quit_promo_links)
      .field("round_lvlSelection_promo_links", &M::round_lvlSelection_promo_links)
      .field("rate_link", &M::rate_link)
      .field("developer_page_link", &M::developer_page_link)
      .field("privacy_policy_link", &M::privacy_policy_link)
      .field("about_link", &M::about_link)
      .field("home_page_link", &M::home_page_link)
      .field("video_channel_link", &M::video_channel_link)
      .field("social_page_link", &M::social_page_link)
      .field("support_mail", &M::support_mail)
      .field("BackString", &M::BackString)
      .field("not_on_mainmenu", &M::not_on_mainmenu)
      .field("QuitFlag", &M::QuitFlag)
      .field("settingflag", &M::settingflag)
      .field("CoinNumber", &M::CoinNumber)
      .field("cross_promo_banner_val", &M::cross_promo_banner_val)
      .field("cross_promo_quit_val", &M::cross_promo_quit_val)
      .field("isyoutube", &M::isyoutube)
      .field("isfacebook", &M::isfacebook)
      .field("ishare", &M::ishare)
      .field("mainTIme", &M::mainTIme)
      .field("coins_val_onfreecoins", &M::coins_val_onfreecoins)
      .field("UseTime", &M::UseTime)
      .field("CanGet", &M::CanGet)
      .field("WaitTime", &M::WaitTime)
      .field("NotTime", &M::NotTime)
      .static_field("instance", &MainMenuStatics::instance)
      .static_field("num_coin_add", &MainMenuStatics::num_coin_add)
      .static_field("c_val", &MainMenuStatics::c_val)
      .op("Play", &M::Play)
      .op("OpenSettings", &M::OpenSettings)
      .op("CloseSettings", &M::CloseSettings)
      .op("free_coins_fun", &M::free_coins_fun)
      .op("Back", &M::Back)
      .op("music", &M::music)
      .op("sound", &M::sound)
      .op("music_vol", &M::music_vol)
      .op("sound_vol", &M::sound_vol)
      .op("TimeCoin", &M::TimeCoin)
      .op("VideoCoin", &M::VideoCoin)
      .op("free_coins", &M::free_coins)
      .op("youtube_free_coins_fun", &M::youtube_free_coins_fun)
      .op("facebook_free_coins_fun", &M::facebook_free_coins_fun)
      .op("shareit_free_coins_fun", &M::shareit_free_coins_fun)
      .op("InitilizeFreeCoinTimer", &M::InitilizeFreeCoinTimer)
      .op("FinalFreeCoinTimer", &M::FinalFreeCoinTimer)
      .op("free_coins_reward_panel_off_anim", &M::free_coins_reward_panel_off_anim)
      .op("free_coins_reward_panel_off", &M::free_coins_reward_panel_off)
      .op("ad_coins", &M::ad_coins)
      .op("ad_coins_anim", &M::ad_coins_anim)
      .op("EmailUs_free_gift", &M::EmailUs_free_gift)
      .op("first_timer", &M::first_timer)
      .op("start_tutorial", &M::start_tutorial)
      .op("AddCoinsToReward", &M::AddCoinsToReward)
      .op("RewardPanelClose", &M::RewardPanelClose)
      .op("RewardPanelClose2", &M::RewardPanelClose2)
      .op("DoAnimation", &M::DoAnimation)
      .op("More", &M::More)
      .op("About", &M::About)
      .op("RateUS", &M::RateUS)
      .op("OpenMore", &M::OpenMore)
      .op("privacy_policy", &M::privacy_policy)
      .op("about_us", &M::about_us)
      .op("website", &M::website)
      .op("CloseMore", &M::CloseMore)
      .op("MoreYes", &M::MoreYes)
      .op("YesQuit", &M::YesQuit)
      .op("OpenQuit", &M::OpenQuit)
      .op("CloseQuit", &M::CloseQuit)
      .op("promo_ban_fun_show", &M::promo_ban_fun_show)
      .op("promo_ban_fun_hide", &M::promo_ban_fun_hide)
      .op("animate_banner_ads", &M::animate_banner_ads)
      .op("banner_animate_ads", &M::banner_animate_ads)
      .op("open_promo_ban_links", &M::open_promo_ban_links)
      .op("open_quit_ban_links", &M::open_quit_ban_links)
      .op("round_btn_ads", &M::round_btn_ads)
      .op("quit_panel_ad_changing_fun", &M::quit_panel_ad_changing_fun)
      .op("show_banner", &M::show_banner);
}

}  // namespace game
