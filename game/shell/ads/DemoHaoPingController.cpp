/*
 * Runs the review page on two pieces of state. A saved preference keeps ShowHaoPingPage from
 * opening the page again once the player has clicked, while the in-memory bClickHaoPing marks a
 * confirmation as awaited. SdkCallEntry::on_message reads that flag before it calls GiveReward,
 * which clears the flag but leaves the preference set.
 */
#include "game/shell/ads/DemoHaoPingController.h"

#include "engine/core/App.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/UiSteps.h"
#include "game/shell/ads/SdkAdvertEntry.h"
#include "game/shell/ads/SdkCallEntry.h"

namespace game {

using namespace eng;

DemoHaoPingController* DemoHaoPingController::instance(App& app) {
  return app.statics<DemoHaoPingControllerStatics>().Instance.get();
}

void DemoHaoPingController::on_create() { app().statics<DemoHaoPingControllerStatics>().Instance = this; }

void DemoHaoPingController::ShowHaoPingPage() {
  if (app().prefs().get_int(keys::HaveClickHaoPing) == 0) set_active(m_page, true);
}

// The preference is written at the click and not at the confirmation, so a player who comes back
// without a review is not offered the page again.
void DemoHaoPingController::ClickHaoPing() {
  SdkAdvertEntry::call_function(app(), "907");
  bClickHaoPing = true;
  app().prefs().set_int(keys::HaveClickHaoPing, 1);
}

void DemoHaoPingController::GiveReward() {
  SdkAdvertEntry::show_dialog(app(), SdkCallEntry::kReviewThanks);
  // With the flag cleared, a repeated confirmation does nothing until the next click.
  bClickHaoPing = false;
  set_active(m_page, false);
}

void DemoHaoPingController::HideHaoPingPage() { set_active(m_page, false); }

void DemoHaoPingController::describe(ClassBuilder<DemoHaoPingController>& c) {
  c.static_field("Instance", &DemoHaoPingControllerStatics::Instance)
      .field("m_page", &DemoHaoPingController::m_page)
      .field("bClickHaoPing", &DemoHaoPingController::bClickHaoPing);
  c.op("ShowHaoPingPage", &DemoHaoPingController::ShowHaoPingPage)
      .op("ClickHaoPing", &DemoHaoPingController::ClickHaoPing)
      .op("GiveReward", &DemoHaoPingController::GiveReward)
      .op("HideHaoPingPage", &DemoHaoPingController::HideHaoPingPage);
}

}  // namespace game
