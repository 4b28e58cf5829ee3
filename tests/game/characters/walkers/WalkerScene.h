// A small stage for the self-driven walkers: a loop of three waypoints, the player (tagged "Player",
// with its aim point "Hit"), a refuge, and the stage's play controller; walkers are made on demand
// with their navigation agent, animation controller and sound.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/GameClasses.h"
#include "game/rules/GamePlay.h"
#include "tests/TestOptions.h"

namespace game::testing {

// The flags the walkers set, each leading to a state of the same name.
inline const std::vector<std::string> kWalkerStates = {"Any -> Fire when Fire", "Any -> Run when Run",
                                                       "Any -> RunT when RunT", "Any -> Idle when Idle",
                                                       "Any -> Walk when Walk"};

class WalkerScene : public ::testing::Test {
 protected:
  WalkerScene() { reset(); }

  void reset() {
    eng::AppOptions o = testing_support::options_with(
        {&eng::register_physics_classes, &eng::register_nav_classes, &eng::register_anim_classes,
         &eng::register_audio_classes, &eng::register_render_classes, &register_rules_classes,
         &register_walkers_classes});
    o.assets_dir = SNIPER_SOURCE_ASSETS;  // the guards fire the game's own bullet
    app_ = std::make_unique<eng::App>(o);
    errors.clear();
    app_->log().set_sink([this](eng::LogLevel level, std::string_view line) {
      if (level >= eng::LogLevel::Error) errors.emplace_back(line);
    });
    app_->begin_build();
    points.clear();
    for (int i = 0; i < 3; ++i) {
      eng::GameObject& p = app_->create_object("Point " + std::to_string(i));
      p.set_position({10.0f * static_cast<float>(i), 0, 20});
      points.push_back(&p);
    }
    player = &app_->create_object("Player");
    player->set_tag("Player");
    player->set_position({0, 0, -200});
    aim = &app_->create_object("Aim", player);
    aim->set_tag("Hit");
    aim->set_local_position({0, 1.5f, 0});
    refuge = &app_->create_object("Refuge");
    refuge->set_position({-30, 0, 0});
    // Only counted down here: its stage set-up and clock stay off.
    play = &app_->create_object("GamePlay").add_component<GamePlay>();
    play->set_enabled(false);
    play->TotalEnemies = play->CurrentEnemies = 5;
    app_->end_build();
    for (eng::GameObject* root : std::vector<eng::GameObject*>(app_->active_scene().roots()))
      app_->awaken(*root);
  }

  template <class W>
  W& walker(int first_point = 0, const std::string& name = "Walker") {
    app_->begin_build();
    eng::GameObject& o = app_->create_object(name);
    o.set_tag("Enemy");
    o.add_component<eng::NavAgent>();
    o.add_component<eng::Animator>().set_transitions(kWalkerStates);
    o.add_component<eng::AudioSource>().play_on_awake = false;
    W& w = o.add_component<W>();
    for (eng::GameObject* p : points) w.WalkingPoint.emplace_back(p);
    w.currentwalkpoint = first_point;
    w.EnemyDie = "die";
    w.Shoot = "shot";
    app_->end_build();
    app_->awaken(o);
    step();
    return w;
  }

  // A trigger volume with this tag, for a walker to walk into.
  eng::Collider& volume(const std::string& tag) {
    eng::GameObject& v = app_->create_object(tag + " volume");
    v.set_tag(tag);
    auto& box = v.add_component<eng::BoxCollider>();
    box.is_trigger = true;
    return box;
  }

  eng::App& app() { return *app_; }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app_->step(1.0 / 60);
  }
  void run_for(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
  int spawned(const std::string& name) const {
    int n = 0;
    app_->for_each_object([&](eng::GameObject& o) { n += o.name() == name && !o.removing(); });
    return n;
  }

  std::vector<eng::GameObject*> points;
  eng::GameObject* player = nullptr;
  eng::GameObject* aim = nullptr;
  eng::GameObject* refuge = nullptr;
  GamePlay* play = nullptr;
  std::vector<std::string> errors;

 private:
  std::unique_ptr<eng::App> app_;
};

}  // namespace game::testing
