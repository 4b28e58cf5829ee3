/*
 * Works the game from outside: touches are fed to the input system at points taken from the
 * widgets on screen, with frames run so the game can react. Presses on buttons and the zoom slider
 * share one routine that refuses a covered widget. Aiming is different, as it writes the view
 * angles directly and then confirms them with a ray from the camera. The constructor swaps in
 * scripted services, and later questions about adverts and events are answered from their records.
 * Refused actions return false with the reason in `why`.
 */
#include "app/Driver.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/services/LocalAdService.h"  // the in-game advert screen
#include "engine/services/ScriptedAdService.h"
#include "engine/services/ScriptedAnalytics.h"
#include "engine/services/ScriptedPlatform.h"
#include "engine/services/ScriptedVideoAdService.h"
#include "engine/services/Services.h"
#include "engine/touch/FireControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/rifle/StageRifle.h"
#include "game/mission/setup/level_loading.h"
#include "game/rules/mission_briefing_script.h"

namespace app {

using namespace eng;

// The pointers kept here are borrowed from the scripted services, which must outlive their use.
// Adverts run to completion until set_advert_outcome says otherwise.
Driver::Driver(App& app) : app_(app) {
  ScriptedServices s = app_.system<Services>().use_scripted();
  ads_ = &s.ads;
  video_ads_ = &s.video_ads;
  analytics_ = &s.analytics;
  platform_ = &s.platform;
  calls_ = s.calls.get();
  ads_->set_default_outcome(AdOutcome::Complete);
}

bool Driver::press_widget(Widget& w, Vec2 at, std::string& why) {
  UiSystem& ui = app_.system<UiSystem>();
  Widget* top = ui.handler_at(at);
  if (top != &w) {
    why = "\"" + w.game_object().path() + "\" is covered by " +
          (top ? "\"" + top->game_object().path() + "\"" : std::string("nothing that takes a touch"));
    return false;
  }
  // Each press takes a new touch id, so it cannot be mistaken for a continuation of an earlier
  // one. Press and release are fed before separate frames, so the game sees the finger down for
  // one frame.
  int id = next_touch_++;
  app_.input().feed_touch(id, TouchPhase::Began, at);
  frame();
  app_.input().feed_touch(id, TouchPhase::Ended, at);
  frame();
  return true;
}

bool Driver::tap(GameObject& obj, std::string& why) {
  auto* button = obj.get_component<Button>();
  // A Button is preferred over any other widget on the object because only a Button has the
  // interactable flag checked below.
  Widget* w = button ? static_cast<Widget*>(button) : obj.get_component<Widget>();
  if (!w) {
    why = "\"" + obj.path() + "\" is not a button";
    return false;
  }
  if (!obj.active_in_hierarchy() || !w->enabled()) {
    why = "\"" + obj.path() + "\" is not active";
    return false;
  }
  if (button && !button->interactable) {
    why = "\"" + obj.path() + "\" is not interactable";
    return false;
  }
  Rect r = w->screen_rect();
  return press_widget(*w, {r.x + r.w / 2, r.y + r.h / 2}, why);
}

bool Driver::close_briefing(std::string& why) {
  game::mission_briefing_script* briefing = nullptr;
  app_.for_each_object([&](GameObject& o) {
    if (!briefing) briefing = o.get_component<game::mission_briefing_script>();
  });
  if (!briefing) {
    why = "there is no briefing in this scene";
    return false;
  }
  GameObject* root = briefing->briefing_panel ? briefing->briefing_panel.get() : &briefing->game_object();
  // The close button is the one bound to the briefing's hand-over.
  Button* close = nullptr;
  for (Button* b : root->get_components_in_children<Button>(false)) {
    // The button is recognised by the call it is bound to, not by its name or place. If several
    // match, the last one found is used.
    for (const std::string& call : b->on_click_calls)
      if (call.find("briefing_panel_off") != std::string::npos) close = b;
  }
  if (!close) {
    why = "the briefing has no active close button";
    return false;
  }
  return tap(close->game_object(), why);
}

void Driver::fire() {
  FireControl* fc = app_.find_object_of_type<FireControl>();
  if (!fc || !fc->is_active_and_enabled()) {
    // A frame runs even without a fire control, so a call to fire takes one frame either way.
    frame();
    return;
  }
  Rect r = fc->screen_rect();
  Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
  int id = next_touch_++;
  app_.input().feed_touch(id, TouchPhase::Began, at);
  frame();
  // No frame follows the release, so the game handles it in the next frame the caller runs;
  // play_mission runs two after each shot.
  app_.input().feed_touch(id, TouchPhase::Ended, at);
}

bool Driver::zoom(float step, std::string& why) {
  game::level_loading* loading = nullptr;
  app_.for_each_object([&](GameObject& o) {
    if (!loading) loading = o.get_component<game::level_loading>();
  });
  Slider* s = loading ? loading->ZoomSlider.get() : nullptr;
  // The timed stages' rifle keeps its slider itself.
  if (!s)
    if (auto* rifle = app_.find_object_of_type<game::StageRifle>()) s = rifle->slide.get();
  if (!s) {
    why = "there is no zoom slider in this scene";
    return false;
  }
  if (!s->game_object().active_in_hierarchy() || !s->interactable) {
    why = "the zoom slider is not active and interactable";
    return false;
  }
  Rect r = s->screen_rect();
  // Touches the spot on the slider that stands for `step`, rather than setting the slider's value.
  Vec2 at = s->point_for(step, r);
  // The game may answer the touch by moving the slider itself (its first step opens the scope).
  return press_widget(*s, at, why);
}

bool Driver::aim_point(GameObject& target, bool head, Vec3& point) {
  for (Collider* c : target.get_components_in_children<Collider>(false)) {
    if (c->is_trigger || !c->enabled()) continue;
    // Box colliders are heads and all other shapes are bodies. With head false a box is skipped
    // and the first other solid collider supplies the point, the centre of its bounds.
    if ((c->kind() == ShapeKind::Box) != head) continue;
    Aabb b = c->bounds();
    point = (b.min + b.max) * 0.5f;
    return true;
  }
  return false;
}

bool Driver::centre_ray_hits(GameObject& target, std::string* first_hit, bool head_only) {
  Camera* cam = Camera::main(app_);
  if (!cam) return false;
  GameObject& co = cam->game_object();
  // Only the nearest hit within 1500 units counts, so cover in front of the target makes this
  // false. `first_hit` names what was struck even then, for the caller's message.
  auto hit = app_.system<PhysicsWorld>().raycast(Ray{co.position(), co.forward()}, 1500);
  if (!hit) {
    if (first_hit) *first_hit = "nothing";
    return false;
  }
  if (first_hit) *first_hit = "\"" + hit->object().path() + "\"";
  if (head_only && hit->collider->kind() != ShapeKind::Box) return false;
  return hit->object().is_child_of(target);
}

bool Driver::view_angles_to(Vec3 point, float& yaw, float& pitch) {
  auto* view = app_.find_object_of_type<game::FPSController>();
  Camera* cam = Camera::main(app_);
  if (!view || !cam) return false;
  GameObject& turned = view->MainView ? *view->MainView : view->game_object();
  // Direction to the point in the turned object's parent space, then relative to its rest rotation.
  Quat parent = turned.parent() ? turned.parent()->rotation() : Quat{};
  Vec3 d = (parent.inverse() * (point - cam->game_object().position())).normalized();
  Vec3 local = view->originalRotation.inverse() * d;
  // Yaw is 0 straight ahead along +z and grows toward +x: a local direction with equal x and z
  // gives 45 degrees. Pitch is positive upward, so a y of 0.5 gives 30. The clamp stops rounding
  // just past 1 from making asin return NaN.
  yaw = std::atan2(local.x, local.z) * kRad2Deg;
  pitch = std::asin(std::clamp(local.y, -1.0f, 1.0f)) * kRad2Deg;
  return true;
}

bool Driver::aim(GameObject& target, bool head, std::string& why) {
  Vec3 point;
  if (!aim_point(target, head, point)) {
    why = "\"" + target.path() + "\" has no " + (head ? "head box" : "body collider");
    return false;
  }
  float yaw = 0, pitch = 0;
  if (!view_angles_to(point, yaw, pitch)) {
    why = "there is no view controller and main camera";
    return false;
  }
  auto* view = app_.find_object_of_type<game::FPSController>();
  GameObject& turned = view->MainView ? *view->MainView : view->game_object();
  // The angles and their temp copies are set together so they agree, and stun and noise are
  // cleared so neither shifts the aim.
  view->rotationX = view->rotationXtemp = yaw;
  view->rotationY = view->rotationYtemp = pitch;
  view->stunY = 0;
  view->reset_noise();
  // Rebuilds the rotation from the angles view_angles_to found; turning about -x makes positive
  // pitch look up. It is applied at once, so the ray below tests the new aim without running a
  // frame.
  turned.set_local_rotation(view->originalRotation * Quat::angle_axis(yaw, Vec3::up()) *
                            Quat::angle_axis(pitch, Vec3{-1, 0, 0}));
  std::string first;
  if (!centre_ray_hits(target, &first)) {
    why = "the centre ray toward \"" + target.path() + "\" hits " + first + " first";
    return false;
  }
  return true;
}

void Driver::use_local_adverts() {
  Services& services = app_.system<Services>();
  services.set_ads(nullptr);
  services.set_video_ads(nullptr);
  // The null pointer also marks the switch: set_advert_outcome then refuses, and advert_requested
  // reads the local service's calls.
  ads_ = nullptr;
  video_ads_ = nullptr;
}

bool Driver::set_advert_outcome(bool complete) {
  if (!ads_) return false;
  ads_->set_default_outcome(complete ? AdOutcome::Complete : AdOutcome::Close);
  return true;
}

void Driver::set_clock(int seconds) { platform_->set_time_of_day(TimeOfDay::from_seconds(seconds)); }

bool Driver::event_sent(const std::string& name, const std::vector<std::pair<std::string, int>>& fields,
                        std::string& got) {
  // One single event must carry every requested name and value; extra fields do not matter. `got`
  // should be empty on entry, since the last event's name is only reported when nothing has filled
  // it.
  for (const auto& e : analytics_->events()) {
    if (e.name != name) continue;
    bool all = true;
    for (const auto& f : fields) {
      bool found = false;
      for (const auto& ef : e.fields)
        if (ef.first == f.first && ef.second == f.second) found = true;
      all = all && found;
    }
    if (all) return true;
    got = name + " with other fields";
  }
  if (got.empty() && !analytics_->events().empty()) got = "last event " + analytics_->events().back().name;
  return false;
}

bool Driver::advert_requested(bool rewarded, const std::string& id, std::string& got) {
  const char* want = rewarded ? "show_rewarded_video" : "show_interstitial";
  const CallLog* record = calls_;
  if (!ads_)
    if (auto* local = dynamic_cast<LocalAdService*>(&app_.system<Services>().ads())) record = &local->calls();
  for (const auto& c : record->calls()) {
    if (c.name != want) continue;
    if (!c.args.empty() && c.args[0] == id) return true;
    // Remembers the latest request of the right kind with another id, so a failed check can show
    // what was asked for instead.
    got = c.text();
  }
  return false;
}

}  // namespace app
