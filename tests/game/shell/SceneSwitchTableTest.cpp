// Every scene switch of the game that exists in code: the caller, what sets it off, and the scene
// (by name and build index) that comes up.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Registry.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/rules/GameStat.h"
#include "game/rules/PauseGame.h"
#include "game/rules/mission_briefing_script.h"
#include "game/rules/pause_game.h"
#include "game/shell/NewSplashScript.h"
#include "game/shell/SplashScript.h"
#include "game/shell/_loading_screen.h"
#include "game/shell/initial_scene.h"
#include "tests/FrameTimes.h"

namespace {

using namespace eng;
using namespace game;

// The build list of the game and the older generations' scenes after it.
const char* const kScenes[] = {"Splash", "Menu Scene", "MyLevels", "main_scene", "main", "menu", "Loading"};

// One row of the table. Its times count from the trigger or, where act is null, from the first
// frame after the caller's scene came up. A still_at of 0 leaves out the early check.
struct Case {
  const char* caller;
  const char* trigger;
  const char* from;                        // the scene the caller sits in
  std::function<void(GameObject&)> build;  // puts the caller on "Caller"
  std::function<void(GameObject&)> act;    // the trigger; none for a timed switch
  double still_at;                         // seconds after which the scene has not switched yet
  double by;                               // seconds by which it has
  const char* want;
  int want_index;
};

// Dereferences the lookup directly, so C must be the component type that the row's build step put
// on this object.
template <class C>
C& on(GameObject& o) {
  return *o.get_component<C>();
}

class SceneSwitchTableTest : public ::testing::Test {
 protected:
  // The order of kScenes gives the build indexes: Splash is 0, Menu Scene 1, MyLevels 2, and so on
  // to Loading at 6. The want_index column and _scene_index = 2 in the table depend on it, so a
  // name put in the middle shifts the rows after it.
  SceneSwitchTableTest() : app_(options()) {
    app_.system<Services>().use_scripted();
    for (const char* name : kScenes)
      app_.scenes().add(name, [this, name](App& app) {
        // Counted ahead of the early return, so that scenes built without a caller are tallied
        // too.
        ++builds_[name];
        if (name != from_ || !build_) return;
        // The builder serves one load only. It is emptied by hand because a moved-from
        // std::function has unspecified content, and a restart that builds the same scene again
        // must not put a second caller in it.
        auto build = std::move(build_);
        build_ = nullptr;
        build(app.create_object("Caller"));
      });
  }
  static AppOptions options() {
    AppOptions o;
    o.classes = app::class_registry();
    // Leaves the scene list to the constructor's add calls, so the indexes follow kScenes.
    o.load_build_list = false;
    return o;
  }
  void run(double seconds) {
    // Rounds to the nearest whole frame, so a quotient a hair below an integer does not lose one;
    // zero seconds steps nothing.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame60)); i < n; ++i) app_.step(kFrame60);
  }

