/*
 * Puts a pistol bullet's trigger into a collider under each of four tags and checks whether the
 * bullet's own collider is switched off and whether a civilian loses health. Enemy and civilian
 * tags stop the bullet, and only the civilian tag costs health, 35 of 100.
 */
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/walkers/Civilian.h"
#include "game/common/Tags.h"
#include "game/mission/shot/PistolDamage.h"
#include "tests/game/mission/DamageTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

class PistolDamageTest : public DamageScene {
 protected:
  // Registers the walker classes before any case calls make_app and adds a Civilian.
  PistolDamageTest() { register_walkers_classes(registry()); }
};

TEST_F(PistolDamageTest, WhatTheBulletDoesDependsOnTheTagItEnters) {
  struct Case {
    std::string_view tag;
    bool stops;
    float civilian_damage;
  };
  for (Case c : {Case{tags::Enemy, true, 0}, Case{tags::Civilian, true, 35}, Case{tags::Terrorist, false, 0},
                 Case{tags::floor, false, 0}}) {
    SCOPED_TRACE(c.tag);
    make_app(1);
    GameObject& person = app().create_object("Walker");
    auto& civ = person.add_component<Civilian>();
    civ.Health = 100;
    // Tag and collider sit on a child while Civilian is on the parent, so the damage has to find
    // its way up the hierarchy.
    GameObject& body = app().create_object("Body", &person);
    body.set_tag(std::string(c.tag));
    auto& body_collider = body.add_component<CapsuleCollider>();
    GameObject& shot = app().create_object("Pistol Bullet");
    shot.set_position({0, 0, -10});
    auto& box = shot.add_component<BoxCollider>();
    box.is_trigger = true;
    auto& pistol = shot.add_component<PistolDamage>();
    pistol.DamageCivil = 35;
    pistol.on_trigger_enter(body_collider);
    EXPECT_EQ(!box.enabled(), c.stops);
    EXPECT_EQ(civ.Health, 100 - c.civilian_damage);
    // Wounded, the civilian is off to its refuge (it cannot start another flight until there).
    EXPECT_EQ(civ.flag, c.civilian_damage == 0);
  }
}

}  // namespace
}  // namespace game::testing
