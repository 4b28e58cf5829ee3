// The commit count a front end watches to copy the store's file out after each commit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/store/PrefsStore.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// What to do to a newly opened store, and how many commits it should have counted afterwards.
struct CommitCase {
  const char* name;
  std::function<void(PrefsStore&)> act;
  size_t commits;
};

TEST(PrefsStoreCommits, CountsOnlyCommitsThatWroteTheFile) {
  const CommitCase cases[] = {
      {"nothing written", [](PrefsStore& s) { s.flush(); }, 0},
      {"one flush of two writes",
       [](PrefsStore& s) { s.set_int("coins", 5), s.set_float("sound", 1), s.flush(); }, 1},
      {"a second flush with nothing pending",
       [](PrefsStore& s) {
         s.set_int("coins", 5);
         s.flush();
         s.flush();
       },
       1},
      {"a rewrite of the same value",
       [](PrefsStore& s) {
         // The second write equals the stored value, so nothing is pending and the second flush
         // adds no commit.
         s.set_int("coins", 5);
         s.flush();
         s.set_int("coins", 5);
         s.flush();
       },
       1},
      {"write-behind after the delay",
       [](PrefsStore& s) {
         // The wait of 1 s starts at tick 10; 10.5 is too early and 11.5 is past 11, so one commit
         // follows.
         s.set_commit_delay(1);
         s.set_string("gun", "0");
         s.tick(10);
         s.tick(10.5);
         s.tick(11.5);
       },
       1},
      {"a remove", [](PrefsStore& s) { s.set_int("coins", 1), s.flush(), s.remove("coins"), s.flush(); }, 2},
  };
  // The process id keeps test processes running side by side out of each other's folder.
  fs::path dir = fs::path(testing::TempDir()) / ("prefs-commits-" + std::to_string(::getpid()));
  for (const CommitCase& c : cases) {
    // Every case starts without a file, as a value left by the case before could turn a write into
    // a no-op.
    fs::remove_all(dir);
    auto store = PrefsStore::open(dir / "prefs.db", {});
    ASSERT_TRUE(store->persistent()) << c.name;
    c.act(*store);
    EXPECT_EQ(store->commits(), c.commits) << c.name;
  }
  fs::remove_all(dir);
}

// Without a file a flush has nowhere to write, so it must not count as a commit.
TEST(PrefsStoreCommits, AStoreInMemoryNeverCommits) {
  auto store = PrefsStore::in_memory();
  store->set_int("coins", 5);
  store->flush();
  EXPECT_EQ(store->commits(), 0u);
}

}  // namespace
}  // namespace eng
