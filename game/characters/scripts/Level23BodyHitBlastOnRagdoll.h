// Mission 23, the suicide bomber: on his dead body. Unless a head shot brought him down, the body
// comes up with the blast of his vest.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level23BodyHitBlastOnRagdoll : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Blast;

  void start() override;

  static void describe(eng::ClassBuilder<Level23BodyHitBlastOnRagdoll>& c);
};

}  // namespace game
