// The one notice the player gets when the saved progress cannot be written while play goes on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/PlayerNotice.h"
#include "engine/store/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

fs::path notice_dir(const char* name) {
  fs::path d = fs::path(::testing::TempDir()) / ("notice-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

TEST(PlayerNotice, ShowsForItsTimeThenGoes) {
  eng::PlayerNotice n;
  EXPECT_EQ(n.text(), "");
  n.show("hello", 2.0);
  EXPECT_EQ(n.serial(), 1u);
  n.advance(1.5);
  EXPECT_EQ(n.text(), "hello");
  n.advance(0.6);
  EXPECT_EQ(n.text(), "");
  n.show("again");
  EXPECT_EQ(n.serial(), 2u);
  EXPECT_DOUBLE_EQ(n.remaining(), eng::PlayerNotice::kSeconds);
}

struct NoticeCase {
  const char* what;
  bool usable;  // the data folder can hold a store
};

// The player is told once per run, in game, and the game keeps the values in memory.
TEST(PlayerNotice, AStoreThatCannotBeWrittenIsToldOnceWhilePlayGoesOn) {
  const NoticeCase cases[] = {{"data folder under a regular file", false}, {"a usable data folder", true}};
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = notice_dir(c.usable ? "usable" : "blocked");
    eng::AppOptions o;
    if (c.usable) {
      o.data_dir = dir / "data";
    } else {
      std::ofstream(dir / "file") << "not a folder";
      o.data_dir = dir / "file" / "data";
    }
    eng::App app(o);
    app.log().set_sink([](eng::LogLevel, std::string_view) {});
    app.prefs().set_int("coins", 12);
    app.step(1.0 / 60);
    EXPECT_EQ(app.notice().text(), c.usable ? "" : eng::kCannotSaveNotice);
    EXPECT_EQ(app.prefs().get_int("coins"), 12);
    int shown = app.notice().serial();
    for (int i = 0; i < 60 * 6; ++i) app.step(1.0 / 60);
    EXPECT_EQ(app.notice().text(), "") << "the notice stays past its time";
    app.prefs().set_int("coins", 13);
    app.prefs().flush();
    for (int i = 0; i < 60 * 6; ++i) app.step(1.0 / 60);
    EXPECT_EQ(static_cast<int>(app.notice().serial()), shown) << "told more than once";
    fs::remove_all(dir);
  }
}

}  // namespace