  App app_;
  // Builds per scene name over all rows. It is not reset between them, so only differences mean
  // anything.
  std::map<std::string, int> builds_;
  std::string from_;
  // The builder waiting for the next load of from_; null once it has been used.
  std::function<void(GameObject&)> build_;
};

TEST_F(SceneSwitchTableTest, EachCallerLoadsTheSceneOfTheTable) {
  // Makes a build step that adds a component of type C. The type travels inside a
  // std::type_identity value, because the lambda deduces it from its argument.
  auto add = [](auto tag) {
    using C = typename decltype(tag)::type;
    return [](GameObject& o) { o.add_component<C>(); };
  };
  auto stat = add(std::type_identity<GameStat>{});
  auto pause = add(std::type_identity<pause_game>{});
  auto briefing = add(std::type_identity<mission_briefing_script>{});
  auto older_pause = add(std::type_identity<PauseGame>{});
  // For the SplashScript row the test runs 1.95 s and expects Splash still up, then runs the
  // remaining 0.15 s and expects Menu Scene. Rows with a trigger have still_at 0 and only need to
  // arrive by their deadline.
  const Case cases[] = {
      {"NewSplashScript", "splash start", "Splash", add(std::type_identity<NewSplashScript>{}), nullptr, 1.45,
       1.7, "Menu Scene", 1},
      {"SplashScript", "its start", "Splash", add(std::type_identity<SplashScript>{}), nullptr, 1.95, 2.1,
       "Menu Scene", 1},
      {"initial_scene", "its start", "Splash", add(std::type_identity<initial_scene>{}), nullptr, 0.45, 0.6,
       "Menu Scene", 1},
      {"_loading_screen", "_start_loading", "Menu Scene",
       [](GameObject& o) { o.add_component<_loading_screen>()._scene_index = 2; },
       [](GameObject& o) { on<_loading_screen>(o)._start_loading(); }, 0, 2.0, "MyLevels", 2},
      {"GameStat", "next", "MyLevels", stat, [](GameObject& o) { on<GameStat>(o).NextButton(); }, 0, 0.1,
       "Menu Scene", 1},
      {"GameStat", "reward collect", "MyLevels", stat,
       [](GameObject& o) { on<GameStat>(o).RewardPanelClose2(); }, 0, 0.1, "Menu Scene", 1},
      {"GameStat", "restart", "MyLevels", stat, [](GameObject& o) { on<GameStat>(o).RestartFun(); }, 0, 0.1,
       "MyLevels", 2},
      {"GameStat", "skip", "MyLevels", stat,
       [](GameObject& o) { on<GameStat>(o).skip_level_reward_return(); }, 0, 0.1, "Menu Scene", 1},
      {"pause_game", "home", "MyLevels", pause, [](GameObject& o) { on<pause_game>(o).load_home(); }, 0, 0.1,
       "Menu Scene", 1},
      {"pause_game", "level selection", "MyLevels", pause,
       [](GameObject& o) { on<pause_game>(o).load_levels(); }, 0, 0.1, "Menu Scene", 1},
      {"pause_game", "restart", "MyLevels", pause, [](GameObject& o) { on<pause_game>(o).restart_level(); },
       0, 0.1, "MyLevels", 2},
      {"mission_briefing_script", "cross-promotion closed after home", "MyLevels", briefing,
       [](GameObject& o) {
         // This row and the next end with the same hide call, so the call before it decides the
         // destination: Menu Scene here, MyLevels there.
         on<mission_briefing_script>(o).promo_init_fun_show_last_level_home();
         on<mission_briefing_script>(o).promo_init_fun_hide();
       },
       0, 0.1, "Menu Scene", 1},
      {"mission_briefing_script", "cross-promotion closed after restart", "MyLevels", briefing,
       [](GameObject& o) {
         on<mission_briefing_script>(o).promo_init_fun_show_last_level_restart();
         on<mission_briefing_script>(o).promo_init_fun_hide();
       },
       0, 0.1, "MyLevels", 2},
      {"PauseGame", "reload", "main", older_pause, [](GameObject& o) { on<PauseGame>(o).Reload(); }, 0, 0.1,
       "main", 4},
      {"PauseGame", "home", "main", older_pause, [](GameObject& o) { on<PauseGame>(o).Home(); }, 0, 0.1,
       "Loading", 6},
      {"PauseGame", "next", "main", older_pause, [](GameObject& o) { on<PauseGame>(o).Next(); }, 0, 0.1,
       "menu", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caller) + " on " + c.trigger);
    // One App serves all rows, so the level number and time scale are set again here in case the
    // previous caller changed them.
    app_.prefs().set_int(keys::level_num, 3);
    app_.clock().time_scale = 1;
    // Both must be set before load_now, since the scene's build function reads them during the
    // load.
    from_ = c.from;
    build_ = c.build;
    ASSERT_TRUE(app_.scenes().load_now(c.from));
    GameObject* caller = app_.find("Caller");
    ASSERT_NE(caller, nullptr);
    // Gives the new caller one frame before its trigger is pulled.
    app_.step(kFrame60);
    // Taken after the caller's scene was built, so that build is not counted. Where a restart
    // leads from MyLevels to MyLevels, name and index look the same with or without a load; only
    // the count going up by exactly one proves it.
    std::map<std::string, int> before = builds_;
    if (c.act) c.act(*caller);
    if (c.still_at > 0) {
      run(c.still_at);
      EXPECT_EQ(app_.scenes().active_name(), c.from);
    }
    // Runs only what is left of the deadline; with still_at 0 that is all of it.
    run(c.by - c.still_at);
    EXPECT_EQ(app_.scenes().active_name(), c.want);
    EXPECT_EQ(app_.scenes().active_index(), c.want_index);
    // A restart builds the mission scene afresh.
    EXPECT_EQ(builds_[c.want], before[c.want] + 1);
  }
}

}  // namespace
