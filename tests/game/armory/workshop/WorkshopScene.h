// A bare scene for the older workshop screens: an App with the engine's classes and the game's,
// a clock stepped by hand, and small builders for panels, buttons, texts and sliders.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"

namespace game::testing {

class WorkshopScene {
 public:
  // `assets`: where the scene's templates are read from, when it spawns any.
  explicit WorkshopScene(const std::filesystem::path& assets = {}) {
    auto reg = std::make_shared<eng::ClassRegistry>();
    eng::register_engine_classes(*reg);
    register_game_classes(*reg);
    eng::AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    if (!assets.empty()) o.assets_dir = assets;
    app_ = std::make_unique<eng::App>(o);
    app_->log().set_sink([this](eng::LogLevel level, std::string_view line) {
      if (level >= eng::LogLevel::Error) errors.emplace_back(line);
    });
  }

  eng::App& app() { return *app_; }
  eng::PrefsStore& prefs() { return app_->prefs(); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app_->step(1.0 / 60);
  }
  void run_for(double seconds) {
    double until = app_->clock().time + seconds;
    while (app_->clock().time < until) app_->step(1.0 / 60);
  }

  eng::GameObject& make(const std::string& name, eng::GameObject* parent = nullptr, bool active = true) {
    eng::GameObject& o = app().create_object(name, parent);
    o.set_active(active);
    return o;
  }
  eng::Button& button(const std::string& name) { return make(name).add_component<eng::Button>(); }
  eng::Text& text(const std::string& name, eng::GameObject* parent = nullptr) {
    return make(name, parent).add_component<eng::Text>();
  }
  eng::Slider& slider(const std::string& name, eng::GameObject* parent = nullptr) {
    auto& s = make(name, parent).add_component<eng::Slider>();
    s.set_max_value(10);
    return s;
  }
  std::vector<eng::Ref<eng::GameObject>> items(const std::string& prefix, int n,
                                               eng::GameObject* parent = nullptr) {
    std::vector<eng::Ref<eng::GameObject>> out;
    for (int i = 0; i < n; ++i) out.emplace_back(&make(prefix + " " + std::to_string(i), parent));
    return out;
  }

  std::unique_ptr<eng::App> app_;
  std::vector<std::string> errors;
};

// The objects of `list` that are shown, by index.
inline std::vector<int> shown(const std::vector<eng::Ref<eng::GameObject>>& list) {
  std::vector<int> out;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->active_self()) out.push_back(static_cast<int>(i));
  return out;
}

}  // namespace game::testing
