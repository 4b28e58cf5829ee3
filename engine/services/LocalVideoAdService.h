// The second video-advert service as the desktop and headless builds have it: its banners and its
// default advert go to the in-game AdOverlay. An advert is ready once the service has been
// initialised with a game identifier and none of its adverts is already waiting or on screen.
#pragma once

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/CallLog.h"
#include "engine/services/VideoAdService.h"

namespace eng {

class LocalVideoAdService : public VideoAdService {
 public:
  LocalVideoAdService(Log& log, AdOverlay& overlay);

  bool initialised() const { return !game_id_.empty(); }
  const std::string& game_id() const { return game_id_; }
  bool banner_loaded(const std::string& placement) const { return loaded_.count(placement) > 0; }
  // Every call the game made, in order, written as the scripted service writes them.
  const CallLog& calls() const { return calls_; }

  void initialise(const std::string& game_id) override;
  void load_banner(const std::string& placement) override;
  // A banner shown before it was loaded is loaded on the way.
  void show_banner(const std::string& placement, BannerPosition position) override;
  void hide_banner(const std::string& placement) override;
  bool is_ready() override;
  void show_default_ad() override;

 private:
  bool ready() const;

  Log& log_;
  AdOverlay& overlay_;
  std::string game_id_;
  std::set<std::string> loaded_;
  CallLog calls_;
};

}  // namespace eng
