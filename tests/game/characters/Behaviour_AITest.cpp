// The behaviour orders of scripted people and cars: what each does to the navigation agent and the
// animation controller, the delayed halts and deaths, the muzzle loop and the walking circuit.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/Behaviour_AI.h"
#include "game/rules/mission_briefing_script.h"

using namespace eng;
using game::Behaviour_AI;

namespace {

// Gives orders to Behaviour_AI characters and reads back the component's own flags, the navigation
// agent's speed and destination, and the animation controller's parameters. A character is built
// with its flags already set and then woken, because waking turns those flags into a speed and a
// mode. Immediate orders are checked straight after the call, while the delayed halts and deaths,
// the muzzle loop and the walking circuit need stepped time.
struct AiCharacter {
  GameObject* obj = nullptr;
  Behaviour_AI* ai = nullptr;
  NavAgent* agent = nullptr;
  Animator* anim = nullptr;
};

// Owns one app per test and collects its warnings as well as its errors, so a test can assert that
// an order stayed quiet or that it named what was missing.
class Behaviour_AITest : public ::testing::Test {
 protected:
  Behaviour_AITest() : app_(options()) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) warnings_.emplace_back(line);
    });
  }

  // Static because the constructor calls it to build app_, before the fixture's members exist.
  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_characters_classes(*reg);
    // The two engine components are added by hand, since the engine's full set of classes is not
    // registered here.
    reg->add<NavAgent>("NavAgent");
    reg->add<Animator>("Animator");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }

  // A character built as the loader builds one: fields set before it wakes.
  AiCharacter make(const std::function<void(Behaviour_AI&)>& setup = {}, bool with_agent = true,
                   bool with_anim = true) {
    AiCharacter c;
    // The build bracket holds back waking while the components are added and setup runs. Outside
    // it a component could wake on being added, before its flags are set, and would pick its speed
    // from the defaults.
    app_.begin_build();
    c.obj = &app_.create_object("Person");
    if (with_agent) {
      c.agent = &c.obj->add_component<NavAgent>();
      c.agent->acceleration = 0;
    }
    if (with_anim) c.anim = &c.obj->add_component<Animator>();
    c.ai = &c.obj->add_component<Behaviour_AI>();
    // The controller is handed over as a field, while the agent is left for the component to find
    // on its own object.
    c.ai->anim = c.anim;
    if (setup) setup(*c.ai);
    app_.end_build();
    app_.awaken(*c.obj);
    return c;
  }

  void run_for(double seconds, double dt = 0.05) {
    // The small margin absorbs rounding in the sum of steps: ten steps of 0.05 may add up to just
    // under 0.5, and without it an eleventh would run.
    for (double t = 0; t < seconds - 1e-9; t += dt) app_.step(dt);
  }

  GameObject& waypoint(Vec3 at) {
    GameObject& p = app_.create_object("Point");
    p.set_position(at);
    return p;
  }

  App app_;
  std::vector<std::string> warnings_;
};

