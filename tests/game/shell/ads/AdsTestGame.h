// A small game for the advert tests: the three scenes in build order, each with its own ads
// manager (as the game's scenes carry one), and the scripted services.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/ScriptedAdService.h"
#include "engine/services/ScriptedAnalytics.h"
#include "engine/services/ScriptedPlatform.h"
#include "engine/services/ScriptedVideoAdService.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/mission/rifle/Gun.h"
#include "game/shell/ads/_ads_manager.h"

namespace ads_test {

inline eng::AppOptions options() {
  auto reg = std::make_shared<eng::ClassRegistry>();
  game::register_rules_classes(*reg);
  game::register_ads_classes(*reg);
  reg->add<game::Gun>("Gun");
  reg->add<eng::Canvas>("Canvas");
  reg->add<eng::Text>("Text");
  reg->add<eng::RectLayout>("RectLayout");
  reg->add<eng::AudioSource>("AudioSource");
  game::register_shell_classes(*reg);  // the main menu and its free-coins side
  eng::AppOptions o;
  o.classes = reg;
  o.load_build_list = false;
  return o;
}

class Game {
 public:
  using Build = std::function<void(eng::App&)>;

  // `mission` adds the mission scene's own objects after its ads manager.
  explicit Game(Build mission = {}, Build menu = {})
      : app(options()), services(app.system<eng::Services>().use_scripted()) {
    app.log().set_sink([this](eng::LogLevel level, std::string_view line) {
      if (level >= eng::LogLevel::Error) errors.emplace_back(line);
    });
    app.scenes().add("Splash", [](eng::App& a) { manager(a, "splash-id"); });
    app.scenes().add("Menu Scene", [menu](eng::App& a) {
      manager(a, "menu-id");
      if (menu) menu(a);
    });
    app.scenes().add("MyLevels", [mission](eng::App& a) {
      manager(a, "mission-id");
      if (mission) mission(a);
    });
  }

  // The manager object as the scenes carry it: a rewarded panel with two children.
  static game::_ads_manager& manager(eng::App& a, const std::string& id) {
    eng::GameObject& obj = a.create_object("_ads_manager");
    eng::GameObject& panel = a.create_object("RewardedPanel", &obj);
    a.create_object("Title", &panel);
    a.create_object("Wait", &panel);
    panel.set_active(false);
    auto& m = obj.add_component<game::_ads_manager>();
    m._video_service_id = id;
    m.rewarded_panel = &panel;
    return m;
  }

  void open(const char* scene) {
    app.scenes().load_now(scene);
    app.step(1.0 / 60);
  }
  game::_ads_manager* ads() { return game::_ads_manager::Instance(app); }

  eng::App app;
  eng::ScriptedServices services;
  std::vector<std::string> errors;
};

}  // namespace ads_test
