// The first mission's tutorial: the timeline of its steps, the zoom step's threshold and scope
// condition, the aiming ray's reach and what it must hit, the analytics of each step, the typed
// instruction lines, and that nothing happens for a returning player or another mission. Also the
// moments at which the first mission's target markers come on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/indicator/IndicatorMarker.h"
#include "engine/indicator/IndicatorSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/services/ScriptedAnalytics.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/touch/LookPad.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/common/Keys.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/TutorialLevel.h"
#include "game/rules/mission_briefing_script.h"
#include "game/rules/mission_initial_work.h"

using namespace eng;
using game::mission_initial_work;
using game::TutorialLevel;

namespace {

// Plays the tutorial in a small hand-built scene at 60 frames a second and checks which cues show,
// which analytics events were recorded and what has been typed. The steps build on one another:
// time brings the zoom step, a zoom above one half with the scope showing starts the aiming ray,
// and a ray that meets the target brings the fire cue. Tests of a later step therefore walk
// through the earlier ones first. One test replaces the hand-built scene with the real briefing
// and a mission file written to disk. These lines are what typed texts are compared with; 0
// belongs to the zoom step and 2 to the fire step.
const std::vector<std::string> kLines = {"Drag up", "Turn to him", "Fire!"};

// Registers the engine's and the rules' classes and turns the build list off, so the tests create
// the objects they need themselves. An empty path leaves the default assets directory in place.
AppOptions tutorial_options(const std::filesystem::path& assets = {}) {
  auto reg = std::make_shared<ClassRegistry>();
  register_engine_classes(*reg);
  game::register_rules_classes(*reg);
  AppOptions o;
  o.classes = reg;
  o.load_build_list = false;
  if (!assets.empty()) o.assets_dir = assets;
  return o;
}

// The mission scene as the tutorial sees it: its cues and controls, the camera, the target (a body
// collider tagged "floor" straight ahead, with its marker as first child) and the rule set.
class TutorialScene {
 public:
  // The defaults describe a first-time player on the first mission with a valid target in reach,
  // so a test passes only what it wants to differ. The prefs are written before the components
  // that may read them are created.
  explicit TutorialScene(int level_num = 0, int user = 0, float target_distance = 100,
                         std::string target_tag = "floor")
      : app_(tutorial_options()) {
    // Only errors are kept, so a count of errors_ is not disturbed by warnings.
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
    analytics_ = &app_.system<Services>().use_scripted().analytics;
    app_.prefs().set_int(keys::level_num, level_num);
    app_.prefs().set_int(keys::level_num1, level_num);
    app_.prefs().set_int(keys::user, user);

    GameObject& eye = app_.create_object("FPSCamera");
    // The eye stays at the origin looking along +z, which makes the target's z its distance from
    // the view.
    eye.set_tag("MainCamera");
    eye.add_component<Camera>();

    GameObject& root = app_.create_object("Level_1(Clone)");
    rules_ = &root.add_component<mission_initial_work>();
    target_ = &app_.create_object("Target", &root);
    target_->set_tag(target_tag);
    // The capsule's near surface is at target_distance.
    target_->set_position({0, 0, target_distance + 0.5f});
    // The default capsule has a radius of 0.5, which the offset above takes up: with
    // target_distance 100 the centre is at 100.5 and the surface at 100.
    target_->add_component<CapsuleCollider>();
    marker_ = &app_.create_object("Marker", target_);
    marker_->add_component<IndicatorMarker>();
    // It starts hidden, so a marker found active was turned on by the rules or the tutorial.
    marker_->set_active(false);
    rules_->indicator_bool = true;
    rules_->humans = {target_};
    rules_->indicator.assign(1, Ref<GameObject>());

    GameObject& briefing = app_.create_object("Briefing");
    t_ = &briefing.add_component<TutorialLevel>();
    // The tutorial stays off until enable_and_run(), so the step times in the tests count from
    // that call.
    t_->set_enabled(false);
    // Controls are created shown and cues hidden, the opposite of what the tutorial does to them,
    // so each change can be observed.
    auto obj = [&](const char* name, bool active) {
      GameObject& o = app_.create_object(name);
      o.set_active(active);
      return Ref<GameObject>(&o);
    };
    t_->ObjectOfTutorial = obj("Overlay", false);
    t_->RotationObject = obj("RotationCue", true);
    t_->Slider = obj("ZoomSlider", true);
    slider_ = &t_->Slider->add_component<Slider>();
    t_->StealthButton = obj("StealthButton", true);
    t_->FireButton = obj("FireButton", true);
    t_->Hand = obj("Hand", false);
    t_->StealthText = obj("StealthText", false);
    t_->StealthArrow = obj("StealthArrow", false);
    t_->ZoomImage = obj("ZoomImage", false);
    t_->FireArrow = obj("FireArrow", false);
    t_->look_touch_pad = obj("LookPad", true);
    pad_ = &t_->look_touch_pad->add_component<LookPad>();
    for (const std::string& line : kLines) {
      Text& text = obj("Line", true)->add_component<Text>();
      // The full line is put into the widget here; the typing later writes its partial text into
      // the same widget.
      text.text = line;
      t_->texts_of_aniamtions.emplace_back(&text);
    }
  }

