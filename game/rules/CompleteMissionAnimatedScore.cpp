/*
 * Works out the reward for a finished mission, pays it into the stored coins and reveals the
 * figures step by step. start does the arithmetic, fills in the texts and makes the payment, then
 * shows the first row and schedules Animation1; the Animation methods only switch objects on and
 * pass control along. The running panel is published through the statics, where instance finds it.
 */
#include "game/rules/CompleteMissionAnimatedScore.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Saturating.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"

namespace game {

using namespace eng;

namespace {

void write(const Ref<Text>& text, int value) {
  if (text) text->text = std::to_string(value);
}

void write(const Ref<GameObject>& obj, int value) {
  if (!obj) return;
  if (auto* text = obj->get_component<Text>()) text->text = std::to_string(value);
}

void show(const Ref<GameObject>& obj) {
  if (obj) obj->set_active(true);
}

// A reward row is the parent of its text; a text placed at the root is its own row.
void show_row(const Ref<Text>& text) {
  if (!text) return;
  GameObject& obj = text->game_object();
  (obj.parent() ? *obj.parent() : obj).set_active(true);
}

// Sets both states, so a button stored as inactive or as non-interactable ends up usable either
// way.
void reveal(const Ref<Button>& button) {
  if (!button) return;
  button->interactable = true;
  button->game_object().set_active(true);
}

}  // namespace

CompleteMissionAnimatedScore* CompleteMissionAnimatedScore::instance(App& app) {
  return app.statics<CompleteMissionAnimatedScoreStatics>().instance.get();
}

int CompleteMissionAnimatedScore::mission_reward(int mission_index) const {
  // The range check comes before the cast, so a negative index reaches the error path rather than
  // wrapping to a huge size_t.
  if (mission_index >= 0 && mission_index < static_cast<int>(LevelRewards.size()))
    return LevelRewards[static_cast<size_t>(mission_index)];
  // The shot points are still paid; only the mission's own reward is missing from the scene data.
  log().error("CompleteMissionAnimatedScore on '" + game_object().path() + "': LevelRewards has " +
              std::to_string(LevelRewards.size()) + " entries, none for mission index " +
              std::to_string(mission_index) + "; the mission reward counts as 0");
  return 0;
}

void CompleteMissionAnimatedScore::start() {
  app().statics<CompleteMissionAnimatedScoreStatics>().instance = this;
  PrefsStore& prefs = app().prefs();
  Reward1 = mission_reward(stored::mission(app(), keys::level_num));
  Reward2 = prefs.get_int(keys::body_shot_score);
  Reward3 = prefs.get_int(keys::head_shot_score);
  // For example 500, 40 and 60 give 600; the nested saturating adds keep a very large sum at the
  // int limit instead of overflowing.
  TotalReward = saturating_add(saturating_add(Reward1, Reward2), Reward3);
  write(MissionRewardText, Reward1);
  write(EnemiesKilledReward, Reward2);
  write(HeadshotText, Reward3);
  write(TotalText, TotalReward);
  // The payment is made at once, so it does not depend on the timed steps running to the end.
  // Every run of start pays.
  prefs.set_int(keys::coins, saturating_add(prefs.get_int(keys::coins), TotalReward));
  // Only a figure to display, 1200 for a total of 600; no extra coins are added here.
  doubled_reward_counter = saturating_mul(2, TotalReward);
  write(double_reward_text1, doubled_reward_counter);
  write(double_reward_text2, doubled_reward_counter);
  show_row(MissionRewardText);
  invoke("Animation1", kAnimation1Delay);
}

// The next delay starts counting when this step runs, so the delays add up: 0.75 s, then 1.25 s
// for Animation2.
void CompleteMissionAnimatedScore::Animation1() {
  show_row(EnemiesKilledReward);
  invoke("Animation2", kAnimation2Delay);
}

void CompleteMissionAnimatedScore::Animation2() {
  show_row(HeadshotText);
  invoke("Animation3", kAnimation3Delay);
}

void CompleteMissionAnimatedScore::Animation3() {
  show_row(TotalText);
  invoke("Animation4", kAnimation4Delay);
}

void CompleteMissionAnimatedScore::Animation4() {
  show(double_you_coin_btn);
  invoke("Animation5", kAnimation5Delay);
}

// The last step schedules nothing. The buttons come only here, after the total has been shown.
void CompleteMissionAnimatedScore::Animation5() {
  show(Glow);
  reveal(NextButton);
  reveal(RestartButton);
}

void CompleteMissionAnimatedScore::describe(ClassBuilder<CompleteMissionAnimatedScore>& c) {
  using C = CompleteMissionAnimatedScore;
  c.static_field("instance", &CompleteMissionAnimatedScoreStatics::instance);
  c.field("MissionRewardText", &C::MissionRewardText)
      .field("EnemiesKilledReward", &C::EnemiesKilledReward)
      .field("HeadshotText", &C::HeadshotText)
      .field("TotalText", &C::TotalText)
      .field("Reward1", &C::Reward1)
      .field("Reward2", &C::Reward2)
      .field("Reward3", &C::Reward3)
      .field("TotalReward", &C::TotalReward)
      .field("LevelRewards", &C::LevelRewards)
      .field("double_reward_text1", &C::double_reward_text1)
      .field("double_reward_text2", &C::double_reward_text2)
      .field("double_you_coin_btn", &C::double_you_coin_btn)
      .field("NextButton", &C::NextButton)
      .field("RestartButton", &C::RestartButton)
      .field("Glow", &C::Glow)
      .field("doubled_reward_counter", &C::doubled_reward_counter);
  // These names match the strings passed to invoke, so renaming a step means changing both places.
  c.op("Animation1", &C::Animation1)
      .op("Animation2", &C::Animation2)
      .op("Animation3", &C::Animation3)
      .op("Animation4", &C::Animation4)
      .op("Animation5", &C::Animation5);
}

}  // namespace game
