// The in-game advert screen of the local advert services: a queue of adverts of which the front
// end shows the first, banners, the SDK's pages, the age notice and native-advert overlay, and
// toast dialogs. The player watches an advert to the end (complete) or closes it early (close);
// a headless run can let adverts complete by themselves after their simulated length. The game's
// callbacks run from advance(), on the game thread at the start of a frame.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AdService.h"
#include "engine/services/PendingCalls.h"

namespace eng {

enum class AdKind { Interstitial, RewardedVideo, ServiceVideo };
enum class AdPage { Privacy, MoreGames, Review };
enum class BannerSource { Sdk, VideoService };

const char* ad_kind_name(AdKind kind);
const char* ad_page_name(AdPage page);

struct Advert {
  uint64_t serial = 0;  // grows with every advert, so a front end can tell a new one
  AdKind kind = AdKind::Interstitial;
  std::string id;       // the SDK advert id ("51", "120") or "default" for the video service
  double delay = 0;     // real seconds before it appears
  double duration = 0;  // its simulated length in real seconds
  double elapsed = 0;   // real seconds on screen so far
  double remaining() const { return duration > elapsed ? duration - elapsed : 0; }
};

struct BannerSlot {
  BannerSource source = BannerSource::Sdk;
  std::string placement;  // empty for the SDK's own banner
  BannerPosition position = BannerPosition::Bottom;
};

struct ToastDialog {
  uint64_t serial = 0;
  std::string text;
  double remaining = 0;
};

class AdOverlay {
 public:
  struct Config {
    double interstitial_seconds = 5;
    double rewarded_seconds = 15;
    double service_video_seconds = 10;
    double dialog_seconds = 2.5;
    // Adverts complete by themselves once they have run their length (headless runs, bots).
    bool auto_complete = false;
  };

  Config& config() { return config_; }
  const Config& config() const { return config_; }

  // ---- what the local services ask for ----
  // Queues an advert; exactly one of the two callbacks (either may be empty) runs when it ends.
  uint64_t show_advert(AdKind kind, std::string id, double delay, std::function<void()> on_complete,
                       std::function<void()> on_close);
  void show_banner(BannerSource source, const std::string& placement, BannerPosition position);
  void hide_banner(BannerSource source, const std::string& placement);
  // Pages stack; closing the top one runs its `on_closed` at the next advance.
  void open_page(AdPage page, std::function<void()> on_closed);
  void set_notice_visible(bool on);
  void set_notice_rect(std::optional<PixelRect> rect) { notice_rect_ = rect; }
  void show_dialog(std::string text);

  // ---- what the front end reads and does ----
  // The advert on screen: the first queued one once its delay has passed.
  const Advert* current() const;
  const std::deque<Advert>& queue() const { return queue_; }
  bool has_advert(AdKind kind) const;
  // The player watched the current advert to the end; false when there is none.
  bool complete();
  // The player closed the current advert early; false when there is none.
  bool close();
  const std::vector<BannerSlot>& banners() const { return banners_; }
  std::optional<AdPage> page() const;
  bool close_page();
  bool notice_visible() const { return notice_visible_; }
  const std::optional<PixelRect>& notice_rect() const { return notice_rect_; }
  // The toast on screen first; each shows for `dialog_seconds` of real time.
  const std::deque<ToastDialog>& dialogs() const { return dialogs_; }
  bool dismiss_dialog();

  // Plays `real_dt` seconds, then runs the game's callbacks of whatever ended.
  void advance(double real_dt);

 private:
  struct Outcomes {
    std::function<void()> on_complete;
    std::function<void()> on_close;
  };
  struct Page {
    AdPage page;
    std::function<void()> on_closed;
  };
  bool finish_current(bool completed);
  double length_of(AdKind kind) const;

  Config config_;
  std::deque<Advert> queue_;
  std::deque<Outcomes> outcomes_;  // side by side with queue_
  std::vector<BannerSlot> banners_;
  std::vector<Page> pages_;
  bool notice_visible_ = false;
  std::optional<PixelRect> notice_rect_;
  std::deque<ToastDialog> dialogs_;
  uint64_t next_serial_ = 1;
  PendingCalls pending_;
};

}  // namespace eng