  // Switches the tutorial on (as the briefing does) and plays `seconds` of game time.
  void enable_and_run(double seconds) {
    t_->set_enabled(true);
    run_for(seconds);
  }
  // Rounds to whole frames: run_for(0.15) plays 9 and run_for(0.12) plays 7, which is 0.117 s.
  void run_for(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) app_.step(1.0 / 60);
  }
  // The player zooms with the scope showing or not.
  void zoom(float value, bool scope_showing) {
    // The scope is set before the slider moves, so the new value is never seen together with the
    // old scope state.
    t_->ZoomImage->set_active(scope_showing);
    slider_->set_value(value);
  }
  // Reads the object's own switch and ignores its parents. The reference must be set.
  bool shown(const Ref<GameObject>& o) const { return o->active_self(); }
  const std::string& line(int i) const { return t_->texts_of_aniamtions[static_cast<size_t>(i)]->text; }
  bool enrolled() const {
    // True only when this scene's marker is first in the system's list; an empty list gives false.
    // The const_cast lets a const method reach the system through app_.
    auto m = const_cast<App&>(app_).system<IndicatorSystem>().markers();
    return !m.empty() && m.front() == marker_->get_component<IndicatorMarker>();
  }

  // Owns every object the pointers below refer to, so they are valid only as long as it lives.
  App app_;
  ScriptedAnalytics* analytics_ = nullptr;
  mission_initial_work* rules_ = nullptr;
  GameObject* target_ = nullptr;
  GameObject* marker_ = nullptr;
  TutorialLevel* t_ = nullptr;
  Slider* slider_ = nullptr;
  LookPad* pad_ = nullptr;
  std::vector<std::string> errors_;
};

