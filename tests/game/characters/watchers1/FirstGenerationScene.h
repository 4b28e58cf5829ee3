// A small scene for the workshop missions' watchers and scripts: people who can be killed (their
// object removed, as the hit receivers do), a trigger volume and a walker pushed through it, and
// the store's result key.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "tests/game/armory/workshop/WorkshopScene.h"

namespace game::testing {

class FirstGenerationScene : public WorkshopScene {
 public:
  explicit FirstGenerationScene(const std::filesystem::path& assets = {}) : WorkshopScene(assets) {
    prefs().set_string(keys::level_failed_complete, "null");
  }

  eng::GameObject& person(const std::string& name) {
    eng::GameObject& p = make(name);
    p.add_component<eng::Animator>();
    p.add_component<eng::NavAgent>();
    people[name] = &p;
    return p;
  }
  void kill(const std::string& name) {
    app().destroy(*people.at(name));
    people.erase(name);
  }
  // A trigger volume at the origin.
  eng::GameObject& volume(const std::string& name) {
    eng::GameObject& v = make(name);
    auto& box = v.add_component<eng::BoxCollider>();
    box.is_trigger = true;
    box.size = {4, 4, 4};
    return v;
  }
  // A collider with `tag` moved by script from far away through the volume at the origin.
  void enter(const std::string& tag) {
    eng::GameObject& walker = make("walker " + tag);
    walker.set_tag(tag);
    walker.add_component<eng::BoxCollider>().size = {1, 1, 1};
    for (int i = 0; i <= 20; ++i) {
      walker.set_position({0, 0, 20.0f - 1.0f * static_cast<float>(i)});
      step();
    }
  }
  std::string result() { return prefs().get_string(keys::level_failed_complete); }
  // Reads the result as the result screen does: once, setting the key back.
  std::string take_result() {
    std::string r = result();
    prefs().set_string(keys::level_failed_complete, "null");
    return r;
  }

  std::map<std::string, eng::GameObject*> people;
};

}  // namespace game::testing
