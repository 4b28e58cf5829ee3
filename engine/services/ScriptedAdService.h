// The advertising SDK for tests and the scenario runner: records its calls in order (the latest
// CallLog::kKept, every one counted), ends each advert as told (watched to the end by default), and
// answers feature queries from a table. The game's callbacks and the SDK's hooks still arrive at the
// next poll, as with a real SDK.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AdService.h"
#include "engine/services/CallLog.h"
#include "engine/services/PendingCalls.h"

namespace eng {

// Complete: watched to the end. Close: closed early. Hold: stays on screen until complete_held()
// or close_held().
enum class AdOutcome { Complete, Close, Hold };

class ScriptedAdService : public AdService {
 public:
  explicit ScriptedAdService(std::shared_ptr<CallLog> calls = std::make_shared<CallLog>());

  const CallLog& calls() const { return *calls_; }
  CallLog& calls() { return *calls_; }
  const std::shared_ptr<CallLog>& shared_calls() const { return calls_; }

  // How the next advert ends; the ones after it end by the default outcome.
  void set_next_outcome(AdOutcome outcome) { next_ = outcome; }
  void set_default_outcome(AdOutcome outcome) { default_ = outcome; }
  // Ends the oldest held advert; false when none is held.
  bool complete_held();
  bool close_held();
  size_t held() const { return held_.size(); }

  // initialise() reports success at the next poll unless this is turned off.
  void set_auto_initialise(bool on) { auto_initialise_ = on; }
  void post_initialised();
  void post_message(std::string message);

  // Unset codes answer {"0"}.
  void set_feature_state(const std::string& code, std::vector<std::string> state);
  void set_function_result(const std::string& code, std::vector<std::string> result);
  void set_copyright_line(std::string line) { copyright_line_ = std::move(line); }
  bool banner_shown() const { return banner_shown_; }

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

 private:
  struct Held {
    std::function<void()> on_complete;
    std::function<void()> on_close;
  };
  void end_advert(std::function<void()> on_complete, std::function<void()> on_close);
  bool end_held(bool completed);

  std::shared_ptr<CallLog> calls_;
  PendingCalls pending_;
  std::deque<Held> held_;
  std::optional<AdOutcome> next_;
  AdOutcome default_ = AdOutcome::Complete;
  std::map<std::string, std::vector<std::string>> feature_states_;
  std::map<std::string, std::vector<std::string>> function_results_;
  std::string copyright_line_;
  bool auto_initialise_ = true;
  bool banner_shown_ = false;
};

// Numbers as the scripted services write them in their call records: 1.0 as "1", 0.5 as "0.5".
std::string call_arg(float value);

}  // namespace eng
