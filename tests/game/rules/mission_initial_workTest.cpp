// The mission rule set: which characters each behaviour order reaches (list, capability flag and
// health), the freeze around the briefing, and the target indicators it sets up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/indicator/IndicatorSystem.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/GameClasses.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/vehicles/RotateTyre.h"
#include "game/common/Keys.h"
#include "game/mission/shot/DamageManager.h"
#include "game/rules/mission_initial_work.h"

using namespace eng;
using game::Behaviour_AI;
using game::mission_initial_work;

namespace {

using List = std::vector<Ref<GameObject>> mission_initial_work::*;
using Flag = bool Behaviour_AI::*;

// Pointers to the parts of one character built by make, so that a check can look at the behaviour,
// agent, animator or weapons directly. It owns nothing; the objects belong to the App.
struct OrderedCharacter {
  GameObject* obj = nullptr;
  Behaviour_AI* ai = nullptr;
  NavAgent* agent = nullptr;
  Animator* anim = nullptr;
  GameObject* gun = nullptr;
  GameObject* gun2 = nullptr;
};

// One App and one rule set serve a whole test. make builds characters, the test puts them in the
// rule set's lists and gives an order, and the effect is read from the characters themselves.
// Errors logged on the way are collected in errors_, so a test can demand silence or one
// particular message.
class mission_initial_workTest : public ::testing::Test {
 protected:
  mission_initial_workTest() : app_(options()) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      // Lines below Error are dropped, so harmless log output does not upset the checks on
      // errors_.
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
    root_ = &app_.create_object("Level_5(Clone)");
    rules_ = &root_->add_component<mission_initial_work>();
  }

  // Static because it runs while app_ is being constructed, before the members declared after it
  // exist.
  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_rules_classes(*reg);
    reg->add<Behaviour_AI>("Behaviour_AI");
    reg->add<game::DamageManager>("DamageManager");
    reg->add<NavAgent>("NavAgent");
    reg->add<Animator>("Animator");
    game::register_vehicles_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }

  // A character as the mission templates have them: agent, animator, behaviour, health, weapons.
  OrderedCharacter make(const std::string& name, Flag flag, std::optional<int> hp) {
    OrderedCharacter c;
    // Flags, health and weapons are all set between begin_build and end_build, and awaken comes
    // last, so the behaviour wakes up with its references already in place.
    app_.begin_build();
    c.obj = &app_.create_object(name);
    c.agent = &c.obj->add_component<NavAgent>();
    c.anim = &c.obj->add_component<Animator>();
    c.ai = &c.obj->add_component<Behaviour_AI>();
    c.ai->anim = c.anim;
    // A null flag means no capability is switched on, which is how the tests get characters that
    // an order should pass over.
    if (flag) c.ai->*flag = true;
    // Without a value the character gets no DamageManager at all. That differs from health 0: the
    // one cannot be judged, the other counts as dead.
    if (hp) c.obj->add_component<game::DamageManager>().hp = *hp;
    c.gun = &app_.create_object("Gun", c.obj);
    c.gun2 = &app_.create_object("Gun2", c.obj);
    // The second weapon starts hidden so that an order that swaps weapons can be told from one
    // that does not.
    c.gun2->set_active(false);
    c.ai->gun_mine = c.gun;
    c.ai->gun_mine_2 = c.gun2;
    app_.end_build();
    app_.awaken(*c.obj);
    // A known speed to tell the vehicle halts apart from creation's vehicle speed.
    c.agent->speed = 5;
    return c;
  }

  App app_;
  GameObject* root_ = nullptr;
  mission_initial_work* rules_ = nullptr;
  std::vector<std::string> errors_;
};

// The latest rule set created replaces the earlier one as the current instance, and it starts live
// rather than frozen.
TEST_F(mission_initial_workTest, RegistersItselfAsTheRunningRuleSetWhenCreated) {
  EXPECT_EQ(mission_initial_work::instance(app_), rules_);
  GameObject& next = app_.create_object("Level_6(Clone)");
  auto& second = next.add_component<mission_initial_work>();
  EXPECT_EQ(mission_initial_work::instance(app_), &second);
  EXPECT_TRUE(second.disable_enable_bool);
}

