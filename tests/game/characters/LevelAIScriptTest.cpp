// The level AI triggers: what a give-away shot makes the people of each mission do, the warning it
// writes (text and colour), the delayed failures and what stops them, and the start step's once-only
// scheduling.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/touch/FireControl.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/LevelAIScript.h"
#include "game/characters/scripts/Level22Work.h"
#include "game/characters/scripts/Level28Work.h"
#include "game/characters/scripts/Level3Work.h"
#include "game/common/Keys.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/shot/DamageManager.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_initial_work.h"

using namespace eng;
using game::Behaviour_AI;
using game::GameStat;
using game::LevelAIScript;
using game::mission_initial_work;

namespace {

// Plain pointers into objects that the scene's App created, so a Character must not outlive its
// LevelScene. The animator and second gun are kept because orders() reads a reaction back from
// them.
struct Character {
  GameObject* obj = nullptr;
  Behaviour_AI* ai = nullptr;
  Animator* anim = nullptr;
  GameObject* gun2 = nullptr;
};

// The three channels differ from each other and from pure red, so a colour check can tell an
// untouched message from one that was turned red.
const Color kStartColour{0.2f, 0.4f, 0.6f, 1};
// Equals none of the texts the tests expect from a reaction, so finding it afterwards proves that
// nothing wrote to the message.
constexpr const char* kStartText = "…";

// A mission scene with the level triggers on "Levels", the outcome controller, the rule set and one
// character per kind of order, so each order a reaction gives shows on its own character.
class LevelScene {
 public:
  // The order of the build matters: the rule set has to exist before the first make(), which
  // appends each character to one of its lists, and the trigger component comes last because it is
  // handed the warning and fire objects built before it.
  LevelScene() : app_(options()) {
    // Collects log lines of level Error and above so that tests can count them. The lambda holds
    // this, so a scene has to stay where it was constructed and must not be copied or moved.
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
    // Any test of a mission's own message needs this: with 0 stored here the encouragement text is
    // shown instead, as the first-time player test checks.
    app_.prefs().set_int(keys::user, 1);

    GameObject& script = app_.create_object("Veltor Script");
    stat_ = &script.add_component<GameStat>();

    GameObject& root = app_.create_object("Level_x(Clone)");
    rules_ = &root.add_component<mission_initial_work>();
    runner_ = make("runner", &Behaviour_AI::can_run, &mission_initial_work::all_humans);
    scared_ = make("scared", &Behaviour_AI::can_getscared, &mission_initial_work::all_humans);
    enemy_ = make("enemy", &Behaviour_AI::can_getscared, &mission_initial_work::enemy);
    shooter_ = make("shooter", &Behaviour_AI::can_shoot, &mission_initial_work::all_humans);
    // Without a flag it can be reached just through its list, so its death shows that the order
    // for passive enemies was given.
    passive_ = make("passive", nullptr, &mission_initial_work::pasive_enemy);
    // Runs and panics: whichever order came last decides whether it ends up running.
    both_ = make("both", &Behaviour_AI::can_run, &mission_initial_work::all_humans);
    both_.ai->can_getscared = true;
    // It sits in both lists so that either kind of panic order reaches it, the general one and the
    // one for enemies alone. The other characters are each in a single list, which keeps those two
    // orders apart in orders().
    rules_->enemy.emplace_back(both_.obj);

    app_.create_object("PlayerCube").set_tag("PlayerCube");

    warning_ = &app_.create_object("WarningImage");
    GameObject& panel = app_.create_object("Panel", warning_);
    app_.create_object("Title", &panel);
    message_ = &app_.create_object("Message", &panel).add_component<Text>();
    message_->text = kStartText;
    message_->color = kStartColour;
    overlay_ = &app_.create_object("Overlay", &panel);
    // Starts hidden because the tests take an active overlay as the sign that a failure was
    // carried out. They read its own active flag, so the state of the parent panel does not
    // matter.
    overlay_->set_active(false);
    warning_->set_active(false);

    fire_ = &app_.create_object("FireButton");
    fire_button_ = &fire_->add_component<FireControl>();
    // Set against the outcome the hostage test looks for, so that the reaction clearing it can be
    // seen.
    fire_button_->block_direct_touches = true;

    levels_ = &app_.create_object("Levels");
    ai_ = &levels_->add_component<LevelAIScript>();
    // Disabled before the first step, so its start step waits until give_away() enables it. Tests
    // use that gap to store level_num and the gun statics that the reaction reads.
    ai_->set_enabled(false);
    ai_->WarningImage = warning_;
    ai_->FireButton = fire_;
  }