TEST(TutorialLevelTest, HidesTheControlsThenShowsTheOverlayThenTheZoomSlider) {
  TutorialScene s;
  s.enable_and_run(1.0 / 60);
  EXPECT_EQ(TutorialLevel::instance(s.app_), s.t_);
  EXPECT_TRUE(s.t_->flag);
  EXPECT_TRUE(s.pad_->block_direct_touches);

  // The checks bracket each moment by whole frames. 1 + 9 frames is 0.167 s and 6 more is 0.267 s,
  // around the 0.2 s mark; 88 and 94 frames are 1.467 s and 1.567 s, around 1.5 s; 115 and 121 are
  // 1.917 s and 2.017 s, around 2.0 s. Changing one wait shifts all the later ones.
  s.run_for(0.15);
  EXPECT_TRUE(s.shown(s.t_->FireButton)) << "the controls go at 0.2 s";
  s.run_for(0.1);
  for (auto* o : {&s.t_->RotationObject, &s.t_->Slider, &s.t_->StealthButton, &s.t_->FireButton})
    EXPECT_FALSE(s.shown(*o)) << (*o)->name();

  s.run_for(1.2);
  EXPECT_FALSE(s.shown(s.t_->ObjectOfTutorial)) << "the overlay comes at 1.5 s";
  s.run_for(0.1);
  EXPECT_TRUE(s.shown(s.t_->ObjectOfTutorial));

  s.run_for(0.35);
  EXPECT_FALSE(s.shown(s.t_->Slider)) << "the slider comes at 2.0 s";
  EXPECT_EQ(s.analytics_->count("Level_1_zoom_v42"), 0u);
  s.run_for(0.1);
  EXPECT_TRUE(s.shown(s.t_->Slider));
  EXPECT_TRUE(s.shown(s.t_->Hand));
  ASSERT_EQ(s.analytics_->events().size(), 1u);
  EXPECT_EQ(s.analytics_->events()[0], (AnalyticsEvent{"Level_1_zoom_v42", {{"zoom", 1}}}));
  EXPECT_NE(s.line(0), kLines[0]) << "the zoom line is being typed";
  // Allows 0.05 s for each character and one spare step: "Drag up" has 7, so 0.4 s.
  s.run_for(0.05 * static_cast<double>(kLines[0].size()) + 0.05);
  EXPECT_EQ(s.line(0), kLines[0]);
  EXPECT_TRUE(s.pad_->block_direct_touches) << "the view stays locked until the aiming step";
}

TEST(TutorialLevelTest, ZoomStepPassesOnlyAboveOneHalfWhileTheScopeShows) {
  struct Case {
    float value;
    bool scope;
    bool passes;
  };
  // The threshold is strict: 0.5 does not pass and 0.51 does. At 0.9 the value would do, but
  // without the scope the step must not pass.
  for (Case k :
       {Case{0.5f, true, false}, Case{0.51f, true, true}, Case{0.9f, false, false}, Case{1, true, true}}) {
    SCOPED_TRACE("slider " + std::to_string(k.value) + (k.scope ? " with" : " without") + " the scope");
    TutorialScene s;
    s.rules_
        ->indicator_work_fun();  // the briefing's close: tracking on, the first mission's markers held back
    // 126 frames, just past the 2.0 s at which the zoom step begins.
    s.enable_and_run(2.1);
    // Tracking is already on, yet the marker is held back, so an enrolment seen below comes from
    // the zoom step.
    ASSERT_FALSE(s.enrolled());
    s.zoom(k.value, k.scope);
    // One frame is enough for the step to pass: flag goes down, flag_ray goes up and the marker
    // comes on together.
    s.run_for(1.0 / 60);
    EXPECT_EQ(s.t_->flag, !k.passes);
    EXPECT_EQ(s.t_->flag_ray, k.passes);
    EXPECT_EQ(s.marker_->active_self(), k.passes);
    EXPECT_EQ(s.enrolled(), k.passes);
    EXPECT_TRUE(s.app_.system<IndicatorSystem>().tracking());
    EXPECT_TRUE(s.shown(s.t_->Slider)) << "the aim cue comes 0.1 s later";

    // Long enough for the 0.1 s delay of the aim cue, but it must stay short. The target is
    // straight ahead, and once the ray meets it the fire cue replaces the aim cue checked here.
    s.run_for(0.12);
    EXPECT_EQ(s.shown(s.t_->RotationObject), k.passes);
    EXPECT_EQ(s.shown(s.t_->Slider), !k.passes);
    EXPECT_EQ(s.shown(s.t_->Hand), !k.passes);
    EXPECT_EQ(s.pad_->block_direct_touches, !k.passes);
    EXPECT_EQ(s.analytics_->count("Level_1_aim_v42"), k.passes ? 1u : 0u);
    if (k.passes) {
      EXPECT_EQ(s.analytics_->events().back(), (AnalyticsEvent{"Level_1_aim_v42", {{"aim", 1}}}));
    }
  }
}

