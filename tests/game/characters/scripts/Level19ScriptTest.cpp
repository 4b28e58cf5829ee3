// The media van of mission 19: only the man with the leak walking into its trigger volume makes the
// street panic, and only once.
#include "engine/core/App.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level19Script.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

using eng::GameObject;

class Level19ScriptTest : public ScriptScene {
 protected:
  Level19ScriptTest() {
    build();
    GameObject& van = app().create_object("Van Trigger");
    van.set_position({0, 0, 10});
    auto& box = van.add_component<eng::BoxCollider>();
    box.is_trigger = true;
    box.size = {2, 2, 2};
    script_ = &van.add_component<Level19Script>();
    bystander_ = person("bystander");
  }

  // A walker with a collider, far from the van.
  GameObject& walker(const std::string& name) {
    GameObject& w = app().create_object(name);
    w.set_position({0, 0, 0});
    w.add_component<eng::SphereCollider>();
    return w;
  }

  void walk_into_van(GameObject& w) {
    step();
    w.set_position({0, 0, 10});
    step(2);
  }

  Level19Script* script_ = nullptr;
  Person bystander_;
};

TEST_F(Level19ScriptTest, TheRealTargetReachingTheVanMakesEveryonePanicOnce) {
  GameObject& target = walker("Real Target");
  walk_into_van(target);
  EXPECT_TRUE(bystander_.anim->get_bool("Nervous"));
  EXPECT_FALSE(script_->flag);

  bystander_.anim->set_bool("Nervous", false);
  target.set_position({0, 0, 0});
  step(2);
  walk_into_van(target);
  EXPECT_FALSE(bystander_.anim->get_bool("Nervous"));
}

TEST_F(Level19ScriptTest, AnyoneElseEnteringTheVanChangesNothing) {
  GameObject& other = walker("Real Target 2");
  walk_into_van(other);
  EXPECT_FALSE(bystander_.anim->get_bool("Nervous"));
  EXPECT_TRUE(script_->flag);
}

}  // namespace
}  // namespace game::testing