  // Static because it runs while app_ is being initialised, before the other members exist. The
  // registry has to hold the component classes the scene uses, and the build list is turned off
  // since the scene is put together by hand.
  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_characters_classes(*reg);
    game::register_rules_classes(*reg);
    reg->add<Behaviour_AI>("Behaviour_AI");
    reg->add<game::DamageManager>("DamageManager");
    reg->add<NavAgent>("NavAgent");
    reg->add<Animator>("Animator");
    reg->add<FireControl>("FireControl");
    reg->add<Text>("Text");
    game::register_scripts_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }

  using Flag = bool Behaviour_AI::*;
  using List = std::vector<Ref<GameObject>> mission_initial_work::*;

  // Builds one character with its guns and files it in the given rule list. Flag, references and
  // hit points are set between begin_build and end_build, and awaken comes after, so the
  // components wake on a finished character. The flag and list are member pointers, which lets one
  // function serve each kind of character.
  Character make(const std::string& name, Flag flag, List list) {
    Character c;
    app_.begin_build();
    c.obj = &app_.create_object(name);
    c.obj->add_component<NavAgent>();
    c.anim = &c.obj->add_component<Animator>();
    c.ai = &c.obj->add_component<Behaviour_AI>();
    c.ai->anim = c.anim;
    // A null flag leaves the abilities at their defaults, as for the passive character.
    if (flag) c.ai->*flag = true;
    c.obj->add_component<game::DamageManager>().hp = 100;
    GameObject& gun = app_.create_object("Gun", c.obj);
    app_.create_object("Flash", &gun).set_active(false);
    c.gun2 = &app_.create_object("Gun2", c.obj);
    // Hidden at first because orders() tells the two shooting orders apart by whether this gun has
    // become active.
    c.gun2->set_active(false);
    c.ai->gun_mine = &gun;
    c.ai->gun_mine_2 = c.gun2;
    app_.end_build();
    app_.awaken(*c.obj);
    (rules_->*list).emplace_back(c.obj);
    return c;
  }

  // What shot resolution does on a shot into the scenery.
  void give_away() {
    // Enabling lets the start step run on a following step, while direct_reaction acts within this
    // call. The level number is read here from the stored preferences, so a test has to set it
    // before calling.
    ai_->set_enabled(true);
    ai_->direct_reaction(app_.prefs().get_int(keys::level_num));
  }

  void run_for(double seconds) {
    // Advances in whole frames of 1/60 s and adds them up in floating point, so a span can come
    // out one frame longer than asked. Checks around a deadline therefore leave a few hundredths
    // of a second on either side.
    for (double t = 0; t < seconds; t += 1.0 / 60) app_.step(1.0 / 60);
  }

  // The orders the people received, in a fixed order.
  std::vector<std::string> orders() const {
    // Reads the state left on each character, not a record of calls. The result shows which orders
    // arrived but not their sequence or how often they came; the sequence is checked separately
    // through both_.
    std::vector<std::string> out;
    if (scared_.anim->get_bool("Nervous")) out.emplace_back("panic_fun");
    if (enemy_.anim->get_bool("Nervous")) out.emplace_back("panic_fun_only_enemy");
    if (runner_.ai->run) out.emplace_back("run_fun");
    if (shooter_.anim->get_bool("Shoot"))
      out.emplace_back(shooter_.gun2->active_self() ? "shoot_at_player_fun_2" : "shoot_at_player_fun");
    if (passive_.ai->death) out.emplace_back("passive_enemy_death_fun");
    return out;
  }

