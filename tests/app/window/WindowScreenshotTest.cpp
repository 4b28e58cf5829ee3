// The window as a player sees it, under a virtual X display started for these tests: screenshots
// of small scenes written here and, where the game's content has them, of real missions. Skipped
// with a message where Xvfb or a Chinese font is missing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "app/GameApp.h"
#include "app/MissionStart.h"
#include "app/window/FontLocator.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;  // top row first
  // Pixel at (x, y) with y from the bottom, as the game counts screen pixels.
  const unsigned char* at(int x, int y) const { return &rgb[(static_cast<size_t>(h - 1 - y) * w + x) * 3]; }
  int count(int x0, int y0, int x1, int y1, bool (*pred)(const unsigned char*)) const {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(w, x1); ++x) n += pred(at(x, y));
    return n;
  }
};

bool red(const unsigned char* p) { return p[0] > 170 && p[1] < 90 && p[2] < 90; }
bool dark(const unsigned char* p) { return p[0] < 30 && p[1] < 30 && p[2] < 30; }
bool green(const unsigned char* p) { return p[1] > 120 && p[0] < 90 && p[2] < 90; }
bool blue(const unsigned char* p) { return p[2] > 120 && p[0] < 90 && p[1] < 90; }
bool yellow(const unsigned char* p) { return p[0] > 170 && p[1] > 170 && p[2] < 90; }

std::string find_program(const char* name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string d;
  while (std::getline(dirs, d, ':'))
    if (!d.empty() && ::access((fs::path(d) / name).c_str(), X_OK) == 0) return (fs::path(d) / name).string();
  return {};
}

class WindowScreenshot : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string xvfb = find_program("Xvfb");
    if (xvfb.empty()) {
      skip_ = "Xvfb is not installed (tools/deps.sh installs it)";
      return;
    }
    std::string why;
    if (!app::find_cjk_font(why)) {
      skip_ = "no Chinese font: " + why;
      return;
    }
    // Xvfb picks a free display itself and tells its number through the pipe.
    int fds[2];
    if (::pipe(fds) != 0) {
      skip_ = "no pipe for Xvfb";
      return;
    }
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      int devnull = ::open("/dev/null", O_WRONLY);
      ::dup2(devnull, 1);
      ::dup2(devnull, 2);
      ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten",
              "tcp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    xvfb_ = pid;
    pollfd p{fds[0], POLLIN, 0};
    std::string number;
    while (::poll(&p, 1, 15000) > 0) {
      char c;
      if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
      number.push_back(c);
    }
    ::close(fds[0]);
    if (number.empty()) {
      skip_ = "Xvfb did not start";
      return;
    }
    display_ = ":" + number;
  }
  static void TearDownTestSuite() {
    if (xvfb_ > 0) {
      ::kill(xvfb_, SIGTERM);
      ::waitpid(xvfb_, nullptr, 0);
      xvfb_ = -1;
    }
  }

  void SetUp() override {
    if (!skip_.empty()) GTEST_SKIP() << skip_;
    dir_ = fs::path(::testing::TempDir()) / ("window-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "assets" / "scenes");
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // A scene of our own as the build list's first scene.
  fs::path scene(const std::string& json) {
    std::ofstream(dir_ / "assets" / "build.json")
        << R"({"scenes": [{"name": "Test", "file": "scenes/test.json"}]})";
    std::ofstream(dir_ / "assets" / "scenes" / "test.json") << json;
    return dir_ / "assets";
  }

  // A window run of a sanitizer build fails on a leak of the game's own; the third-party leaks of
  // the GL driver and the X libraries are skipped by name (tests/lsan.supp), and not counted on
  // the error output.
  static std::string leak_check() {
    fs::path supp = fs::path(SNIPER_SOURCE_ASSETS).parent_path() / "tests" / "lsan.supp";
    return "ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS='suppressions=" + supp.string() +
           ":print_suppressions=0'";
  }

  // Runs the window and reads its screenshot; the exit code and error output go to `why`.
  bool shoot(const std::string& args, int frames, Picture& pic, std::string& why,
             const char* display = nullptr) {
    fs::path png = dir_ / "shot.png", err = dir_ / "err.txt";
    std::string cmd = std::string("DISPLAY=") + (display ? display : display_.c_str()) + " " + leak_check() +
                      " '" + SNIPER_BINARY + "' --data-dir '" + (dir_ / "data").string() + "' " + args +
                      " --screenshot '" + png.string() + "' --frames " + std::to_string(frames) +
                      " >/dev/null 2>'" + err.string() + "' </dev/null";
    int status = std::system(cmd.c_str());
    std::ifstream e(err);
    std::stringstream ss;
    ss << e.rdbuf();
    why = "exit " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ": " + ss.str();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    int n = 0;
    unsigned char* data = stbi_load(png.c_str(), &pic.w, &pic.h, &n, 3);
    if (!data) return false;
    pic.rgb.assign(data, data + static_cast<size_t>(pic.w) * pic.h * 3);
    stbi_image_free(data);
    return true;
  }

  static std::string display_;
  static std::string skip_;
  static pid_t xvfb_;
  fs::path dir_;
};
std::string WindowScreenshot::display_;
std::string WindowScreenshot::skip_;
pid_t WindowScreenshot::xvfb_ = -1;

// A dark briefing panel whose statement has a red part, as the missions' statements do.
constexpr const char* kBriefing = R"({"scene": "Test", "objects": [
  {"name": "Cam", "tag": "MainCamera", "position": [0, 2, -8], "components": [{"type": "Camera"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Panel", "components": [
      {"type": "RectLayout", "anchor_min": [0.1, 0.1], "anchor_max": [0.9, 0.9], "size_delta": [0, 0]},
      {"type": "Image", "color": "#202430F0"}], "children": [
      {"name": "Statement", "components": [
        {"type": "RectLayout", "anchor_min": [0, 0.5], "anchor_max": [1, 1], "size_delta": [-40, -40]},
        {"type": "Text", "text": "关卡 01\n<color=#FF0000>击毙目标</color>，不要伤及无辜", "font_size": 44, "alignment": 4}]}]}]}
]})";

