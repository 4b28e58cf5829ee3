// A small App with the widget and touch-control classes, a 1280x720 screen and helpers to lay out
// widgets in reference units and to press with fingers through the input model.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

using namespace eng;

// The target of bindings in the tests: records what was called with what.
struct Counter : Component {
  int total = 0;
  int bumps = 0;
  float ratio = -1;
  bool flag = false;
  std::string name;
  void Add(int n) { total += n; }
  void Bump() { ++bumps; }
  void SetRatio(float r) { ratio = r; }
  void SetFlag(bool b) { flag = b; }
  void SetName(std::string s) { name = std::move(s); }
  static void describe(ClassBuilder<Counter>& c) {
    c.field("total", &Counter::total).op("Add", &Counter::Add).op("Bump", &Counter::Bump);
    c.op("SetRatio", &Counter::SetRatio).op("SetFlag", &Counter::SetFlag).op("SetName", &Counter::SetName);
  }
};

struct UiScene {
  std::shared_ptr<ClassRegistry> reg = std::make_shared<ClassRegistry>();
  std::unique_ptr<App> app;
  std::vector<std::string> errors;

  explicit UiScene(Vec2 screen = {1280, 720}) {
    register_ui_classes(*reg);
    register_touch_classes(*reg);
    reg->add<Counter>("Counter");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app = std::make_unique<App>(o);
    app->input().set_screen_size(screen);
    app->log().set_sink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }

  GameObject& canvas(const std::string& name, int sorting_order = 0) {
    GameObject& g = app->create_object(name);
    g.add_component<Canvas>().sorting_order = sorting_order;
    return g;
  }

  // An object under `parent` covering (x, y, w, h) in its parent's units from the bottom-left.
  GameObject& box(GameObject& parent, const std::string& name, Rect r) {
    GameObject& g = app->create_object(name, &parent);
    auto& layout = g.add_component<RectLayout>();
    layout.anchor_min = layout.anchor_max = layout.pivot = {0, 0};
    layout.anchored_position = {r.x, r.y};
    layout.size_delta = {r.w, r.h};
    return g;
  }

  template <class T>
  T& widget(GameObject& parent, const std::string& name, Rect r) {
    return box(parent, name, r).add_component<T>();
  }

  void step() { app->step(1.0 / 60); }
  void touch(int id, TouchPhase phase, Vec2 pos) { app->input().feed_touch(id, phase, pos); }
  // A finger down and up between two frames.
  void tap(Vec2 pos, int id = 0) {
    touch(id, TouchPhase::Began, pos);
    touch(id, TouchPhase::Ended, pos);
    step();
  }
  UiSystem& ui() { return app->system<UiSystem>(); }
};

}  // namespace uitest
