// What the game needs of the second video-advert service: its own top banner by placement and a
// default video advert, shown only when the service says one is ready.
#pragma once

#include <string>

#include "engine/services/AdService.h"  // BannerPosition

namespace eng {

class VideoAdService {
 public:
  virtual ~VideoAdService() = default;

  virtual void initialise(const std::string& game_id) = 0;
  virtual void load_banner(const std::string& placement) = 0;
  virtual void show_banner(const std::string& placement, BannerPosition position) = 0;
  // Hides the placement's banner and destroys it; a later show loads it again.
  virtual void hide_banner(const std::string& placement) = 0;
  virtual bool is_ready() = 0;
  virtual void show_default_ad() = 0;

  // Runs on the game thread at the start of every frame.
  virtual void poll() {}
};

}  // namespace eng