// Each order over five characters: A flag and hp 100, B flag and hp 0, C no flag and hp 100,
// D flag and hp -100 (anything but 0 is living), E no flag and hp 0; plus an outsider that has
// the flag and is living but sits in every list except the order's own.
TEST_F(mission_initial_workTest, EachOrderReachesItsListFilteredByFlagAndHealth) {
  using Obeyed = std::function<bool(const OrderedCharacter&)>;
  // One row per order: its registered name, the list it walks, the capability it asks for (null if
  // none), a predicate that recognises obedience, and the expected answer for characters A to E in
  // that sequence.
  struct Case {
    const char* order;
    List list;
    Flag flag;
    Obeyed obeyed;
    bool expect[5];
  };
  Obeyed ran = [](const OrderedCharacter& c) { return c.ai->run; };
  Obeyed panicked = [](const OrderedCharacter& c) { return c.anim->get_bool("Nervous"); };
  // The first weapon must still be showing, which separates this order from the variant below that
  // puts the second one in its place.
  Obeyed shot = [](const OrderedCharacter& c) { return c.anim->get_bool("Shoot") && c.gun->active_self(); };
  Obeyed shot_swapped = [](const OrderedCharacter& c) {
    return c.anim->get_bool("Shoot") && c.gun2->active_self() && !c.gun->active_self();
  };
  Obeyed went_back = [](const OrderedCharacter& c) { return c.ai->goback; };
  // The halt is scheduled rather than immediate, so the pending call is the sign to look for.
  Obeyed halting = [](const OrderedCharacter& c) { return c.ai->is_invoking("halt_invoke"); };
  Obeyed car_halted = [](const OrderedCharacter& c) { return c.agent->speed == 0; };
  // Released vehicles get speed 9. Characters start at 5, so one the order never touched fails
  // both this check and the one for a halt.
  Obeyed car_released = [](const OrderedCharacter& c) { return c.agent->speed == 9; };
  Obeyed frozen = [](const OrderedCharacter& c) { return c.ai->wait_for_bullet; };
  Obeyed died = [](const OrderedCharacter& c) { return c.ai->death; };
  // The expected rows follow four rules. Flag and health not 0 gives A and D. Health alone, for
  // orders without a flag, gives A, C and D. The two vehicle orders look at the flag alone, so B
  // joins A and D although its health is 0. The bullet freeze takes vehicles or the living, which
  // leaves out just E.
  const Case cases[] = {
      {"run_fun",
       &mission_initial_work::all_humans,
       &Behaviour_AI::can_run,
       ran,
       {true, false, false, true, false}},
      {"panic_fun",
       &mission_initial_work::all_humans,
       &Behaviour_AI::can_getscared,
       panicked,
       {true, false, false, true, false}},
      {"panic_fun_only_enemy",
       &mission_initial_work::enemy,
       &Behaviour_AI::can_getscared,
       panicked,
       {true, false, false, true, false}},
      {"shoot_at_player_fun",
       &mission_initial_work::all_humans,
       &Behaviour_AI::can_shoot,
       shot,
       {true, false, false, true, false}},
      {"shoot_at_player_fun_2",
       &mission_initial_work::all_humans,
       &Behaviour_AI::can_shoot,
       shot_swapped,
       {true, false, false, true, false}},
      {"goback_fun",
       &mission_initial_work::enemy,
       &Behaviour_AI::can_go_back,
       went_back,
       {true, false, false, true, false}},
      {"halt_everyone",
       &mission_initial_work::all_humans,
       nullptr,
       halting,
       {true, false, true, true, false}},
      {"halt_car_fun",
       &mission_initial_work::enemy_vehicle,
       &Behaviour_AI::it_is_vehicle,
       car_halted,
       {true, true, false, true, false}},
      {"halt_not_car_fun",
       &mission_initial_work::enemy_vehicle,
       &Behaviour_AI::it_is_vehicle,
       car_released,
       {true, true, false, true, false}},
      // Vehicles are frozen whatever their health; everyone else while living.
      {"wait_for_bullet_hit_fun",
       &mission_initial_work::all_humans,
       &Behaviour_AI::it_is_vehicle,
       frozen,
       {true, true, true, true, false}},
      {"passive_enemy_death_fun",
       &mission_initial_work::pasive_enemy,
       nullptr,
       died,
       {true, false, true, true, false}},
  };
  const List lists[] = {&mission_initial_work::all_humans, &mission_initial_work::enemy,
                        &mission_initial_work::pasive_enemy, &mission_initial_work::enemy_vehicle};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.order);
    // The rule set is shared by all rows, so characters of the previous order must leave its lists
    // before the next group is added.
    for (List l : lists) (rules_->*l).clear();
    struct Variant {
      bool flag;
      int hp;
    };
    // The sequence must match the columns of expect, since both are read with the same index.
    const Variant variants[] = {{true, 100}, {true, 0}, {false, 100}, {true, -100}, {false, 0}};
    std::vector<OrderedCharacter> chars;
    for (const Variant& v : variants) {
      // For orders without a flag k.flag is null, so A and C end up as the same kind of character,
      // and the expected row treats them alike.
      chars.push_back(make("Person", v.flag ? k.flag : nullptr, v.hp));
      (rules_->*k.list).push_back(chars.back().obj);
    }
    // The outsider would obey if it were reached, having both flag and health. Placing it in the
    // other three lists exposes an order that walks the wrong one.
    OrderedCharacter outsider = make("Outsider", k.flag, 100);
    for (List l : lists)
      if (l != k.list) (rules_->*l).push_back(outsider.obj);

    // Orders are looked up by name in the class registry, so this also checks that each is
    // registered. The assertion has to come first because the next line calls through the result.
    ASSERT_TRUE(app_.classes().find("mission_initial_work")->op(k.order));
    app_.classes().find("mission_initial_work")->op(k.order)->call(*rules_, Value());

    for (size_t i = 0; i < chars.size(); ++i)
      EXPECT_EQ(k.obeyed(chars[i]), k.expect[i]) << "character "
                                                 << "ABCDE"[i];
    EXPECT_FALSE(k.obeyed(outsider)) << "the order reached a character outside its list";
  }
  // Dead or unflagged characters are passed over silently; being skipped is not an error.
  EXPECT_TRUE(errors_.empty());
}

