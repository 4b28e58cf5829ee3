// The local events log: one line per event appended under the data folder and printed back by
// `sniper analytics`; in memory without a data folder or while the file refuses lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/AnalyticsCommand.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/scene/GameObject.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/Services.h"
#include "tests/engine/services/TempFolder.h"

namespace eng {
namespace {

using testing_support::TempFolder;

// Sends events through LocalAnalytics, both as an App's service and on its own, and checks where
// each line ends up: in the log file, read back with print_analytics, or in lines(), the part held
// in memory. A line the file accepts does not stay in memory. The command tests then feed
// print_analytics absent, unreadable and unfinished logs and check its two streams and its exit
// status. Each test works in its own TempFolder, and timestamps are matched by pattern because
// their values change with each run.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Nineteen characters of date and time and one space, 20 in all, which is why the tests compare
// the rest of a line from substr(20).
const std::regex kStamp(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2} )");

TEST(LocalAnalytics, EventsAreAppendedAndPrintedBack) {
  TempFolder dir("analytics");
  {
    AppOptions o;
    o.load_build_list = false;
    o.data_dir = dir.path();
    // The App lives only in this block, so the first run is over before a second logger opens the
    // same folder.
    App app(o);
    Analytics& analytics = app.system<Services>().analytics();
    analytics.send("Level_1_start_v42", {{"start", 1}});
    analytics.send("Level_Complete_12_v42", {{"level_index", 12}});
  }
  {
    // A later run adds to the same log.
    Log log;
    LocalAnalytics again(dir.path(), log);
    again.send("Level_1_zoom_v42", {{"zoom", 1}, {"extra", -5}});
    // Empty because the file took the line; memory is used only when it can't.
    EXPECT_TRUE(again.lines().empty());
  }
  std::ostringstream out, err;
  EXPECT_EQ(app::print_analytics(dir.path(), out, err), 0);
  EXPECT_EQ(err.str(), "");
  std::vector<std::string> lines = split_lines(out.str());
  // An assertion, not an expectation, since the loop below indexes three lines and must not run on
  // fewer.
  ASSERT_EQ(lines.size(), 3u) << out.str();
  const char* rest[] = {"Level_1_start_v42 start=1", "Level_Complete_12_v42 level_index=12",
                        "Level_1_zoom_v42 zoom=1 extra=-5"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(std::regex_search(lines[i], kStamp)) << lines[i];
    EXPECT_EQ(lines[i].substr(20), rest[i]);
  }
}

TEST(LocalAnalytics, NoDataFolderKeepsTheLinesInMemory) {
  Log log;
  // An empty path stands for having no data folder.
  LocalAnalytics analytics({}, log);
  analytics.send("Level_3_Start_v42", {{"level_index", 3}});
  ASSERT_EQ(analytics.lines().size(), 1u);
  EXPECT_EQ(analytics.lines()[0].substr(20), "Level_3_Start_v42 level_index=3");
}

TEST(LocalAnalytics, ARefusingFileIsReportedOnceAndNothingIsLost) {
  TempFolder dir("analytics");
  // Opening a directory for appending fails for every user, the superuser included, so this works
  // where taking away permissions would not.
  std::filesystem::create_directories(LocalAnalytics::log_file(dir.path()));  // a folder where the log goes
  Log log;
  std::vector<std::string> reports;
  log.set_sink([&](LogLevel, std::string_view l) { reports.emplace_back(l); });
  LocalAnalytics analytics(dir.path(), log);
  analytics.send("a", {{"x", 1}});
  analytics.send("b", {{"x", 2}});
  // Both sends fail to reach the file and both lines are kept, yet only the first failure is
  // reported.
  EXPECT_EQ(analytics.lines().size(), 2u);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("events.log"), std::string::npos) << reports[0];
}