  // Asks whether the named step is still pending on the outcome controller, so it has to be called
  // after the failure was ordered and before that step has run.
  bool failed_through(const char* panel_step) const { return stat_->is_invoking(panel_step); }

  // Declared first: it owns the objects that the pointers below refer to, and the constructor body
  // fills those in after it is ready.
  App app_;
  GameStat* stat_ = nullptr;
  mission_initial_work* rules_ = nullptr;
  Character runner_, scared_, enemy_, shooter_, passive_, both_;
  GameObject* warning_ = nullptr;
  Text* message_ = nullptr;
  GameObject* overlay_ = nullptr;
  GameObject* fire_ = nullptr;
  FireControl* fire_button_ = nullptr;
  GameObject* levels_ = nullptr;
  LevelAIScript* ai_ = nullptr;
  std::vector<std::string> errors_;
};

// FailFun3's panel step is MyFun5, FailFun2's is MyFun4.
constexpr const char* kFailFun3Step = "MyFun5";
constexpr const char* kFailFun2Step = "MyFun4";

struct Reaction {
  int level_num;
  // The orders in the order they are given.
  std::vector<std::string> orders;
  std::string message;  // empty: the message is left as it was
  // False means the scene's starting colour must survive, even where a message is written, as in
  // mission 16.
  bool red;
  // Whether the warning panel is showing after 0.6 s; mission 1 is the one row that expects it to
  // stay hidden.
  bool panel = true;
};

// Joins the names with commas, so {"run_fun", "panic_fun"} becomes "run_fun,panic_fun" and a
// failed comparison prints readable text. An empty list gives an empty string.
std::string label(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += (s.empty() ? "" : ",") + x;
  return s;
}

