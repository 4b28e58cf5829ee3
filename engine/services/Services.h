// The services the game talks to behind interfaces, one set per App: the advertising SDK, the
// second video-advert service, analytics and the device. Each starts as the local version (the
// in-game advert overlay, the events log, the desktop's link opener) and can be replaced, e.g. by
// the scripted versions in tests. Reached as app.system<Services>(). At the start of every frame
// (input phase) it lets the services deliver what they owe the game, so every advert callback and
// SDK hook runs on the game thread between the game's own steps.
#pragma once

#include <memory>

#include "engine/core/System.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/CallLog.h"
#include "engine/services/Platform.h"
#include "engine/services/VideoAdService.h"

namespace eng {

class App;

class ScriptedAdService;
class ScriptedVideoAdService;
class ScriptedAnalytics;
class ScriptedPlatform;

// The scripted set installed by Services::use_scripted(), sharing one call record. The references
// stay good until the service is replaced.
struct ScriptedServices {
  ScriptedAdService& ads;
  ScriptedVideoAdService& video_ads;
  ScriptedAnalytics& analytics;
  ScriptedPlatform& platform;
  std::shared_ptr<CallLog> calls;
};

class Services : public System {
 public:
  explicit Services(App& app);
  ~Services() override;

  AdService& ads() { return *ads_; }
  VideoAdService& video_ads() { return *video_ads_; }
  Analytics& analytics() { return *analytics_; }
  Platform& platform() { return *platform_; }
  // The advert screen the local advert services draw on; the front end shows it.
  AdOverlay& overlay() { return overlay_; }

  // An empty pointer puts the local version back. A new advert service takes over the game's
  // handlers of the old one wherever it has none of its own.
  void set_ads(std::unique_ptr<AdService> ads);
  void set_video_ads(std::unique_ptr<VideoAdService> video_ads);
  void set_analytics(std::unique_ptr<Analytics> analytics);
  void set_platform(std::unique_ptr<Platform> platform);
  ScriptedServices use_scripted();

  int order() const override { return -100; }
  void on_input() override;

 private:
  template <class F>
  void guarded(const char* what, F&& fn);

  App& app_;
  AdOverlay overlay_;  // before the services that draw on it
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<VideoAdService> video_ads_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<Platform> platform_;
};

}  // namespace eng