TEST_F(WindowScreenshot, BriefingStatementShowsItsRedCharactersInTheTextArea) {
  Picture pic;
  std::string why;
  ASSERT_TRUE(shoot("--assets '" + scene(kBriefing).string() + "'", 3, pic, why)) << why;
  ASSERT_EQ(pic.w, 1280);
  ASSERT_EQ(pic.h, 720);
  // The statement fills the upper half of the panel (x 148..1132, y 360..628 from the bottom).
  int in_text = pic.count(148, 360, 1132, 628, red);
  EXPECT_GT(in_text, 400) << "red strokes of 击毙目标";
  EXPECT_EQ(pic.count(0, 0, 1280, 360, red), 0) << "red below the statement";
  // The white part of the statement is drawn too, and the panel behind it stays dark.
  EXPECT_GT(pic.count(148, 360, 1132, 628,
                      [](const unsigned char* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }),
            400);
  const unsigned char* panel = pic.at(200, 200);
  EXPECT_TRUE(panel[0] < 80 && panel[1] < 80 && panel[2] < 90)
      << int(panel[0]) << " " << int(panel[1]) << " " << int(panel[2]);
}

// A scroll view's window (x 100..500, y 100..300) onto a green tile that reaches below it to y 0.
constexpr const char* kScrollWindow = R"({"scene": "Test", "objects": [
  {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "clear_flags": "solid", "background": "#000000"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Window", "components": [
      {"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0], "anchored_position": [100, 100],
       "size_delta": [400, 200]},
      {"type": "ScrollView", "content": "Canvas/Window/Content", "scroll_bar": "Canvas/Bar"}], "children": [
      {"name": "Content", "components": [
        {"type": "RectLayout", "anchor_min": [0, 1], "anchor_max": [0, 1], "pivot": [0, 1], "size_delta": [400, 400]}],
       "children": [
        {"name": "Tile", "components": [
          {"type": "RectLayout", "anchor_min": [0, 1], "anchor_max": [0, 1], "pivot": [0, 1], "size_delta": [400, 300]},
          {"type": "Image", "color": "#00C000"}]}]}]},
    {"name": "Bar", "components": [
      {"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0], "anchored_position": [520, 100],
       "size_delta": [20, 200]},
      {"type": "ScrollBar", "direction": 3}]}]}
]})";

