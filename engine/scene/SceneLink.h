// A button's way to another scene: on `open` it asks for the named scene at the end of the frame.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace eng {

class SceneLink : public Component {
 public:
  std::string scene;
  void open();
  static void describe(ClassBuilder<SceneLink>& c);
};

}  // namespace eng