TEST(LocalAnalytics, RefusedLinesKeptInMemoryAreBounded) {
  TempFolder dir("analytics");
  std::filesystem::create_directories(LocalAnalytics::log_file(dir.path()));  // a folder where the log goes
  Log log;
  std::vector<std::string> reports;
  log.set_sink([&](LogLevel, std::string_view l) { reports.emplace_back(l); });
  LocalAnalytics analytics(dir.path(), log);
  constexpr int kExtra = 25;
  // Exactly kExtra more lines than memory holds, so the number dropped is known beforehand.
  constexpr int kSent = static_cast<int>(LocalAnalytics::kLinesKept) + kExtra;
  for (int i = 0; i < kSent; ++i) analytics.send("Level_1_start_v42", {{"level_index", i}});
  ASSERT_EQ(analytics.lines().size(), LocalAnalytics::kLinesKept);
  EXPECT_EQ(analytics.dropped(), static_cast<size_t>(kExtra));
  // The oldest lines go first: indexes 0 to 24 are dropped, 25 is now at the front and the last
  // one sent is at the back.
  EXPECT_EQ(analytics.lines().front().substr(20), "Level_1_start_v42 level_index=" + std::to_string(kExtra));
  EXPECT_EQ(analytics.lines().back().substr(20),
            "Level_1_start_v42 level_index=" + std::to_string(kSent - 1));
  EXPECT_EQ(reports.size(), 1u) << "the refusing file is still reported once";
}

TEST(LocalAnalytics, LineFormatEscapesWhatWouldSplitALine) {
  // Space, newline, equals sign and percent sign would blur the borders between lines, fields and
  // values, so they become %20, %0A, %3D and %25. Other text such as 好 passes unchanged, and an
  // empty field name simply leaves "=0".
  EXPECT_EQ(LocalAnalytics::format_line("T", "Level 1\n=%", {{"a b=c", 7}, {"", 0}, {"好", 1}}),
            "T Level%201%0A%3D%25 a%20b%3Dc=7 =0 好=1");
  // An empty event name is replaced by kUnnamed, so the line still has a second word; without
  // fields there is no trailing space.
  EXPECT_EQ(LocalAnalytics::format_line("T", "", {}), std::string("T ") + LocalAnalytics::kUnnamed);
  // The timestamp comes without the space that kStamp demands, so one is added for the match.
  EXPECT_TRUE(std::regex_search(LocalAnalytics::local_timestamp() + " ", kStamp));
}

TEST(AnalyticsCommand, MissingLogPrintsNothing) {
  TempFolder dir("analytics");
  std::ostringstream out, err;
  // Even the folder is absent here. Having no log yet counts as success, not as an error.
  EXPECT_EQ(app::print_analytics(dir.path() / "never-made", out, err), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "");
}

TEST(AnalyticsCommand, UnreadableLogIsOneLineAndFails) {
  TempFolder dir("analytics");
  std::filesystem::path file = LocalAnalytics::log_file(dir.path());
  // Each entry makes the log unreadable in its own way, and the same checks run for each of them.
  std::vector<std::function<void()>> spoilers = {[&] { std::filesystem::create_directories(file); }};
  if (geteuid() != 0) {  // the superuser reads whatever the permissions say
    spoilers.push_back([&] {
      std::ofstream(file) << "x\n";
      std::filesystem::permissions(file, std::filesystem::perms::none);
    });
  }
  for (auto& spoil : spoilers) {
    std::error_code ec;
    // Clears what the previous round left at this path, as a directory there would keep the next
    // one from writing its file.
    std::filesystem::remove_all(file, ec);
    spoil();
    std::ostringstream out, err;
    EXPECT_EQ(app::print_analytics(dir.path(), out, err), 1);
    EXPECT_EQ(out.str(), "");
    std::vector<std::string> lines = split_lines(err.str());
    ASSERT_EQ(lines.size(), 1u) << err.str();
    EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
    // Gives the owner access again after the round that took it away; with the error code a
    // failure here doesn't throw.
    std::filesystem::permissions(file, std::filesystem::perms::owner_all, ec);
  }
}

TEST(AnalyticsCommand, LastLineWithoutNewlineIsStillPrinted) {
  TempFolder dir("analytics");
  // The second line ends at the end of the file without a newline; the command prints it whole and
  // adds the newline.
  std::ofstream(LocalAnalytics::log_file(dir.path())) << "2025-01-01T00:00:00 a x=1\n2025-01-01T00:00:01 b";
  std::ostringstream out, err;
  EXPECT_EQ(app::print_analytics(dir.path(), out, err), 0);
  EXPECT_EQ(out.str(), "2025-01-01T00:00:00 a x=1\n2025-01-01T00:00:01 b\n");
}

}  // namespace
}  // namespace eng