TEST(LevelAIScriptTest, EachMissionsGiveAwayShotGivesItsOrdersAndWarning) {
  const std::string noticed = "目标发现您的存在";
  const std::vector<std::string> run{"run_fun"}, panic{"panic_fun"}, none{};
  std::vector<Reaction> table = {
      {0, panic, "", false},
      {1, panic, "", false, false},
      {2, panic, "", false},
      {3, run, "", false},
      {4, {"shoot_at_player_fun"}, "你已死亡", true},
      {5, {"passive_enemy_death_fun"}, "人质死亡", true},
      {6, none, "", false},
      {7, run, "", false},
      {8, {"shoot_at_player_fun"}, "你被发现了", true},
      {9, run, "", false},
      {10, none, noticed, true},
      {11, run, noticed, true},
      {12, run, "", false},
      {13, run, "", false},
      {14, run, "", false},
      {15, run, "", false},
      {16, run, "目标已逃离", false},
      {17, {"panic_fun_only_enemy", "run_fun"}, noticed, true},
      {18, run, "尝试射击目标", true},
      {19, run, "", false},
      {20, run, "", false},
      {21, run, "", false},
      {22, run, "", false},
      {23, run, noticed, true},
      {24, {"run_fun", "panic_fun"}, noticed, true},
      {25, run, noticed, true},
      {26, {"panic_fun", "shoot_at_player_fun_2"}, noticed, true},
      {27, none, "你已死亡", true},
      {28, none, noticed, true},
      {29, none, noticed, true},
      {31, run, "", false},
      {32, run, "", false},
      {36, run, "", false},
  };
  // Missions without a reaction of their own only show the warning panel.
  for (int level : {30, 33, 34, 35, 37, 38, 40, 44, 48}) table.push_back({level, none, "", false});

  // Each row gets its own scene, because a reaction is scheduled once per component and its
  // effects on people, message and statics would carry over into the next row.
  for (const Reaction& r : table) {
    SCOPED_TRACE("level_num " + std::to_string(r.level_num));
    LevelScene fresh;
    fresh.app_.prefs().set_int(keys::level_num, r.level_num);
    GameObject& work = fresh.app_.create_object("Level_22_new(Clone)");
    // Missions 21, 27 and 32 look for these work components and log an error when they are absent.
    // They are present for each row so that the final check for an empty error list holds. The
    // target is on the ground because mission 21 orders no run otherwise.
    work.add_component<game::Level22Work>().target_on_ground = true;
    work.add_component<game::Level3Work>();
    GameObject& l28 = fresh.app_.create_object("Level_28_new(Clone)");
    auto& doer = fresh.app_.create_object("script_obj", &l28).add_component<game::Level28Work>();
    // The policeman's gunman: the mission's reaction makes him nervous before he turns on the player.
    GameObject& gunman = fresh.app_.create_object("Gunman");
    auto& gunman_anim = gunman.add_component<Animator>();
    doer.White = &gunman;

    fresh.give_away();
    // The two runs put the checks at about 0.4 s and 0.6 s, on either side of the panel's delay of
    // 0.5 s.
    fresh.run_for(0.4);
    EXPECT_FALSE(fresh.warning_->active_self()) << "the panel comes at 0.5 s";
    fresh.run_for(0.2);

    std::vector<std::string> expected = r.orders;
    std::vector<std::string> canonical = {
        "panic_fun",           "panic_fun_only_enemy",  "run_fun",
        "shoot_at_player_fun", "shoot_at_player_fun_2", "passive_enemy_death_fun"};
    // Puts the expected orders into the sequence orders() uses by striking out those not expected.
    // For mission 24, {"run_fun", "panic_fun"} becomes "panic_fun,run_fun", so the comparison does
    // not depend on the sequence in the table.
    std::erase_if(canonical,
                  [&](const std::string& o) { return std::ranges::find(expected, o) == expected.end(); });
    EXPECT_EQ(label(fresh.orders()), label(canonical));
    // Where a run and a panic are both ordered, the later one decides whether "both" runs.
    auto at = [&](const char* o) { return std::ranges::find(expected, std::string(o)) - expected.begin(); };
    // The lookup above gives an order's position, or this size when it is absent, so "less than
    // size" means the order is expected.
    auto size = static_cast<std::ptrdiff_t>(expected.size());
    if (at("run_fun") < size && (at("panic_fun") < size || at("panic_fun_only_enemy") < size)) {
      // The smaller position is that of the panic order present, since an absent one counts as the
      // list size. Mission 17 has the enemy panic at 0 and the run at 1: 1 > 0, so the character
      // runs. Mission 24 has the run at 0 and the panic at 1: 0 > 1 is false, so it does not.
      EXPECT_EQ(fresh.both_.ai->run, at("run_fun") > std::min(at("panic_fun"), at("panic_fun_only_enemy")));
    }

    EXPECT_EQ(fresh.message_->text, r.message.empty() ? std::string(kStartText) : r.message);
    const Color want = r.red ? Color::red() : kStartColour;
    EXPECT_FLOAT_EQ(fresh.message_->color.r, want.r);
    EXPECT_FLOAT_EQ(fresh.message_->color.g, want.g);
    EXPECT_FLOAT_EQ(fresh.message_->color.b, want.b);
    EXPECT_EQ(fresh.warning_->active_self(), r.panel);
    // Checked in each row, so it also shows that no other mission touches this gunman.
    EXPECT_EQ(gunman_anim.get_bool("Nervous"), r.level_num == 27);
    EXPECT_EQ(work.get_component<game::Level3Work>()->just_run, r.level_num == 32);
    // Reading front() is valid because the streamed part is evaluated just when the check fails,
    // and then the list holds at least one line.
    EXPECT_TRUE(fresh.errors_.empty()) << fresh.errors_.front();
  }
}

