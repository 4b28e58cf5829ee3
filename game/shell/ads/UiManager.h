// Holds the two texts of the link details box; it only registers itself for whoever fills them.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class UiManager;

struct UiManagerStatics {
  eng::Ref<UiManager> Instance;
};

class UiManager : public eng::Component {
 public:
  eng::Ref<eng::Text> hrefDetailText;
  eng::Ref<eng::Text> hrefText;

  static UiManager* instance(eng::App& app);

  void on_create() override;

  static void describe(eng::ClassBuilder<UiManager>& c);
};

}  // namespace game
