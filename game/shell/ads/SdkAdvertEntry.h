// The game's advert entry into the advertising and publishing SDK: every advert, page, report and
// dialog the game asks of the SDK goes through here, to the SDK in use (app services).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/AdService.h"  // BannerPosition

namespace eng {
class App;
}

namespace game {

class SdkAdvertEntry {
 public:
  static void show_interstitial(eng::App& app, int advert_id, float time_value,
                                std::function<void()> on_done = {});
  static void show_rewarded_video(eng::App& app, int advert_id, std::function<void()> on_complete);
  static void show_banner(eng::App& app, eng::BannerPosition position);
  static void close_banner(eng::App& app);
  static void open_privacy_page(eng::App& app);
  static void report_page(eng::App& app, const std::string& page_name);
  static std::vector<std::string> query_feature_state(eng::App& app, const std::string& code);
  static void call_function(eng::App& app, const std::string& code);
  static std::vector<std::string> call_function_with_result(eng::App& app, const std::string& code);
  static std::string get_copyright_line(eng::App& app, int which);
  static void report_game_progress(eng::App& app, const std::string& marker);
  static void show_dialog(eng::App& app, const std::string& text);
  // Also lets the SDK call entry know that the cycle no longer waits to be started.
  static void start_advert_cycle(eng::App& app);
};

}  // namespace game