// The table above covers passive enemies without the flag, who die at once. With
// can_die_with_passive the death is only scheduled, so it shows as a pending call while death is
// still false.
TEST_F(mission_initial_workTest, PassiveEnemiesDieAtOnceOrAfterTheDelayByTheirFlag) {
  OrderedCharacter now = make("Hostage", nullptr, 100);
  OrderedCharacter later = make("Hostage", &Behaviour_AI::can_die_with_passive, 100);
  rules_->pasive_enemy = {now.obj, later.obj};
  rules_->passive_enemy_death_fun();
  EXPECT_TRUE(now.ai->death);
  EXPECT_FALSE(later.ai->death);
  EXPECT_TRUE(later.ai->is_invoking("death_target_with_passive_fun_invoke"));
}

// A destroyed character leaves an empty reference in the list, and each order has to step over it
// without an error and carry on with the next entry.
TEST_F(mission_initial_workTest, RemovedCharactersAreSkippedAndTheOthersStillObey) {
  OrderedCharacter gone = make("Dead", &Behaviour_AI::can_run, 100);
  OrderedCharacter alive = make("Alive", &Behaviour_AI::can_run, 100);
  rules_->all_humans = {gone.obj, alive.obj};
  app_.destroy(*gone.obj);
  // The frame lets the removal take effect. The assertion that follows makes sure the first entry
  // really is empty, since otherwise the test would prove nothing.
  app_.step(1.0 / 60);
  ASSERT_FALSE(rules_->all_humans[0]);
  rules_->run_fun();
  rules_->wait_for_bullet_hit_fun();
  EXPECT_TRUE(alive.ai->run);
  EXPECT_TRUE(alive.ai->wait_for_bullet);
  EXPECT_TRUE(errors_.empty());
}

// The broken character comes first in the list, so the second one obeying shows that the order
// went on. The single error names both the object and the order, which is what someone needs to
// find the faulty entry.
TEST_F(mission_initial_workTest, ACharacterWithoutHealthIsLeftOutWithOneLineAndTheRestObey) {
  OrderedCharacter broken = make("No Health", &Behaviour_AI::can_run, std::nullopt);
  OrderedCharacter fine = make("Fine", &Behaviour_AI::can_run, 100);
  rules_->all_humans = {broken.obj, fine.obj};
  rules_->run_fun();
  EXPECT_FALSE(broken.ai->run);
  EXPECT_TRUE(fine.ai->run);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("No Health"), std::string::npos);
  EXPECT_NE(errors_[0].find("run_fun"), std::string::npos);
}

// The bullet freeze accepts a vehicle on its flag without needing its health, so a missing
// DamageManager causes no error here, unlike in run_fun. The agent's speed drops from 5 to 0.
TEST_F(mission_initial_workTest, AVehicleWithoutHealthIsStillFrozenForTheBulletCamera) {
  OrderedCharacter car = make("Real Car", &Behaviour_AI::it_is_vehicle, std::nullopt);
  rules_->all_humans = {car.obj};
  rules_->wait_for_bullet_hit_fun();
  EXPECT_TRUE(car.ai->wait_for_bullet);
  EXPECT_EQ(car.agent->speed, 0);
  EXPECT_TRUE(errors_.empty());
}

