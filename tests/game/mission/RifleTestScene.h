// A small mission scene for the rifle, reload and shot tests: the outcome controller and enemy
// counter on "Veltor Script", the level AI triggers on "Levels", the rule set, the rifle with its
// fire control and zoom slider, templates in a scratch assets folder, frame stepping.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/GameClasses.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/LevelAIScript.h"
#include "game/common/SceneNames.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/shot/DamageManager.h"
#include "game/rules/EnemyCounter.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_initial_work.h"

namespace game::rifle_testing {

class RifleScene : public ::testing::Test {
 protected:
  RifleScene() {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("rifle-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "templates");
    write("templates/tracer.json", R"({"root": {"name": "tracer"}})");
    write("templates/shell.json", R"({"root": {"name": "shell"}})");
    write("templates/cam_bullet.json", R"({"root": {"name": "cam_bullet"}})");
    registry_ = std::make_shared<eng::ClassRegistry>();
    eng::register_engine_classes(*registry_);
    eng::register_physics_classes(*registry_);
    register_shot_classes(*registry_);
    register_cameras_classes(*registry_);
    register_setup_classes(*registry_);
    register_rifle_classes(*registry_);
    register_rules_classes(*registry_);
    register_characters_classes(*registry_);
    register_scripts_classes(*registry_);
  }
  // A hook that threw is a fault in these scenes, whatever the test looked at.
  void TearDown() override {
    for (const auto& line : logs) EXPECT_EQ(line.find(" failed in "), std::string::npos) << line;
  }
  ~RifleScene() override {
    app_.reset();
    std::filesystem::remove_all(dir_);
  }

  eng::App& app() {
    if (!app_) {
      eng::AppOptions o;
      o.classes = registry_;
      o.assets_dir = dir_;
      o.load_build_list = false;
      app_ = std::make_unique<eng::App>(o);
      app_->log().set_sink([this](eng::LogLevel, std::string_view line) { logs.emplace_back(line); });
    }
    return *app_;
  }
  eng::PrefsStore& prefs() { return app().prefs(); }
  GunStatics& statics() { return app().statics<GunStatics>(); }

  void write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }

  void step(int frames = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) app().step(dt);
  }
  // Runs frames until `seconds` more of game clock have passed.
  void run_game_time(double seconds, double dt = 1.0 / 60) {
    double end = app().clock().time + seconds;
    while (app().clock().time < end - 1e-9) app().step(dt);
  }

  // "Veltor Script" with the outcome controller and the enemy counter, and "Levels" with the
  // disabled level AI triggers.
  void build_outcome(int enemies) {
    veltor = &app().create_object(std::string(names::Veltor_Script));
    stat = &veltor->add_component<GameStat>();
    counter = &veltor->add_component<EnemyCounter>();
    counter->TotalEnemies = enemies;
    levels = &app().create_object(std::string(names::Levels));
    level_ai = &levels->add_component<LevelAIScript>();
    level_ai->set_enabled(false);
  }

  // The mission's rule set, registered as the running one.
  mission_initial_work& build_rules() {
    eng::GameObject& root = app().create_object("Mission");
    rules = &root.add_component<mission_initial_work>();
    app().statics<mission_initial_workStatics>().instance = rules;
    return *rules;
  }

  // The rifle under the player, with its fire control, zoom slider object, scope and touch canvas.
  Gun& build_rifle() {
    player = &app().create_object("Player");
    eng::GameObject& obj = app().create_object("Rifle", player);
    gun = &obj.add_component<Gun>();
    fire_button = &app().create_object("FireButton");
    slider_obj = &app().create_object("ZoomSlider");
    slider = &slider_obj->add_component<eng::Slider>();
    slider->set_max_value(4);
    slider->set_whole_numbers(true);
    scope = &app().create_object("Scope");
    touch = &app().create_object("TouchCanvas");
    touch_canvas = &touch->add_component<eng::Canvas>();
    gun->FireButton = fire_button;
    gun->Slider = slider_obj;
    gun->slide = slider;
    gun->MyScope = scope;
    gun->CFCanvas = touch;
    return *gun;
  }

  // A person the shot can hit: its collider (a box is a head), health and behaviour.
  eng::GameObject& person(const std::string& name, const std::string& tag, bool box, int hp = 100,
                          bool running = false) {
    eng::GameObject& obj = app().create_object(name);
    obj.set_tag(tag);
    if (box)
      obj.add_component<eng::BoxCollider>();
    else
      obj.add_component<eng::CapsuleCollider>();
    obj.add_component<DamageManager>().hp = hp;
    obj.add_component<Behaviour_AI>().run = running;
    return obj;
  }

  // A hit on `obj`'s collider at its position.
  static eng::RaycastHit hit_on(eng::GameObject& obj) {
    eng::RaycastHit h;
    h.collider = obj.get_component<eng::Collider>();
    h.point = obj.position();
    h.distance = 10;
    return h;
  }

  int hp_of(eng::GameObject& obj) { return obj.get_component<DamageManager>()->hp; }
  bool failed() const { return stat && stat->flag_fail; }
  bool alerted() const { return level_ai && level_ai->enabled(); }
  size_t count_named(const std::string& name) { return app().find_all_named(name).size(); }

  std::vector<std::string> logs;
  eng::GameObject* veltor = nullptr;
  GameStat* stat = nullptr;
  EnemyCounter* counter = nullptr;
  eng::GameObject* levels = nullptr;
  LevelAIScript* level_ai = nullptr;
  mission_initial_work* rules = nullptr;
  eng::GameObject* player = nullptr;
  Gun* gun = nullptr;
  eng::GameObject* fire_button = nullptr;
  eng::GameObject* slider_obj = nullptr;
  eng::Slider* slider = nullptr;
  eng::GameObject* scope = nullptr;
  eng::GameObject* touch = nullptr;
  eng::Canvas* touch_canvas = nullptr;

 private:
  std::filesystem::path dir_;
  std::shared_ptr<eng::ClassRegistry> registry_;
  std::unique_ptr<eng::App> app_;
};

}  // namespace game::rifle_testing
