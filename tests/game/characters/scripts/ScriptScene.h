// A small mission scene for the event script tests: the outcome controller and enemy counter on
// "Veltor Script" (with a failure panel whose reason text shows which entry reported), a rule set
// whose characters receive the orders to everyone, the disabled level AI triggers on "Levels", the
// object tagged "PlayerCube", and frame stepping by game time.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/LevelAIScript.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/shot/DamageManager.h"
#include "game/rules/EnemyCounter.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_initial_work.h"

namespace game::testing {

struct Person {
  eng::GameObject* obj = nullptr;
  eng::Animator* anim = nullptr;
  eng::NavAgent* agent = nullptr;
  Behaviour_AI* ai = nullptr;
};

class ScriptScene : public ::testing::Test {
 protected:
  // What the failure panel says once a panel step has run.
  static constexpr const char* kYouDied = "你死了";

  ScriptScene() {
    registry_ = std::make_shared<eng::ClassRegistry>();
    eng::register_anim_classes(*registry_);
    eng::register_nav_classes(*registry_);
    eng::register_physics_classes(*registry_);
    eng::register_tween_classes(*registry_);
    eng::register_ui_classes(*registry_);
    register_rules_classes(*registry_);
    register_characters_classes(*registry_);
    register_scripts_classes(*registry_);
    registry_->add<DamageManager>("DamageManager");
  }

  // Extra classes (test doubles) must be added before the first call of app().
  eng::ClassRegistry& registry() { return *registry_; }

  eng::App& app() {
    if (!app_) build();
    return *app_;
  }

  // The scene a test starts from; call it after registering doubles, or let app() do it.
  void build() {
    eng::AppOptions o;
    o.classes = registry_;
    o.load_build_list = false;
    app_ = std::make_unique<eng::App>(o);
    app_->log().set_sink([this](eng::LogLevel level, std::string_view line) {
      if (level >= eng::LogLevel::Error) errors.emplace_back(line);
    });
    eng::GameObject& script = app_->create_object("Veltor Script");
    stat = &script.add_component<GameStat>();
    counter = &script.add_component<EnemyCounter>();
    counter->TotalEnemies = 5;
    stat->FailPanel = &app_->create_object("FailPanel");
    stat->FailPanel->set_active(false);
    stat->FailReason = &app_->create_object("FailReason").add_component<eng::Text>();

    rules = &app_->create_object("Level_x(Clone)").add_component<mission_initial_work>();
    app_->create_object("PlayerCube").set_tag("PlayerCube");
    eng::GameObject& levels = app_->create_object("Levels");
    level_ai = &levels.add_component<LevelAIScript>();
    level_ai->set_enabled(false);
  }

  GunStatics& gun() { return app().statics<GunStatics>(); }

  // A person on the rule set's list of everyone, able to run and to panic.
  Person person(const std::string& name, eng::Vec3 at = {}) {
    Person p;
    p.obj = &app().create_object(name);
    p.obj->set_position(at);
    p.agent = &p.obj->add_component<eng::NavAgent>();
    p.anim = &p.obj->add_component<eng::Animator>();
    p.ai = &p.obj->add_component<Behaviour_AI>();
    p.ai->anim = p.anim;
    p.ai->can_run = true;
    p.ai->can_getscared = true;
    p.obj->add_component<DamageManager>().hp = 100;
    rules->all_humans.emplace_back(p.obj);
    return p;
  }

  // A gunman as the person template builds him: tagged "Criminal", and so are his body and head
  // colliders (the shot reads the hit collider's tag), the head 1.77 above his feet.
  Person gunman(const std::string& name, eng::Vec3 at = {}) {
    Person p = person(name, at);
    p.obj->set_tag("Criminal");
    app().create_object("Body", p.obj).set_tag("Criminal");
    eng::GameObject& head = app().create_object("Head", p.obj);
    head.set_local_position({0, 1.77f, 0});
    head.set_tag("Criminal");
    return p;
  }

  // The person is shot: removed at the end of the frame, as a killed person is replaced by a body.
  void kill(const Person& p) { app().destroy(*p.obj); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app().step(1.0 / 60);
  }
  // Runs frames until the game clock reaches `t` seconds.
  void run_until(double t) {
    while (app().clock().time < t - 1e-9) app().step(1.0 / 60);
  }
  // The same in millisecond steps: each scheduled step is due on the first frame at or after its
  // time, so a chain of steps drifts by up to a frame each at 60 frames a second.
  void run_finely_until(double t) {
    while (app().clock().time < t - 1e-9) app().step(0.001);
  }
  double now() { return app().clock().time; }

  std::string fail_reason() const { return stat->FailReason->text; }

  GameStat* stat = nullptr;
  EnemyCounter* counter = nullptr;
  mission_initial_work* rules = nullptr;
  LevelAIScript* level_ai = nullptr;
  std::vector<std::string> errors;

 private:
  std::shared_ptr<eng::ClassRegistry> registry_;
  std::unique_ptr<eng::App> app_;
};

}  // namespace game::testing