TEST(TutorialLevelTest, AimingStepPassesWhenTheViewRayMeetsTheTargetWithin1500Units) {
  struct Case {
    const char* what;
    float distance;
    const char* tag;
    bool wall;
    bool passes;
  };
  // 1499 and 1501 lie on either side of the reach. The other two cases are well within it and fail
  // for other reasons: the wrong tag, and a wall that the ray meets first.
  for (Case k :
       {Case{"target at 1499", 1499, "floor", false, true},
        Case{"target at 1501", 1501, "floor", false, false}, Case{"an innocent", 50, "floor1", false, false},
        Case{"the target behind a wall", 50, "floor", true, false}}) {
    SCOPED_TRACE(k.what);
    TutorialScene s(0, 0, k.distance, k.tag);
    if (k.wall) {
      GameObject& wall = s.app_.create_object("Wall");
      // The wall is 1 thick and centred at 20, so the ray meets it at 19.5, long before the
      // target's surface at 50.
      wall.set_position({0, 0, 20});
      wall.add_component<BoxCollider>().size = {10, 10, 1};
    }
    s.enable_and_run(2.1);
    s.zoom(1, true);
    s.run_for(0.3);
    // A miss leaves flag_ray up, so the tutorial goes on waiting for the aim; a hit takes it down.
    EXPECT_EQ(s.t_->flag_ray, !k.passes);
    EXPECT_EQ(s.shown(s.t_->RotationObject), !k.passes);
    EXPECT_EQ(s.shown(s.t_->FireButton), k.passes);
    EXPECT_EQ(s.shown(s.t_->FireArrow), k.passes);
    EXPECT_EQ(s.analytics_->count("Level_1_shoot_v42"), k.passes ? 1u : 0u);
    if (!k.passes) continue;
    // The view was on the target from the start: still the aim cue comes first, then the fire cue.
    ASSERT_EQ(s.analytics_->events().size(), 3u);
    EXPECT_EQ(s.analytics_->events()[1].name, "Level_1_aim_v42");
    EXPECT_EQ(s.analytics_->events()[2], (AnalyticsEvent{"Level_1_shoot_v42", {{"shoot", 1}}}));
    EXPECT_EQ(s.t_->text_to_animate.get(), s.t_->texts_of_aniamtions[2].get());
    // "Fire!" has five characters, so at 0.05 s each it is complete well within this time.
    s.run_for(0.5);
    EXPECT_EQ(s.line(2), kLines[2]);
  }
}

TEST(TutorialLevelTest, ReturningPlayerOrAnotherMissionIsNeverTaught) {
  struct Case {
    int level_num, user;
  };
  // Either condition alone is enough to keep the tutorial out: a known user on the first mission,
  // a new user on another one, and both at once.
  for (Case k : {Case{0, 1}, Case{1, 0}, Case{7, 1}}) {
    SCOPED_TRACE("level_num " + std::to_string(k.level_num) + ", user " + std::to_string(k.user));
    // The target is at 30, well in reach, so together with the full zoom below every trigger is
    // given and none may act.
    TutorialScene s(k.level_num, k.user, 30);
    s.enable_and_run(2.5);
    s.zoom(1, true);
    s.run_for(0.5);
    EXPECT_EQ(TutorialLevel::instance(s.app_), s.t_);
    // flag is up after enabling even here, and stays up because no zoom step passes. It does not
    // by itself show that the tutorial is teaching.
    EXPECT_TRUE(s.t_->flag);
    EXPECT_FALSE(s.t_->flag_ray);
    for (auto* o : {&s.t_->RotationObject, &s.t_->Slider, &s.t_->StealthButton, &s.t_->FireButton})
      EXPECT_TRUE(s.shown(*o)) << (*o)->name();
    EXPECT_FALSE(s.shown(s.t_->ObjectOfTutorial));
    EXPECT_FALSE(s.shown(s.t_->Hand));
    EXPECT_FALSE(s.pad_->block_direct_touches);
    EXPECT_FALSE(s.marker_->active_self());
    EXPECT_TRUE(s.analytics_->events().empty());
    EXPECT_EQ(s.line(0), kLines[0]);
  }
}

