// The advertising SDK as the desktop and headless builds have it: adverts, banners, pages, the
// age notice and toasts go to the in-game AdOverlay, and the SDK's hooks reach the game from
// poll(). Without an advertising network it has no advert cycle of its own and keeps its page and
// progress reports in memory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdService.h"
#include "engine/services/CallLog.h"
#include "engine/services/PendingCalls.h"

namespace eng {

class LocalAdService : public AdService {
 public:
  struct Options {
    std::string copyright_line = "Local advert service";
    bool more_games = true;      // feature "902": the more-games entry is offered
    bool consent_toggle = true;  // function "400": the consent toggle is offered
  };

  LocalAdService(Log& log, AdOverlay& overlay);

  Options& options() { return options_; }
  bool initialised() const { return initialised_; }
  bool advert_cycle_started() const { return advert_cycle_started_; }
  const std::string& app_id() const { return app_id_; }
  const std::string& app_key() const { return app_key_; }
  // The calls the game made, in order (the latest CallLog::kKept), written as the scripted service
  // writes them.
  const CallLog& calls() const { return calls_; }
  // "page <name>" and "progress <marker>|a|b|c|d", the latest kReportsKept of them.
  const std::vector<std::string>& reports() const { return reports_; }
  // A message from the SDK for the game, delivered at the next poll.
  void post_message(std::string message);

  void initialise() override;
  void configure_app(const std::string& app_id, const std::string& app_key, int a, int b, int c,
                     int d) override;
  void show_interstitial(int advert_id, float time_value, std::function<void()> on_done) override;
  void show_rewarded_video(int advert_id, std::function<void()> on_complete) override;
  void show_banner(BannerPosition position) override;
  void close_banner() override;
  void open_privacy_page() override;
  void report_page(const std::string& page_name) override;
  std::vector<std::string> query_feature_state(const std::string& code) override;
  void call_function(const std::string& code) override;
  std::vector<std::string> call_function_with_result(const std::string& code) override;
  std::string get_copyright_line(int which) override;
  void report_game_progress(const std::string& marker, const std::string& a, const std::string& b,
                            const std::string& c, const std::string& d) override;
  void show_dialog(const std::string& text) override;
  void start_advert_cycle() override;
  void poll() override;

  static constexpr size_t kReportsKept = 100;
  // The message the local review page sends when the player leaves it.
  static constexpr const char* kReviewConfirmed = "151";

 private:
  void add_report(std::string line);

  Log& log_;
  AdOverlay& overlay_;
  Options options_;
  CallLog calls_;
  PendingCalls pending_;
  std::vector<std::string> reports_;
  std::string app_id_;
  std::string app_key_;
  bool initialised_ = false;
  bool advert_cycle_started_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace eng
