// The building blast: the player's arrival starts the charge; eleven seconds later the building
// goes up in three explosions and two fires, the blast camera shows it for four seconds, and the
// mission is complete.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
}

namespace game {

class level_10 : public eng::Component {
 public:
  static constexpr float kCharge = 11.0f;
  static constexpr float kBlastCamera = 4.0f;

  eng::Ref<eng::GameObject> Explosion_1, Explosion_2, Explosion_3, fire1, fire2, building_1, building_2, cam;
  eng::Ref<eng::AudioSource> auds;

  void start() override;
  void on_trigger_enter(eng::Collider& other) override;

  eng::Sequence blast();
  eng::Sequence blast1();

  static void describe(eng::ClassBuilder<level_10>& c);
};

}  // namespace game
