// The review-for-reward page: it sends the player to the store's review page once and thanks them
// when the store confirms the review. The thanks carries no coins.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class DemoHaoPingController;

struct DemoHaoPingControllerStatics {
  eng::Ref<DemoHaoPingController> Instance;
};

class DemoHaoPingController : public eng::Component {
 public:
  eng::Ref<eng::GameObject> m_page;
  bool bClickHaoPing = false;  // the player went to the review page; the confirmation is awaited

  static DemoHaoPingController* instance(eng::App& app);

  void on_create() override;

  void ShowHaoPingPage();
  void ClickHaoPing();
  void GiveReward();
  void HideHaoPingPage();

  static void describe(eng::ClassBuilder<DemoHaoPingController>& c);
};

}  // namespace game
