// The second video-advert service for tests and the scenario runner: records its calls in order
// (the latest CallLog::kKept, every one counted), named "video.<operation>" so they read apart from
// the SDK's calls in a shared record, and reports an advert ready as told (ready by default).
#pragma once

#include <memory>

#include "engine/services/CallLog.h"
#include "engine/services/VideoAdService.h"

namespace eng {

class ScriptedVideoAdService : public VideoAdService {
 public:
  explicit ScriptedVideoAdService(std::shared_ptr<CallLog> calls = std::make_shared<CallLog>());

  const CallLog& calls() const { return *calls_; }
  CallLog& calls() { return *calls_; }
  void set_ready(bool ready) { ready_ = ready; }

  void initialise(const std::string& game_id) override;
  void load_banner(const std::string& placement) override;
  void show_banner(const std::string& placement, BannerPosition position) override;
  void hide_banner(const std::string& placement) override;
  bool is_ready() override;
  void show_default_ad() override;

 private:
  std::shared_ptr<CallLog> calls_;
  bool ready_ = true;
};

}  // namespace eng
