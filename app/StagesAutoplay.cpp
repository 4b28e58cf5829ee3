#include "app/StagesAutoplay.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <thread>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "app/Paths.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"
#include "engine/touch/FireControl.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/rifle/StageRifle.h"
#include "game/mission/shot/DamageManager.h"
#include "game/rules/GamePlay.h"

namespace app {

using namespace eng;

namespace {

constexpr int kStagesFirst = 1;
constexpr int kStagesLast = game::GamePlay::kLastStage;
// The zoom step the bot shoots through: close enough to see a man, wide enough to find the next.
constexpr float kStageZoomStep = 2;
// Where on a guard the bot aims (above his feet), and how near the aim line must pass that point.
constexpr float kGuardChestHeight = 1.0f;
constexpr float kStageAimAcross = 0.14f;
constexpr float kStageAimUp = 0.35f;

GameObject* stage_eye(App& app) {
  Camera* cam = Camera::main(app);
  return cam ? &cam->game_object() : nullptr;
}

// The guard still standing: on the field and not yet struck down.
bool guard_standing(GameObject* guard) {
  if (!guard || guard->removing() || !guard->active_in_hierarchy()) return false;
  auto* health = guard->get_component<game::DamageManager>();
  return !health || (!health->dead() && health->hp > 0);
}

// Where the guard's chest will be `t` seconds from now: along his walk, but not beyond where he
// stops (the waypoint he heads for).
Vec3 guard_chest_in(GameObject& guard, float t) {
  Vec3 at = guard.position() + Vec3{0, kGuardChestHeight, 0};
  auto* agent = guard.get_component<NavAgent>();
  if (!agent || !agent->enabled()) return at;
  Vec3 v = agent->velocity();
  v.y = 0;
  float speed = v.length();
  if (speed < 1e-3f) return at;
  float travel = std::min(speed * t, std::max(0.0f, agent->remaining_distance()));
  return at + v * (travel / speed);
}

class StageBot {
 public:
  explicit StageBot(App& app) : app_(app), driver_(app) {}

  bool over() { return std::string(stage_outcome(app_)) != "playing"; }

  bool setup(std::string& why) {
    play_ = app_.find_object_of_type<game::GamePlay>();
    rifle_ = app_.find_object_of_type<game::StageRifle>();
    view_ = app_.find_object_of_type<game::FPSController>();
    if (!play_ || !rifle_ || !view_) {
      why = "the stage has no play controller, rifle or view";
      return false;
    }
    driver_.frames(2);
    return driver_.zoom(kStageZoomStep, why);
  }

  // The standing guard the view turns to soonest.
  GameObject* next_target() {
    GameObject* eye = stage_eye(app_);
    if (!eye) return nullptr;
    GameObject* best = nullptr;
    float best_turn = 1e9f;
    for (auto& ref : play_->Enemy) {
      GameObject* guard = ref.get();
      if (!guard_standing(guard)) continue;
      float yaw = 0, pitch = 0;
      if (!driver_.view_angles_to(guard_chest_in(*guard, 0), yaw, pitch)) continue;
      float turn = std::abs(delta_angle(view_->rotationX, yaw)) + std::abs(pitch - view_->rotationY);
      if (turn < best_turn) {
        best_turn = turn;
        best = guard;
      }
    }
    return best;
  }

  // Seconds until a bullet fired now reaches `point`: the frame the fire control is pressed in,
  // then the flight.
  float lead_time(Vec3 point) {
    GameObject* eye = stage_eye(app_);
    float d = eye ? (point - eye->position()).length() : 0;
    return static_cast<float>(Driver::kFrame) + rifle_->flight_time(d) + time_step_slack();
  }
  // The bullet moves in physics steps; on average it is half a step later than its speed says.
  float time_step_slack() { return 0.5f * app_.clock().fixed_delta(); }

  // Whether the view's centre line passes close enough to `point` for a hit on a man standing
  // there: narrowly across (his body is 0.6 m wide), more loosely up and down.
  bool on_line(Vec3 point) {
    GameObject* eye = stage_eye(app_);
    if (!eye) return false;
    Vec3 to = point - eye->position();
    Vec3 f = eye->forward().normalized();
    float along = dot(to, f);
    if (along <= 0) return false;
    Vec3 off = to - f * along;
    return std::abs(off.y) < kStageAimUp && Vec3{off.x, 0, off.z}.length() < kStageAimAcross;
  }