TEST_F(WindowScreenshot, AScrollViewShowsOnlyWhatLiesInsideItsWindow) {
  Picture pic;
  std::string why;
  ASSERT_TRUE(shoot("--assets '" + scene(kScrollWindow).string() + "'", 3, pic, why)) << why;
  EXPECT_GT(pic.count(110, 110, 490, 290, green), 60000) << "the tile inside the window";
  EXPECT_EQ(pic.count(0, 0, 1280, 96, green), 0) << "the tile below the window";
}

// A view of bright boxes through a scope picture in the middle of the screen.
constexpr const char* kScope = R"({"scene": "Test", "objects": [
  {"name": "Cam", "tag": "MainCamera", "position": [0, 1, -6], "components": [{"type": "Camera", "field_of_view": 20,
    "clear_flags": "solid", "background": "#FFFF00"}]},
  {"name": "Target", "position": [0, 1, 0], "components": [{"type": "Visual", "size": [1, 1, 0.2], "color": "#00C000"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "MyScope", "components": [
      {"type": "RectLayout", "size_delta": [600, 600]}, {"type": "Image", "sprite": "scope"}]}]}
]})";

TEST_F(WindowScreenshot, ZoomedViewShowsTheDarkSurroundAtTheCornersAndTheSceneInTheCentre) {
  Picture pic;
  std::string why;
  ASSERT_TRUE(shoot("--assets '" + scene(kScope).string() + "'", 2, pic, why)) << why;
  for (auto [x, y] :
       {std::pair{5, 5}, std::pair{1274, 5}, std::pair{5, 714}, std::pair{1274, 714}, std::pair{200, 360}})
    EXPECT_TRUE(dark(pic.at(x, y))) << x << "," << y;
  // The target fills the middle of the scope, the sky colour the rest of its circle.
  EXPECT_GT(pic.count(560, 300, 720, 420, green), 15000);
  EXPECT_GT(pic.count(640 - 250, 360 - 20, 640 - 200, 360 + 20, yellow), 1000);
  // Nothing of the scene leaks outside the circle.
  EXPECT_EQ(pic.count(0, 0, 300, 720, green) + pic.count(0, 0, 300, 720, yellow), 0);
}

// The mission's scope picture stretched over an 800 x 600 window whose scene is plain white: the
// surround must hide the scene completely, in every corner and behind the fire control's place.
constexpr const char* kStretchedScope = R"({"scene": "Test", "objects": [
  {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "clear_flags": "solid", "background": "#FFFFFF"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "MyScope", "components": [
      {"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [1, 1], "size_delta": [0, 0]},
      {"type": "Image", "sprite": "scope", "color": "#000000"}]}]}
]})";

TEST_F(WindowScreenshot, ScopeSurroundIsOpaqueAtTheCornersOfA4By3WindowAndTheLensDarkensTowardItsRim) {
  Picture pic;
  std::string why;
  ASSERT_TRUE(shoot("--size 800x600 --assets '" + scene(kStretchedScope).string() + "'", 2, pic, why)) << why;
  ASSERT_EQ(pic.w, 800);
  ASSERT_EQ(pic.h, 600);
  auto opaque = [](const unsigned char* p) { return p[0] <= 8 && p[1] <= 8 && p[2] <= 8; };
  const int box = 60;
  for (auto [x, y] :
       {std::pair{0, 0}, std::pair{800 - box, 0}, std::pair{0, 600 - box}, std::pair{800 - box, 600 - box}})
    EXPECT_EQ(pic.count(x, y, x + box, y + box, opaque), box * box) << "corner at " << x << "," << y;
  // The lens is 600 px across in the middle; the bands either side of it are surround too.
  EXPECT_EQ(pic.count(0, 0, 95, 600, opaque), 95 * 600);
  EXPECT_EQ(pic.count(705, 0, 800, 600, opaque), 95 * 600);
  // Inside the lens, away from the reticle's strokes: bright at half the radius, darker at the rim.
  auto brightness = [&](float r) {
    float a = 0.7853982f, x = 400 + r * 300 * std::cos(a), y = 300 + r * 300 * std::sin(a);
    const unsigned char* p = pic.at(static_cast<int>(x), static_cast<int>(y));
    return p[0] + p[1] + p[2];
  };
  EXPECT_GT(brightness(0.5f), 3 * 230);
  EXPECT_LT(brightness(0.97f), brightness(0.8f));
  EXPECT_LT(brightness(0.8f), brightness(0.5f));
  EXPECT_LT(brightness(0.97f), 3 * 150);
}