TEST(LevelAIScriptTest, StartStepRegistersFindsThePlayerAndReleasesTheFireControl) {
  LevelScene s;
  // Raised beforehand so that the start step clearing it is visible.
  s.app_.statics<game::LevelAIScriptStatics>().FireButtonOnFlag = true;
  s.app_.prefs().set_int(keys::level_num, 10);
  s.run_for(0.1);
  EXPECT_EQ(LevelAIScript::instance(s.app_), nullptr) << "a disabled component has not started";
  EXPECT_FALSE(s.ai_->is_invoking("Warn"));

  s.give_away();
  // One frame is enough for the start step, and it leaves the steps scheduled for later still
  // pending, which the last two checks rely on.
  s.app_.step(1.0 / 60);
  EXPECT_EQ(LevelAIScript::instance(s.app_), s.ai_);
  ASSERT_TRUE(s.ai_->Player);
  EXPECT_EQ(s.ai_->Player->name(), "PlayerCube");
  EXPECT_FALSE(s.app_.statics<game::LevelAIScriptStatics>().FireButtonOnFlag);
  EXPECT_TRUE(s.ai_->is_invoking("Warn"));
  // The step's number is one above the stored level_num, which is 10 here.
  EXPECT_TRUE(s.ai_->is_invoking("Level11"));
}

TEST(LevelAIScriptTest, FirstTimePlayerIsEncouragedInTheColourTheMissionChose) {
  LevelScene s;
  s.app_.prefs().set_int(keys::user, 0);
  s.app_.prefs().set_int(keys::level_num, 10);
  s.give_away();
  s.run_for(0.6);
  EXPECT_EQ(s.message_->text, "你能行，再试一次");
  // Mission 10 turns its message red, and the encouragement replaces the text but keeps that
  // colour: green 0, red 1.
  EXPECT_FLOAT_EQ(s.message_->color.g, 0);
  EXPECT_FLOAT_EQ(s.message_->color.r, 1);

  // In a mission without a message the colour stays as the scene set it.
  LevelScene plain;
  plain.app_.prefs().set_int(keys::user, 0);
  plain.app_.prefs().set_int(keys::level_num, 40);
  plain.give_away();
  plain.run_for(0.6);
  EXPECT_EQ(plain.message_->text, "你能行，再试一次");
  EXPECT_FLOAT_EQ(plain.message_->color.b, kStartColour.b);
}

// Here the panic comes from direct_reaction inside give_away(), as the trigger is checked before
// any frame has run. After the first round the component is already enabled, so the later rounds
// depend on that call alone.
TEST(LevelAIScriptTest, SecondMissionPanicsOnEveryShotAndNeverShowsThePanel) {
  LevelScene s;
  s.app_.prefs().set_int(keys::level_num, 1);
  for (int shot = 0; shot < 3; ++shot) {
    // Lowered before each shot, so a raised trigger must come from the shot just made and not from
    // an earlier round.
    s.scared_.anim->reset_trigger("panic_trig");
    s.give_away();
    EXPECT_TRUE(s.scared_.anim->get_trigger("panic_trig")) << "shot " << shot;
    // Longer than the 0.5 s after which other missions show the panel, so a panel scheduled by
    // mistake would have appeared.
    s.run_for(0.7);
  }
  EXPECT_FALSE(s.warning_->active_self());
}

TEST(LevelAIScriptTest, ALaterGiveAwayShotDoesNotRepeatTheReaction) {
  LevelScene s;
  s.app_.prefs().set_int(keys::level_num, 7);
  s.give_away();
  s.run_for(0.6);
  ASSERT_TRUE(s.runner_.ai->run);
  // Cleared by hand so that a second run order would show by setting it again.
  s.runner_.ai->run = false;
  // Makes the next give_away() a real change from disabled to enabled, which shows that enabling
  // the component again does not bring the start step back.
  s.ai_->set_enabled(false);
  s.give_away();
  s.run_for(0.6);
  EXPECT_FALSE(s.runner_.ai->run);
  EXPECT_FALSE(s.ai_->is_invoking("Warn"));
}

