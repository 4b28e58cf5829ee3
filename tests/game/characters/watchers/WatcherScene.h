// A small mission scene for the failure watchers: the outcome controller on "Veltor Script" with
// its failure panel, reason text and touch-controls canvas, and the mission's rule set.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/tween/RotationTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/characters/Behaviour_AI.h"
#include "game/common/Keys.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/shot/DamageManager.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_initial_work.h"

namespace game::testing {

// Builds an app holding one GameStat with its panels wired up, one mission_initial_work and no
// people, then lets tests add people and step time by hand. Tests normally call mission() first,
// add people and the watcher, and then advance with run_to or run_for. Results are read back
// through GameStat, the controls canvas and the collected error lines. The raw pointers refer to
// objects owned by the app and are valid as long as those objects exist.
class WatcherScene {
 public:
  static constexpr double kFrame = 1.0 / 60;

  WatcherScene() : app_(options()) {
    // The sink captures this, so the scene has to stay where it was constructed. Lines below Error
    // are dropped, and the rest are copied into strings because the view need not outlive the
    // call.
    app_.log().set_sink([this](eng::LogLevel level, std::string_view line) {
      if (level >= eng::LogLevel::Error) errors_.emplace_back(line);
    });
    app_.prefs().set_int(keys::user, 1);
    eng::GameObject& veltor = app_.create_object("Veltor Script");
    stat_ = &veltor.add_component<GameStat>();
    stat_->FailPanel = &hidden("FailPanel");
    stat_->TopBar_fail = &hidden("TopBar_fail");
    stat_->CompletePanel = &hidden("CompletePanel");
    stat_->GunView = &app_.create_object("GunView");
    eng::GameObject& panels = app_.create_object("CanvasOfPanel");
    panels.add_component<eng::Canvas>();
    stat_->CanvasOfPanel = &panels;
    eng::GameObject& controls = app_.create_object("CFCanvas");
    controls_ = &controls.add_component<eng::Canvas>();
    stat_->CFCanvas = &controls;
    stat_->FailReason = &app_.create_object("FailReason").add_component<eng::Text>();
    rules_ = &app_.create_object("Level(Clone)").add_component<mission_initial_work>();
  }

  // Static because it runs in the constructor's initializer list, before app_ exists. A component
  // class that a new test needs has to be registered here or in one of the two register functions.
  static eng::AppOptions options() {
    auto reg = std::make_shared<eng::ClassRegistry>();
    register_watchers_classes(*reg);
    register_rules_classes(*reg);
    reg->add<Behaviour_AI>("Behaviour_AI");
    reg->add<DamageManager>("DamageManager");
    reg->add<eng::NavAgent>("NavAgent");
    reg->add<eng::Animator>("Animator");
    reg->add<eng::RotationTween>("RotationTween");
    reg->add<eng::BoxCollider>("BoxCollider");
    reg->add<eng::Canvas>("Canvas");
    reg->add<eng::Text>("Text");
    eng::AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }

  eng::GameObject& hidden(const char* name) {
    eng::GameObject& o = app_.create_object(name);
    o.set_active(false);
    return o;
  }

  // Both keys get the same index, so code reading either one sees the same mission.
  void mission(int index) {
    app_.prefs().set_int(keys::level_num, index);
    app_.prefs().set_int(keys::level_num1, index);
  }

  // A living person with an animation controller, listed among the mission's people.
  eng::GameObject& person(const char* name) {
    eng::GameObject& p = app_.create_object(name);
    // A non-zero speed lets a test recognise a halt, which shows as speed 0.
    p.add_component<eng::NavAgent>().speed = 2;
    p.add_component<eng::Animator>();
    p.add_component<Behaviour_AI>();
    p.add_component<DamageManager>().hp = 100;
    rules_->all_humans.emplace_back(&p);
    return p;
  }

  // Takes an absolute game time and does nothing if that time has passed. It stops on the first
  // frame at or beyond the target, so it can overshoot by up to one frame.
  void run_to(double game_time) {
    while (app_.clock().time < game_time) app_.step(kFrame);
  }
  void run_for(double seconds) { run_to(app_.clock().time + seconds); }

  // Returns a reference, so tests change the rifle's state by writing to it directly.
  GunStatics& gun() { return app_.statics<GunStatics>(); }
  // A failure entry has been called (every one sets flag_fail).
  bool failing() const { return stat_->flag_fail; }
  // The panel starts hidden, so an active panel means that the failure has reached its last step.
  bool panel_up() const { return stat_->FailPanel->active_self(); }
  std::string reason() const { return stat_->FailReason->text; }

  eng::App app_;
  GameStat* stat_ = nullptr;
  eng::Canvas* controls_ = nullptr;
  mission_initial_work* rules_ = nullptr;
  std::vector<std::string> errors_;
};

}  // namespace game::testing
