// Moves the gun camera toward the scope anchor of the equipped rifle while zoomed, and back to
// where it started otherwise.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Gun;

class CameraZoominEffect : public eng::Component {
 public:
  static constexpr float kFindScopeDelay = 0.1f;
  static constexpr float kZoomInSpeed = 1.5f;
  static constexpr float kZoomOutSpeed = 1;

  std::vector<eng::Ref<game::Gun>> MyGuns;  // index = gun index
  eng::Ref<game::Gun> Gun;                  // the equipped one
  eng::Ref<eng::GameObject> Scope;          // the object tagged "VeltorScope"
  eng::Vec3 Prev;                           // own start position
  eng::Ref<eng::GameObject> MyScope;        // the scope overlay

  void start() override;
  void update() override;

  void FindScope();

  static void describe(eng::ClassBuilder<CameraZoominEffect>& c);
};

}  // namespace game
