/*
 * Moves the player through three panels, main_, mission and levelsel, by switching them on and
 * off, and ends in a scene load. on_create picks the opening panel from a flag shared with
 * PauseGame, and start then opens or locks stages and groups from the stored MissionCheck count.
 * Play and MissionLevel lead inwards, while BackMission and BackMain lead out again. setlevel
 * stores the chosen stage and starts Loading, which shows the loading panel for a fixed time
 * before it changes the scene.
 */
#include "game/progression/levelSelection.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/rules/PauseGame.h"

namespace game {

using namespace eng;

namespace {

// An unset reference is skipped, so a scene may leave out panels it does not use.
void show_panel(const Ref<GameObject>& panel, bool on) {
  if (GameObject* p = panel.get()) p->set_active(on);
}

}  // namespace

// `next` refers to the shared flag itself, so its value is copied before it is cleared. Clearing
// it makes the jump to the group panel happen once; the next visit opens on main_ again.
void levelSelection::on_create() {
  bool& next = PauseGame::statics(app()).IsNextLevelButtonClick;
  const bool to_stages = next;
  next = false;
  show_panel(main_, !to_stages);
  show_panel(mission, to_stages);
  show_panel(levelsel, false);
}

void levelSelection::start() {
  // A time scale left behind by a stage must not carry over into the menu.
  time().time_scale = 1;
  // The sound stays as it was switched before a stage; the switch shows which it is.
  const bool sound_on = AudioListener::volume(app()) > 0;
  show_panel(SoundOn, sound_on);
  show_panel(SoundOff, !sound_on);
  const int cleared = app().prefs().get_int(keys::MissionCheck);
  for (size_t i = 0; i < b.size(); ++i) {
    // With a count of 3, stages 0, 1 and 2 are open and stage 3 is locked. Stage 0 is open even at
    // a count of 0, and its button is left as the scene set it.
    const bool open = i == 0 || static_cast<int>(i) < cleared;
    if (Button* button = b[i].get(); button && i > 0) button->interactable = open;
    if (i < b_locks.size()) show_panel(b_locks[i], !open);
  }
  for (size_t g = 0; g < mis.size(); ++g) {
    // A group opens together with its first stage: for group 1 the count must exceed 10, and at 11
    // the stage with index 10 is open as well.
    const bool open = g == 0 || cleared > kStagesPerGroup * static_cast<int>(g);
    if (Button* button = mis[g].get(); button && g > 0) button->interactable = open;
    if (g < mis_locks.size()) show_panel(mis_locks[g], !open);
  }
}

void levelSelection::Play() {
  show_panel(main_, false);
  show_panel(mission, true);
}

void levelSelection::BackMission() {
  show_panel(mission, true);
  show_panel(levelsel, false);
}

void levelSelection::BackMain() {
  show_panel(main_, true);
  show_panel(mission, false);
}

// All groups are hidden first, so the one chosen earlier does not stay visible beside the new one.
// `a` counts from 0. A number outside the list is logged, and the levelsel panel then opens with
// no group shown.
void levelSelection::MissionLevel(int a) {
  for (const auto& group : level) show_panel(group, false);
  if (a >= 0 && a < static_cast<int>(level.size()))
    show_panel(level[static_cast<size_t>(a)], true);
  else
    log().error("levelSelection on \"" + game_object().path() + "\": no group " + std::to_string(a) + " of " +
                std::to_string(level.size()));
  show_panel(levelsel, true);
}

// The stage is written before the sequence starts, so it is in the store by the time the scene
// changes.
void levelSelection::setlevel(int a) {
  app().prefs().set_int(keys::Level, a);
  start_sequence("Loading", Loading());
}

// The two waits add up to 3 seconds with the loading panel up, and only then does the load begin.
Sequence levelSelection::Loading() {
  show_panel(loding, true);
  co_await wait(kLoadingShown);
  co_await wait(kLoadingHold);
  app().scenes().load(names::main);
}

// The choice lives in the listener's volume and is not written to the store; start reads that
// volume back to set the two switch objects.
void levelSelection::show_sound(bool on) {
  show_panel(SoundOn, on);
  show_panel(SoundOff, !on);
  AudioListener::set_volume(app(), on ? 1.0f : 0.0f);
}

void levelSelection::SoundOnn() { show_sound(true); }
void levelSelection::SoundOf() { show_sound(false); }

// An empty link makes the button do nothing; MoreDev follows the same rule.
void levelSelection::RateUs() {
  if (!rate_link.empty()) app().system<Services>().platform().open_url(rate_link);
}

void levelSelection::MoreDev() {
  if (!developer_link.empty()) app().system<Services>().platform().open_url(developer_link);
}

// The picker has no way out of the game of its own.
void levelSelection::Quit() {}

void levelSelection::describe(ClassBuilder<levelSelection>& c) {
  c.field("main_", &levelSelection::main_)
      .field("mission", &levelSelection::mission)
      .field("levelsel", &levelSelection::levelsel)
      .field("b", &levelSelection::b)
      .field("mis", &levelSelection::mis)
      .field("level", &levelSelection::level)
      .field("b_locks", &levelSelection::b_locks)
      .field("mis_locks", &levelSelection::mis_locks)
      .field("SoundOn", &levelSelection::SoundOn)
      .field("SoundOff", &levelSelection::SoundOff)
      .field("loding", &levelSelection::loding)
      .field("rate_link", &levelSelection::rate_link)
      .field("developer_link", &levelSelection::developer_link)
      .op("Play", &levelSelection::Play)
      .op("BackMission", &levelSelection::BackMission)
      .op("BackMain", &levelSelection::BackMain)
      .op("MissionLevel", &levelSelection::MissionLevel)
      .op("setlevel", &levelSelection::setlevel)
      .op("SoundOnn", &levelSelection::SoundOnn)
      .op("SoundOf", &levelSelection::SoundOf)
      .op("RateUs", &levelSelection::RateUs)
      .op("MoreDev", &levelSelection::MoreDev)
      .op("Quit", &levelSelection::Quit)
      .op("Loading", &levelSelection::Loading);
}

}  // namespace game