  // Nothing stands between the eye and the guard's chest.
  bool in_sight(GameObject& guard) {
    GameObject* eye = stage_eye(app_);
    if (!eye) return false;
    Vec3 chest = guard.position() + Vec3{0, kGuardChestHeight, 0};
    Vec3 d = chest - eye->position();
    auto hit = app_.system<PhysicsWorld>().raycast(Ray{eye->position(), d.normalized()}, d.length() + 1);
    return hit && hit->object().is_child_of(guard);
  }

  // Turns onto where the guard will be when the bullet arrives and fires; false (with why) when
  // no shot could be fired at him.
  bool shoot_at(GameObject& guard, std::string& why) {
    int steady = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
      if (over()) {
        why = "the stage ended while aiming";
        return false;
      }
      if (!guard_standing(&guard)) return true;
      Vec3 now = guard_chest_in(guard, 0);
      Vec3 aim = guard_chest_in(guard, lead_time(now));
      float yaw = 0, pitch = 0;
      if (!driver_.view_angles_to(aim, yaw, pitch)) {
        why = "no view to aim with";
        return false;
      }
      bool settled = std::abs(view_->rotationXtemp - view_->rotationX) < 0.1f &&
                     std::abs(view_->rotationYtemp - view_->rotationY) < 0.1f;
      steady = on_line(aim) && settled ? steady + 1 : 0;
      if (steady >= 2 && rifle_->ready() && in_sight(guard) && fire_control_live()) {
        driver_.fire();
        ++shots;
        return true;
      }
      float dx = delta_angle(view_->rotationXtemp, yaw);
      float dy = pitch - view_->rotationYtemp;
      float per_x = std::max(1e-4f, view_->sensitivityX * view_->sensitivityXMult);
      float per_y = std::max(1e-4f, view_->sensitivityY * view_->sensitivityYMult);
      // A part of the way each frame, as a hand drags: the view follows over a few frames.
      constexpr float kGain = 0.5f;
      app_.input().feed_axis("Mouse X", kGain * dx / per_x);
      app_.input().feed_axis("Mouse Y", kGain * dy / per_y);
      driver_.frame();
    }
    why = "could not hold the aim on \"" + guard.path() + "\"";
    return false;
  }

  bool fire_control_live() {
    auto* fc = app_.find_object_of_type<FireControl>();
    return fc && fc->is_active_and_enabled();
  }

  // Frames until the guard falls or the bullet must have gone by.
  void see_shot(GameObject& guard) {
    for (int i = 0; i < 30 && guard_standing(&guard) && !over(); ++i) driver_.frame();
  }

  App& app_;
  Driver driver_;
  game::GamePlay* play_ = nullptr;
  game::StageRifle* rifle_ = nullptr;
  game::FPSController* view_ = nullptr;
  int shots = 0;
};

}  // namespace

const char* stage_outcome(App& app) {
  auto* play = app.find_object_of_type<game::GamePlay>();
  if (!play) return "playing";
  if (play->LevelCompletePanel && play->LevelCompletePanel->active_self()) return "complete";
  if (play->GameOverPanel && play->GameOverPanel->active_self()) return "failed";
  return "playing";
}

