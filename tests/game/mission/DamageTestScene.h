// A small mission scene for the damage and bullet-camera tests: the classes they need, templates
// written to a scratch assets folder, characters with a named bone hierarchy, and frame stepping.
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
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/Behaviour_AI.h"
#include "game/mission/shot/DamageManager.h"
#include "game/rules/EnemyCounter.h"
#include "game/rules/mission_initial_work.h"

namespace game::testing {

// A ragdoll variant: the character's bones by name, plus a part the living character lacks.
inline std::string dead_body_json(const std::string& name) {
  return R"({"root": {"name": ")" + name + R"(", "children": [
      {"name": "Hips", "position": [0, 0.9, 0], "children": [
        {"name": "Spine", "position": [0, 0.3, 0], "children": [{"name": "Head", "position": [0, 0.5, 0]}]}]},
      {"name": "Cloth", "position": [5, 5, 5]}]}})";
}

class DamageScene : public ::testing::Test {
 protected:
  DamageScene() {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("damage-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "templates");
    for (const char* name : {"dead_a", "dead_b", "dead_head"})
      write("templates/" + std::string(name) + ".json", dead_body_json(name));
    write("templates/spark.json", R"({"root": {"name": "spark"}})");
    write("templates/thud.json", R"({"root": {"name": "thud"}})");
    write("templates/blast.json", R"({"root": {"name": "blast"}})");
    registry_ = std::make_shared<eng::ClassRegistry>();
    eng::register_anim_classes(*registry_);
    eng::register_audio_classes(*registry_);
    eng::register_render_classes(*registry_);
    eng::register_tween_classes(*registry_);
    eng::register_nav_classes(*registry_);
    eng::register_physics_classes(*registry_);
    register_shot_classes(*registry_);
    register_cameras_classes(*registry_);
    registry_->add<mission_initial_work>("mission_initial_work");
    registry_->add<EnemyCounter>("EnemyCounter");
    registry_->add<Behaviour_AI>("Behaviour_AI");
  }
  ~DamageScene() override {
    app_.reset();
    std::filesystem::remove_all(dir_);
  }

  // Extra classes (test doubles) must be added before the first call of app().
  eng::ClassRegistry& registry() { return *registry_; }

  eng::App& app() {
    if (!app_) make_app(1);
    return *app_;
  }
  void make_app(uint32_t seed) {
    app_.reset();
    eng::AppOptions o;
    o.classes = registry_;
    o.assets_dir = dir_;
    o.load_build_list = false;
    o.seed = seed;
    app_ = std::make_unique<eng::App>(o);
    app_->log().set_sink([this](eng::LogLevel, std::string_view line) { logs.emplace_back(line); });
  }

  void write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }

  void step(int frames = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) app().step(dt);
  }
  // Runs frames until `seconds` of game clock have passed.
  void run_game_time(double seconds, double dt = 1.0 / 60) {
    double end = app().clock().time + seconds;
    while (app().clock().time < end) app().step(dt);
  }

  // Runs frames until the game clock reaches `t`.
  void run_until(double t, double dt = 1.0 / 60) {
    while (app().clock().time < t) app().step(dt);
  }

  // A character: root with its damage receiver, bones Hips/Spine/Head and a gun the ragdolls lack.
  template <class Receiver = DamageManager>
  Receiver& character(const std::string& name, eng::Vec3 pos = {}, eng::Quat rot = {}) {
    eng::GameObject& root = app().create_object(name);
    root.set_position_and_rotation(pos, rot);
    eng::GameObject& hips = app().create_object("Hips", &root);
    hips.set_local_position({0.1f, 1.0f, 0});
    hips.set_local_rotation(eng::Quat::euler(10, 0, 5));
    eng::GameObject& spine = app().create_object("Spine", &hips);
    spine.set_local_position({0, 0.35f, 0.05f});
    spine.set_local_rotation(eng::Quat::euler(25, 0, 0));
    eng::GameObject& head = app().create_object("Head", &spine);
    head.set_local_position({0, 0.45f, 0.1f});
    head.set_local_rotation(eng::Quat::euler(0, 40, 0));
    app().create_object("Gun", &root);
    return root.add_component<Receiver>();
  }

  // The live objects named `name`, active or not.
  size_t count_named(const std::string& name) { return app().find_all_named(name).size(); }

  bool logged(const std::string& part) const {
    for (const auto& l : logs)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> logs;

 private:
  std::filesystem::path dir_;
  std::shared_ptr<eng::ClassRegistry> registry_;
  std::unique_ptr<eng::App> app_;
};

inline void expect_near(eng::Vec3 a, eng::Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

inline void expect_same_rotation(eng::Quat a, eng::Quat b, float tol_degrees = 0.01f) {
  EXPECT_LT(eng::Quat::angle(a, b), tol_degrees);
}

}  // namespace game::testing