TEST(TutorialLevelTest, EachLineIsTypedAloneAndABadIndexIsNamed) {
  TutorialScene s;
  s.t_->play_text_anim_fun(0);
  // Six frames leave the first line partly typed, so the next call has to stop a typing that is
  // still running.
  s.run_for(0.1);
  s.t_->play_text_anim_fun(1);
  s.run_for(1);
  EXPECT_NE(s.line(0), kLines[0]) << "the first line stops where it was";
  EXPECT_EQ(s.line(1), kLines[1]);

  // The three lines have the indexes 0 to 2, so 3 is the first one out of range. The call must log
  // one error and leave the current line selected.
  s.t_->play_text_anim_fun(3);
  ASSERT_EQ(s.errors_.size(), 1u);
  EXPECT_NE(s.errors_[0].find("play_text_anim_fun(3)"), std::string::npos) << s.errors_[0];
  EXPECT_EQ(s.t_->text_to_animate.get(), s.t_->texts_of_aniamtions[1].get());
}

TEST(TutorialLevelTest, StealthCueReplacesTheZoomCueAndTheFireButton) {
  TutorialScene s;
  // The hand starts hidden; it is turned on here so that its going away can be seen. StealthOn()
  // is then called directly, with the tutorial itself still disabled.
  s.t_->Hand->set_active(true);
  s.t_->StealthOn();
  EXPECT_FALSE(s.shown(s.t_->Slider));
  EXPECT_FALSE(s.shown(s.t_->Hand));
  EXPECT_FALSE(s.shown(s.t_->FireButton));
  EXPECT_TRUE(s.shown(s.t_->StealthArrow));
  EXPECT_TRUE(s.shown(s.t_->StealthText));
}

// The whole hand-over of the first mission, with the real briefing: its close sets up the markers
// and enables the tutorial on its own object, whose zoom step then turns the markers on.
TEST(TutorialLevelTest, FirstMissionMarkersComeOnAtTheBriefingCloseOrAtTheZoomStep) {
  struct Case {
    const char* who;
    int user, tutorial_done;
    bool marked_at_close, taught;
  };
  for (Case k : {Case{"first-time player", 0, 0, false, true}, Case{"returning player", 1, 1, true, false}}) {
    SCOPED_TRACE(k.who);
    // The process id keeps test processes running at the same time out of each other's files, and
    // the case name keeps the two cases apart.
    auto dir = std::filesystem::path(::testing::TempDir()) /
               ("tutorial-" + std::to_string(::getpid()) + "-" + k.who);
    std::filesystem::create_directories(dir / "missions");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the app reads it. The target matches the hand-built one: centre at 40.5,
    // surface at 40.
    std::ofstream(dir / "missions/m0.json") << R"({"root": {"name": "Level_1",
        "components": [{"type": "mission_initial_work", "indicator_bool": true, "humans": ["Target"]}],
        "children": [
          {"name": "Target", "tag": "floor", "position": [0, 0, 40.5], "components": [{"type": "CapsuleCollider"}],
           "children": [{"name": "Marker", "active": false, "components": [{"type": "IndicatorMarker"}]}]},
          {"name": "spare"}, {"name": "vantage"}]}})";
    {
      // The enclosing block ends the app's life before its assets directory is deleted.
      App app(tutorial_options(dir));
      app.system<Services>().use_scripted();
      app.prefs().set_int(keys::level_num, 0);
      app.prefs().set_int(keys::level_num1, 0);
      app.prefs().set_int(keys::user, k.user);
      app.prefs().set_int(keys::Tutorial_lvl1, k.tutorial_done);
      GameObject& eye = app.create_object("FPSCamera");
      eye.set_tag("MainCamera");
      eye.add_component<Camera>();
      GameObject& b_obj = app.create_object("Briefing");
      // The object is kept inactive while its components and references are filled in. Activating
      // it further down is what produces mylevel, so all of them must be set before that.
      b_obj.set_active(false);
      auto& b = b_obj.add_component<game::mission_briefing_script>();
      b.Levels = {TemplateRef{"missions/m0"}};
      b.fps_camera = &app.create_object("fps");
      GameObject& zoom = app.create_object("ZoomSlider");
      Slider& slider = zoom.add_component<Slider>();
      b.ZoomSlider = &zoom;
      GameObject& scope = app.create_object("ZoomImage");
      auto& t = b_obj.add_component<TutorialLevel>();
      t.set_enabled(false);
      t.Slider = &zoom;
      t.ZoomImage = &scope;
      for (const std::string& line : kLines) {
        Text& text = app.create_object("Line").add_component<Text>();
        text.text = line;
        t.texts_of_aniamtions.emplace_back(&text);
      }
      b_obj.set_active(true);
      ASSERT_TRUE(b.mylevel);
      auto* rules = b.mylevel->get_component<mission_initial_work>();
      rules->indicator.assign(1, Ref<GameObject>());
      GameObject* marker = b.mylevel->find("Target/Marker");
      ASSERT_NE(marker, nullptr);
      // The mission file holds a single marker, so a list that is not empty means that this one is
      // enrolled.
      auto enrolled = [&] { return !app.system<IndicatorSystem>().markers().empty(); };

      app.step(1.0 / 60);
      b.briefing_panel_off();
      app.step(1.0 / 60);
      EXPECT_TRUE(app.system<IndicatorSystem>().tracking());
      // A returning player gets the marker at the close. For a first-time player it is held back,
      // and the tutorial is enabled instead.
      EXPECT_EQ(enrolled(), k.marked_at_close);
      EXPECT_EQ(t.enabled(), k.taught);

      // 150 frames are 2.5 s, past the 2.0 s at which the zoom step starts to listen to the
      // slider.
      for (int i = 0; i < 150; ++i) app.step(1.0 / 60);
      // The ZoomImage object was created active and never hidden, so the scope condition holds.
      // For the returning player this changes nothing: the marker is already on.
      slider.set_value(1);
      app.step(1.0 / 60);
      EXPECT_TRUE(enrolled()) << "the zoom step turns the first mission's markers on";
      EXPECT_TRUE(marker->active_self());

      // The decisive shot hands the screen to the bullet camera.
      rules->turn_off_indicator_for_alllevels();
      EXPECT_FALSE(app.system<IndicatorSystem>().tracking());
    }
    std::filesystem::remove_all(dir);
  }
}

}  // namespace