// The split screen of the briefing: a camera shifted half a screen to the left, over the player's
// view. Its own view is green on its left half and blue on its right half.
constexpr const char* kSplit = R"({"scene": "Test", "objects": [
  {"name": "Player", "tag": "MainCamera", "position": [0, 50, 0], "components": [{"type": "Camera", "depth": 0,
    "clear_flags": "solid", "background": "#FFFF00"}]},
  {"name": "EnemyFocus", "position": [0, 1, -10], "components": [{"type": "Camera", "depth": 1, "field_of_view": 60,
    "viewport": [-0.5, 0, 1, 1], "clear_flags": "solid", "background": "#000000"}]},
  {"name": "Left", "position": [-20, 1, 0], "components": [{"type": "Visual", "size": [40, 40, 0.1], "color": "#00C000"}]},
  {"name": "Right", "position": [20, 1, 0], "components": [{"type": "Visual", "size": [40, 40, 0.1], "color": "#0000FF"}]}
]})";

TEST_F(WindowScreenshot, SplitScreenDrawsOnlyTheRightHalfOfTheEnemyViewOnTheLeftHalf) {
  Picture pic;
  std::string why;
  ASSERT_TRUE(shoot("--assets '" + scene(kSplit).string() + "'", 2, pic, why)) << why;
  EXPECT_GT(pic.count(0, 0, 640, 720, blue), 640 * 720 * 9 / 10);
  EXPECT_EQ(pic.count(0, 0, 1280, 720, green), 0) << "the left half of the enemy view must stay off screen";
  EXPECT_GT(pic.count(640, 0, 1280, 720, yellow), 640 * 720 * 9 / 10);
}

// The rifle in the hands: a blue block on layer 8 right before the eye, a green wall behind it.
// The world camera leaves layer 8 out; the rifle's own camera draws only that layer, over it.
std::string rifle_scene(bool with_rifle_camera) {
  std::string rifle_cam = with_rifle_camera
                              ? R"(, "children": [{"name": "RifleCam", "components": [{"type": "Camera",
      "depth": 1, "clear_flags": "depth", "near_clip": 0.01, "far_clip": 5, "culling_mask": 256}]}])"
                              : "";
  return R"({"scene": "Test", "objects": [
  {"name": "Cam", "tag": "MainCamera", "position": [0, 1, -8], "components": [{"type": "Camera", "culling_mask": -257}])" +
         rifle_cam + R"(},
  {"name": "Rifle", "position": [0, 1, -7], "components": [{"type": "Visual", "size": [0.6, 0.4, 0.1], "color": "#0000FF",
    "layer": 8}]},
  {"name": "Wall", "position": [0, 1, 0], "components": [{"type": "Visual", "size": [40, 40, 0.1], "color": "#00C000"}]}
]})";
}

TEST_F(WindowScreenshot, TheRifleLayerIsDrawnOnlyByTheCameraWhoseMaskHasIt) {
  for (bool rifle_camera : {false, true}) {
    Picture pic;
    std::string why;
    ASSERT_TRUE(shoot("--assets '" + scene(rifle_scene(rifle_camera)).string() + "'", 2, pic, why)) << why;
    if (rifle_camera)
      EXPECT_GT(pic.count(600, 330, 680, 390, blue), 80 * 60 * 9 / 10)
          << "the rifle's camera draws the rifle";
    else
      EXPECT_EQ(pic.count(0, 0, 1280, 720, blue), 0) << "the world camera must leave the rifle out";
    EXPECT_GT(pic.count(0, 0, 200, 720, green), 200 * 720 * 9 / 10) << "the world is drawn either way";
  }
}

TEST_F(WindowScreenshot, TheWindowOpensAtTheSizeAskedFor) {
  Picture pic;
  std::string why;
  ASSERT_TRUE(shoot("--size 800x600 --assets '" + scene(kBriefing).string() + "'", 2, pic, why)) << why;
  EXPECT_EQ(pic.w, 800);
  EXPECT_EQ(pic.h, 600);
  // A scenario played into the window first keeps that size too.
  fs::path script = dir_ / "wait.txt";
  std::ofstream(script) << "wait 0.1\n";
  ASSERT_TRUE(
      shoot("--size 800x600 --assets '" + scene(kBriefing).string() + "' --script '" + script.string() + "'",
            2, pic, why))
      << why;
  EXPECT_EQ(pic.w, 800);
  EXPECT_EQ(pic.h, 600);
  // The statement is laid out for this size too: its red part is inside the picture.
  EXPECT_GT(pic.count(0, 0, 800, 600, red), 200);
}