StageResult play_stage(const std::filesystem::path& assets_dir, int stage, uint32_t seed) {
  StageResult r;
  r.stage = stage;
  GameOptions go;
  go.assets_dir = assets_dir;
  go.seed = seed;
  // The run held the build list to the whole check once; each game only reads its entries.
  go.check_scenes = false;
  auto app = make_game_app(go);
  app->log().set_sink([](LogLevel, std::string_view) {});
  // As the stage list leaves it: the stage chosen, and unlocked.
  app->prefs().set_int(keys::Level, stage);
  app->prefs().set_int(keys::MissionCheck, stage);
  if (!app->scenes().load_now(names::main)) {
    r.why = "the stage scene did not load";
    return r;
  }
  StageBot bot(*app);
  if (!bot.setup(r.why)) return r;
  // A guard that cannot be shot now is tried again after the others.
  int misses = 0;
  while (!bot.over() && misses < 40) {
    GameObject* guard = bot.next_target();
    if (!guard) break;
    std::string why;
    if (!bot.shoot_at(*guard, why)) {
      if (bot.over()) break;
      r.why = why;
      ++misses;
      continue;
    }
    bot.see_shot(*guard);
    if (guard_standing(guard)) ++misses;
  }
  // The complete panel comes a second after the last guard falls.
  for (int i = 0; i < 60 * 3 && !bot.over(); ++i) bot.driver_.frame();
  r.shots = bot.shots;
  r.game_time = app->clock().time;
  r.won = std::string(stage_outcome(*app)) == "complete";
  if (!r.won && r.why.empty()) r.why = std::string("the stage ended ") + stage_outcome(*app);
  if (r.won) r.why.clear();
  return r;
}

int run_stages_autoplay(const StagesAutoplayOptions& options, std::ostream& out, std::ostream& err) {
  std::filesystem::path assets = options.assets_dir.empty() ? default_assets_dir() : options.assets_dir;
  std::vector<int> stages = options.stages;
  if (stages.empty())
    for (int s = kStagesFirst; s <= kStagesLast; ++s) stages.push_back(s);
  {
    // A refused build list stops the bot before any game, in lint's words.
    GameOptions go;
    go.assets_dir = assets;
    if (!build_list_accepted(*make_game_app(go), err)) return 1;
  }
  std::vector<StageResult> results(stages.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next++) < stages.size();) results[i] = play_stage(assets, stages[i], options.seed);
  };
  int jobs = std::clamp(options.jobs, 1, static_cast<int>(stages.size()));
  std::vector<std::thread> pool;
  for (int j = 1; j < jobs; ++j) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();

  int won = 0;
  for (const auto& r : results) {
    char line[256];
    if (r.won) {
      std::snprintf(line, sizeof line, "stage %d: won, %d shot%s, %.1f s game time", r.stage, r.shots,
                    r.shots == 1 ? "" : "s", r.game_time);
      ++won;
    } else {
      std::snprintf(line, sizeof line, "stage %d: lost, %d shot%s, %.1f s game time (%s)", r.stage, r.shots,
                    r.shots == 1 ? "" : "s", r.game_time, r.why.c_str());
    }
    out << line << "\n";
  }
  const size_t lost = results.size() - static_cast<size_t>(won);
  out << won << " won, " << lost << " lost\n";
  if (lost > 0) err << "sniper: " << lost << " of " << results.size() << " stages lost\n";
  return lost == 0 ? 0 : 1;
}

namespace {

bool stage_number(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

int stages_usage(std::ostream& err, const std::string& why) {
  err << "sniper: " << why << "\n"
      << "usage: sniper autoplay --scheme stages [--mission N | --all] [--jobs J] [--seed S]\n";
  return 2;
}

}  // namespace

int run_stages_autoplay_cmd(const std::filesystem::path& assets_dir, const std::vector<std::string>& args,
                            std::ostream& out, std::ostream& err) {
  StagesAutoplayOptions o;
  o.assets_dir = assets_dir;
  bool all = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& f = args[i];
    int v = 0;
    bool has_value = i + 1 < args.size() && stage_number(args[i + 1], v);
    if (f == "--scheme" && i + 1 < args.size()) {
      ++i;
    } else if (f == "--all") {
      all = true;
    } else if (f == "--mission" && has_value) {
      if (v < kStagesFirst || v > kStagesLast) return stages_usage(err, "stages are 1 to 50");
      o.stages.push_back(v);
      ++i;
    } else if (f == "--jobs" && has_value) {
      if (v < 1) return stages_usage(err, "--jobs needs at least 1");
      o.jobs = v;
      ++i;
    } else if (f == "--seed" && has_value && v >= 0) {
      o.seed = static_cast<uint32_t>(v);
      ++i;
    } else {
      return stages_usage(err, "autoplay: unexpected " + f);
    }
  }
  if (all && !o.stages.empty()) return stages_usage(err, "autoplay takes --mission N or --all, not both");
  return run_stages_autoplay(o, out, err);
}

}  // namespace app