TEST(LevelAIScriptTest, RooftopGunmenKillThePlayerTwoSecondsLaterUnlessTheBulletCameraHasTheKill) {
  struct Case {
    int dummyVar;
    bool fails;
  };
  // The gun static is set before the shot. With 0 the failure goes through; with 1 neither the
  // shooting nor the death message nor the failure comes, yet the warning panel still appears.
  for (Case k : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE("dummyVar " + std::to_string(k.dummyVar));
    LevelScene s;
    s.app_.prefs().set_int(keys::level_num, 4);
    s.app_.statics<game::GunStatics>().dummyVar = k.dummyVar;
    s.give_away();
    // Stops just short of the 2 s delay. By now the fire control is already taken away, but the
    // failure must not have begun; the further 0.15 s reaches about 2.1 s.
    s.run_for(1.95);
    EXPECT_FALSE(s.overlay_->active_self());
    EXPECT_FALSE(s.stat_->flag_fail);
    EXPECT_EQ(s.fire_->active_self(), !k.fails);
    // Held, not just hidden: the scope would bring a merely hidden fire control back.
    EXPECT_EQ(s.app_.statics<game::LevelAIScriptStatics>().FireButtonOnFlag, k.fails);
    s.run_for(0.15);
    EXPECT_EQ(s.overlay_->active_self(), k.fails);
    EXPECT_EQ(s.failed_through(kFailFun3Step), k.fails);
    EXPECT_EQ(s.message_->text, k.fails ? "你已死亡" : kStartText);
    EXPECT_EQ(s.shooter_.anim->get_bool("Shoot"), k.fails);
    EXPECT_TRUE(s.warning_->active_self());
  }
}

TEST(LevelAIScriptTest, HostagesDieAndTheMissionIsLostOnlyWhenNothingDecisiveHappened) {
  struct Case {
    int Var1;
    bool fails;
  };
  // Var1 at 0 loses the mission, while 4 and 2 both call the failure off. The hostage character
  // dies and direct touches are released in all three cases, so those effects do not depend on the
  // outcome.
  for (Case k : {Case{0, true}, Case{4, false}, Case{2, false}}) {
    SCOPED_TRACE("Var1 " + std::to_string(k.Var1));
    LevelScene s;
    s.app_.prefs().set_int(keys::level_num, 5);
    s.app_.statics<game::GunStatics>().Var1 = k.Var1;
    s.give_away();
    // At about 0.05 s nothing may have failed yet; the next run ends near 0.2 s, when the failure
    // must be pending.
    s.run_for(0.05);
    EXPECT_FALSE(s.stat_->flag_fail);
    s.run_for(0.15);
    EXPECT_EQ(s.failed_through(kFailFun2Step), k.fails);
    EXPECT_TRUE(s.passive_.ai->death);
    EXPECT_FALSE(s.fire_button_->block_direct_touches);
    EXPECT_EQ(s.message_->text, k.fails ? "人质死亡" : kStartText);
  }
}

