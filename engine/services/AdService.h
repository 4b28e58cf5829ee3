// What the game needs of the advertising and publishing SDK: interstitials, rewarded videos,
// banners, the native-advert and age-notice overlay, the privacy, more-games and review pages,
// page and progress reports, feature queries and toast dialogs. The game talks only to this
// interface; Services holds the implementation in use (the local overlay, a scripted one in tests,
// a phone SDK later). Every callback and hook runs on the game thread, from poll() at the start of
// a frame, never from inside the call that asked for it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class BannerPosition { Bottom, TopCentre };

// A screen rectangle in whole pixels, `y` measured from the top of the screen.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// The game's answers to the SDK: what the game's own SDK entry classes override.
struct AdHandlers {
  // The SDK finished initialising.
  std::function<void()> on_initialised;
  // A message from the SDK, e.g. "151|..." once the store confirmed a review.
  std::function<void(const std::string&)> on_message;
  // Where the native advert is to be drawn; empty when the game has no place for it now.
  std::function<std::optional<PixelRect>()> native_rect;
};

class AdService {
 public:
  virtual ~AdService() = default;

  virtual void initialise() = 0;
  // Two app identifiers (settings) and four numbers whose meaning is the SDK's.
  virtual void configure_app(const std::string& app_id, const std::string& app_key, int a, int b, int c,
                             int d) = 0;
  // `on_done` (may be empty) runs once the interstitial is over, watched or closed; an interstitial
  // that cannot be shown is skipped and `on_done` never runs. `time_value` is the delay in seconds
  // before it appears.
  virtual void show_interstitial(int advert_id, float time_value, std::function<void()> on_done) = 0;
  // `on_complete` runs once, and only when the video was watched to the end.
  virtual void show_rewarded_video(int advert_id, std::function<void()> on_complete) = 0;
  virtual void show_banner(BannerPosition position) = 0;
  virtual void close_banner() = 0;
  virtual void open_privacy_page() = 0;
  virtual void report_page(const std::string& page_name) = 0;
  // A feature's state as the SDK reports it; a first item "1" means the feature is on.
  virtual std::vector<std::string> query_feature_state(const std::string& code) = 0;
  // SDK functions by code: "902" more-games page, "904"/"905" show/hide the age notice and native
  // advert overlay, "907" the store's review page.
  virtual void call_function(const std::string& code) = 0;
  // "400": first item "1" when the consent toggle is to be offered.
  virtual std::vector<std::string> call_function_with_result(const std::string& code) = 0;
  virtual std::string get_copyright_line(int which) = 0;
  virtual void report_game_progress(const std::string& marker, const std::string& a, const std::string& b,
                                    const std::string& c, const std::string& d) = 0;
  virtual void show_dialog(const std::string& text) = 0;
  virtual void start_advert_cycle() = 0;

  // Delivers what the service has for the game (finished adverts, hooks, messages). Services calls
  // it at the start of every frame.
  virtual void poll() {}

  void set_handlers(AdHandlers handlers) { handlers_ = std::move(handlers); }
  const AdHandlers& handlers() const { return handlers_; }
  // Asks the game where to draw the native advert.
  std::optional<PixelRect> request_native_rect() const;

 protected:
  void notify_initialised() const;
  void notify_message(const std::string& message) const;

 private:
  AdHandlers handlers_;
};

}  // namespace eng
