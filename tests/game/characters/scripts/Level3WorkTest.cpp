// The dog with the bag of explosives (mission 33): the timetable from the dog's stop to the man
// walking off with the bag, the moment he becomes the target, and what a give-away or a decisive
// hit cuts short.
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level3Work.h"
#include "game/rules/DecreaseCounter.h"
#include "game/rules/FailDueToInnocentKill.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// Plays the scene with the dog, the man and the bag, and checks its state at chosen moments.
// script() puts every actor and prop into the state before the exchange, with the dog's stop set
// to kDogStops, from which the later times are counted. The first test walks through the whole
// timetable. The second breaks in with just_run or a decisive hit and checks how far things had
// got. Both use is_target() to tell whether the man may be shot yet.
class Level3WorkTest : public ScriptScene {
 protected:
  static constexpr float kDogStops = 5;

  Level3Work& script() {
    dog_ = person("Dog");
    // Zero, so that the dog's later speed must have come from the script.
    dog_.agent->speed = 0;
    sound_ = &dog_.obj->add_component<eng::AudioSource>();
    sound_->set_enabled(false);
    man_ = person("Bag Man");
    // Man and head start as "floor1" and become "floor" when he turns into the target. The
    // inactive head and the disabled DecreaseCounter are likewise set to the opposite of what
    // is_target() asks for.
    man_.obj->set_tag("floor1");
    eng::GameObject& head = app().create_object("Head", man_.obj);
    head.set_tag("floor1");
    head.add_component<eng::BoxCollider>();
    head.set_active(false);
    // Left enabled, as he counts as an innocent until he bends for the bag.
    man_.obj->add_component<FailDueToInnocentKill>();
    man_.obj->add_component<DecreaseCounter>().set_enabled(false);
    mate_ = person("Mate");
    auto& s = app().create_object("script").add_component<Level3Work>();
    s.Dog = dog_.obj;
    s.dog_stoping_time = kDogStops;
    s.RealTarget = man_.obj;
    s.pasive_Target2 = mate_.obj;
    // The bag is three objects, one for each place: on the dog, on the ground, in the man's hand.
    // At the start the first is shown.
    for (auto [field, name, shown] : {std::tuple{&s.DogsBag, "DogsBag", true},
                                      {&s.RealBag, "RealBag", false},
                                      {&s.RealBag2, "RealBag2", false}}) {
      eng::GameObject& bag = app().create_object(name);
      bag.set_active(shown);
      *field = &bag;
    }
    return s;
  }
  // True when every part of the change has happened: both tags, the head, the counter and the
  // innocent rule. False means that at least one part is missing, not that none has changed.
  bool is_target() const {
    eng::GameObject* head = man_.obj->find("Head");
    return man_.obj->tag() == "floor" && head->tag() == "floor" && head->active_self() &&
           man_.obj->get_component<DecreaseCounter>()->enabled() &&
           !man_.obj->get_component<FailDueToInnocentKill>()->enabled();
  }

  Person dog_, man_, mate_;
  eng::AudioSource* sound_ = nullptr;
};

TEST_F(Level3WorkTest, TheDogStopsBarksAndTheManPicksUpTheBagAndWalksOn) {
  Level3Work& s = script();
  step();
  EXPECT_EQ(Level3Work::instance(app()), &s);
  EXPECT_TRUE(dog_.anim->get_bool("Run"));
  EXPECT_FLOAT_EQ(dog_.agent->speed, Level3Work::kDogSpeed);
  struct Beat {
    double t;
    bool barking, bag_down, man_walks, picking, in_hand, target;
  };
  // With the stop at 5 s the man sets off at 5.5 s, bends at 12 s, holds the bag at 14 s and walks
  // on at 15 s. The barking ends at 9 s. Each beat lies 0.05 s beside such a moment, and the beats
  // must stay in rising order because time only runs forward.
  const float d = kDogStops;
  // The dog stops at 5 and barks for 4 s; the man sets off half a second after the stop, bends for
  // the bag 6.5 s later, has it in hand 2 s on and walks on a second after that.
  for (Beat b : {Beat{d - 0.05, false, false, false, false, false, false},
                 Beat{d + 0.05, true, true, false, false, false, false},
                 Beat{d + 0.55, true, true, true, false, false, false},
                 Beat{d + 7.05, false, true, false, true, false, true},
                 Beat{d + 9.05, false, false, false, true, true, true},
                 Beat{d + 10.05, false, false, true, false, true, true}}) {
    run_until(b.t);
    SCOPED_TRACE(b.t);
    EXPECT_EQ(dog_.anim->get_bool("Barking"), b.barking);
    EXPECT_EQ(sound_->enabled(), b.barking);
    // Not a column of its own: the dog's bag is gone from the stop onward, so the expected value
    // follows from the time.
    EXPECT_EQ(s.DogsBag->active_self(), b.t < d) << "the bag on the dog's back";
    EXPECT_EQ(s.RealBag->active_self(), b.bag_down) << "the bag on the pavement";
    EXPECT_EQ(s.RealBag2->active_self(), b.in_hand);
    EXPECT_EQ(man_.anim->get_bool("Walk"), b.man_walks);
    EXPECT_EQ(man_.anim->get_bool("Pick"), b.picking);
    // He becomes the target as he bends, two seconds before the bag is in his hand.
    EXPECT_EQ(is_target(), b.target);
  }
  EXPECT_TRUE(mate_.ai->walk) << "his mate walks with him";
  EXPECT_TRUE(dog_.anim->get_bool("Run")) << "the dog trots off after barking";
  EXPECT_FLOAT_EQ(dog_.agent->speed, Level3Work::kDogSpeed);
}

TEST_F(Level3WorkTest, AGiveAwayOrADecisiveHitStopsTheSequenceWhereItIs) {
  struct Case {
    const char* what;
    double at;  // when it happens
    bool walked, picked;
  };
  const float d = kDogStops;
  // The second row breaks in at 8 s, after he set off at 5.5 s and before he bends at 12 s, hence
  // walked but not picked. In the other two, at 4 s, he has not moved yet.
  for (Case k : {Case{"give-away before the dog stops", d - 1, false, false},
                 Case{"give-away on the way to the bag", d + 3, true, false},
                 Case{"decisive hit before the dog stops", d - 1, false, false}}) {
    SCOPED_TRACE(k.what);
    build();
    Level3Work& s = script();
    run_until(k.at);
    // The row's text decides what happens: a row whose text does not start with "give-away" fires
    // the decisive hit.
    if (std::string(k.what).starts_with("give-away"))
      s.just_run = true;
    else
      gun().Var1 = 1;
    // 17 s, two seconds after the last step of an undisturbed run.
    run_until(d + 12);
    EXPECT_TRUE(s.RealBag->active_self()) << "the bag still lies where the dog dropped it";
    EXPECT_FALSE(s.RealBag2->active_self());
    EXPECT_EQ(man_.ai->walk, k.walked);
    EXPECT_EQ(man_.anim->get_bool("Pick"), k.picked);
    EXPECT_FALSE(is_target());
    // By now the barking, if the dog stopped at 5 s, would have ended at 9 s.
    EXPECT_FALSE(dog_.anim->get_bool("Barking")) << "the dog's own part still plays out";
  }
}

}  // namespace
}  // namespace game::testing