TEST(LevelAIScriptTest, SpottedPlayerIsLostFiveAndAHalfSecondsLaterUnlessTheWinningKillCame) {
  struct Case {
    const char* what;
    int dummyVar;
    // Written 0.6 s after the shot but first decisive at the 5 s step. Of the values tried, 4
    // stops the failure, while 0, 1 and 5 let it go ahead.
    int Var1_at_5s;
    bool shot_at, fails;
  };
  for (Case k :
       {Case{"a miss", 0, 0, true, true}, Case{"then the winning kill", 0, 4, true, false},
        Case{"a group hit", 0, 5, true, true}, Case{"bullet camera already on", 1, 1, false, true}}) {
    SCOPED_TRACE(k.what);
    LevelScene s;
    s.app_.prefs().set_int(keys::level_num, 8);
    // Decides whether the gunman fires and the message is written, but not whether the mission is
    // lost: the last case skips the shooting and still fails.
    s.app_.statics<game::GunStatics>().dummyVar = k.dummyVar;
    s.give_away();
    s.run_for(0.6);
    EXPECT_EQ(s.shooter_.anim->get_bool("Shoot"), k.shot_at);
    EXPECT_EQ(s.message_->text, k.shot_at ? "你被发现了" : kStartText);
    s.app_.statics<game::GunStatics>().Var1 = k.Var1_at_5s;
    // The checks fall at about 4.9 s, 5.1 s and 5.6 s. They enclose the 5 s step, which takes away
    // the fire control, and the failure half a second after it.
    s.run_for(4.3);
    EXPECT_TRUE(s.fire_->active_self()) << "the second step comes at 5 s";
    EXPECT_FALSE(s.app_.statics<game::LevelAIScriptStatics>().FireButtonOnFlag);
    s.run_for(0.2);
    EXPECT_EQ(s.fire_->active_self(), !k.fails);
    EXPECT_EQ(s.app_.statics<game::LevelAIScriptStatics>().FireButtonOnFlag, k.fails);
    EXPECT_FALSE(s.failed_through(kFailFun3Step));
    s.run_for(0.5);
    EXPECT_EQ(s.failed_through(kFailFun3Step), k.fails);
    EXPECT_EQ(s.overlay_->active_self(), k.fails);
  }
}

TEST(LevelAIScriptTest, AMissionAlreadyFailedOrWonIsNotEndedASecondTime) {
  struct Case {
    const char* what;
    int level_num;
    const char* step;
  };
  for (Case k : {Case{"gunmen after an innocent was hit", 4, kFailFun3Step},
                 Case{"hostages after an innocent was hit", 5, kFailFun2Step}}) {
    SCOPED_TRACE(k.what);
    LevelScene s;
    s.app_.prefs().set_int(keys::level_num, k.level_num);
    // The give-away was itself a failing shot: the outcome controller already runs its failure.
    s.stat_->flag_fail = true;
    // Enables the component directly instead of through give_away(), with the failure flag already
    // set, so the start step's delayed failure has to notice it.
    s.ai_->set_enabled(true);
    s.run_for(2.2);
    EXPECT_FALSE(s.failed_through(k.step));
  }
  // The other half of the rule: the reaction is already under way for 1 s when the outcome
  // changes, and the run then goes on to about 6 s, past both the 5 s step and the failure at 5.5
  // s.
  LevelScene won;
  won.app_.prefs().set_int(keys::level_num, 8);
  won.give_away();
  won.run_for(1);
  won.stat_->a = 1;
  won.run_for(5);
  EXPECT_FALSE(won.failed_through(kFailFun3Step));
}

TEST(LevelAIScriptTest, FleeingRobbersSwitchOnTheFailureVolumesWhenThereAreAny) {
  LevelScene s;
  s.app_.prefs().set_int(keys::level_num, 12);
  GameObject& cubes = s.app_.create_object("Fail Cubes");
  // Three are made although two are expected to come on, so the test also fixes that the third is
  // left alone. The table test runs the same mission without these objects and expects no error.
  GameObject* c[3];
  for (int i = 0; i < 3; ++i) {
    c[i] = &s.app_.create_object("Fail Cube", &cubes);
    c[i]->set_active(false);
  }
  s.give_away();
  s.run_for(0.1);
  EXPECT_TRUE(c[0]->active_self());
  EXPECT_TRUE(c[1]->active_self());
  EXPECT_FALSE(c[2]->active_self());
  EXPECT_TRUE(s.runner_.ai->run);
}

