// The rifle's bullet in the timed stages against the stage's guard (the game's own templates): a hit
// on the body or the head kills him once and counts him down with the stage; a bullet passing close
// alerts him, one passing farther does not; and a civilian wired to take the hit's damage is hurt,
// flees, and falls at the second hit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/characters/walkers/Civilian.h"
#include "game/characters/walkers/Enemy.h"
#include "game/mission/shot/DamageManager.h"
#include "game/mission/shot/Hit_Body.h"
#include "game/rules/GamePlay.h"

using namespace eng;

namespace stage_shot_test {

class StageShot : public ::testing::Test {
 protected:
  StageShot() {
    app::GameOptions o;
    o.assets_dir = SNIPER_SOURCE_ASSETS;
    app_ = app::make_game_app(o);
    app_->begin_build();
    GameObject& player = app_->create_object("Player");
    player.set_tag("Player");
    player.set_position({0, 10, -1});
    GameObject& aim = app_->create_object("Aim", &player);
    aim.set_tag("Hit");
    // Only counted down here: its stage set-up and clock stay off.
    play = &app_->create_object("GamePlay").add_component<game::GamePlay>();
    play->set_enabled(false);
    play->TotalEnemies = play->CurrentEnemies = 3;
    app_->end_build();
    for (GameObject* root : std::vector<GameObject*>(app_->active_scene().roots())) app_->awaken(*root);
    step();
  }

  // The stage's guard standing 30 m north, facing the shooter.
  game::Enemy& guard() {
    GameObject* g = app_->spawn("templates/stage_guard", {0, 0, 30}, Quat::look_rotation({0, 0, -1}));
    EXPECT_NE(g, nullptr);
    auto& e = *g->get_component<game::Enemy>();
    e.game = play;  // the test's play controller is switched off, so he would not find it
    step();
    return e;
  }

  // The rifle's bullet from `from`, flying at `to`.
  void shoot(Vec3 from, Vec3 to) {
    app_->spawn("templates/stage_bullet", from, Quat::look_rotation(to - from));
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app_->step(1.0 / 60);
  }

  App& app() { return *app_; }
  game::GamePlay* play = nullptr;

 private:
  std::unique_ptr<App> app_;
};

TEST_F(StageShot, AHitOnTheBodyOrTheHeadKillsTheGuardOnceAndCountsHimDown) {
  struct Case {
    const char* what;
    float height;  // of the aim point on the guard
    int bullets;   // fired side by side in the same frame
  };
  const Case cases[] = {{"body", 1.0f, 1}, {"head", 1.77f, 1}, {"two at once", 1.0f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    play->CurrentEnemies = 3;
    Ref<GameObject> body = &guard().game_object();
    for (int i = 0; i < c.bullets; ++i) shoot({0.02f * static_cast<float>(i), 1.5f, 0}, {0, c.height, 30});
    step(20);
    EXPECT_EQ(play->CurrentEnemies, 2);
    EXPECT_FALSE(body) << "the dead guard is still on the field";
    // The bullet that killed him passed his eyes' volume too: a dead guard does not fire.
    int fired = 0;
    app().for_each_object(
        [&](GameObject& o) { fired += o.name() == "Guard Bullet(Clone)" && !o.removing(); });
    EXPECT_EQ(fired, 0);
  }
}

TEST_F(StageShot, ABulletPassingCloseAlertsTheGuardAndOneFartherOffDoesNot) {
  struct Case {
    float beside;  // metres the bullet passes to the side of his head
    bool alerted;
  };
  for (const Case c : {Case{1.2f, true}, Case{3.5f, false}}) {
    SCOPED_TRACE(c.beside);
    game::Enemy& g = guard();
    const int before = play->CurrentEnemies;
    shoot({c.beside, 1.65f, 0}, {c.beside, 1.65f, 60});
    step(20);
    EXPECT_EQ(g.FollowPlayer, c.alerted);
    EXPECT_EQ(play->CurrentEnemies, before);
    EXPECT_FALSE(g.game_object().get_component<game::DamageManager>()->dead());
    app().destroy(g.game_object());
    step();
  }
}

TEST_F(StageShot, ACivilianWiredToTheHitIsHurtFleesAndFallsAtTheSecondHit) {
  app().begin_build();
  GameObject& refuge = app().create_object("Refuge");
  refuge.set_position({-20, 0, 30});
  GameObject& civ = app().create_object("Civilian");
  civ.set_position({0, 0, 30});
  civ.add_component<NavAgent>();
  civ.add_component<Animator>().set_transitions({"Any -> Run when Run", "Any -> RunT when RunT"});
  auto& body = civ.add_component<CapsuleCollider>();
  body.center = {0, 0.9f, 0};
  body.radius = 0.3f;
  body.height = 1.8f;
  auto& receiver = civ.add_component<game::Hit_Body>();
  receiver.on_hit_targets = {&civ, &civ};
  receiver.on_hit_calls = {"Civilian.DamageTake", "Civilian.AlertEnemy"};
  auto& c = civ.add_component<game::Civilian>();
  c.Health = 150;
  c.Running = &refuge;
  GameObject& blood = app().create_object("Blood", &civ);
  blood.set_active(false);
  c.Blood = &blood;
  app().end_build();
  app().awaken(civ);
  step();

  shoot({0, 1.5f, 0}, {0, 1.0f, 30});
  step(20);
  EXPECT_FLOAT_EQ(c.Health, 50);  // the rifle's bullet deals 100
  EXPECT_FALSE(c.flag) << "a wounded civilian flees";
  EXPECT_FALSE(blood.active_self());
  EXPECT_EQ(play->CurrentEnemies, 3) << "a civilian is no guard";

  shoot({0, 1.5f, 0}, {civ.position().x, 1.0f, civ.position().z});
  step(20);
  EXPECT_LE(c.Health, 0);
  EXPECT_TRUE(blood.active_self());
  EXPECT_EQ(play->CurrentEnemies, 3);
}

}  // namespace stage_shot_test
