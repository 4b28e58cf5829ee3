#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace eng;

// A build list of scene files in a fresh folder: "Good" is a real scene, "Broken" is not JSON,
// "Missing" has no file at all.
class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("sniper-scenes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    write("good.json", R"({"scene": "Good", "objects": [{"name": "in Good"}]})");
    write("broken.json", R"({"scene": "Broken", "objects": [)");
    AppOptions o;
    o.load_build_list = false;
    o.assets_dir = dir_;
    app_ = std::make_unique<App>(o);
    app_->log().set_sink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors_.emplace_back(line);
    });
    app_->scenes().add("Start", [](App& a) { a.create_object("in Start"); });
    app_->scenes().add("Good", dir_ / "good.json");
    app_->scenes().add("Broken", dir_ / "broken.json");
    app_->scenes().add("Missing", dir_ / "missing.json");
    ASSERT_TRUE(app_->scenes().load_now("Start"));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) app_->step(1.0 / 60);
  }

  std::filesystem::path dir_;
  std::unique_ptr<App> app_;
  std::vector<std::string> errors_;
};

TEST_F(SceneManagerTest, BackgroundLoadReportsRisingProgressThenSwitches) {
  auto op = app_->scenes().load_async(1);
  std::vector<float> seen;
  while (!op->is_done && seen.size() < 20) {
    frames(1);
    seen.push_back(op->progress);
  }
  ASSERT_TRUE(op->is_done);
  EXPECT_FALSE(op->failed);
  EXPECT_GT(seen.size(), 2u);  // progress is seen between start and end
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_FLOAT_EQ(seen.back(), 1.0f);
  EXPECT_EQ(app_->scenes().active_name(), "Good");
  EXPECT_EQ(app_->scenes().active_index(), 1);
  EXPECT_NE(app_->find("in Good"), nullptr);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SceneManagerTest, HeldActivationWaitsAtNinetyPercentUntilReleased) {
  auto op = app_->scenes().load_async("Good");
  op->allow_scene_activation = false;
  frames(30);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->is_done);
  EXPECT_EQ(app_->scenes().active_name(), "Start");
  op->allow_scene_activation = true;
  frames(1);
  EXPECT_TRUE(op->is_done);
  EXPECT_EQ(app_->scenes().active_name(), "Good");
}

// Every way of asking for a scene that cannot load: one error line naming it, and the running
// scene goes on untouched.
TEST_F(SceneManagerTest, ASceneThatCannotLoadLogsOneLineAndTheGameStaysWhereItIs) {
  struct Case {
    const char* what;
    std::function<void(SceneManager&)> ask;
    std::string named;
  };
  std::vector<Case> cases = {
      {"missing file, by name", [](SceneManager& s) { s.load("Missing"); }, "\"Missing\""},
      {"missing file, by index", [](SceneManager& s) { s.load(3); }, "\"Missing\""},
      {"broken file, by name", [](SceneManager& s) { s.load("Broken"); }, "\"Broken\""},
      {"broken file, in the background", [](SceneManager& s) { s.load_async("Broken"); }, "\"Broken\""},
      {"missing file, in the background", [](SceneManager& s) { s.load_async(3); }, "\"Missing\""},
      {"not in the build list", [](SceneManager& s) { s.load("Nowhere"); }, "\"Nowhere\""},
      {"index past the list, in the background", [](SceneManager& s) { s.load_async(7); }, "index 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    errors_.clear();
    c.ask(app_->scenes());
    frames(10);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(c.named), std::string::npos) << errors_[0];
    EXPECT_EQ(app_->scenes().active_name(), "Start");
    EXPECT_NE(app_->find("in Start"), nullptr);
  }
  // A failed background load reports itself done and failed.
  auto op = app_->scenes().load_async("Missing");
  frames(2);
  EXPECT_TRUE(op->is_done);
  EXPECT_TRUE(op->failed);
}

// What the game last asked for is kept, also a scene the build list lacks: a front end can be
// checked up to its request before the scene it opens exists.
TEST_F(SceneManagerTest, TheLastRequestIsKeptWhetherOrNotTheListHasIt) {
  SceneManager& s = app_->scenes();
  EXPECT_EQ(s.last_requested(), "") << "load_now is not a request of the game";
  struct Case {
    std::function<void()> ask;
    std::string requested;
  };
  const Case cases[] = {
      {[&] { EXPECT_FALSE(s.load("Nowhere")); }, "Nowhere"},
      {[&] { EXPECT_TRUE(s.load(1)); }, "Good"},
      {[&] { EXPECT_FALSE(s.load(9)); }, "9"},
      {[&] { EXPECT_FALSE(s.load_async("Missing")->failed); }, "Missing"},
      {[&] { EXPECT_TRUE(s.load_async(7)->failed); }, "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requested);
    c.ask();
    EXPECT_EQ(s.last_requested(), c.requested);
  }
}

}  // namespace
