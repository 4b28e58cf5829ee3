// The informants of mission 35: the reaction to the first gunman down, who opens fire once one of
// them is found gone (and when), the man in green's flight, and the hostages' deaths that only
// happen while all four gunmen stand.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level35Work.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// Builds four gunmen with their props and checks what the script does to them as they fall.
// script() wires everything and leaves four enemies on the counter. From there a test either
// lowers the counter and lets frames run, or calls DoAnimation() or DieHostages() itself and
// watches what follows. The results are read from animator flags, from which props are active and
// from the failure reason.
class Level35WorkTest : public ScriptScene {
 protected:
  static constexpr const char* kHostagesKilled = "人质被敌人杀害。";

  // Can be called again after build(): it replaces the four Person members and returns the new
  // script, so references from an earlier scene must not be kept.
  Level35Work& script() {
    green_ = gunman("Green");
    black_ = gunman("Black");
    white_ = gunman("White");
    orange_ = gunman("Orange");
    for (Person* p : {&green_, &black_, &white_, &orange_}) rules->enemy.emplace_back(p->obj);
    app().create_object("PlayerCube2").set_tag("PlayerCube2");
    auto& s = app().create_object("script").add_component<Level35Work>();
    s.TargetGreen = green_.obj;
    s.TargetBlack = black_.obj;
    s.TargetWhite = white_.obj;
    s.TargetOrange = orange_.obj;
    // Props come in pairs, the first shown and the second hidden. A swap is then visible as the
    // second turning active and, for a gun, the first turning inactive.
    for (auto [field, name, shown] : {std::tuple{&s.BlackGun1, "BlackGun1", true},
                                      {&s.BlackGun2, "BlackGun2", false},
                                      {&s.WhiteGun1, "WhiteGun1", true},
                                      {&s.WhiteGun2, "WhiteGun2", false},
                                      {&s.OrangeGun1, "OrangeGun1", true},
                                      {&s.OrangeGun2, "OrangeGun2", false},
                                      {&s.Chair1, "Chair1", true},
                                      {&s.Chair2, "Chair2", false}}) {
      eng::GameObject& obj = app().create_object(name);
      obj.set_active(shown);
      *field = &obj;
    }
    s.GreenPath = &app().create_object("GreenPath");
    // Hidden at the start, so its turning active marks the moment Green sets off.
    s.GreenPath->set_active(false);
    counter->TotalEnemies = 4;
    return s;
  }
  // Either flag counts as firing, so a test need not know which of the two animations a gunman
  // uses.
  bool firing(const Person& p) { return p.anim->get_bool("Firing Rifle") || p.anim->get_bool("Shoot"); }

  Person green_, black_, white_, orange_;
};

TEST_F(Level35WorkTest, TheFirstGunmanDownMakesTheEnemiesPanicAndGreenRunOnceArmed) {
  Level35Work& s = script();
  green_.anim->set_bool("Chair Sitting", true);
  // The count drops before the script is armed, so the reaction has to wait for arming and then
  // come without a further change.
  counter->TotalEnemies = 3;
  run_until(Level35Work::kArmDelay - 0.05);
  EXPECT_FALSE(green_.ai->run) << "not armed yet";
  run_until(Level35Work::kArmDelay + 0.05);
  EXPECT_TRUE(green_.ai->run);
  EXPECT_FALSE(green_.anim->get_bool("Chair Sitting"));
  EXPECT_TRUE(black_.anim->get_bool("Nervous"));
  // Both flags are down again once the reaction has run.
  EXPECT_FALSE(s.flag);
  EXPECT_FALSE(s.flag_green);
}

