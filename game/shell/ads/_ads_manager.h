// The ads manager: one for the whole run, carried across scene switches. It owns the second
// video-advert service and its banner, grants the rewarded slots (free coins, the doubled mission
// reward, skipping a mission) and stops the game while the app is in the background.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class _ads_manager;

// The game's static fields of the ads manager.
struct _ads_managerStatics {
  eng::Ref<_ads_manager> _instance;
};

class _ads_manager : public eng::Component {
 public:
  static constexpr int kFreeCoinsSlot = 1;
  static constexpr int kDoubledRewardSlot = 2;
  static constexpr int kSkipMissionSlot = 3;
  static constexpr int kFreeCoins = 1000;

  std::string _video_service_id;  // the second service's game identifier (a setting)
  std::string bannerPlacement = "Banner_Sniper";
  int rewardCounter = 0;
  eng::Ref<eng::GameObject> rewarded_panel;  // its child 1 is hidden on grant
  // Slot 2 was granted; the outcome controller clears it as each mission scene starts.
  bool rewarded_comp_ad_check = false;

  // The running manager; when none is registered yet, the first one in the loaded scenes is
  // registered and carried across scene switches. Null when there is none at all.
  static _ads_manager* Instance(eng::App& app);

  void on_create() override;
  void start() override;
  void on_focus(bool focused) override;

  void load_banner();
  void show_banner();
  void hide_banner();
  void _show_video_service_ad();
  void _show_rewarded(int a);
  void GetReward();

  // Hooks of the earlier advert networks: the game still calls some of them, none shows anything.
  void Comp_ad() { ++completion_interstitials_asked_; }
  void quit_ad() {}
  void Pause_ad() {}
  void Fail_ad() {}
  void RequestInterstitial() {}
  void RequestRewardBasedVideo() {}
  void CustomInterstitialRequest(int) {}
  void HandleShowResult(int) {}
  void _rewarded_available_fun() {}

  // How often the game asked for a completion interstitial (Comp_ad) in this run.
  int completion_interstitials_asked() const { return completion_interstitials_asked_; }

  static void describe(eng::ClassBuilder<_ads_manager>& c);

 private:
  void register_as_instance();
  void focus_lost();
  void focus_regained();
  // The mission is live and the player is past the tutorial: coming back opens the pause menu.
  bool mission_live() const;

  int completion_interstitials_asked_ = 0;
};

}  // namespace game
