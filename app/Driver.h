// Plays the game through the same input a player gives it: touches on the on-screen controls, the
// look axes, the keys. The scenario runner and the bot both drive the game through this.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"

namespace eng {
class ScriptedAdService;
class ScriptedVideoAdService;
class ScriptedAnalytics;
class ScriptedPlatform;
class CallLog;
class Widget;
}  // namespace eng

namespace app {

class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  // Installs the scripted services (adverts complete by default; the clock reads 12:00:00).
  explicit Driver(eng::App& app);

  eng::App& app() { return app_; }
  // One frame of 1/60 s; a window front end steps and draws through its own hook instead.
  void frame() {
    if (frame_hook_)
      frame_hook_();
    else
      app_.step(kFrame);
  }
  void set_frame_hook(std::function<void()> hook) { frame_hook_ = std::move(hook); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // A finger down on the widget of `obj` for one frame, then up; false (with why) when a player
  // could not press it: inactive, not interactable, or covered by another widget.
  bool tap(eng::GameObject& obj, std::string& why);
  // Presses the briefing's close button.
  bool close_briefing(std::string& why);
  // A finger on the fire control for one frame; nothing happens while it is hidden or disabled.
  void fire();
  // Moves the zoom slider to `step` with a finger, as a player would.
  bool zoom(float step, std::string& why);
  // Turns the view so that the main camera's centre ray hits the head box (or the body collider)
  // of `target` or of its children, and clears the scope noise.
  bool aim(eng::GameObject& target, bool head, std::string& why);
  // The point the view must look at to hit `target`'s head or body; false when it has none.
  static bool aim_point(eng::GameObject& target, bool head, eng::Vec3& point);
  // The view controller's turn (yaw about up, pitch about left, degrees) that points the main
  // camera at `point`; false without a view controller and main camera.
  bool view_angles_to(eng::Vec3 point, float& yaw, float& pitch);
  // Does the main camera's centre ray hit `target` (or one of its children) first?
  // With `head_only`, only a hit on the target's head box counts (a head-shot rule needs it).
  bool centre_ray_hits(eng::GameObject& target, std::string* first_hit = nullptr, bool head_only = false);

  // From now on adverts go to the in-game advert screen of the local services, which a window
  // shows and a player ends; the scripted outcome no longer applies.
  void use_local_adverts();
  bool local_adverts() const { return ads_ == nullptr; }
  // False when adverts go to the in-game screen.
  bool set_advert_outcome(bool complete);
  void set_clock(int seconds_since_midnight);
  bool event_sent(const std::string& name, const std::vector<std::pair<std::string, int>>& fields,
                  std::string& got);
  bool advert_requested(bool rewarded, const std::string& id, std::string& got);
  // What the game asked of the services, and the analytics events it sent, in order.
  const eng::CallLog& calls() const { return *calls_; }
  const eng::ScriptedAnalytics& analytics() const { return *analytics_; }

 private:
  bool press_widget(eng::Widget& w, eng::Vec2 at, std::string& why);

  eng::App& app_;
  eng::ScriptedAdService* ads_ = nullptr;
  eng::ScriptedVideoAdService* video_ads_ = nullptr;
  eng::ScriptedAnalytics* analytics_ = nullptr;
  eng::ScriptedPlatform* platform_ = nullptr;
  eng::CallLog* calls_ = nullptr;
  int next_touch_ = 1000;
  std::function<void()> frame_hook_;
};

}  // namespace app
