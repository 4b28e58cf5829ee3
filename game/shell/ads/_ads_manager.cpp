/*
 * Keeps one registered manager in the app's statics; start and on_focus do nothing on a manager
 * that is not the registered one. A reward request stores its slot in rewardCounter, and GetReward
 * reads it to choose between saving coins and handing over to GameStat. Losing focus pauses the
 * sounds and sets the time scale to 0. Regaining it sets the scale back to 1, then finishes the
 * menu's free-coin timer or opens the pause menu, depending on the active scene, and resumes the
 * sounds last.
 */
#include "game/shell/ads/_ads_manager.h"

#include <string>

#include "engine/audio/AudioSource.h"  // the scene's sounds stop while the app is away
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"  // the second video-advert service
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/UiSteps.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_briefing_script.h"
#include "game/rules/pause_game.h"
#include "game/shell/MainMenu.h"

namespace game {

using namespace eng;

namespace {

// A null reference counts as not shown, so callers need no check of their own.
bool shown_in_scene(const Ref<GameObject>& obj) { return obj && obj->active_in_hierarchy(); }

}  // namespace

// Lets code that runs before the manager's own on_create reach it. The manager is then already
// registered when on_create runs.
_ads_manager* _ads_manager::Instance(App& app) {
  auto& statics = app.statics<_ads_managerStatics>();
  if (!statics._instance)
    if (auto* found = app.find_object_of_type<_ads_manager>(true)) found->register_as_instance();
  return statics._instance.get();
}

void _ads_manager::register_as_instance() {
  app().statics<_ads_managerStatics>()._instance = this;
  app().dont_destroy_on_load(game_object());
}

// ---- life ----

void _ads_manager::on_create() {
  // There are three cases: nobody is registered, so this one takes the place; another one is, so
  // this object goes; or Instance() has already registered this one, which must then be left alone
  // and not destroyed as a duplicate.
  _ads_manager* running = app().statics<_ads_managerStatics>()._instance.get();
  if (!running) {
    register_as_instance();
  } else if (running != this) {
    // Every scene that may open first carries a manager; the one already running stays.
    app().destroy(game_object());
  }
  // No slot has the number 0, so GetReward grants nothing until a slot is chosen.
  rewardCounter = 0;
}

void _ads_manager::start() {
  // Keeps a duplicate from initialising the video service again and from resetting ad_lvlsec_val
  // in the middle of a run.
  if (app().statics<_ads_managerStatics>()._instance.get() != this) return;
  app().system<Services>().video_ads().initialise(_video_service_id);
  app().prefs().set_int(keys::ad_lvlsec_val, 0);
}

// ---- the second service's banner and advert ----

void _ads_manager::load_banner() { app().system<Services>().video_ads().load_banner(bannerPlacement); }

void _ads_manager::show_banner() {
  app().system<Services>().video_ads().show_banner(bannerPlacement, BannerPosition::TopCentre);
}

void _ads_manager::hide_banner() { app().system<Services>().video_ads().hide_banner(bannerPlacement); }

// When no advert is ready the call is dropped: nothing is queued and the caller is not told.
void _ads_manager::_show_video_service_ad() {
  VideoAdService& service = app().system<Services>().video_ads();
  if (service.is_ready()) service.show_default_ad();
}

// ---- rewarded slots ----

void _ads_manager::_show_rewarded(int a) {
  // The slot has to be stored before GetReward reads it. The grant happens within this same call,
  // and GetReward also closes the panel opened here.
  set_active(rewarded_panel, true);
  rewardCounter = a;
  GetReward();
}

void _ads_manager::GetReward() {
  // Child 1 exists only when there are at least two children. It is switched off by itself, so
  // activating the panel again does not bring it back.
  if (rewarded_panel && rewarded_panel->children().size() > 1)
    rewarded_panel->children()[1]->set_active(false);
  set_active(rewarded_panel, false);
  switch (rewardCounter) {
    case kFreeCoinsSlot: {
      time().time_scale = 1;
      PrefsStore& prefs = app().prefs();
      // Adds to the saved balance: 250 coins become 1250.
      prefs.set_int(keys::coins, prefs.get_int(keys::coins) + kFreeCoins);
      break;
    }
    case kDoubledRewardSlot:
      time().time_scale = 1;
      rewarded_comp_ad_check = true;
      if (GameStat* stat = GameStat::instance(app()))
        stat->AddCoinsToReward_complete_panel();
      else
        log().error("_ads_manager.GetReward: no GameStat running to double the mission reward");
      break;
    // Unlike the two slots above, this one leaves the time scale as it is.
    case kSkipMissionSlot:
      if (GameStat* stat = GameStat::instance(app()))
        stat->skip_level_reward_return();
      else
        log().error("_ads_manager.GetReward: no GameStat running to skip the mission");
      break;
    default:
      break;
  }
}

// ---- the app leaves and comes back ----

void _ads_manager::on_focus(bool focused) {
  if (app().statics<_ads_managerStatics>()._instance.get() != this) return;
  if (focused)
    focus_regained();
  else
    focus_lost();
}

void _ads_manager::focus_lost() {
  for (AudioSource* source : app().find_objects_of_type<AudioSource>()) source->pause();
  // In the menu, leaving with the free-coins panel open and one of the three flags set starts the
  // timer that focus_regained finishes through FinalFreeCoinTimer.
  if (app().scenes().active_index() == names::Menu_Scene_index) {
    MainMenu* menu = MainMenu::instance(app());
    if (menu && menu->free_coins_panel && menu->free_coins_panel->active_self() &&
        (menu->isyoutube || menu->isfacebook || menu->ishare))
      menu->InitilizeFreeCoinTimer();
  }
  time().time_scale = 0;
}

// A missing GameStat means no live mission, while a missing briefing does not rule one out. An
// open briefing, a visible complete panel, a failed mission, no active gun or a user value other
// than 1 each give false.
bool _ads_manager::mission_live() const {
  // A mission scene without a briefing has none open.
  if (mission_briefing_script* briefing = mission_briefing_script::instance(app()))
    if (briefing->briefing_bool) return false;
  GameStat* stat = GameStat::instance(app());
  if (!stat || shown_in_scene(stat->CompletePanel) || stat->flag_fail) return false;
  return app().statics<GunStatics>().Active && app().prefs().get_int(keys::user) == 1;
}

void _ads_manager::focus_regained() {
  // Must come before pause() below, since setting the scale afterwards would overwrite any time
  // scale the pause menu sets. The value is 1 whatever it was before focus was lost.
  time().time_scale = 1;
  int scene = app().scenes().active_index();
  if (scene == names::Menu_Scene_index) {
    MainMenu* menu = MainMenu::instance(app());
    // The three flags are not checked here, so this can run without focus_lost having started the
    // timer.
    if (menu && shown_in_scene(menu->free_coins_panel)) menu->FinalFreeCoinTimer();
  }
  if (scene == names::MyLevels_index && mission_live()) {
    if (pause_game* menu = pause_game::instance(app()))
      menu->pause();
    else
      log().error("_ads_manager: the mission is live but has no pause_game to open the pause menu");
  }
  for (AudioSource* source : app().find_objects_of_type<AudioSource>()) source->unpause();
}

void _ads_manager::describe(ClassBuilder<_ads_manager>& c) {
  c.static_field("_instance", &_ads_managerStatics::_instance)
      .field("_video_service_id", &_ads_manager::_video_service_id)
      .field("bannerPlacement", &_ads_manager::bannerPlacement)
      .field("rewardCounter", &_ads_manager::rewardCounter)
      .field("rewarded_panel", &_ads_manager::rewarded_panel)
      .field("rewarded_comp_ad_check", &_ads_manager::rewarded_comp_ad_check);
  // These strings are the names the methods are called by, so renaming a C++ method must not
  // change its string unless the callers change too. The empty hooks are listed so that calls to
  // them by name still find a target.
  c.op("load_banner", &_ads_manager::load_banner)
      .op("show_banner", &_ads_manager::show_banner)
      .op("hide_banner", &_ads_manager::hide_banner)
      .op("_show_video_service_ad", &_ads_manager::_show_video_service_ad)
      .op("_show_rewarded", &_ads_manager::_show_rewarded)
      .op("GetReward", &_ads_manager::GetReward)
      .op("Comp_ad", &_ads_manager::Comp_ad)
      .op("quit_ad", &_ads_manager::quit_ad)
      .op("Pause_ad", &_ads_manager::Pause_ad)
      .op("Fail_ad", &_ads_manager::Fail_ad)
      .op("RequestInterstitial", &_ads_manager::RequestInterstitial)
      .op("RequestRewardBasedVideo", &_ads_manager::RequestRewardBasedVideo)
      .op("CustomInterstitialRequest", &_ads_manager::CustomInterstitialRequest)
      .op("HandleShowResult", &_ads_manager::HandleShowResult)
      .op("_rewarded_available_fun", &_ads_manager::_rewarded_available_fun);
}

}  // namespace game
