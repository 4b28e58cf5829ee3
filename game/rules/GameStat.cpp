/*
 * Turns a mission's result into a panel and then into a way out of the scene. A failure entry or
 * CompleteFun clears CheckPauseFlag, hides the gun view and schedules a MyFun step by name after
 * its own delay; that step shows the panel, raises its canvas and schedules an AdFun step. The
 * first result panel uses up flag, which guards the shared counters, while a set to 1 lets
 * completion override a failure already under way. Stored progress moves in CompleteFun or the
 * skip path, coins in AddCoinsToReward, and DummyStats carries a request across the load of the
 * menu.
 */
#include "game/rules/GameStat.h"

#include <string>

#include "engine/audio/AudioListener.h"  // full volume at creation; the mission applies "sound"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"  // rewarded video and analytics
#include "engine/store/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/UiSteps.h"
#include "game/rules/CompleteMissionAnimatedScore.h"
#include "game/rules/mission_briefing_script.h"
#include "game/rules/mission_initial_work.h"
#include "game/shell/NewSplashScript.h"  // the splash counters raised by a result
#include "game/shell/ads/_ads_manager.h"

namespace game {

using namespace eng;

namespace {

constexpr std::string_view kInnocentKill = "你杀死了无辜的人.";
constexpr std::string_view kOutOfBullets = "没子弹了";
constexpr std::string_view kLostTarget = "你丢失了你的目标";
constexpr std::string_view kHostagesKilledByRobbers = "人质被歹徒杀害.";
constexpr std::string_view kBankHacked = "银行系统被黑客入侵.";
constexpr std::string_view kOutOfRange = "目标超出你的枪射程，去买把好枪吧。";
constexpr std::string_view kYouDied = "你死了";
constexpr std::string_view kHostagesKilled = "人质被敌人杀害。";
constexpr std::string_view kBombPlanted = "炸弹被放置在建筑物上。";

}  // namespace

GameStat* GameStat::instance(App& app) { return app.statics<GameStatStatics>().instance.get(); }

std::string_view GameStat::innocent_kill_text() { return kInnocentKill; }

std::string_view GameStat::lost_target_text(int mission_index) {
  switch (mission_index) {
    case 5:
      return kHostagesKilledByRobbers;
    case 13:
      return kBankHacked;
    case 6:
    case 14:
      return kOutOfRange;
    default:
      return kLostTarget;
  }
}

// Index 34 gives the common text. Index 35 gives its own entry if the list has at least 36 entries
// and that one is not empty. The lower limit also keeps a negative index away from the vector.
std::string GameStat::innocent_kill_reason(int mission_index, const std::vector<std::string>& statements) {
  // An empty entry is a mission without its own statement.
  if (mission_index > kLastPlainInnocentText && mission_index < static_cast<int>(statements.size()) &&
      !statements[static_cast<size_t>(mission_index)].empty())
    return statements[static_cast<size_t>(mission_index)];
  return std::string(kInnocentKill);
}

const std::vector<std::string_view>& GameStat::complete_texts() {
  static const std::vector<std::string_view> texts = {"恭喜!", "干得漂亮!", "完美!", "叹为观止!",
                                                      "罪恶克星!"};
  return texts;
}

int GameStat::mission_index() const { return app().prefs().get_int(keys::level_num); }

// ---- lifecycle ----

void GameStat::on_create() {
  app().statics<GameStatStatics>().instance = this;
  time().time_scale = 1;
  AudioListener::set_volume(app(), 1);
}

void GameStat::start() {
  a = 0;
  app().statics<GameStatStatics>().DummyStats = 0;
  // Clears a mark left from an earlier mission, which would otherwise keep NextButton from calling
  // Comp_ad.
  if (_ads_manager* ads = _ads_manager::Instance(app())) ads->rewarded_comp_ad_check = false;
  flag = true;
}

// The check repeats every frame because a delayed failure step can show FailPanel after
// CompleteFun has hidden it.
void GameStat::update() {
  // Completion wins over failure: a failure entry called after completion never shows its panel.
  if (a == 1) set_active(FailPanel, false);
  if (FailPanel && FailPanel->active_in_hierarchy()) set_active(StealthButton, false);
}

// ---- shared steps ----

void GameStat::home_button_step() {
  // A stored user other than 0 or 1 leaves the button as it is.
  int user = app().prefs().get_int(keys::user);
  if (user == 0) set_active(home_btn, false);
  if (user == 1) set_active(home_btn, true);
}

void GameStat::leave_play() {
  CheckPauseFlag = false;
  set_active(GunView, false);
  flag_fail = true;
}

void GameStat::set_panel_sorting(int order) {
  if (!CanvasOfPanel) return;
  if (auto* canvas = CanvasOfPanel->get_component<Canvas>()) canvas->sorting_order = order;
}

void GameStat::disable_touch_controls() {
  if (!CFCanvas) return;
  if (auto* canvas = CFCanvas->get_component<Canvas>()) canvas->set_enabled(false);
}

void GameStat::set_reason(const std::string& reason) {
  if (FailReason) FailReason->text = reason;
}

// Common end of MyFun2 to MyFun7. flag is shared with MyFun, so the splash counter rises for the
// first result panel only, while the analytics counter rises on each call. Only MyFun4 sets
// controls_first, which takes the touch controls away and shows the panel before the reason text
// is written; the later steps run in both cases.
void GameStat::fail_panel(std::string reason, bool controls_first) {
  if (flag) {
    NewSplashScript::statics(app()).a += 1;
    flag = false;
  }
  Check_LevelFail_Analytics();
  if (controls_first) {
    disable_touch_controls();
    set_active(FailPanel, true);
    set_panel_sorting(kPanelSortingOrder);
  }
  set_reason(reason);
  set_active(FailPanel, true);
  invoke("AdFunFail", kAdFunDelay);
  set_active(TopBar_fail, true);
  set_panel_sorting(kPanelSortingOrder);
  disable_touch_controls();
  flag_fail = true;
}

// ---- outcome entries ----

void GameStat::FailFun() {
  if (mission_initial_work* r = mission_initial_work::instance(app())) r->halt_everyone();
  CheckPauseFlag = false;
  home_button_step();
  set_active(GunView, false);
  flag_fail = true;
  // The longest wait of the failure entries: the panel follows four seconds later.
  invoke("MyFun2", kFailFunDelay);
}

void GameStat::FailFun1() {
  leave_play();
  invoke("MyFun3", kFailFun1Delay);
}

void GameStat::FailFun2() {
  leave_play();
  invoke("MyFun4", kFailFun2Delay);
}

// Switches the touch controls off at once instead of leaving it to MyFun4 three seconds later.
void GameStat::FailFun2_new() {
  disable_touch_controls();
  FailFun2();
}

void GameStat::FailFun3() {
  leave_play();
  invoke("MyFun5", kFailFun3Delay);
}

void GameStat::FailFun4() {
  leave_play();
  invoke("MyFun6", kFailFun4Delay);
}

void GameStat::FailFun5() {
  leave_play();
  invoke("MyFun7", kFailFun5Delay);
}

void GameStat::fail_quick_responce_fun() {
  set_panel_sorting(kPanelSortingOrder);
  disable_touch_controls();
}

// Finishing mission 7 while level_complete is 7 stores 8; replaying mission 3 stores nothing.
// Progress is written here and not in MyFun, so it does not depend on the two-second wait. a is
// set before the wait as well, so update already suppresses a failure panel during it.
void GameStat::CompleteFun() {
  WriteCompleteText();
  CheckPauseFlag = false;
  a = 1;
  PrefsStore& prefs = app().prefs();
  // Progress advances only when the player finishes the next unplayed mission.
  if (prefs.get_int(keys::level_num) == prefs.get_int(keys::level_complete))
    prefs.set_int(keys::level_complete, saturating_add(prefs.get_int(keys::level_complete), 1));
  invoke("MyFun", kCompleteDelay);
  set_active(GunView, false);
  set_active(Scope, false);
  set_active(FailPanel, false);
  home_button_step();
}

// ---- panel steps ----

void GameStat::MyFun() {
  Check_LevelComplete_Analytics();
  // Once a failure panel has used up flag, a completion no longer counts towards rate_us or the
  // splash counters.
  if (flag) {
    NewSplashScript::statics(app()).a += 1;
    NewSplashScript::statics(app()).b += 1;
    app().prefs().set_int(keys::rate_us, saturating_add(app().prefs().get_int(keys::rate_us), 1));
    flag = false;
  }
  set_active(CompletePanel, true);
  disable_touch_controls();
  set_active(TopBar_complete, true);
  set_panel_sorting(kPanelSortingOrder);
  invoke("AdFunComplete", kAdFunDelay);
}

// MyFun2 and MyFun4 look the mission index up when the panel step runs, not when the failure entry
// was called; the other four have a fixed text.
void GameStat::MyFun2() { fail_panel(innocent_kill_reason(mission_index(), fail_reason_statements), false); }
void GameStat::MyFun3() { fail_panel(std::string(kOutOfBullets), false); }
void GameStat::MyFun4() { fail_panel(std::string(lost_target_text(mission_index())), true); }
void GameStat::MyFun5() { fail_panel(std::string(kYouDied), false); }
void GameStat::MyFun6() { fail_panel(std::string(kHostagesKilled), false); }
void GameStat::MyFun7() { fail_panel(std::string(kBombPlanted), false); }

// ---- buttons and hand-overs ----

void GameStat::PauseFun() {
  set_active(PausePanel, true);
  set_panel_sorting(kPanelSortingOrder);
}

void GameStat::ResumeFun() {
  set_active(PausePanel, false);
  set_panel_sorting(0);
}

void GameStat::WriteCompleteText() {
  const auto& texts = complete_texts();
  // The list size is passed as the upper bound, and the indexing below relies on range leaving it
  // out.
  int i = random().range(0, static_cast<int>(texts.size()));
  if (CompleteText) CompleteText->text = std::string(texts[static_cast<size_t>(i)]);
}

void GameStat::RestartFun() {
  time().time_scale = 1;
  app().scenes().load(app().scenes().active_name());
}

void GameStat::NextButton() {
  time().time_scale = 1;
  // Kept in the statics rather than in this component, so the menu can read it after this scene
  // has gone.
  app().statics<GameStatStatics>().DummyStats = 1;
  if (mission_index() == kLastMission) {
    // The picture loads the menu when it is closed.
    if (mission_briefing_script* briefing = mission_briefing_script::instance(app())) {
      briefing->promo_init_fun_show_last_level_next();
      return;
    }
    log().error(
        "GameStat.NextButton: no mission_briefing_script to show the cross-promotion picture; "
        "going straight to the menu");
  }
  _ads_manager* ads = _ads_manager::Instance(app());
  bool doubled = ads && ads->rewarded_comp_ad_check;
  // Comp_ad is called for an odd level_num1 unless rewarded_comp_ad_check is set: 3 calls it, 4
  // does not. The menu loads in both cases.
  if (app().prefs().get_int(keys::level_num1) % 2 != 0 && !doubled && ads) ads->Comp_ad();
  app().scenes().load(names::Menu_Scene);
}

// On false, out is left as it was, so callers start it at 0. op is the caller's name for the log
// line.
bool GameStat::total_reward(int& out, const char* op) const {
  if (CompleteMissionAnimatedScore* panel = CompleteMissionAnimatedScore::instance(app())) {
    out = panel->TotalReward;
    return true;
  }
  log().error(std::string("GameStat.") + op + ": no CompleteMissionAnimatedScore has worked out the reward");
  return false;
}

// The callback holds the App pointer and its own Ref to the object, not this, because the
// component may be gone when the video ends. It sets the clock running again and then looks up the
// current GameStat; with none, no reward panel opens.
void GameStat::double_rewrd_ad_function() {
  App* game = &app();
  Ref<GameObject> native = ComplpeteNativeObj;
  game->system<Services>().ads().show_rewarded_video(kDoubleRewardAdvert, [game, native] {
    game->clock().time_scale = 1;
    set_active(native, false);
    if (GameStat* stat = GameStat::instance(*game)) stat->AddCoinsToReward_complete_panel();
  });
}

// Shows the amounts and pays nothing; the coins are added by AddCoinsToReward. A total of 150
// appears as 150 and 300. Without a total the method leaves the panels as they are.
void GameStat::AddCoinsToReward_complete_panel() {
  int total = 0;
  if (!total_reward(total, "AddCoinsToReward_complete_panel")) return;
  set_active(TopBar_complete, false);
  set_active(reward_panel, true);
  if (total_reward_mission_text) total_reward_mission_text->text = std::to_string(total);
  if (double_reward_text) double_reward_text->text = std::to_string(saturating_mul(2, total));
}

void GameStat::AddCoinsToReward() {
  // The collect button pays once, however often it is pressed before the menu opens.
  if (reward_collected_) return;
  // Set before the total is known, so a press that finds no total uses up the one payment as well.
  // The closing step is scheduled either way.
  reward_collected_ = true;
  int total = 0;
  if (total_reward(total, "AddCoinsToReward"))
    app().prefs().set_int(keys::coins, saturating_add(app().prefs().get_int(keys::coins), total));
  invoke("RewardPanelClose2", kRewardCloseDelay);
}

void GameStat::RewardPanelClose2() {
  set_active(loading_panel, true);
  set_active(reward_panel, false);
  time().time_scale = 1;
  app().statics<GameStatStatics>().DummyStats = 1;
  app().scenes().load(names::Menu_Scene);
}

// Missions with index 0 to 3 are skipped at once. Later ones only ask for the advert here and the
// skip waits for the grant, so without an ads manager the player stays in the mission.
void GameStat::skip_level_by_reward_fun() {
  if (mission_index() <= kLastFreeSkip) {
    skip_level_reward_return();
    return;
  }
  // The ads manager's grant of slot 3 calls skip_level_reward_return.
  if (_ads_manager* ads = _ads_manager::Instance(app()))
    ads->_show_rewarded(kSkipRewardSlot);
  else
    log().error("GameStat.skip_level_by_reward_fun: no _ads_manager to grant the skip");
}

// Uses the same test as CompleteFun, so skipping mission 7 with level_complete at 7 stores 8, and
// skipping an older one changes nothing. The skip is also sent to analytics as a completed level,
// but flag, the splash counters and rate_us are left alone.
void GameStat::skip_level_reward_return() {
  PrefsStore& prefs = app().prefs();
  if (prefs.get_int(keys::level_num) == prefs.get_int(keys::level_complete))
    prefs.set_int(keys::level_complete, saturating_add(prefs.get_int(keys::level_complete), 1));
  set_active(loading_panel, true);
  app().statics<GameStatStatics>().DummyStats = 1;
  Check_LevelComplete_Analytics();
  app().scenes().load(names::Menu_Scene_index);
}

// The stored index starts at 0 and the event counts from 1: index 7 sends Level_Complete_8_v42
// with level_index 8.
void GameStat::Check_LevelComplete_Analytics() {
  counter = saturating_add(counter, 1);
  int shown = mission_index() + 1;
  app().system<Services>().analytics().send("Level_Complete_" + std::to_string(shown) + "_v42",
                                            {{"level_index", shown}});
}

void GameStat::Check_LevelFail_Analytics() { counter = saturating_add(counter, 1); }

// Runs one second after MyFun, so a completion that takes rate_us from 4 to 5 matches here.
// FirstRate then keeps the step from acting again, even if a later panel still finds 5 stored.
void GameStat::AdFunComplete() {
  PrefsStore& prefs = app().prefs();
  if (prefs.get_int(keys::rate_us) == 5 && prefs.get_int(keys::FirstRate) == 0) {
    prefs.set_int(keys::FirstRate, 1);
    NewSplashScript::statics(app()).b = 0;
  }
}

void GameStat::AdFunFail() {}

void GameStat::describe(ClassBuilder<GameStat>& c) {
  c.static_field("instance", &GameStatStatics::instance)
      .static_field("DummyStats", &GameStatStatics::DummyStats)
      .static_field("skip_level_val", &GameStatStatics::skip_level_val)
      .field("PausePanel", &GameStat::PausePanel)
      .field("CompletePanel", &GameStat::CompletePanel)
      .field("FailPanel", &GameStat::FailPanel)
      .field("TopBar_complete", &GameStat::TopBar_complete)
      .field("TopBar_fail", &GameStat::TopBar_fail)
      .field("CanvasOfPanel", &GameStat::CanvasOfPanel)
      .field("CFCanvas", &GameStat::CFCanvas)
      .field("FailReason", &GameStat::FailReason)
      .field("CompleteText", &GameStat::CompleteText)
      .field("total_reward_mission_text", &GameStat::total_reward_mission_text)
      .field("double_reward_text", &GameStat::double_reward_text)
      .field("GunView", &GameStat::GunView)
      .field("Scope", &GameStat::Scope)
      .field("reward_panel", &GameStat::reward_panel)
      .field("loading_panel", &GameStat::loading_panel)
      .field("a", &GameStat::a)
      .field("counter", &GameStat::counter)
      .field("flag", &GameStat::flag)
      .field("flag_fail", &GameStat::flag_fail)
      .field("CheckPauseFlag", &GameStat::CheckPauseFlag)
      .field("StealthButton", &GameStat::StealthButton)
      .field("home_btn", &GameStat::home_btn)
      .field("ComplpeteNativeObj", &GameStat::ComplpeteNativeObj)
      .field("fail_reason_statements", &GameStat::fail_reason_statements);
  // The step names passed to invoke in this class are spelled as registered here, so renaming a
  // step means changing both places.
  c.op("FailFun", &GameStat::FailFun)
      .op("FailFun1", &GameStat::FailFun1)
      .op("FailFun2", &GameStat::FailFun2)
      .op("FailFun2_new", &GameStat::FailFun2_new)
      .op("FailFun3", &GameStat::FailFun3)
      .op("FailFun4", &GameStat::FailFun4)
      .op("FailFun5", &GameStat::FailFun5)
      .op("fail_quick_responce_fun", &GameStat::fail_quick_responce_fun)
      .op("CompleteFun", &GameStat::CompleteFun)
      .op("MyFun", &GameStat::MyFun)
      .op("MyFun2", &GameStat::MyFun2)
      .op("MyFun3", &GameStat::MyFun3)
      .op("MyFun4", &GameStat::MyFun4)
      .op("MyFun5", &GameStat::MyFun5)
      .op("MyFun6", &GameStat::MyFun6)
      .op("MyFun7", &GameStat::MyFun7)
      .op("PauseFun", &GameStat::PauseFun)
      .op("ResumeFun", &GameStat::ResumeFun)
      .op("WriteCompleteText", &GameStat::WriteCompleteText)
      .op("RestartFun", &GameStat::RestartFun)
      .op("NextButton", &GameStat::NextButton)
      .op("double_rewrd_ad_function", &GameStat::double_rewrd_ad_function)
      .op("AddCoinsToReward_complete_panel", &GameStat::AddCoinsToReward_complete_panel)
      .op("AddCoinsToReward", &GameStat::AddCoinsToReward)
      .op("RewardPanelClose2", &GameStat::RewardPanelClose2)
      .op("skip_level_by_reward_fun", &GameStat::skip_level_by_reward_fun)
      .op("skip_level_reward_return", &GameStat::skip_level_reward_return)
      .op("Check_LevelComplete_Analytics", &GameStat::Check_LevelComplete_Analytics)
      .op("Check_LevelFail_Analytics", &GameStat::Check_LevelFail_Analytics)
      .op("AdFunComplete", &GameStat::AdFunComplete)
      .op("AdFunFail", &GameStat::AdFunFail);
}

}  // namespace game
