/*
 * Simulates adverts, banners, pages and toasts in memory for a front end to draw and answer.
 * show_advert puts an advert and its two outcomes into two deques that are matched by position, so
 * they must be pushed and popped together. The front end ends the first advert through complete or
 * close, or advance ends it under auto_complete; either way the chosen outcome is posted to
 * pending_, which advance runs as its last step. close_page posts its callback to the same place.
 */
#include "engine/services/AdOverlay.h"

#include <algorithm>
#include <cmath>

namespace eng {

const char* ad_kind_name(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::RewardedVideo:
      return "rewarded video";
    case AdKind::ServiceVideo:
      return "video";
  }
  return "?";
}

const char* ad_page_name(AdPage page) {
  switch (page) {
    case AdPage::Privacy:
      return "privacy";
    case AdPage::MoreGames:
      return "more games";
    case AdPage::Review:
      return "review";
  }
  return "?";
}

double AdOverlay::length_of(AdKind kind) const {
  switch (kind) {
    case AdKind::Interstitial:
      return config_.interstitial_seconds;
    case AdKind::RewardedVideo:
      return config_.rewarded_seconds;
    case AdKind::ServiceVideo:
      return config_.service_video_seconds;
  }
  return 0;
}

uint64_t AdOverlay::show_advert(AdKind kind, std::string id, double delay, std::function<void()> on_complete,
                                std::function<void()> on_close) {
  Advert a;
  a.serial = next_serial_++;
  a.kind = kind;
  a.id = std::move(id);
  // A negative, infinite or NaN delay becomes 0, so it cannot block the queue for good.
  a.delay = std::isfinite(delay) && delay > 0 ? delay : 0;
  a.duration = std::max(0.0, length_of(kind));
  queue_.push_back(std::move(a));
  outcomes_.push_back(Outcomes{std::move(on_complete), std::move(on_close)});
  return queue_.back().serial;
}

const Advert* AdOverlay::current() const {
  // A first advert still in its delay holds back the ones behind it, even when theirs have run
  // out.
  if (queue_.empty() || queue_.front().delay > 0) return nullptr;
  return &queue_.front();
}

bool AdOverlay::has_advert(AdKind kind) const {
  return std::any_of(queue_.begin(), queue_.end(), [kind](const Advert& a) { return a.kind == kind; });
}

bool AdOverlay::finish_current(bool completed) {
  if (!current()) return false;
  // Moved out before the pop destroys the entry; the outcome not chosen is dropped with this
  // local, so one at most is posted.
  Outcomes o = std::move(outcomes_.front());
  queue_.pop_front();
  outcomes_.pop_front();
  // The callback waits for the next advance, so it never runs inside the front end's input handling.
  pending_.post(completed ? std::move(o.on_complete) : std::move(o.on_close));
  return true;
}

bool AdOverlay::complete() { return finish_current(true); }

bool AdOverlay::close() { return finish_current(false); }

void AdOverlay::show_banner(BannerSource source, const std::string& placement, BannerPosition position) {
  for (BannerSlot& b : banners_) {
    if (b.source == source && b.placement == placement) {
      b.position = position;
      return;
    }
  }
  banners_.push_back(BannerSlot{source, placement, position});
}

void AdOverlay::hide_banner(BannerSource source, const std::string& placement) {
  std::erase_if(banners_,
                [&](const BannerSlot& b) { return b.source == source && b.placement == placement; });
}

void AdOverlay::open_page(AdPage page, std::function<void()> on_closed) {
  pages_.push_back(Page{page, std::move(on_closed)});
}

std::optional<AdPage> AdOverlay::page() const {
  if (pages_.empty()) return std::nullopt;
  return pages_.back().page;
}

bool AdOverlay::close_page() {
  if (pages_.empty()) return false;
  pending_.post(std::move(pages_.back().on_closed));
  pages_.pop_back();
  return true;
}

void AdOverlay::set_notice_visible(bool on) {
  notice_visible_ = on;
  if (!on) notice_rect_.reset();
}

void AdOverlay::show_dialog(std::string text) {
  dialogs_.push_back(ToastDialog{next_serial_++, std::move(text), std::max(0.0, config_.dialog_seconds)});
}

bool AdOverlay::dismiss_dialog() {
  if (dialogs_.empty()) return false;
  dialogs_.pop_front();
  return true;
}

void AdOverlay::advance(double real_dt) {
  if (!std::isfinite(real_dt) || real_dt < 0) real_dt = 0;
  // The first advert plays only for the part of the step after its delay ran out.
  double played = queue_.empty() ? 0 : std::max(0.0, real_dt - queue_.front().delay);
  // Delays of all queued adverts run down together, so one waiting behind another does not start
  // its delay afresh.
  for (Advert& a : queue_) a.delay = std::max(0.0, a.delay - real_dt);
  if (!queue_.empty() && queue_.front().delay <= 0) {
    Advert& a = queue_.front();
    // With a delay of 0.3 left and a step of 0.5, the advert has played 0.2 seconds.
    a.elapsed = std::min(a.duration, a.elapsed + played);
    // This pops the front entry, so the reference `a` must not be used afterwards.
    if (config_.auto_complete && a.elapsed >= a.duration) finish_current(true);
  }
  if (!dialogs_.empty()) {
    // Only the front toast loses time; those behind it keep their full length until their turn.
    dialogs_.front().remaining -= real_dt;
    if (dialogs_.front().remaining <= 0) dialogs_.pop_front();
  }
  // Run last, so an advert that completed in this step has its callback run in the same step.
  pending_.run_all();
}

}  // namespace eng