TEST_F(WindowScreenshot, WithoutADisplayOneLinePointsToTheHeadlessCommandsAndTheExitIsTwo) {
  Picture pic;
  std::string why;
  EXPECT_FALSE(shoot("--assets '" + scene(kSplit).string() + "'", 1, pic, why, ":987654"));
  EXPECT_EQ(why.rfind("exit 2: sniper: no display", 0), 0u) << why;
  EXPECT_NE(why.find("sniper run --mission N"), std::string::npos) << why;
  EXPECT_NE(why.find("sniper script FILE"), std::string::npos) << why;
  EXPECT_EQ(std::count(why.begin(), why.end(), '\n'), 1) << why;
}

// The window refuses a broken build list as lint words it, in one line, before anything is shown.
TEST_F(WindowScreenshot, ABrokenBuildListIsRefusedInOneLineAndTheExitIsOne) {
  fs::path assets = scene(kBriefing);
  std::ofstream(assets / "build.json", std::ios::trunc)
      << R"({"scenes": [{"name": "Test", "file": "scenes/test.json"}, {"name": "Test", "file": "scenes/test.json"}]})";
  Picture pic;
  std::string why;
  EXPECT_FALSE(shoot("--assets '" + assets.string() + "'", 1, pic, why));
  EXPECT_EQ(why,
            "exit 1: error: " + (assets / "build.json").string() +
                ": /scenes/1/name: expected a name no other scene has; \"Test\" is also at /scenes/0/name\n");
}

// The real game: mission 1's briefing shows the red part of its statement where its label is.
TEST_F(WindowScreenshot, MissionOneBriefingShowsItsRedStatementCharacters) {
  fs::path assets = SNIPER_SOURCE_ASSETS;
  if (!fs::exists(assets / "build.json") || !fs::exists(assets / "missions" / "m01.json"))
    GTEST_SKIP() << "mission 1 has no content in " << assets.string() << " yet";
  const int frames = 300;
  Picture pic;
  std::string why;
  ASSERT_TRUE(shoot("--mission 1", frames, pic, why)) << why;
  // The same frames headless tell where the labels with red in them are.
  auto game = app::make_game_app({});
  game->input().set_screen_size({1280, 720});
  ASSERT_TRUE(app::start_mission(*game, 1, false));
  for (int i = 0; i < frames; ++i) game->step(1.0 / 60);
  int inside = 0, labels = 0;
  for (const auto& item : game->system<eng::UiSystem>().draw_list({1280, 720})) {
    auto* text = dynamic_cast<eng::Text*>(item.widget);
    if (!text) continue;
    bool has_red = false;
    for (const auto& run : text->runs())
      has_red |= run.color.r > 0.7f && run.color.g < 0.35f && run.color.b < 0.35f;
    if (!has_red) continue;
    ++labels;
    eng::Rect r = item.rect;
    inside += pic.count(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.w) + 1,
                        static_cast<int>(r.y + r.h) + 1, red);
  }
  ASSERT_GT(labels, 0) << "no label of mission 1's briefing has red in it";
  EXPECT_GT(inside, 100);
}

// The real game: the briefings of missions 13 and 42 split the screen between their two ways out,
// so the two halves show two different pictures, not one picture twice.
TEST_F(WindowScreenshot, SplitScreenBriefingsShowTwoDifferentPicturesSideBySide) {
  for (int mission : {12, 41}) {
    SCOPED_TRACE(mission);
    fs::path assets = SNIPER_SOURCE_ASSETS;
    char file[16];
    std::snprintf(file, sizeof file, "m%02d.json", mission);
    if (!fs::exists(assets / "build.json") || !fs::exists(assets / "missions" / file)) {
      ADD_FAILURE() << "mission index " << mission << " has no content in " << assets.string();
      continue;
    }
    Picture pic;
    std::string why;
    ASSERT_TRUE(shoot("--mission " + std::to_string(mission), 120, pic, why)) << why;
    // Between the briefing card along the bottom and the target line along the top, each pixel of
    // the left half against the pixel half a screen to its right (the divider between them left out).
    int differ = 0, compared = 0;
    for (int y = 280; y < 650; ++y)
      for (int x = 0; x < 630; ++x) {
        const unsigned char* a = pic.at(x, y);
        const unsigned char* b = pic.at(x + 645, y);
        differ += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60;
        ++compared;
      }
    EXPECT_GT(differ, compared / 4);
  }
}

