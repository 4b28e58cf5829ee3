/*
 * Forwards the game's requests to the AdService held by the app's Services. The service is looked
 * up on each call, so no SDK pointer is kept here and callers need only the App. The calls are
 * plain pass-throughs except two: report_game_progress fills in unused arguments, and
 * start_advert_cycle also updates state shared with SdkCallEntry.
 */
#include "game/shell/ads/SdkAdvertEntry.h"

#include "engine/core/App.h"
#include "engine/services/Services.h"
#include "game/shell/ads/SdkCallEntry.h"

namespace game {

using namespace eng;

namespace {

AdService& advert_sdk(App& app) { return app.system<Services>().ads(); }

}  // namespace

void SdkAdvertEntry::show_interstitial(App& app, int advert_id, float time_value,
                                       std::function<void()> on_done) {
  // When the caller leaves out on_done, an empty std::function is passed on; calling an empty one
  // throws, so the receiver has to test it first.
  advert_sdk(app).show_interstitial(advert_id, time_value, std::move(on_done));
}

void SdkAdvertEntry::show_rewarded_video(App& app, int advert_id, std::function<void()> on_complete) {
  advert_sdk(app).show_rewarded_video(advert_id, std::move(on_complete));
}

void SdkAdvertEntry::show_banner(App& app, BannerPosition position) { advert_sdk(app).show_banner(position); }

void SdkAdvertEntry::close_banner(App& app) { advert_sdk(app).close_banner(); }

void SdkAdvertEntry::open_privacy_page(App& app) { advert_sdk(app).open_privacy_page(); }

void SdkAdvertEntry::report_page(App& app, const std::string& page_name) {
  advert_sdk(app).report_page(page_name);
}

std::vector<std::string> SdkAdvertEntry::query_feature_state(App& app, const std::string& code) {
  return advert_sdk(app).query_feature_state(code);
}

void SdkAdvertEntry::call_function(App& app, const std::string& code) { advert_sdk(app).call_function(code); }

std::vector<std::string> SdkAdvertEntry::call_function_with_result(App& app, const std::string& code) {
  return advert_sdk(app).call_function_with_result(code);
}

std::string SdkAdvertEntry::get_copyright_line(App& app, int which) {
  return advert_sdk(app).get_copyright_line(which);
}

void SdkAdvertEntry::report_game_progress(App& app, const std::string& marker) {
  // Only the marker carries data; the other four arguments are left blank.
  advert_sdk(app).report_game_progress(marker, "", "", "", "");
}

void SdkAdvertEntry::show_dialog(App& app, const std::string& text) { advert_sdk(app).show_dialog(text); }

void SdkAdvertEntry::start_advert_cycle(App& app) {
  advert_sdk(app).start_advert_cycle();
  // Clears the flag that SdkCallEntry::Init raised, so starting the cycle through this function
  // keeps the two in step.
  app.statics<SdkCallEntryStatics>().cycle_waiting = false;
}

}  // namespace game