TEST(LevelAIScriptTest, FallenBanditRunsOnlyOnceOnTheGround) {
  // The flag is set before the shot. With false the run order must be held back, with true it must
  // be given within 0.1 s.
  for (bool on_ground : {false, true}) {
    LevelScene s;
    s.app_.prefs().set_int(keys::level_num, 21);
    s.app_.create_object("Level_22_new(Clone)").add_component<game::Level22Work>().target_on_ground =
        on_ground;
    s.give_away();
    s.run_for(0.1);
    EXPECT_EQ(s.runner_.ai->run, on_ground);
  }
}

TEST(LevelAIScriptTest, MissingObjectsAreNamedInOneLineAndTheRestGoesOn) {
  struct Case {
    int level_num;
    const char* named;
  };
  for (Case k : {Case{21, "Level22Work"}, Case{27, "script_obj"}, Case{32, "Level3Work"}}) {
    LevelScene s;
    s.app_.prefs().set_int(keys::level_num, k.level_num);
    s.give_away();
    s.run_for(0.6);
    // Stops the test here on a mismatch, since the next line indexes the first entry. Exactly one
    // line is allowed, so a missing object must not be reported again by later steps.
    ASSERT_EQ(s.errors_.size(), 1u) << k.level_num;
    EXPECT_NE(s.errors_[0].find(k.named), std::string::npos) << s.errors_[0];
    EXPECT_TRUE(s.warning_->active_self());
  }
  LevelScene s;
  s.ai_->WarningImage = nullptr;
  // Both steps are called directly on a component that was not enabled. Without the warning object
  // each logs one line, and Fail() must still pass the failure to the outcome controller.
  s.ai_->Level11();
  s.ai_->Fail();
  ASSERT_EQ(s.errors_.size(), 2u);
  EXPECT_NE(s.errors_[0].find("message"), std::string::npos) << s.errors_[0];
  EXPECT_TRUE(s.failed_through(kFailFun3Step)) << "the failure still goes through";
}

TEST(LevelAIScriptTest, MuzzleFlashesBlinkOnTheEnemyGunsThatExist) {
  LevelScene s;
  GameObject& gun = s.app_.create_object("Enemy Gun");
  GameObject& flash = s.app_.create_object("Flash", &gun);
  flash.set_active(false);
  s.ai_->OnMuzzle();
  EXPECT_TRUE(flash.active_self());
  // The flash is still lit at about 0.2 s and out by about 0.3 s, so its duration lies between the
  // two.
  s.run_for(0.2);
  EXPECT_TRUE(flash.active_self());
  s.run_for(0.1);
  EXPECT_FALSE(flash.active_self());

  GameObject* flashes[2];
  int n = 0;
  // There is deliberately no "Enemy Gun2": the guns present must blink, and the gap must not log
  // an error, which the last line checks.
  for (const char* name : {"Enemy Gun1", "Enemy Gun3"}) {
    flashes[n] = &s.app_.create_object("Flash", &s.app_.create_object(name));
    flashes[n++]->set_active(false);
  }
  s.ai_->OnMuzzle1();
  EXPECT_TRUE(flashes[0]->active_self() && flashes[1]->active_self());
  // The blink is followed at about 0.17 s, 1.12 s and 1.22 s. With 0.15 s on and 1 s off the
  // flashes are dark at the first two and lit again from 1.15 s.
  s.run_for(0.17);
  EXPECT_FALSE(flashes[0]->active_self() || flashes[1]->active_self());
  s.run_for(0.95);
  EXPECT_FALSE(flashes[1]->active_self());
  s.run_for(0.1);
  EXPECT_TRUE(flashes[0]->active_self() && flashes[1]->active_self()) << "0.15 s on, 1 s off, again";
  EXPECT_TRUE(s.errors_.empty());
}

}  // namespace
