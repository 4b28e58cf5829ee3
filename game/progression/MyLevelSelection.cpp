/*
 * Runs the mission menu off the count of cleared missions in the prefs store, which on_create
 * corrects before start reads it. Painting, scrolling and the upgrade hints all follow from that
 * count; the hints come from a rule table pairing a part's level with a mission count, and
 * GoToUpgrade walks a second such table to steer the upgrade screen. A mission is chosen through
 * set_level_number, which stores it and restyles the heading. gameplay then settles the stored
 * number, swaps the canvases and lets two things run side by side: a timed call to loading_delay
 * and a sequence that fills the bar over the same 1.5 seconds.
 */
#include "game/progression/MyLevelSelection.h"

#include <cmath>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Math.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Text.h"
#include "game/armory/UpgradationOfGuns.h"
#include "game/common/Keys.h"
#include "game/common/UiSteps.h"
#include "game/rules/AnimatedText.h"
#include "game/shell/MainMenu.h"

namespace game {

using namespace eng;

namespace {

// A stored "all 49 cleared" shows the last mission as the one to play.
constexpr int kAllCleared = 49;
constexpr int kLastMission = 48;
// Missions from this number on get the special heading and frame.
constexpr int kFirstSpecialMission = 36;
// Seconds that start_loading stays on the full bar before it ends.
constexpr double kLoadedHold = 0.5;

// The list's scroll position for the current mission: the first mission of each band of rows.
struct ScrollBand {
  // Lowest cleared count that belongs to the band, itself included.
  int from;
  float value;
};
// Must stay sorted from the highest `from` down, because SetScrollBar takes the first band that
// fits: a count of 20 fails 44, 38, 32 and 26 and stops at 19, giving 0.4342858. The closing entry
// at 0 catches every count that is not negative.
constexpr ScrollBand kScrollBands[] = {{44, 0.992302f},  {38, 0.8500826f}, {32, 0.7141544f}, {26, 0.567756f},
                                       {19, 0.4342858f}, {13, 0.297108f},  {6, 0.1425f},     {0, 0.0f}};

// A new kind needs a case in level_key, text_of, open_kind and the switch of
// prepare_recommendation, besides its rows in the two rule tables.
enum class Kind { Scope, Magazine, Muzzle, Ammo };

// The store key that holds the part's level. The return after the switch covers a value outside
// the enum, which would otherwise leave the function without a result.
std::string_view level_key(Kind k) {
  switch (k) {
    case Kind::Scope:
      return keys::GunScope1;
    case Kind::Magazine:
      return keys::GunMagazine1;
    case Kind::Muzzle:
      return keys::GunMuzzle1;
    case Kind::Ammo:
      return keys::GunAmmo1;
  }
  return keys::GunScope1;
}

// The two spaces before the part name are the game's own.
constexpr const char* kScopeText = "It is recommend to upgrade your gun's  Scope";
constexpr const char* kMagazineText = "It is recommend to upgrade your gun's  Magazine";
constexpr const char* kMuzzleText = "It is recommend to upgrade your gun's  Muzzle to increase the Range";
constexpr const char* kAmmoText = "It is recommend to upgrade your gun's  Ammo to increase the Damage";

const char* text_of(Kind k) {
  switch (k) {
    case Kind::Scope:
      return kScopeText;
    case Kind::Magazine:
      return kMagazineText;
    case Kind::Muzzle:
      return kMuzzleText;
    case Kind::Ammo:
      return kAmmoText;
  }
  return kScopeText;
}

// A part at `level` is due for an upgrade once `from` missions are cleared.
struct Rule {
  Kind kind;
  // Compared for equality. Each table lists a kind's level once, so at most one rule per kind can
  // match at a time.
  int level;
  // Inclusive lower bound: a scope at level 1 with `from` 10 is due at 10 cleared missions and
  // stays due until its level changes.
  int from;
};

// The recommendation prepared at menu start. The stock scope gets its marker like every other
// rule (the game left it unset); the ammunition at level 2 has no start rule.
constexpr Rule kStartRules[] = {
    {Kind::Scope, 0, 3},     {Kind::Scope, 1, 10},    {Kind::Scope, 2, 18}, {Kind::Magazine, 0, 6},
    {Kind::Magazine, 1, 13}, {Kind::Magazine, 2, 24}, {Kind::Muzzle, 0, 8}, {Kind::Muzzle, 1, 16},
    {Kind::Muzzle, 2, 28},   {Kind::Ammo, 0, 14},     {Kind::Ammo, 1, 30},
};

// Where the upgrade button puts the upgrade screen: the open operation of the kind, then as many
// steps right as the next level's item lies along the carousel.
constexpr Rule kUpgradeRules[] = {
    {Kind::Scope, 0, 2},     {Kind::Scope, 1, 10},    {Kind::Scope, 2, 18}, {Kind::Magazine, 0, 6},
    {Kind::Magazine, 1, 13}, {Kind::Magazine, 2, 24}, {Kind::Muzzle, 0, 8}, {Kind::Muzzle, 1, 16},
    {Kind::Muzzle, 2, 28},   {Kind::Ammo, 0, 14},     {Kind::Ammo, 1, 30},  {Kind::Ammo, 2, 24},
};

void open_kind(UpgradationOfGuns& upgrade, Kind k) {
  switch (k) {
    case Kind::Scope:
      return upgrade.ScopeOpen();
    case Kind::Magazine:
      return upgrade.MagazineOpen();
    case Kind::Muzzle:
      return upgrade.MuzzleOpen();
    case Kind::Ammo:
      return upgrade.AmmoOpen();
  }
}

Color rgba(float r, float g, float b, float a) { return Color(r, g, b, a); }

// Unset references and objects without an Image are skipped, so the button lists may have gaps.
void paint(GameObject* obj, Color c) {
  if (!obj) return;
  if (Image* img = obj->get_component<Image>()) img->color = c;
}

// Whole percent, halves away from zero: 0.42 shows 42.
std::string percent(float fill) { return std::to_string(std::lround(fill * 100.0f)); }

}  // namespace

// Names the object's path in the scene, so that a reference left unset can be traced to the
// component that lacks it.
void MyLevelSelection::report(const std::string& what) const {
  log().warning("MyLevelSelection on \"" + game_object().path() + "\": " + what);
}

// Only the exact count 49 is rewritten, to 48. Left at 49, colour_buttons would treat indices 0 to
// 48 as cleared and look for the current mission at index 49. Doing it here means that start and
// the delayed SetScrollBar both read the corrected count.
void MyLevelSelection::on_create() {
  statics(app()).instance = this;
  PrefsStore& prefs = app().prefs();
  if (prefs.get_int(keys::level_complete) == kAllCleared) prefs.set_int(keys::level_complete, kLastMission);
}

void MyLevelSelection::start() {
  // Called by name after 0.05 seconds; the string has to agree with the one describe registers.
  invoke("SetScrollBar", kScrollDelay);
  PrefsStore& prefs = app().prefs();
  // With `user` at 0 and the first tutorial not marked done, both stored mission numbers go back
  // to 0, whatever was chosen earlier. gameplay applies the same rule again just before loading.
  if (prefs.get_int(keys::user) == 0 && prefs.get_int(keys::Tutorial_lvl1) == 0) {
    prefs.set_int(keys::level_num, 0);
    prefs.set_int(keys::level_num1, 0);
  }
  const Color white = rgba(white_color_r, white_color_g, white_color_b, white_color_a);
  // Runs before colour_buttons, so an object that sits in both lists ends up with its progress
  // colour and not with white.
  for (const Ref<GameObject>& ref : LevelButtonsToBeAnimate) {
    if (GameObject* obj = ref.get()) {
      obj->set_active(true);
      paint(obj, white);
    }
  }
  const int complete = prefs.get_int(keys::level_complete);
  colour_buttons(complete);
  // The rule tables read the part levels of gun 0 alone, so with another gun selected no hint is
  // prepared.
  if (prefs.get_int(keys::gun) != 0) return;
  prepare_recommendation(complete);
}

// Buttons count from 0, so the cleared count is also the index of the mission to play next. With 5
// cleared, buttons 0 to 4 get the cleared colour, 5 the current one and 6 onwards the locked one.
// Buttons 0 to 5 can be pressed, which keeps cleared missions open for replay.
void MyLevelSelection::colour_buttons(int complete) {
  const Color cleared = rgba(cleared_color_r, cleared_color_g, cleared_color_b, cleared_color_a);
  const Color current =
      rgba(mission_toplay_color_r, mission_toplay_color_g, mission_toplay_color_b, mission_toplay_color_a);
  const Color locked = rgba(locked_color_r, locked_color_g, locked_color_b, locked_color_a);
  for (size_t i = 0; i < Levels.size(); ++i) {
    GameObject* obj = Levels[i].get();
    if (!obj) continue;
    const int index = static_cast<int>(i);
    paint(obj, index < complete ? cleared : (index == complete ? current : locked));
    if (Button* button = obj->get_component<Button>()) button->interactable = index <= complete;
  }
}

// Goes through the whole table without stopping at a match, so several parts can be highlighted at
// once while RecText keeps the text of the last match. With 14 missions cleared and all four parts
// at level 0, the rules from 3, 6, 8 and 14 all apply: four markers are switched on and the text
// names the Ammo. The order of the table therefore decides which part the text speaks of.
void MyLevelSelection::prepare_recommendation(int complete) {
  PrefsStore& prefs = app().prefs();
  for (const Rule& rule : kStartRules) {
    if (prefs.get_int(level_key(rule.kind)) != rule.level || complete < rule.from) continue;
    set_active(RecommendationPanel, false);
    write(RecText, text_of(rule.kind));
    switch (rule.kind) {
      case Kind::Scope:
        set_active(HighlightedScope, true);
        break;
      case Kind::Magazine:
        set_active(HighlightedMagazine, true);
        break;
      case Kind::Muzzle:
        set_active(HighlightedMuzzle, true);
        break;
      case Kind::Ammo:
        set_active(HighlightedAmmo, true);
        break;
    }
  }
}

// Hides both arrows again on every update, so switching one on elsewhere does not last.
void MyLevelSelection::update() {
  set_active(LeftButton, false);
  set_active(RightButton, false);
}

// A negative count leaves the list where it is. The value set is that of the band and not of the
// single mission, so counts 6 to 12 all scroll to 0.1425.
void MyLevelSelection::SetScrollBar() {
  const int complete = app().prefs().get_int(keys::level_complete);
  if (complete < 0) return;
  ScrollBar* bar = ScrollBarOfLevels.get();
  if (!bar) {
    report("ScrollBarOfLevels is not set; the list is not scrolled");
    return;
  }
  for (const ScrollBand& band : kScrollBands) {
    if (complete >= band.from) {
      bar->set_value(band.value);
      return;
    }
  }
}

// `n` counts from 1 against the highlights: n = 3 sets "work" on the animator at index 2 and
// clears it on the others, and 0 clears it on all of them. The number is stored first because the
// theme call at the end reads it back from the store.
void MyLevelSelection::set_level_number(int n) {
  app().prefs().set_int(keys::level_num, n);
  for (size_t i = 0; i < LevelButtonsToBeAnimate.size(); ++i) {
    GameObject* obj = LevelButtonsToBeAnimate[i].get();
    if (Animator* anim = obj ? obj->get_component<Animator>() : nullptr)
      anim->set_bool("work", n == static_cast<int>(i) + 1);
  }
  set_theme_level_slsection_container();
}

// Takes the mission from the store and not from a parameter, so it can also be called alone,
// provided level_num is already written. Number 35 still gets the normal heading and frame, 36 the
// special ones.
void MyLevelSelection::set_theme_level_slsection_container() {
  const bool special = app().prefs().get_int(keys::level_num) >= kFirstSpecialMission;
  if (Text* heading = mission_statment_text.get()) {
    heading->color = special ? rgba(special_level_color_heading_r, special_level_color_heading_g,
                                    special_level_color_heading_b, special_level_color_heading_a)
                             : rgba(normal_level_color_heading_r, normal_level_color_heading_g,
                                    normal_level_color_heading_b, normal_level_color_heading_a);
  }
  if (Image* frame = mission_desp_frame_orignal.get())
    frame->sprite = special ? mission_desp_frame2 : mission_desp_frame1;
}

// Shows one highlight object and hides the rest, where set_level_number leaves them active and
// only switches their animation. `a` counts from 1; a value outside the list, such as 0, hides
// them all.
void MyLevelSelection::LevelAnimate(int a) {
  for (size_t i = 0; i < LevelButtonsToBeAnimate.size(); ++i)
    set_active(LevelButtonsToBeAnimate[i], static_cast<int>(i) == a - 1);
}

// Settles which mission is played before anything loads. For `user` 1 the index shown by the
// statement panel replaces the number stored by set_level_number; otherwise an unfinished first
// tutorial forces mission 0, and in the remaining case the stored number stands.
void MyLevelSelection::gameplay() {
  app().system<Services>().ads().show_interstitial(kInterstitial, 1, {});
  app().system<RenderWorld>().fog = false;
  if (MainMenu* menu = MainMenu::instance(app())) menu->promo_ban_fun_hide();

  PrefsStore& prefs = app().prefs();
  if (prefs.get_int(keys::user) == 1) {
    const AnimatedText* shown = MissionDes ? MissionDes->get_component<AnimatedText>() : nullptr;
    if (shown) {
      prefs.set_int(keys::level_num, shown->stringIndex);
      prefs.set_int(keys::level_num1, shown->stringIndex);
    } else {
      report("MissionDes has no AnimatedText; the chosen mission is kept as it is");
    }
  } else if (prefs.get_int(keys::Tutorial_lvl1) == 0) {
    prefs.set_int(keys::level_num, 0);
    prefs.set_int(keys::level_num1, 0);
  }

  set_active(LoadingCamera, true);
  set_active(main_canvas, false);
  set_active(loading_canvas, true);
  // Silent while loading; the mission scene sets the volume from the setting again.
  if (prefs.get_float(keys::sound) == 1.0f) AudioListener::set_volume(app(), 0);

  // Has to come before start_sequence below, or it would stop the new filling sequence as well.
  stop_all_sequences();
  // loading_delay reads this field when it fires, so it must be set before the wait is over.
  scene_index = kMissionScene;
  invoke("loading_delay", kLoadingDelay);
  // The mission loads at once when the wait is over, so the loading screen's bar shows the wait.
  start_sequence("fill_while_waiting", fill_while_waiting());
}

// Draws the wait and not any real loading: 0.75 seconds in, the fill is 0.75 / 1.5 and the text
// reads "50 %". The last frame can overshoot the wait, so the full bar is drawn separately after
// the loop.
Sequence MyLevelSelection::fill_while_waiting() {
  for (float waited = 0; waited < kLoadingDelay; waited += time().delta) {
    show_loading(waited / kLoadingDelay, " %");
    co_await next_frame();
  }
  show_loading(1.0f, "%");
}

// Loads whatever scene_index holds at that moment; gameplay puts kMissionScene there.
void MyLevelSelection::loading_delay() { app().scenes().load(scene_index); }

void MyLevelSelection::show_loading(float fill, const char* sign) {
  if (Image* bar = loading_bar.get()) bar->set_fill_amount(fill);
  write(loading_percentage, percent(fill) + sign);
}

// Loads in the background and moves the bar towards the reported progress by at most the frame's
// time, so a jump in progress still shows as a steady rise. The bar starts from its present fill:
// from 0.2, reaching 1 takes at least 0.8 seconds. scene_index must be set beforehand.
Sequence MyLevelSelection::start_loading() {
  std::shared_ptr<AsyncLoad> load = app().scenes().load_async(scene_index);
  float fill = loading_bar ? loading_bar->fill_amount() : 0.0f;
  while (!load->is_done) {
    fill = move_towards(fill, load->progress, time().delta);
    show_loading(fill, " %");
    co_await next_frame();
  }
  if (load->failed) report("scene " + std::to_string(scene_index) + " could not be loaded");
  // Loading may finish well before the bar does, so the rest is filled at the same pace.
  while (fill < 1.0f) {
    fill = move_towards(fill, 1.0f, time().delta);
    show_loading(fill, "%");
    co_await next_frame();
  }
  co_await wait(kLoadedHold);
}

void MyLevelSelection::RecClose() { set_active(RecommendationPanel, false); }

// Expects the upgrade screen as a component on this same object. Each due part is opened in table
// order, which leaves the last due kind as the last one opened.
void MyLevelSelection::GoToUpgrade() {
  UpgradationOfGuns* upgrade = get_component<UpgradationOfGuns>();
  if (!upgrade) {
    report("GoToUpgrade: no upgrade screen (UpgradationOfGuns) on this object");
    return;
  }
  PrefsStore& prefs = app().prefs();
  const int complete = prefs.get_int(keys::level_complete);
  for (const Rule& rule : kUpgradeRules) {
    if (prefs.get_int(level_key(rule.kind)) != rule.level || complete < rule.from) continue;
    if (!upgrade->Guns.empty())
      if (GameObject* gun = upgrade->Guns.front().get()) gun->set_active(true);
    // The kind is opened before the steps because Right moves along the carousel that this call
    // opens. A part at level 1 gives two steps, for `step` 0 and 1.
    open_kind(*upgrade, rule.kind);
    // The carousel rests on the item of the next level: one step right per level.
    for (int step = 0; step <= rule.level; ++step) upgrade->Right();
  }
}

// Registers fields and operations under string names. "SetScrollBar" and "loading_delay" are also
// the names passed to invoke, so a rename has to change both places.
void MyLevelSelection::describe(ClassBuilder<MyLevelSelection>& c) {
  using S = MyLevelSelection;
  c.field("cleared_color_r", &S::cleared_color_r)
      .field("cleared_color_g", &S::cleared_color_g)
      .field("cleared_color_b", &S::cleared_color_b)
      .field("cleared_color_a", &S::cleared_color_a)
      .field("locked_color_r", &S::locked_color_r)
      .field("locked_color_g", &S::locked_color_g)
      .field("locked_color_b", &S::locked_color_b)
      .field("locked_color_a", &S::locked_color_a)
      .field("mission_toplay_color_r", &S::mission_toplay_color_r)
      .field("mission_toplay_color_g", &S::mission_toplay_color_g)
      .field("mission_toplay_color_b", &S::mission_toplay_color_b)
      .field("mission_toplay_color_a", &S::mission_toplay_color_a)
      .field("white_color_r", &S::white_color_r)
      .field("white_color_g", &S::white_color_g)
      .field("white_color_b", &S::white_color_b)
      .field("white_color_a", &S::white_color_a)
      .field("Levels", &S::Levels)
      .field("LoadingPanel", &S::LoadingPanel)
      .field("MissionDes", &S::MissionDes)
      .field("ClearedImage", &S::ClearedImage)
      .field("LockedImage", &S::LockedImage)
      .field("RecommendationPanel", &S::RecommendationPanel)
      .field("RecText", &S::RecText)
      .field("HighlightedScope", &S::HighlightedScope)
      .field("HighlightedMuzzle", &S::HighlightedMuzzle)
      .field("HighlightedMagazine", &S::HighlightedMagazine)
      .field("HighlightedAmmo", &S::HighlightedAmmo)
      .field("HighlightedArrow", &S::HighlightedArrow)
      .field("LeftButton", &S::LeftButton)
      .field("RightButton", &S::RightButton)
      .field("LevelButtonsToBeAnimate", &S::LevelButtonsToBeAnimate)
      .field("ScrollBarOfLevels", &S::ScrollBarOfLevels)
      .field("LoadingCamera", &S::LoadingCamera)
      .field("main_canvas", &S::main_canvas)
      .field("loading_canvas", &S::loading_canvas)
      .field("mission_desp_frame_orignal", &S::mission_desp_frame_orignal)
      .field("mission_desp_frame1", &S::mission_desp_frame1)
      .field("mission_desp_frame2", &S::mission_desp_frame2)
      .field("mission_statment_text", &S::mission_statment_text)
      .field("normal_level_color_heading_r", &S::normal_level_color_heading_r)
      .field("normal_level_color_heading_g", &S::normal_level_color_heading_g)
      .field("normal_level_color_heading_b", &S::normal_level_color_heading_b)
      .field("normal_level_color_heading_a", &S::normal_level_color_heading_a)
      .field("special_level_color_heading_r", &S::special_level_color_heading_r)
      .field("special_level_color_heading_g", &S::special_level_color_heading_g)
      .field("special_level_color_heading_b", &S::special_level_color_heading_b)
      .field("special_level_color_heading_a", &S::special_level_color_heading_a)
      .field("scene_index", &S::scene_index)
      .field("loading_percentage", &S::loading_percentage)
      .field("loading_bar", &S::loading_bar)
      .static_field("instance", &MyLevelSelectionStatics::instance)
      .op("SetScrollBar", &S::SetScrollBar)
      .op("set_level_number", &S::set_level_number)
      .op("set_theme_level_slsection_container", &S::set_theme_level_slsection_container)
      .op("LevelAnimate", &S::LevelAnimate)
      .op("gameplay", &S::gameplay)
      .op("loading_delay", &S::loading_delay)
      .op("start_loading", &S::start_loading)
      .op("RecClose", &S::RecClose)
      .op("GoToUpgrade", &S::GoToUpgrade);
}

}  // namespace game