bool reddened(const unsigned char* p) { return p[0] > p[1] + 35 && p[0] > p[2] + 35; }

// The real game: in mission 5 the gunmen left on the roof fire at the player, and the screen's
// edges redden as the health goes; before the fire they do not.
TEST_F(WindowScreenshot, ReturnFireReddensTheScreensEdges) {
  fs::path assets = SNIPER_SOURCE_ASSETS;
  ASSERT_TRUE(fs::exists(assets / "missions" / "m04.json")) << "no mission 5 in " << assets.string();
  const std::string start = R"(seed 1
pref int level_complete 0
mission 4
wait 2.5
close-briefing
wait 1
)";
  const std::string fire = R"(set "Touch Canvas/ZoomSlider" Slider.value 1
frames 2
zoom 4
wait 1
aim "Level_05(Clone)/Roof Gunman 1" head
fire
wait 10
set "Touch Canvas/ZoomSlider" Slider.value 0
frames 3
)";
  int edge[2] = {0, 0};
  for (int shot = 0; shot < 2; ++shot) {
    fs::path script = dir_ / "return_fire.txt";
    std::ofstream(script) << start << (shot == 1 ? fire : "");
    Picture pic;
    std::string why;
    ASSERT_TRUE(shoot("--script '" + script.string() + "'", 2, pic, why)) << why;
    // A strip down each side of the screen, clear of the widgets near the corners.
    edge[shot] = pic.count(0, 200, 24, 520, reddened) + pic.count(pic.w - 24, 200, pic.w, 520, reddened);
  }
  EXPECT_LT(edge[0], 200) << "full health: no red at the edges";
  EXPECT_GT(edge[1], 4 * 24 * 320 / 5) << "after ten seconds of fire most of the edge is red";
}

// The README's scenarios (tools/screens/), played in the window at 1280 x 720.
fs::path screen_scenario(const char* name) {
  return fs::path(SNIPER_SOURCE_ASSETS).parent_path() / "tools" / "screens" / (std::string(name) + ".txt");
}

int luminance(const unsigned char* p) { return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000; }
bool whitish(const unsigned char* p) { return p[0] > 190 && p[1] > 190 && p[2] > 190; }

TEST_F(WindowScreenshot, ThePausePanelOverTheScopeShowsNoReticleLineInItsBox) {
  fs::path script = screen_scenario("pause");
  ASSERT_TRUE(fs::exists(script)) << script.string();
  Picture pic;
  std::string why;
  ASSERT_TRUE(shoot("--size 1280x720 --script '" + script.string() + "'", 3, pic, why)) << why;
  // The reticle's horizontal bar crosses the centre row from the lens's left edge; left of the
  // panel's buttons, a line under the panel would be darker than the rows just above and below it.
  int line = 0;
  for (int x = 260; x < 470; ++x)
    for (int y = 356; y <= 364; ++y) {
      int here = luminance(pic.at(x, y));
      int around = std::min(luminance(pic.at(x, y + 14)), luminance(pic.at(x, y - 14)));
      line += here + 6 < around;
    }
  EXPECT_LT(line, 40) << "the reticle's bar shows through the pause panel";
}

TEST_F(WindowScreenshot, AWarningLeftUpDoesNotShowOnTheFailurePanel) {
  fs::path script = screen_scenario("failure");
  ASSERT_TRUE(fs::exists(script)) << script.string();
  Picture pic;
  std::string why;
  ASSERT_TRUE(shoot("--size 1280x720 --script '" + script.string() + "'", 3, pic, why)) << why;
  // The red title "任务失败" in its box at the top; the white warning "目标发现了你的位置！" was up
  // when the mission failed. Nothing white shows in the title's box or where the warning sat.
  EXPECT_GT(pic.count(290, 550, 990, 620, [](const unsigned char* p) { return p[0] > 200 && p[1] < 120; }),
            200)
      << "no red title";
  EXPECT_EQ(pic.count(290, 550, 990, 620, whitish), 0) << "white text over the failure title";
  EXPECT_EQ(pic.count(16, 16, 356, 80, whitish), 0) << "the warning shows through the failure panel";
}

}  // namespace
