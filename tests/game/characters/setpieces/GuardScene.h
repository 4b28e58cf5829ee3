// A small scene for the guards' detectors: a guard of the timed stages (each alert makes it fire,
// so its shots count the alerts), the player tagged "Player" and a bullet tagged "Bullet" that the
// test moves about.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/walkers/Enemy.h"

namespace game::testing {

// How often a guard has been alerted: each alert fires one shot with its sound.
inline int alerts(const Enemy* guard) {
  const auto* sound = guard->game_object().get_component<eng::AudioSource>();
  return sound ? sound->one_shot_count() : 0;
}

class GuardScene : public ::testing::Test {
 protected:
  GuardScene() { reset(); }

  // A fresh scene, for each case of a table.
  void reset() {
    auto reg = std::make_shared<eng::ClassRegistry>();
    eng::register_physics_classes(*reg);
    register_setpieces_classes(*reg);
    eng::register_audio_classes(*reg);
    eng::register_render_classes(*reg);
    register_walkers_classes(*reg);
    eng::AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    o.assets_dir = SNIPER_SOURCE_ASSETS;  // the guard fires the game's own bullet
    errors.clear();
    app_ = std::make_unique<eng::App>(o);
    app_->log().set_sink([this](eng::LogLevel level, std::string_view line) {
      if (level >= eng::LogLevel::Error) errors.emplace_back(line);
    });
    // The guard at the origin looks along +z; his eyes are a child with a trigger volume.
    guard_obj = &app_->create_object("Guard");
    guard = &make_guard(*guard_obj);
    eyes = &app_->create_object("Eyes", guard_obj);
    eyes->set_local_position({0, 1.6f, 0});
    auto& volume = eyes->add_component<eng::SphereCollider>();
    volume.is_trigger = true;
    volume.radius = 1;
    bullet = &app_->create_object("Bullet");
    bullet->set_tag("Bullet");
    bullet->set_position({0, 50, -50});
    bullet->add_component<eng::SphereCollider>().radius = 0.05f;
  }

  eng::App& app() { return *app_; }

  // A guard that fires guard bullets from its own position, with a sound for each shot.
  Enemy& make_guard(eng::GameObject& obj) {
    obj.add_component<eng::AudioSource>().play_on_awake = false;
    Enemy& e = obj.add_component<Enemy>();
    e.Bullet = {"templates/guard_bullet"};
    e.OwnFirePoint = &obj;
    e.Shoot = "shot";
    return e;
  }

  // Something standing `ahead` units in front of the guard's eyes, with a body the ray can hit.
  eng::GameObject& stand_ahead(const std::string& tag, float ahead) {
    eng::GameObject& o = app().create_object(tag + " body");
    o.set_tag(tag);
    o.set_position({0, 1.6f, ahead});
    auto& body = o.add_component<eng::CapsuleCollider>();
    body.radius = 0.4f;
    body.height = 2;
    return o;
  }

  void fly_bullet_through_eyes() {
    step();
    bullet->set_position({0, 1.6f, 0});
    step(2);
    bullet->set_position({0, 50, -50});
    step(2);
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app().step(1.0 / 60);
  }

  eng::GameObject* guard_obj = nullptr;
  Enemy* guard = nullptr;
  eng::GameObject* eyes = nullptr;
  eng::GameObject* bullet = nullptr;
  std::vector<std::string> errors;

 private:
  std::unique_ptr<eng::App> app_;
};

}  // namespace game::testing
