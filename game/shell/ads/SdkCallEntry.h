// The game's call entry into the advertising and publishing SDK: it starts the SDK with the app's
// identifiers and answers the SDK's hooks (initialised, messages, where to draw a native advert).
// It rides on the ads manager's object, so it lives for the whole run.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/services/AdService.h"  // PixelRect

namespace game {

class SdkCallEntry;

// The game's static fields of the SDK call entry, and the counters the SDK keeps for its reports.
struct SdkCallEntryStatics {
  eng::Ref<SdkCallEntry> instance;
  bool initialised = false;    // cleared when the SDK is started, set by its success hook
  bool cycle_waiting = false;  // the SDK's advert cycle waits to be started
  bool reporting = false;      // the timed progress report has been sent
  int report_number = 0;       // the number in the progress marker
  int step_counter = 0;        // progress reports sent in this run
  // The layout rectangle that hosts the native advert (the one a ShowNative showed last).
  eng::Ref<eng::GameObject> native_host;
};

class SdkCallEntry : public eng::Component {
 public:
  static constexpr int kInitInterstitial = 120;
  static constexpr float kInitInterstitialTime = 1.0f;
  static constexpr const char* kReviewThanks = "好评成功，奖励已下发";

  std::string app_id;  // the SDK's app identifiers (settings)
  std::string app_key;

  static SdkCallEntry* instance(eng::App& app);
  // Starts the SDK and configures the app; the splash calls it as it is created. False, with one
  // log line, when no call entry is loaded.
  static bool Init(eng::App& app);

  void on_create() override;

  // ---- the SDK's hooks ----
  void on_initialised();
  void on_message(const std::string& message);
  std::optional<eng::PixelRect> native_rect();

  // The pixel rectangle the SDK is given for a layout rectangle `rect` (pixels, origin
  // bottom-left): `y` is the height of its top edge below the top of the screen.
  static eng::PixelRect native_pixel_rect(eng::Rect rect, eng::Vec2 screen);
  static std::string progress_marker(int report_number, int step_counter);

  static void describe(eng::ClassBuilder<SdkCallEntry>& c);

 private:
  void install_hooks();
  // "Init" for a layout binding or a script.
  void init_sdk() { Init(app()); }
};

}  // namespace game
