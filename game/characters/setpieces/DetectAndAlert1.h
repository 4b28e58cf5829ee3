// A guard's one-time lookout: like DetectAndAlert, but its sight ray looks for a terrorist, and
// after the first sighting the detector removes itself. Its bullet trigger keeps alerting.
#pragma once

#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "game/characters/setpieces/DetectAndAlert.h"

namespace game {

class DetectAndAlert1 : public DetectAndAlert {
 public:
  static void describe(eng::ClassBuilder<DetectAndAlert1>& c);

 protected:
  std::string_view sight_tag() const override;
  void after_sighting() override;
};

}  // namespace game
