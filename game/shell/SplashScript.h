// A timed splash: two seconds after it starts it opens the menu.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class SplashScript : public eng::Component {
 public:
  static constexpr float kShowSeconds = 2.0f;

  eng::Ref<eng::GameObject> SplashImage;  // the picture shown; the code leaves it alone

  void start() override;
  void MyFun();
  void MyFun2();

  static void describe(eng::ClassBuilder<SplashScript>& c);
};

}  // namespace game