// A freeze switches off props, animators, agents and head-shot markers, and going live brings back
// all but the markers. Tyres stop for mission 16 alone, the one labelled 17 to the player, as in
// the names of the tyre fields.
TEST_F(mission_initial_workTest, FreezeHidesPropsStopsCharactersAndTheTyresOfMission16Only) {
  for (int mission : {16, 3}) {
    SCOPED_TRACE(mission);
    // The same rule set serves both passes and behaves differently, so the mission number is read
    // when the freeze happens and not remembered from creation.
    app_.prefs().set_int(keys::level_num1, mission);
    GameObject& prop = app_.create_object("Prop");
    OrderedCharacter person = make("Walker", nullptr, 100);
    GameObject& marker = app_.create_object("Head Marker");
    GameObject& tyre1 = app_.create_object("Tyre 1");
    GameObject& tyre2 = app_.create_object("Tyre 2");
    auto& spin1 = tyre1.add_component<game::RotateTyre>();
    auto& spin2 = tyre2.add_component<game::RotateTyre>();
    rules_->objects_of_levels = {&prop};
    rules_->humans = {person.obj};
    rules_->head_shot_indicators = {&marker};
    // Without this check switched on the freeze would leave the marker alone, as the next test
    // shows.
    rules_->show_headshot_indicator_check = true;
    rules_->tyrelvl17_1 = &tyre1;
    rules_->tyrelvl17_2 = &tyre2;

    rules_->disableNewGameObject();
    EXPECT_FALSE(rules_->disable_enable_bool);
    EXPECT_FALSE(prop.active_self());
    EXPECT_FALSE(person.anim->enabled());
    EXPECT_FALSE(person.agent->enabled());
    EXPECT_FALSE(marker.active_self());
    EXPECT_EQ(spin1.enabled(), mission != 16);
    EXPECT_EQ(spin2.enabled(), mission != 16);

    // Markers can be shown while everything else is still frozen; this is the briefing's way to
    // point them out.
    rules_->headshot_indicator_show();
    EXPECT_TRUE(marker.active_self());

    // The thaw also readies the second pass, which starts with the rule set live again.
    rules_->enableNewGameObject();
    EXPECT_TRUE(rules_->disable_enable_bool);
    EXPECT_TRUE(prop.active_self());
    EXPECT_TRUE(person.anim->enabled());
    EXPECT_TRUE(person.agent->enabled());
    EXPECT_TRUE(spin1.enabled());
    EXPECT_TRUE(spin2.enabled());
    // Going live leaves the head-shot markers to the briefing, which hides them itself.
    EXPECT_TRUE(marker.active_self());
  }
}

// A human with neither animator nor agent is passed over without an error. The freeze is entered
// here through initial_behaviours and left through initial_behaviours_redo, and the state flag
// changes as it does with the direct calls.
TEST_F(mission_initial_workTest, FreezeSkipsHumansWithoutControllerOrAgentAndHeadShotMarkersWhenUnused) {
  GameObject& bare = app_.create_object("Bare");
  GameObject& marker = app_.create_object("Head Marker");
  rules_->humans = {&bare};
  rules_->head_shot_indicators = {&marker};
  rules_->show_headshot_indicator_check = false;
  rules_->initial_behaviours();
  EXPECT_FALSE(rules_->disable_enable_bool);
  EXPECT_TRUE(marker.active_self());
  rules_->initial_behaviours_redo();
  EXPECT_TRUE(rules_->disable_enable_bool);
  EXPECT_TRUE(errors_.empty());
}