TEST_F(Behaviour_AITest, CreationPicksTheSpeedAndModeFromThePlacedFlags) {
  struct Case {
    const char* name;
    bool run, walk, car_drive, it_is_vehicle;
    float speed;
    bool run_after, walk_after, anim_run, anim_walk;
  };
  // Running beats walking and clears the walk flag, and a vehicle's 9 beats a driven car's 12.
  // With no flag set the agent keeps the 3.5 it had before waking.
  const Case cases[] = {
      {"standing keeps the agent's own speed", false, false, false, false, 3.5f, false, false, false, false},
      {"runner", true, false, false, false, 3.0f, true, false, true, false},
      {"walker", false, true, false, false, 1.5f, false, true, false, true},
      {"running and walking runs", true, true, false, false, 3.0f, true, false, true, false},
      {"driven car", false, false, true, false, 12.0f, false, false, false, false},
      {"vehicle", false, false, false, true, 9.0f, false, false, false, false},
      {"vehicle wins over driven car", false, false, true, true, 9.0f, false, false, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    AiCharacter c = make([&](Behaviour_AI& ai) {
      ai.run = k.run;
      ai.walk = k.walk;
      ai.car_drive = k.car_drive;
      ai.it_is_vehicle = k.it_is_vehicle;
    });
    EXPECT_FLOAT_EQ(c.agent->speed, k.speed);
    EXPECT_EQ(c.ai->run, k.run_after);
    EXPECT_EQ(c.ai->walk, k.walk_after);
    EXPECT_EQ(c.anim->get_bool("Run"), k.anim_run);
    EXPECT_EQ(c.anim->get_bool("Walk"), k.anim_walk);
  }
}

TEST_F(Behaviour_AITest, CreationTakesTheAgentOfItsOwnObject) {
  AiCharacter c = make([](Behaviour_AI& ai) { ai.walk = true; });
  EXPECT_EQ(c.ai->agent.get(), c.agent);
  EXPECT_FLOAT_EQ(c.agent->speed, 1.5f);
}

// Every order applied to a character walking its circuit with its status flags raised.
TEST_F(Behaviour_AITest, EachOrderSetsTheAgentTheControllerAndTheFlags) {
  // run and walk are flags of the component, Run and Walk parameters of the controller, and the
  // two can differ: death_fun clears walk but leaves Walk set. The rows fill these fields by
  // position, so a field added in the middle shifts the values of every row.
  struct Expect {
    float speed;
    bool run, walk, idle, death, goback, wait_for_bullet, anim_enabled;
    bool Walk, Run, Nervous, Die, Shoot, panic_trig;
  };
  struct Case {
    const char* op;
    Expect e;
  };
  // Before: speed 1.5, walk, idle, scared, "Walk" set, controller enabled.
  const Case cases[] = {
      {"idle_fun",
       {1.5f, false, true, true, false, false, false, true, true, false, false, false, false, false}},
      {"run_fun",
       {3.0f, true, false, false, false, false, false, true, false, true, false, false, false, false}},
      {"walk_fun",
       {1.5f, false, true, false, false, false, false, true, true, false, false, false, false, false}},
      {"death_fun",
       {1.5f, false, false, false, true, false, false, true, true, false, false, false, false, false}},
      {"panic_fun",
       {0.0f, false, false, true, false, false, false, true, false, false, true, false, false, true}},
      {"goback_fun",
       {3.0f, true, true, true, false, true, false, true, true, true, false, false, false, false}},
      {"wait_for_bullet_fun",
       {0.0f, false, true, true, false, false, true, false, true, false, false, false, false, false}},
      {"passive_enemy_death_fun",
       {0.0f, false, true, true, true, false, false, true, true, false, false, true, false, false}},
      {"death_target_with_passive_fun_invoke",
       {0.0f, false, true, true, true, false, false, true, true, false, false, true, false, false}},
      {"halt_invoke",
       {0.0f, false, false, false, false, false, false, false, true, false, false, false, false, false}},
      {"halt_car",
       {0.0f, false, true, true, false, false, false, true, true, false, false, false, false, false}},
      {"halt_not_car",
       {9.0f, false, true, true, false, false, false, true, true, false, false, false, false, false}},
      {"halt_position_only",
       {0.0f, false, true, true, false, false, false, true, true, false, false, false, false, false}},
      {"shoot_at_player",
       {1.5f, false, true, true, false, false, false, true, true, false, false, false, true, false}},
      {"shoot_at_player_fun2",
       {0.0f, false, false, true, false, false, false, true, false, false, false, false, true, false}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.op);
    AiCharacter c = make([](Behaviour_AI& ai) {
      ai.walk = true;
      ai.scared = true;
    });
    c.ai->idle = true;
    // Both guns are children of the character, so destroying it at the end of the case removes
    // them too. shoot_at_player_fun2 needs the second gun: without it the order would not stop the
    // agent.
    GameObject& gun = app_.create_object("Gun", c.obj);
    GameObject& gun2 = app_.create_object("Gun 2", c.obj);
    gun2.set_active(false);
    c.ai->gun_mine = &gun;
    c.ai->gun_mine_2 = &gun2;

    // Orders are looked up by name in the table of the class. The assertion ends the test at an
    // unknown name, before the null result could be used.
    const OpInfo* op = c.ai->class_info()->op(k.op);
    ASSERT_NE(op, nullptr);
    op->call(*c.ai, {});

    const Expect& e = k.e;
    EXPECT_FLOAT_EQ(c.agent->speed, e.speed);
    EXPECT_EQ(c.ai->run, e.run);
    EXPECT_EQ(c.ai->walk, e.walk);
    EXPECT_EQ(c.ai->idle, e.idle);
    EXPECT_EQ(c.ai->death, e.death);
    EXPECT_EQ(c.ai->goback, e.goback);
    EXPECT_EQ(c.ai->wait_for_bullet, e.wait_for_bullet);
    EXPECT_EQ(c.anim->enabled(), e.anim_enabled);
    EXPECT_EQ(c.anim->get_bool("Walk"), e.Walk);
    EXPECT_EQ(c.anim->get_bool("Run"), e.Run);
    EXPECT_EQ(c.anim->get_bool("Nervous"), e.Nervous);
    EXPECT_EQ(c.anim->get_bool("Die"), e.Die);
    EXPECT_EQ(c.anim->get_bool("Shoot"), e.Shoot);
    EXPECT_EQ(c.anim->get_trigger("panic_trig"), e.panic_trig);
    // Of the orders in the table, death_fun alone clears the scared flag.
    EXPECT_EQ(c.ai->scared, std::string(k.op) != "death_fun");
    // The character goes before the next case, and its scheduled calls go with it, such as the
    // muzzle loop left running by a shoot order.
    app_.destroy(*c.obj);
    app_.step(0.01);
  }
}

TEST_F(Behaviour_AITest, StatusAndCapabilityFlagsDoNotGateTheOrders) {
  // The mission's rule set filters by capability and health; the character obeys whatever it is told.
  AiCharacter c = make([](Behaviour_AI& ai) {
    ai.death = true;
    ai.scared = true;
    ai.can_walk = false;
    ai.can_run = false;
  });
  c.ai->run_fun();
  EXPECT_TRUE(c.ai->run);
  EXPECT_FLOAT_EQ(c.agent->speed, 3.0f);
  c.ai->walk_fun();
  EXPECT_TRUE(c.ai->walk);
  EXPECT_FLOAT_EQ(c.agent->speed, 1.5f);
}

TEST_F(Behaviour_AITest, HaltEveryOneStopsAndFreezesFourSecondsLaterWhateverCameBetween) {
  AiCharacter c = make([](Behaviour_AI& ai) { ai.walk = true; });
  c.ai->halt_every_one();
  run_for(1.0);
  c.ai->run_fun();
  // At 3.9 s after the halt order the later run still holds. The next 0.2 s pass the four-second
  // mark, and the halt takes effect although run_fun came after it.
  run_for(2.9);
  EXPECT_TRUE(c.ai->run);
  EXPECT_FLOAT_EQ(c.agent->speed, 3.0f);
  EXPECT_TRUE(c.anim->enabled());
  run_for(0.2);
  EXPECT_FALSE(c.ai->run);
  EXPECT_FALSE(c.ai->walk);
  EXPECT_FLOAT_EQ(c.agent->speed, 0.0f);
  EXPECT_FALSE(c.anim->enabled());
}

TEST_F(Behaviour_AITest, HaltedWalkerResumesWithoutItsControllerBeingSwitchedBackOn) {
  AiCharacter c = make([](Behaviour_AI& ai) { ai.walk = true; });
  c.ai->halt_invoke();
  // walk_fun restores the flag and the speed but leaves the controller off, so the character would
  // move without animation. run_fun does switch it on, as the next test shows.
  c.ai->walk_fun();
  EXPECT_TRUE(c.ai->walk);
  EXPECT_FLOAT_EQ(c.agent->speed, 1.5f);
  EXPECT_FALSE(c.anim->enabled());
}

TEST_F(Behaviour_AITest, FrozenThenRunResumesTheAnimationAtRunningSpeed) {
  AiCharacter c = make([](Behaviour_AI& ai) { ai.walk = true; });
  c.ai->wait_for_bullet_fun();
  ASSERT_FALSE(c.anim->enabled());
  c.ai->run_fun();
  EXPECT_TRUE(c.anim->enabled());
  EXPECT_FLOAT_EQ(c.agent->speed, 3.0f);
  // The same order lifts the wait and the freeze, so no separate call is needed to end waiting.
  EXPECT_FALSE(c.ai->wait_for_bullet);
}

TEST_F(Behaviour_AITest, PanicThenRunKeepsTheNervousFlag) {
  AiCharacter c = make();
  c.ai->panic_fun();
  c.ai->run_fun();
  EXPECT_TRUE(c.anim->get_bool("Run"));
  // run_fun clears Walk, as the table of orders shows, but not Nervous, so Run and Nervous stay
  // set together.
  EXPECT_TRUE(c.anim->get_bool("Nervous"));
  EXPECT_FLOAT_EQ(c.agent->speed, 3.0f);
}

TEST_F(Behaviour_AITest, DelayedPassiveDeathComesAfterOneAndAHalfSeconds) {
  AiCharacter c = make([](Behaviour_AI& ai) { ai.walk = true; });
  std::vector<GameObject*> kids;
  // Four children, because the death shows the one at index 3 and leaves the first hidden. All
  // start hidden, so the change can be seen.
  for (int i = 0; i < 4; ++i) {
    kids.push_back(&app_.create_object("Child " + std::to_string(i), c.obj));
    kids.back()->set_active(false);
  }
  c.ai->death_target_with_passive_fun();
  // 1.45 s is just short of the delay, and the 0.1 s added below reach 1.55 s, just past it.
  run_for(1.45);
  EXPECT_FALSE(c.ai->death);
  EXPECT_FALSE(kids[3]->active_self());
  run_for(0.1);
  EXPECT_TRUE(c.ai->death);
  EXPECT_TRUE(c.anim->get_bool("Die"));
  EXPECT_FLOAT_EQ(c.agent->speed, 0.0f);
  EXPECT_TRUE(kids[3]->active_self());
  EXPECT_FALSE(kids[0]->active_self());
}

TEST_F(Behaviour_AITest, ShooterTurnsToThePlayerHoldsItsGunAtTheGunPointAndFlashesOnALoop) {
  GameObject& player = app_.create_object("Player");
  player.set_position({0, 0, 10});
  // Only the briefing's player is wanted here: kept inactive, it never opens a mission.
  GameObject& briefing = app_.create_object("Veltor Script");
  briefing.set_active(false);
  auto& b = briefing.add_component<game::mission_briefing_script>();
  b.player = &player;
  // The shooter is given no player of its own; it finds one through this shared instance, which
  // the test fills by hand.
  app_.statics<game::mission_briefing_scriptStatics>().instance = &b;

  AiCharacter c = make();
  c.obj->set_position({10, 0, 10});
  GameObject& gun = app_.create_object("Gun");
  GameObject& flash = app_.create_object("Flash", &gun);
  flash.set_active(false);
  GameObject& point = app_.create_object("Gun Point");
  point.set_position({3, 1, 2});
  point.set_euler_angles({0, 90, 0});
  c.ai->gun_mine = &gun;
  c.ai->gunpoint = &point;

  c.ai->shoot_at_player();
  EXPECT_TRUE(c.anim->get_bool("Shoot"));
  // From (10, 0, 10) to the player at (0, 0, 10) the direction runs along negative x, so forward.x
  // is -1.
  EXPECT_NEAR(c.obj->forward().x, -1.0f, 1e-4f);
  // The gun is not a child of the character and was made without a position, so it is the order
  // that placed and turned it to match the gun point.
  EXPECT_NEAR((gun.position() - Vec3{3, 1, 2}).length(), 0.0f, 1e-5f);
  EXPECT_NEAR(gun.euler_angles().y, 90.0f, 1e-3f);

  // On from 1 s to 1.15 s, then every 1.15 s.
  struct Sample {
    double at;
    bool shown;
  };
  // The flash goes on at 1, 2.15 and 3.3 s and off at 1.15 and 2.3 s; the samples sit about 0.02 s
  // to either side of those edges.
  const Sample samples[] = {{0.98, false}, {1.02, true}, {1.13, true},  {1.17, false}, {2.13, false},
                            {2.17, true},  {2.28, true}, {2.32, false}, {3.28, false}, {3.32, true}};
  double now = 0;
  for (const Sample& s : samples) {
    // Steps of 0.01 are needed, as the default 0.05 would jump over margins this small. Sample
    // times count from the order, so each run covers just the difference from the sample before.
    run_for(s.at - now, 0.01);
    now = s.at;
    EXPECT_EQ(flash.active_self(), s.shown) << "at " << s.at << " s";
  }
}

TEST_F(Behaviour_AITest, SecondWeaponOrderStopsSwapsTheWeaponsAndKeepsFlashingTheFirst) {
  AiCharacter c = make([](Behaviour_AI& ai) { ai.run = true; });
  GameObject& gun = app_.create_object("Gun");
  GameObject& flash = app_.create_object("Flash", &gun);
  flash.set_active(false);
  GameObject& gun2 = app_.create_object("Gun 2");
  gun2.set_active(false);
  c.ai->gun_mine = &gun;
  c.ai->gun_mine_2 = &gun2;

  c.ai->shoot_at_player_fun2();
  EXPECT_FALSE(gun.active_self());
  EXPECT_TRUE(gun2.active_self());
  EXPECT_FALSE(c.ai->run);
  EXPECT_FLOAT_EQ(c.agent->speed, 0.0f);
  run_for(1.05, 0.01);
  // The flash hangs under the first gun, which is hidden by now. active_self() reads the flash's
  // own state, so the loop can still be observed.
  EXPECT_TRUE(flash.active_self());
}

TEST_F(Behaviour_AITest, SecondWeaponOrderWithoutTheSecondWeaponNeitherStopsNorSwaps) {
  AiCharacter c = make([](Behaviour_AI& ai) { ai.run = true; });
  GameObject& gun = app_.create_object("Gun");
  c.ai->gun_mine = &gun;
  // With no second gun the order still raises Shoot and starts the muzzle loop, but leaves the
  // speed, the run flag and the first gun as they were.
  c.ai->shoot_at_player_fun2();
  EXPECT_TRUE(gun.active_self());
  EXPECT_TRUE(c.ai->run);
  EXPECT_FLOAT_EQ(c.agent->speed, 3.0f);
  EXPECT_TRUE(c.anim->get_bool("Shoot"));
  EXPECT_TRUE(c.ai->is_invoking("OnMuzzle"));
}

TEST_F(Behaviour_AITest, EachShootOrderStartsOneMoreMuzzleLoop) {
  AiCharacter c = make();
  GameObject& gun = app_.create_object("Gun");
  GameObject& flash = app_.create_object("Flash", &gun);
  flash.set_active(false);
  c.ai->gun_mine = &gun;
  c.ai->shoot_at_player();
  // Half a second between the orders sets the loops out of step. At 1.3 s neither shows the flash;
  // at 1.55 s the second does, while the first alone would not show it again before 2.15 s.
  run_for(0.5, 0.01);
  c.ai->shoot_at_player();
  // The first loop shows the flash from 1.0 to 1.15 s, the second from 1.5 to 1.65 s.
  run_for(0.8, 0.01);
  EXPECT_FALSE(flash.active_self());
  run_for(0.25, 0.01);
  EXPECT_TRUE(flash.active_self());
}

TEST_F(Behaviour_AITest, ShootingWithoutAWeaponStillOrdersAndEndsTheLoopWithOneWarning) {
  AiCharacter c = make();
  c.ai->shoot_at_player();
  EXPECT_TRUE(c.anim->get_bool("Shoot"));
  // Three seconds hold two rounds of the loop, at 1 and 2.15 s, so a loop that kept going would
  // warn more than once.
  run_for(3.0);
  EXPECT_FALSE(c.ai->is_invoking("OnMuzzle"));
  EXPECT_FALSE(c.ai->is_invoking("OffMuzzle"));
  int muzzle_warnings = 0;
  // The comparison counts as 1 or 0, so this adds up the lines that mention OnMuzzle.
  for (const std::string& w : warnings_) muzzle_warnings += w.find("OnMuzzle") != std::string::npos;
  EXPECT_EQ(muzzle_warnings, 1);
}

TEST_F(Behaviour_AITest, ScheduledOrdersDieWithTheCharacter) {
  AiCharacter c = make();
  // The gun is not a child of the character, so it and its flash outlive the character and can
  // still be read at the end.
  GameObject& gun = app_.create_object("Gun");
  GameObject& flash = app_.create_object("Flash", &gun);
  c.ai->gun_mine = &gun;
  c.ai->shoot_at_player();
  c.ai->halt_every_one();
  c.ai->death_target_with_passive_fun();
  // Hidden by hand, so a surviving muzzle loop would show it again. The five seconds run below
  // cover the first flash at 1 s, the death at 1.5 s and the halt at 4 s.
  flash.set_active(false);
  app_.destroy(*c.obj);
  run_for(5.0);
  EXPECT_FALSE(flash.active_self());
}

TEST_F(Behaviour_AITest, OrdersOnACarWithoutControllerOrOnAnAgentlessCharacterAreQuiet) {
  AiCharacter car = make([](Behaviour_AI& ai) { ai.it_is_vehicle = true; }, true, false);
  car.ai->wait_for_bullet_fun();
  car.ai->halt_car();
  EXPECT_FLOAT_EQ(car.agent->speed, 0.0f);
  // This sets the vehicle speed of 9 outright instead of restoring an earlier one; in the table of
  // orders even the walker at 1.5 ends on 9.
  car.ai->halt_not_car();
  EXPECT_FLOAT_EQ(car.agent->speed, 9.0f);
  car.ai->halt_invoke();
  EXPECT_FLOAT_EQ(car.agent->speed, 0.0f);
  EXPECT_TRUE(warnings_.empty());

  // Without an agent these orders do the part that is left and log nothing: the waiting flag is
  // still raised.
  AiCharacter prop = make({}, false, true);
  prop.ai->run_fun();
  prop.ai->wait_for_bullet_fun();
  prop.ai->halt_position_only();
  EXPECT_TRUE(prop.ai->wait_for_bullet);
  run_for(0.2);
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(Behaviour_AITest, OrdersThatNeedAMissingPieceSkipItAndSayWhich) {
  // This character has neither agent nor controller. Unlike the orders of the test before,
  // panic_fun reports the gap, naming the object and the order.
  AiCharacter c = make({}, false, false);
  c.ai->panic_fun();
  EXPECT_FALSE(c.ai->run);
  // An assertion that ends the test, because front() on an empty vector is undefined.
  ASSERT_FALSE(warnings_.empty());
  EXPECT_NE(warnings_.front().find("Person"), std::string::npos);
  EXPECT_NE(warnings_.front().find("panic_fun"), std::string::npos);
}

TEST_F(Behaviour_AITest, WalkingCircuitVisitsThePointsInOrderForever) {
  GameObject& p0 = waypoint({0, 0, 2});
  GameObject& p1 = waypoint({2, 0, 2});
  GameObject& p2 = waypoint({2, 0, 0});
  AiCharacter c = make([&](Behaviour_AI& ai) {
    ai.run = true;
    ai.points = {&p0, &p1, &p2};
  });
  std::vector<Vec3> legs;
  // Stops at five legs, or after 600 frames, which is ten seconds, if the walk stalls. Five legs
  // are the three points and two of the next round, which shows the wrap to the first.
  for (int frame = 0; frame < 600 && legs.size() < 5; ++frame) {
    app_.step(1.0 / 60);
    Vec3 d = c.agent->destination();
    // A destination counts as a leg once the agent has a path or waits for one, so its value
    // before the first order is left out. The same destination seen in several frames is stored
    // once.
    if (c.agent->path_pending() || c.agent->has_path())
      if (legs.empty() || !(legs.back() == d)) legs.push_back(d);
  }
  const std::vector<Vec3> want = {p0.position(), p1.position(), p2.position(), p0.position(), p1.position()};
  // The sizes must agree before the loop below indexes legs by the length of want.
  ASSERT_EQ(legs.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR((legs[i] - want[i]).length(), 0.0f, 1e-5f) << i;
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(Behaviour_AITest, TheNextPointIsTakenOnlyBelowHalfAUnitFromTheDestination) {
  struct Case {
    float distance;
    int dest_after;
  };
  // The agent stands still (speed 0), so its remaining distance is the distance to the first point.
  const Case cases[] = {{0.5f, 1}, {0.49f, 2}, {3.0f, 1}};
  // destPoint is the index of the point to take next: 1 once the first leg is under way, 2 once
  // the first point counts as reached. Exactly 0.5 is not below the limit, 0.49 is. The other two
  // points lie 7 units away, so the index cannot move on a second time.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.distance);
    GameObject& a = waypoint({k.distance, 0, 0});
    GameObject& b = waypoint({0, 0, 7});
    GameObject& d = waypoint({0, 0, -7});
    AiCharacter c = make([&](Behaviour_AI& ai) {
      ai.walk = true;
      ai.points = {&a, &b, &d};
    });
    // Sets the speed to 0 but leaves walk raised, so the circuit goes on checking the distance
    // while the agent stays put.
    c.ai->halt_position_only();
    run_for(0.5);
    EXPECT_EQ(c.ai->destPoint, k.dest_after);
    app_.destroy(*c.obj);
    app_.step(0.01);
  }
}

TEST_F(Behaviour_AITest, GoingBackFinishesTheCurrentLegAndStaysThere) {
  GameObject& p0 = waypoint({0, 0, 1});
  GameObject& p1 = waypoint({0, 0, 5});
  AiCharacter c = make([&](Behaviour_AI& ai) {
    ai.walk = true;
    ai.points = {&p0, &p1};
  });
  // This frame starts the leg to the first point, which already moves destPoint to 1; after
  // goback_fun it stays there.
  app_.step(0.05);
  c.ai->goback_fun();
  // Three seconds at speed 3 would be enough to reach the second point, 5 units away, so ending at
  // the first shows that no new leg was taken.
  run_for(3.0);
  EXPECT_EQ(c.ai->destPoint, 1);
  EXPECT_NEAR((c.obj->position() - p0.position()).length(), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(c.agent->speed, 3.0f);
}

TEST_F(Behaviour_AITest, WithoutWaypointsOrAgentAMovingCharacterStandsStill) {
  AiCharacter c = make([](Behaviour_AI& ai) { ai.run = true; });
  AiCharacter d = make([](Behaviour_AI& ai) { ai.walk = true; }, false, true);
  GameObject& p = waypoint({0, 0, 4});
  d.ai->points = {&p};
  // One character has no points and the other no agent; either gap keeps destPoint at 0 although
  // both have a moving flag set.
  run_for(1.0);
  EXPECT_EQ(c.ai->destPoint, 0);
  EXPECT_EQ(d.ai->destPoint, 0);
  EXPECT_NEAR(c.obj->position().length(), 0.0f, 1e-6f);
}

TEST_F(Behaviour_AITest, PrevPointWalksTheCircuitBackwards) {
  GameObject& p0 = waypoint({1, 0, 0});
  GameObject& p1 = waypoint({2, 0, 0});
  GameObject& p2 = waypoint({3, 0, 0});
  AiCharacter c = make([&](Behaviour_AI& ai) { ai.points = {&p0, &p1, &p2}; });
  std::vector<int> order;
  for (int i = 0; i < 4; ++i) {
    order.push_back(c.ai->destPoint);
    // Each call sends the agent to the current point and then moves the index back, wrapping from
    // 0 to 2. The fourth call starts at 0 again, so the agent ends up heading for the first point.
    c.ai->GotoPrevPoint();
  }
  EXPECT_EQ(order, (std::vector<int>{0, 2, 1, 0}));
  EXPECT_NEAR((c.agent->destination() - p0.position()).length(), 0.0f, 1e-6f);
}

TEST_F(Behaviour_AITest, ARemovedWaypointIsPassedOver) {
  GameObject& p0 = waypoint({0, 0, 1});
  GameObject& p1 = waypoint({0, 0, 2});
  GameObject& p2 = waypoint({0, 0, 3});
  AiCharacter c = make([&](Behaviour_AI& ai) { ai.points = {&p0, &p1, &p2}; });
  c.ai->destPoint = 1;
  app_.destroy(p1);
  app_.step(0.01);
  // The index stands on the removed point, so this call moves it on to 2; the next call sends the
  // agent to the third point.
  c.ai->GotoNextPoint();
  EXPECT_EQ(c.ai->destPoint, 2);
  c.ai->GotoNextPoint();
  EXPECT_NEAR((c.agent->destination() - Vec3{0, 0, 3}).length(), 0.0f, 1e-6f);
}

}  // namespace