// Each case first walks to the fire step, where arrow and overlay both show, then changes one
// condition and looks at what remains. A hidden fire button takes only the arrow away; Var1 at 1
// with dummyVar at 1, or Var1 at 2, takes the overlay too. The first case changes nothing and
// shows that the cues do not leave by themselves.
TEST(TutorialLevelTest, CuesLeaveWhenTheirMomentIsOver) {
  struct Case {
    const char* what;
    bool hide_fire_button;
    int var1;
    int dummy_var;
    bool arrow_stays, overlay_stays;
  };
  const Case cases[] = {
      {"nothing happened yet", false, 0, 0, true, true},
      {"the fire control went away (a reload)", true, 0, 0, false, true},
      {"the decisive shot started the bullet camera", false, 1, 1, false, false},
      {"the shot failed the mission", false, 2, 0, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TutorialScene s;
    s.enable_and_run(2.1);
    s.zoom(1, true);
    s.run_for(0.3);
    ASSERT_TRUE(s.shown(s.t_->FireArrow));
    ASSERT_TRUE(s.shown(s.t_->ObjectOfTutorial));
    if (k.hide_fire_button) s.t_->FireButton->set_active(false);
    // The values are set on the statics of this scene's app, so each case starts from a new set.
    game::Gun::statics(s.app_).Var1 = k.var1;
    game::Gun::statics(s.app_).dummyVar = k.dummy_var;
    s.run_for(2.0 / 60);
    EXPECT_EQ(s.shown(s.t_->FireArrow), k.arrow_stays);
    EXPECT_EQ(s.shown(s.t_->ObjectOfTutorial), k.overlay_stays);
    // The hand and the aim cue are checked only here, because they have to be gone once the
    // overlay is.
    if (!k.overlay_stays) {
      EXPECT_FALSE(s.shown(s.t_->Hand));
      EXPECT_FALSE(s.shown(s.t_->RotationObject));
    }
  }
}