// Tracking needs nothing but indicator_bool. The markers have one more condition: in mission 0
// with Tutorial_lvl1 still 0 they stay hidden while tracking already runs. Once the tutorial is
// done, or in another mission, they appear at once.
TEST_F(mission_initial_workTest, IndicatorsAreSetUpFromTheFirstHumansUnlessTheTutorialHoldsThemBack) {
  struct Case {
    const char* name;
    bool indicator_bool;
    int mission;
    int tutorial_done;
    bool markers_on;
    bool tracking;
  };
  const Case cases[] = {
      {"no indicators in this mission", false, 3, 0, false, false},
      {"first-time player in the tutorial", true, 0, 0, false, true},
      {"tutorial replayed", true, 0, 1, true, true},
      {"any other mission", true, 3, 0, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The indicator system lives in the App and keeps its state between cases, so tracking left on
    // by one would hide a failure in the next.
    app_.system<IndicatorSystem>().stop_tracking();
    app_.prefs().set_int(keys::level_num1, k.mission);
    app_.prefs().set_int(keys::Tutorial_lvl1, k.tutorial_done);
    std::vector<GameObject*> markers;
    rules_->humans.clear();
    for (int i = 0; i < 3; ++i) {
      GameObject& h = app_.create_object("Target " + std::to_string(i));
      // The marker is the human's first child, and that is the object expected to end up in the
      // indicator list.
      GameObject& m = app_.create_object("Marker", &h);
      m.set_active(false);
      markers.push_back(&m);
      rules_->humans.push_back(&h);
    }
    rules_->indicator_bool = k.indicator_bool;
    // The length of this list decides how many humans get an indicator. Two empty slots for three
    // humans means the third marker must stay hidden, and the slots themselves are to be filled by
    // the call.
    rules_->indicator.assign(2, Ref<GameObject>());
    // No mission is numbered -1 here, so the value shows whether the call wrote level_ON or
    // returned without touching it.
    rules_->level_ON = -1;

    rules_->indicator_work_fun();

    EXPECT_EQ(app_.system<IndicatorSystem>().tracking(), k.tracking);
    EXPECT_EQ(markers[0]->active_self(), k.markers_on);
    EXPECT_EQ(markers[1]->active_self(), k.markers_on);
    EXPECT_FALSE(markers[2]->active_self()) << "only the first entries of humans carry an indicator";
    if (k.indicator_bool) {
      EXPECT_EQ(rules_->indicator[0].get(), markers[0]);
      EXPECT_EQ(rules_->indicator[1].get(), markers[1]);
      EXPECT_EQ(rules_->level_ON, k.mission);
    } else {
      EXPECT_FALSE(rules_->indicator[0]);
      EXPECT_EQ(rules_->level_ON, -1);
    }
  }
}

// In the tutorial the setup and the showing of markers are separate: the first call fills the list
// and starts tracking, and the second turns the marker on. Tutorial_lvl1 is never set here, so
// this is the first-time case.
TEST_F(mission_initial_workTest, TheTutorialTurnsMarkersOnLaterAndTheDecisiveShotStopsTracking) {
  GameObject& h = app_.create_object("Target");
  GameObject& m = app_.create_object("Marker", &h);
  m.set_active(false);
  rules_->humans = {&h};
  rules_->indicator_bool = true;
  rules_->indicator.assign(1, Ref<GameObject>());
  app_.prefs().set_int(keys::level_num1, 0);
  rules_->indicator_work_fun();
  EXPECT_FALSE(m.active_self());
  rules_->turn_on_indicator_for_tutorialvl1();
  EXPECT_TRUE(m.active_self());
  EXPECT_TRUE(app_.system<IndicatorSystem>().tracking());
  // The decisive shot ends tracking for the mission.
  rules_->turn_off_indicator_for_alllevels();
  EXPECT_FALSE(app_.system<IndicatorSystem>().tracking());

  // A mission without indicators neither starts nor stops tracking.
  rules_->indicator_bool = false;
  // Tracking is started by hand so that there is something to lose: with indicator_bool false the
  // call must leave it running.
  app_.system<IndicatorSystem>().start_tracking();
  rules_->turn_off_indicator_for_alllevels();
  EXPECT_TRUE(app_.system<IndicatorSystem>().tracking());
}

// Three slots but one human: slot 0 is filled, its marker shown and tracking started, and the
// shortage is reported in one line rather than once per empty slot.
TEST_F(mission_initial_workTest, MoreIndicatorsThanHumansFillWhatExistsAndSayWhy) {
  GameObject& h = app_.create_object("Target");
  GameObject& m = app_.create_object("Marker", &h);
  m.set_active(false);
  rules_->humans = {&h};
  rules_->indicator_bool = true;
  rules_->indicator.assign(3, Ref<GameObject>());
  app_.prefs().set_int(keys::level_num1, 5);
  rules_->indicator_work_fun();
  EXPECT_TRUE(m.active_self());
  EXPECT_EQ(rules_->indicator[0].get(), &m);
  EXPECT_TRUE(app_.system<IndicatorSystem>().tracking());
  ASSERT_EQ(errors_.size(), 1u);
  // The message must carry both numbers, so the mismatch can be understood from the log alone.
  EXPECT_NE(errors_[0].find("3 indicators but only 1 humans"), std::string::npos);
}

}  // namespace
