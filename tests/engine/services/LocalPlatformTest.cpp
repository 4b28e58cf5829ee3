// Links reach the desktop's opener as one argument, never through a shell; refused links and a
// missing opener are one log line each.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/scene/GameObject.h"
#include "engine/services/LocalPlatform.h"
#include "tests/engine/services/TempFolder.h"

namespace eng {
namespace {

using testing_support::TempFolder;

// An opener that writes how many arguments it got and each of them, one per line.
std::filesystem::path write_recording_opener(const TempFolder& dir) {
  // The count comes first, so an argument split at a space would show up as a number above 1 and
  // as extra lines.
  auto script = dir / "opener";
  auto out = dir / "args.txt";
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << out.string() << "'\n";
  // The script has to be executable to be started as a program.
  chmod(script.c_str(), 0755);
  return script;
}

// A file that doesn't exist gives an empty list, because getline fails at once on an unopened
// stream.
std::vector<std::string> read_lines(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// An App whose log lines are collected for the test. The sink holds a pointer to this Device, so
// it must stay where it was built.
struct Device {
  Device() {
    AppOptions o;
    o.load_build_list = false;
    app = std::make_unique<App>(o);
    app->log().set_sink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  std::unique_ptr<App> app;
  std::vector<std::string> log;
};

TEST(LocalPlatform, LinkIsTheOpenersOnlyArgumentWithShellCharactersLeftAlone) {
  TempFolder dir("local-platform");
  Device d;
  LocalPlatform platform(*d.app, write_recording_opener(dir).string());
  // A shell would split this at the space, run both substitutions and trip over the quotes. The
  // opener must get it byte for byte.
  const std::string url = "https://example.com/a b?x=$(touch pwned)&y=`id`;'\"";
  ASSERT_TRUE(platform.open_url(url));
  // The opener is a process of its own, so its output file can be read only after it has finished.
  platform.wait_for_openers();
  EXPECT_EQ(read_lines(dir / "args.txt"), (std::vector<std::string>{"1", url}));
  // This is where touch would have left its file, had the substitution been run.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
  EXPECT_TRUE(d.log.empty());
}

TEST(LocalPlatform, MailLinkGoesToTheOpenerEncoded) {
  TempFolder dir("local-platform");
  Device d;
  LocalPlatform platform(*d.app, write_recording_opener(dir).string());
  ASSERT_TRUE(platform.open_mail("help@example.com", "Promo code", "Hello,\nmy code:"));
  platform.wait_for_openers();
  EXPECT_EQ(read_lines(dir / "args.txt"),
            (std::vector<std::string>{
                "1", "mailto:help@example.com?subject=Promo%20code&body=Hello%2C%0Amy%20code%3A"}));
}

TEST(LocalPlatform, RefusedLinkStartsNothingAndSaysWhyOnce) {
  TempFolder dir("local-platform");
  Device d;
  LocalPlatform platform(*d.app, write_recording_opener(dir).string());
  // Both the scheme and the newline speak against this link, yet one line is logged. The newline
  // is written as \x0A there, so the link can't break that line in two.
  EXPECT_FALSE(platform.open_url("javascript:alert(1)\n"));
  EXPECT_EQ(platform.openers_running(), 0u);
  EXPECT_FALSE(std::filesystem::exists(dir / "args.txt"));
  ASSERT_EQ(d.log.size(), 1u);
  EXPECT_NE(d.log[0].find("javascript:alert(1)\\x0A"), std::string::npos) << d.log[0];
}

TEST(LocalPlatform, MissingOpenerIsOneLogLine) {
  Device d;
  LocalPlatform platform(*d.app, "/nonexistent/sniper-opener");
  // A failed start is already known when open_url returns, not only at a later poll.
  EXPECT_FALSE(platform.open_url("https://example.com"));
  ASSERT_EQ(d.log.size(), 1u);
  EXPECT_NE(d.log[0].find("/nonexistent/sniper-opener"), std::string::npos) << d.log[0];
}

TEST(LocalPlatform, FinishedOpenersAreCollected) {
  Device d;
  // The command "true" does nothing and exits at once. The first opener is collected by waiting,
  // the second by polling.
  LocalPlatform platform(*d.app, "true");
  ASSERT_TRUE(platform.open_url("https://example.com"));
  platform.wait_for_openers();
  ASSERT_TRUE(platform.open_url("https://example.com"));
  // At most 2000 pauses of 1 ms, so about two seconds at the least; an opener that is never
  // collected fails the test instead of hanging it.
  for (int i = 0; i < 2000 && platform.openers_running() > 0; ++i) {
    platform.poll();
    struct timespec pause = {0, 1000000};
    nanosleep(&pause, nullptr);
  }
  EXPECT_EQ(platform.openers_running(), 0u);
}

TEST(LocalPlatform, TimeOfDayIsTheLocalClock) {
  Device d;
  LocalPlatform platform(*d.app);
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  int expected = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  TimeOfDay t = platform.local_time_of_day();
  // Adding a day before the remainder carries the difference over midnight: 0 against an expected
  // 86399 gives 1, not -86399. The two clocks are read one after the other, hence the tolerance of
  // 2 seconds.
  int diff = (t.seconds_since_midnight() - expected + 86400) % 86400;
  EXPECT_LE(diff, 2) << t.text();
}

TEST(LocalPlatform, FullscreenAndWindowAreStateAndQuitAsksTheApp) {
  Device d;
  LocalPlatform platform(*d.app);
  EXPECT_FALSE(platform.is_fullscreen());
  platform.set_fullscreen(true);
  EXPECT_TRUE(platform.is_fullscreen());
  platform.set_window_size(1280, 720);
  // A width of zero is refused: the earlier size stays and the refusal makes the single log line
  // counted below.
  platform.set_window_size(0, 720);
  EXPECT_EQ(platform.window_size(), (WindowSize{1280, 720}));
  EXPECT_EQ(d.log.size(), 1u);
  EXPECT_FALSE(d.app->quit_requested());
  platform.quit();
  EXPECT_TRUE(d.app->quit_requested());
}

}  // namespace
}  // namespace eng
