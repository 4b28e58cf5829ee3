// Saved values that index the game's tables read as their default when out of range, logged once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"

namespace {

struct StoredCase {
  std::string_view key;
  int stored;
  int expected;
};

TEST(StoredIndex, ValuesOutsideTheirTableReadAsTheDefaultWithOneLogLine) {
  // The cases sit on both sides of each limit: missions run from 0 to 48, guns from 0 to 6, and
  // part level 3 is kept while 4 is not. Negative values and the largest int fall back to 0 too.
  const StoredCase cases[] = {
      {keys::level_num, 0, 0},
      {keys::level_num, 48, 48},
      {keys::level_num, 49, 0},
      {keys::level_num1, -1, 0},
      {keys::level_num1, 2147483647, 0},
      {keys::gun, 6, 6},
      {keys::gun, 7, 0},
      {keys::gun, -1, 0},
      {keys::GunScope1, 3, 3},
      {keys::GunMagazine1, 4, 0},
      {keys::GunAmmo1, -2, 0},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    // A new App for each case, so a report made for one value cannot silence the next.
    eng::App app;
    std::vector<std::string> lines;
    app.log().set_sink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    app.prefs().set_int(c.key, c.stored);
    int read = 0;
    // Three reads, so a reader that logged on every read would give three lines instead of one.
    for (int i = 0; i < 3; ++i) {
      if (c.key == keys::gun) {
        read = stored::gun(app);
      } else if (c.key.starts_with("Gun")) {
        read = stored::part_level(app, c.key);
      } else {
        read = stored::mission(app, c.key);
      }
    }
    EXPECT_EQ(read, c.expected);
    // This works because no out-of-range case stores 0, the default; such a case would count as in
    // range.
    const bool out_of_range = c.stored != c.expected;
    ASSERT_EQ(lines.size(), out_of_range ? 1u : 0u);
    if (out_of_range) {
      EXPECT_NE(lines[0].find(std::string(c.key) + " = " + std::to_string(c.stored)), std::string::npos);
    }
  }
}

// A key that was never written is normal on a first run, so it must not be reported like a bad
// value.
TEST(StoredIndex, AMissingValueIsTheDefaultAndNotReported) {
  eng::App app;
  int logged = 0;
  app.log().set_sink([&](eng::LogLevel, std::string_view) { ++logged; });
  EXPECT_EQ(stored::mission(app, keys::level_num), 0);
  EXPECT_EQ(stored::gun(app), 0);
  EXPECT_EQ(logged, 0);
}

}  // namespace
