// A label whose text is kept aside in `story` and blanked when it is created; nothing types it.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class UITextTypeWriter : public eng::Component {
 public:
  eng::Ref<eng::Text> txt;
  std::string story;

  void on_create() override;

  static void describe(eng::ClassBuilder<UITextTypeWriter>& c);
};

}  // namespace game