TEST_F(Level35WorkTest, WhoOpensFireWhenOneIsFoundGone) {
  struct Case {
    const char* gone;
    bool black, white, orange, green_startled;
  };
  // The one who is gone never fires, and the remaining ones out of Black, White and Orange do.
  // Green gone gives three shooters, Black gone leaves White and Orange. Green is startled in the
  // rows where he is still there.
  for (Case k : {Case{"Green", true, true, true, false}, Case{"Black", false, true, true, true},
                 Case{"White", true, false, true, true}, Case{"Orange", true, true, false, true}}) {
    SCOPED_TRACE(k.gone);
    // A new scene for each row, or the guns swapped and the man killed in the row before would
    // carry over.
    build();
    Level35Work& s = script();
    Person* victims[] = {&green_, &black_, &white_, &orange_};
    for (Person* p : victims)
      if (p->obj->name() == k.gone) kill(*p);
    // One step lets the kill take effect before the script looks at who is missing.
    step();
    s.DoAnimation();
    // The delays below count from this call and not from the start of the scene.
    double called = now();
    run_until(called + Level35Work::kFireDelay - 0.05);
    // Just before the delay ends no second gun may be out, whoever is gone.
    EXPECT_FALSE(s.BlackGun2->active_self() || s.WhiteGun2->active_self() || s.OrangeGun2->active_self());
    run_until(called + Level35Work::kFireDelay + 0.05);
    if (k.black) {
      EXPECT_TRUE(firing(black_) && s.BlackGun2->active_self() && !s.BlackGun1->active_self());
    }
    if (k.white) {
      EXPECT_TRUE(white_.anim->get_bool("Shoot") && s.WhiteGun2->active_self());
    }
    if (k.orange) {
      EXPECT_TRUE(firing(orange_) && s.OrangeGun2->active_self());
    }
    // Opening fire here does not start the drain on the player's health.
    EXPECT_FALSE(s.DecreaseHealth);
    EXPECT_TRUE(s.Chair2->active_self()) << "the chair is knocked over";
    if (k.green_startled) {
      EXPECT_TRUE(green_.anim->get_bool("Nervous"));
      // Green's run is counted from the shots, so the two delays add up from the call.
      run_until(called + Level35Work::kFireDelay + Level35Work::kGreenRunDelay - 0.05);
      EXPECT_FALSE(s.GreenPath->active_self());
      run_until(called + Level35Work::kFireDelay + Level35Work::kGreenRunDelay + 0.05);
      EXPECT_TRUE(s.GreenPath->active_self());
      EXPECT_TRUE(green_.anim->get_bool("Run"));
    }
  }
}

TEST_F(Level35WorkTest, AllFourStandingTheHostagesDieAndTheMissionIsLost) {
  Level35Work& s = script();
  eng::GameObject& hostages = app().create_object("Characters");
  Person first = person("Hostage 1");
  first.obj->set_parent(&hostages);
  // The count starts at 1 because the first hostage is already child 0. With a kHostageDeathChild
  // of 4, three more would fill places 1 to 3 and "Gunfire" would become child 4, the place the
  // script looks in. Creating these objects in another order breaks the test.
  for (int i = 1; i < Level35Work::kHostageDeathChild; ++i) app().create_object("Hostage", &hostages);
  eng::GameObject& gunfire = app().create_object("Gunfire", &hostages);
  gunfire.set_active(false);
  step();
  // The counter still stands at four from script(), which is the condition for the deaths.
  s.DieHostages();
  EXPECT_TRUE(first.anim->get_bool("Die"));
  EXPECT_TRUE(gunfire.active_self());
  run_until(1);
  EXPECT_EQ(fail_reason(), kHostagesKilled);
}

TEST_F(Level35WorkTest, OnceAGunmanIsDownTheHostagesAreSafe) {
  Level35Work& s = script();
  eng::GameObject& hostages = app().create_object("Characters");
  Person first = person("Hostage 1");
  first.obj->set_parent(&hostages);
  // One below four is enough to turn the call into a no-op.
  counter->TotalEnemies = 3;
  s.DieHostages();
  // The same wait after which the losing case has its failure reason, so a late failure would show
  // here too.
  run_until(1);
  EXPECT_FALSE(first.anim->get_bool("Die"));
  EXPECT_FALSE(stat->flag_fail);
}

TEST_F(Level35WorkTest, TheLastOneStandingMakesEveryoneRunWhenTheMissionSaysSo) {
  for (bool armed : {false, true}) {
    build();
    Level35Work& s = script();
    // flag1 is the switch under test: with one enemy left, the bystander runs when it is set and
    // stays when it is not.
    s.flag1 = armed;
    Person bystander = person("bystander");
    counter->TotalEnemies = 1;
    step(2);
    EXPECT_EQ(bystander.ai->run, armed);
  }
}

}  // namespace
}  // namespace game::testing
