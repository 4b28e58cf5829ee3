/*
 * Starts the advert SDK and answers its callbacks through one registered entry object. Init finds
 * the entry, resets the shared flags and passes the identifiers to the SDK; the SDK then calls
 * back through the handlers set in install_hooks. Those handlers look the entry up again and
 * forward to its member functions. The statics struct holds the state shared with SdkAdvertEntry
 * and with whatever sets the native advert's host.
 */
#include "game/shell/ads/SdkCallEntry.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/input/Input.h"  // the screen size
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/ui/RectLayout.h"
#include "game/shell/ads/DemoHaoPingController.h"
#include "game/shell/ads/SdkAdvertEntry.h"

namespace game {

using namespace eng;

// Falls back to a search of the loaded objects when no entry is registered, and installs the hooks
// of the one it finds. This lets Init work from another object's on_create before this class's own
// has run. The result is null when no entry is found.
SdkCallEntry* SdkCallEntry::instance(App& app) {
  auto& statics = app.statics<SdkCallEntryStatics>();
  if (!statics.instance)
    if (auto* found = app.find_object_of_type<SdkCallEntry>(true)) found->install_hooks();
  return statics.instance.get();
}

bool SdkCallEntry::Init(App& app) {
  SdkCallEntry* entry = instance(app);
  if (!entry) {
    app.log().error("SdkCallEntry.Init: no SDK call entry in the loaded scenes to start the advert SDK");
    return false;
  }
  auto& statics = app.statics<SdkCallEntryStatics>();
  // Both flags are set before the SDK is started, because on_initialised sets the first and clears
  // the second; resetting them afterwards would wipe out a success hook that had already run.
  statics.initialised = false;
  statics.cycle_waiting = true;
  AdService& sdk = app.system<Services>().ads();
  sdk.initialise();
  sdk.configure_app(entry->app_id, entry->app_key, 100, 100, 0, 0);
  return true;
}

void SdkCallEntry::on_create() {
  auto& statics = app().statics<SdkCallEntryStatics>();
  // A second entry leaves the first in charge. An entry that instance() has already registered
  // passes this test and sets its hooks again.
  if (statics.instance && statics.instance.get() != this) return;
  install_hooks();
}

void SdkCallEntry::install_hooks() {
  app().statics<SdkCallEntryStatics>().instance = this;
  app().dont_destroy_on_load(game_object());
  // The hooks find the entry again when they run: the SDK outlives any one object.
  App* game = &app();
  AdHandlers hooks;
  hooks.on_initialised = [game] {
    if (SdkCallEntry* entry = instance(*game)) entry->on_initialised();
  };
  hooks.on_message = [game](const std::string& message) {
    if (SdkCallEntry* entry = instance(*game)) entry->on_message(message);
  };
  // An empty optional tells the SDK that there is no rectangle to draw in, here because no entry
  // is left.
  hooks.native_rect = [game]() -> std::optional<PixelRect> {
    if (SdkCallEntry* entry = instance(*game)) return entry->native_rect();
    return std::nullopt;
  };
  app().system<Services>().ads().set_handlers(std::move(hooks));
}

// For report 0 and step 0 the result is "GS_0_TimerStep0_定时上报_0".
std::string SdkCallEntry::progress_marker(int report_number, int step_counter) {
  return "GS_" + std::to_string(report_number) + "_TimerStep" + std::to_string(step_counter) + "_定时上报_0";
}

void SdkCallEntry::on_initialised() {
  auto& statics = app().statics<SdkCallEntryStatics>();
  statics.initialised = true;
  log().info("--------------------初始化成功");
  SdkAdvertEntry::show_interstitial(app(), kInitInterstitial, kInitInterstitialTime);
  SdkAdvertEntry::start_advert_cycle(app());
  // The marker is built before the counter goes up, so the first report carries step 0. Init does
  // not reset the counter, so a second initialisation in the same run would carry step 1.
  SdkAdvertEntry::report_game_progress(app(), progress_marker(statics.report_number, statics.step_counter));
  statics.reporting = true;
  statics.step_counter += 1;
}

void SdkCallEntry::on_message(const std::string& message) {
  if (message.empty()) return;
  // The code is the text before the first '|'. Without a '|', find returns npos and substr keeps
  // the whole message, so "151" and "151|x" both give "151".
  std::string code = message.substr(0, message.find('|'));
  if (code == "801") return;
  if (code != "151") return;
  // The store confirmed the review the player went to write.
  DemoHaoPingController* page = DemoHaoPingController::instance(app());
  // A confirmation counts only after a click on the page; otherwise it is dropped.
  if (page && page->m_page && page->bClickHaoPing) page->GiveReward();
}

// Flips the vertical axis and rounds to whole pixels. On a screen 720 high, a rectangle with y 20
// and h 100 has its top edge at 120 from the bottom, so the result's y is 720 - 120 = 600. Width
// and height are only rounded.
PixelRect SdkCallEntry::native_pixel_rect(Rect rect, Vec2 screen) {
  auto whole = [](float v) { return static_cast<int>(std::lround(v)); };
  return PixelRect{whole(rect.x), whole(screen.y - (rect.y + rect.h)), whole(rect.w), whole(rect.h)};
}

// Works the rectangle out afresh on each request, so it follows layout and screen size changes. A
// missing or hidden host gives no rectangle.
std::optional<PixelRect> SdkCallEntry::native_rect() {
  const Ref<GameObject>& host = app().statics<SdkCallEntryStatics>().native_host;
  if (!host || !host->active_in_hierarchy()) return std::nullopt;
  Vec2 screen = input().screen_size();
  return native_pixel_rect(RectLayout::rect_of(*host, screen), screen);
}

void SdkCallEntry::describe(ClassBuilder<SdkCallEntry>& c) {
  c.static_field("instance", &SdkCallEntryStatics::instance)
      .static_field("initialised", &SdkCallEntryStatics::initialised)
      .static_field("cycle_waiting", &SdkCallEntryStatics::cycle_waiting)
      .static_field("reporting", &SdkCallEntryStatics::reporting)
      .static_field("step_counter", &SdkCallEntryStatics::step_counter)
      .field("app_id", &SdkCallEntry::app_id)
      .field("app_key", &SdkCallEntry::app_key);
  // Binds the member wrapper, since the static Init needs an App passed in.
  c.op("Init", &SdkCallEntry::init_sdk);
}

}  // namespace game
