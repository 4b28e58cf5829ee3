/*
 * Owns the game's four services and swaps them at run time. The setters take ownership and build
 * the local version when handed an empty pointer, so after construction the accessors have an
 * object to dereference. Replacing a service destroys the old one, so references obtained earlier
 * must be fetched again. Each frame the input phase advances the advert overlay and then polls
 * every service except analytics.
 */
#include "engine/services/Services.h"

#include "engine/core/App.h"
#include "engine/services/LocalAdService.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalPlatform.h"
#include "engine/services/LocalVideoAdService.h"
#include "engine/services/ScriptedAdService.h"
#include "engine/services/ScriptedAnalytics.h"
#include "engine/services/ScriptedPlatform.h"
#include "engine/services/ScriptedVideoAdService.h"

namespace eng {

// No advert service exists yet, so the first set_ads has no handlers to carry over.
Services::Services(App& app) : app_(app) {
  set_ads(nullptr);
  set_video_ads(nullptr);
  set_analytics(nullptr);
  set_platform(nullptr);
}

Services::~Services() = default;

void Services::set_ads(std::unique_ptr<AdService> ads) {
  if (!ads) ads = std::make_unique<LocalAdService>(app_.log(), overlay_);
  if (ads_) {
    // The handlers are merged while the old service still exists, since `old` refers into it; the
    // assignment to ads_ below destroys it.
    AdHandlers mine = ads->handlers();
    const AdHandlers& old = ads_->handlers();
    if (!mine.on_initialised) mine.on_initialised = old.on_initialised;
    if (!mine.on_message) mine.on_message = old.on_message;
    if (!mine.native_rect) mine.native_rect = old.native_rect;
    ads->set_handlers(std::move(mine));
  }
  ads_ = std::move(ads);
}

void Services::set_video_ads(std::unique_ptr<VideoAdService> video_ads) {
  video_ads_ = video_ads ? std::move(video_ads) : std::make_unique<LocalVideoAdService>(app_.log(), overlay_);
}

void Services::set_analytics(std::unique_ptr<Analytics> analytics) {
  analytics_ = analytics ? std::move(analytics) : std::make_unique<LocalAnalytics>(app_);
}

void Services::set_platform(std::unique_ptr<Platform> platform) {
  platform_ = platform ? std::move(platform) : std::make_unique<LocalPlatform>(app_);
}

ScriptedServices Services::use_scripted() {
  // One log shared by all four, so a test can check the order of calls across services.
  auto calls = std::make_shared<CallLog>();
  auto ads = std::make_unique<ScriptedAdService>(calls);
  auto video = std::make_unique<ScriptedVideoAdService>(calls);
  auto analytics = std::make_unique<ScriptedAnalytics>(calls);
  auto platform = std::make_unique<ScriptedPlatform>(&app_, calls);
  // A scenario played into a window keeps the window the player asked for.
  if (platform_) platform->start_as(platform_->window_size(), platform_->is_fullscreen());
  // The references are bound before the moves empty the pointers; moving a unique_ptr leaves the
  // object where it is.
  ScriptedServices s{*ads, *video, *analytics, *platform, calls};
  set_ads(std::move(ads));
  set_video_ads(std::move(video));
  set_analytics(std::move(analytics));
  set_platform(std::move(platform));
  return s;
}

// An exception is logged and stops here, so one failing callback does not keep the later services
// from their turn this frame.
template <class F>
void Services::guarded(const char* what, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    app_.log().error(std::string("a callback of the ") + what + " failed: " + e.what());
  } catch (...) {
    app_.log().error(std::string("a callback of the ") + what + " failed");
  }
}

void Services::on_input() {
  double dt = app_.clock().unscaled_delta;
  guarded("advert overlay", [&] { overlay_.advance(dt); });
  guarded("advertising SDK", [&] { ads_->poll(); });
  guarded("video advert service", [&] { video_ads_->poll(); });
  guarded("platform", [&] { platform_->poll(); });
}

}  // namespace eng
