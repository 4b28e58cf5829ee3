/*
 * Drives PrefsStore against real SQLite files and checks what a second store opened on the same
 * file reads back. The cases run from value types and write-behind timing to damaged files,
 * unusable folders, failed commits and killed writers. Damage is done behind the store's back, by
 * writing bytes or running SQL, and judged by the values read, the lines gathered in Reports and
 * the copies found by damaged_copies(). Tests that need a file size limit, fewer rights or a
 * sudden death use a forked child, which answers through a pipe.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>  // to build files the way other programs leave them
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>

#include "engine/store/PrefsStore.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test; permissions are restored before removal so that tests which lock a
// folder down still clean up.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::path(testing::TempDir()) / "prefs-store-XXXXXX").string();
    // The X characters are replaced in place, so path_ must be copied from pattern after this
    // call.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed: " << std::strerror(errno);
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      // The rights are added while the walk stands on the folder, before increment() goes down
      // into it; a locked folder could not be opened otherwise.
      if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  fs::path operator/(const char* name) const { return path_ / name; }

 private:
  fs::path path_;
};

// Collects the lines a store reports. The sink points at this object, and a store may still report
// from its destructor, so declare Reports before the store that uses it.
struct Reports {
  std::vector<std::string> lines;
  PrefsStore::Report sink() {
    return [this](const std::string& line) { lines.push_back(line); };
  }
};

// Binary mode keeps the bytes exact. A file that cannot be opened reads as an empty string, so
// check existence separately where that matters.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Builds a database by hand, the way another program (or an older game) might have left it.
void sqlite_script(const fs::path& p, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves only this helper, not the calling test, which carries on with whatever
  // file is there.
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
  // The message belongs to SQLite and has to go back through its own free function, which accepts
  // null when there was no error.
  sqlite3_free(error);
  sqlite3_close(db);
}

// Lists the copies the store moved aside, next to the file and named after it. The -wal and -shm
// companions are left out so that each damaged file counts once, and sorting removes the arbitrary
// directory order.
std::vector<fs::path> damaged_copies(const fs::path& file) {
  std::vector<fs::path> out;
  const std::string prefix = file.filename().string() + ".damaged-";
  for (const auto& e : fs::directory_iterator(file.parent_path())) {
    const std::string name = e.path().filename().string();
    if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm"))
      out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Plain == will not do: a NaN never equals itself, and 0.0 equals -0.0 although their bits differ.
bool same_bits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// A pipe may hand over fewer bytes than asked for, so this reads on until size is reached. It
// returns false at the end of the pipe or on an error, and the buffer may then be partly filled.
bool read_exact(int fd, void* buffer, size_t size) {
  auto* p = static_cast<char*>(buffer);
  while (size > 0) {
    const ssize_t n = read(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Runs `body` in a forked child and returns what it returned: empty for success, else what went
// wrong. With `as_nobody` a root test run drops to the unprivileged user first, so that file
// permissions apply to the child as they would to a player.
std::string in_child(const std::function<std::string()>& body, bool as_nobody = false) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  const pid_t pid = fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) {
    close(fds[0]);
    std::string result;
    // The order matters: groups first, then the group id, and the user id last, because after
    // setuid() the process no longer has the right to change the others.
    if (as_nobody && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
      result = "could not drop to the unprivileged user";
    } else {
      // An exception must not travel up into the child's copy of the test runner, so it becomes
      // the result text.
      try {
        result = body();
      } catch (const std::exception& e) {
        result = std::string("exception: ") + e.what();
      }
    }
    if (write(fds[1], result.data(), result.size()) < 0) _exit(2);
    // _exit skips destructors. A normal return would let the child's copy of the caller's TempDir
    // delete the folder the parent is still using.
    _exit(0);
  }
  // The parent has to give up its own write end, or the read loop below would never see the end of
  // the pipe.
  close(fds[1]);
  std::string result;
  char buffer[256];
  // Reading comes before waitpid(): a child with more text than the pipe can hold blocks in
  // write() until someone reads, and waiting first would hang both.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child that crashed may have sent nothing, which would look like success, so its status is
  // added to the text.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    result += " (child ended with status " + std::to_string(status) + ")";
  return result;
}

// Collects the first failed check of a child process as text.
class Checks {
 public:
  // Failures recorded by gtest in a forked child do not reach the parent's result, so checks
  // travel back as text. The first one is kept because later ones often follow from it.
  void expect(bool ok, const std::string& what) {
    if (!ok && first_.empty()) first_ = what;
  }
  const std::string& result() const { return first_; }

 private:
  std::string first_;
};

// --- Types and defaults --------------------------------------------------------------------------

struct ReadCase {
  // One key with what each getter should return for it. At most one getter matches the stored
  // type; an empty type means the key is absent and all three give the default.
  const char* key;
  int as_int;
  float as_float;
  const char* as_string;
  std::optional<PrefType> type;
};

// A getter of the wrong type gives its default and does not convert: music holds 0.25 as a float,
// so get_int returns 7 and not 0.
TEST(PrefsStoreTypes, ReadsTheStoredTypeAndTheDefaultForEverythingElse) {
  constexpr int kDefInt = 7;
  constexpr float kDefFloat = -1.5f;
  const std::string def_string = "dflt";
  const ReadCase cases[] = {
      {"gun", 3, kDefFloat, "dflt", PrefType::Int},
      {"Gun2", 1, kDefFloat, "dflt", PrefType::Int},
      {"gun2", kDefInt, kDefFloat, "dflt", std::nullopt},  // differs from "Gun2" only in case
      {"Gun", kDefInt, kDefFloat, "dflt", std::nullopt},
      {"music", kDefInt, 0.25f, "dflt", PrefType::Float},
      {"person", kDefInt, kDefFloat, "Criminal 1", PrefType::String},
      {"level_failed_complete", kDefInt, kDefFloat, "null", PrefType::String},
      {"coins", kDefInt, kDefFloat, "dflt", std::nullopt},
      {"", kDefInt, kDefFloat, "dflt", std::nullopt},
  };
  auto seed = [](PrefsStore& s) {
    s.set_int("gun", 3);
    s.set_int("Gun2", 1);
    s.set_float("music", 0.25f);
    s.set_string("person", "Criminal 1");
    s.set_string("level_failed_complete", "null");
  };
  // The same table runs against a store in memory and one reopened from a file, so the two kinds
  // cannot drift apart.
  auto check = [&](const PrefsStore& s) {
    for (const ReadCase& c : cases) {
      SCOPED_TRACE(std::string("key '") + c.key + "'");
      EXPECT_EQ(s.get_int(c.key, kDefInt), c.as_int);
      EXPECT_EQ(s.get_float(c.key, kDefFloat), c.as_float);
      EXPECT_EQ(s.get_string(c.key, def_string), c.as_string);
      EXPECT_EQ(s.type_of(c.key), c.type);
      EXPECT_EQ(s.has(c.key), c.type.has_value());
    }
    // Without a default argument an absent key reads as zero or as empty text.
    EXPECT_EQ(s.get_int("coins"), 0);
    EXPECT_EQ(s.get_float("coins"), 0.0f);
    EXPECT_EQ(s.get_string("coins"), "");
  };

  {
    SCOPED_TRACE("in memory");
    auto mem = PrefsStore::in_memory();
    seed(*mem);
    check(*mem);
    EXPECT_FALSE(mem->persistent());
  }
  {
    SCOPED_TRACE("reopened file");
    TempDir dir;
    Reports reports;
    {
      auto writer = PrefsStore::open(dir / "prefs.db", reports.sink());
      seed(*writer);
    }  // the destructor commits
    auto reader = PrefsStore::open(dir / "prefs.db", reports.sink());
    check(*reader);
    EXPECT_TRUE(reader->persistent());
    EXPECT_TRUE(reports.lines.empty());
  }
}

TEST(PrefsStoreTypes, RewritingWithAnotherTypeAndRemovingLast) {
  TempDir dir;
  Reports reports;
  {
    auto s = PrefsStore::open(dir / "prefs.db", reports.sink());
    s->set_int("coins", 2400);
    s->set_int("gun", 2);
    s->set_int("Gun3", 1);
    // Puts the three keys in the file first, so the removals below have to delete real rows and
    // not just forget pending writes.
    s->flush();
    s->set_string("coins", "many");
    EXPECT_EQ(s->type_of("coins"), PrefType::String);
    // The text replaced the number 2400 completely; an int read of coins now falls back to its
    // default.
    EXPECT_EQ(s->get_int("coins", -1), -1);
    EXPECT_TRUE(s->remove("gun"));
    // remove() tells whether the key was there, so the second call on the same key returns false.
    EXPECT_FALSE(s->remove("gun"));
    EXPECT_FALSE(s->remove("Gun2"));
    EXPECT_FALSE(s->has("gun"));
    EXPECT_EQ(s->get_int("gun", 5), 5);
    // A removed key written again before the commit is a write, not a delete.
    EXPECT_TRUE(s->remove("Gun3"));
    s->set_int("Gun3", 4);
  }
  auto s = PrefsStore::open(dir / "prefs.db", reports.sink());
  EXPECT_EQ(s->get_string("coins"), "many");
  EXPECT_EQ(s->get_int("coins", -1), -1);
  EXPECT_FALSE(s->has("gun"));
  EXPECT_EQ(s->get_int("Gun3"), 4);
  EXPECT_TRUE(reports.lines.empty());
}

// Byte order puts capitals before small letters: G is 0x47 and c is 0x63, so Gun2 comes before
// coins. An order that ignored case would put it after gun.
TEST(PrefsStoreTypes, EntriesAreSortedByKeyInByteOrder) {
  auto s = PrefsStore::in_memory();
  s->set_string("person", "Criminal 1");
  s->set_int("gun", 1);
  s->set_float("music", 0.5f);
  s->set_int("Gun2", 1);
  s->set_int("coins", 10);
  const std::vector<PrefEntry> e = s->entries();
  ASSERT_EQ(e.size(), 5u);
  const char* order[] = {"Gun2", "coins", "gun", "music", "person"};
  for (size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i].key, order[i]);
  EXPECT_EQ(e[1].type, PrefType::Int);
  EXPECT_EQ(e[1].i, 10);
  EXPECT_EQ(e[3].type, PrefType::Float);
  EXPECT_EQ(e[3].f, 0.5f);
  EXPECT_EQ(e[4].type, PrefType::String);
  EXPECT_EQ(e[4].s, "Criminal 1");
}

TEST(PrefsStoreValues, EveryValueRoundTripsExactlyThroughTheFile) {
  // The NaNs are the hard cases, as SQLite stores a NaN bound as a plain double as NULL. The tiny,
  // huge and negative zero values catch any trip through rounded text.
  const float floats[] = {0.1f,
                          1.0f / 3.0f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(),
                          std::bit_cast<float>(0xffc00001u)};  // a NaN with a payload
  const int ints[] = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // The explicit length 3 keeps the zero byte, where a plain literal would end at a. The text with
  // SQL in it must come back as data and leave the table alone.
  const std::string strings[] = {
      "", "true", "金币", std::string("a\0b", 3), "'); DROP TABLE prefs; --", std::string(100000, 'x')};
  const std::string odd_keys[] = {"", "金币", "gun_scope_02", "key with 'quotes' and \"more\"",
                                  std::string("k\0", 2)};

  TempDir dir;
  Reports reports;
  {
    auto s = PrefsStore::open(dir / "prefs.db", reports.sink());
    for (size_t i = 0; i < std::size(floats); ++i) s->set_float("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) s->set_int("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i) s->set_string("s" + std::to_string(i), strings[i]);
    // Adding 100 keeps the first value away from 0, which an absent key would also return.
    for (size_t i = 0; i < std::size(odd_keys); ++i) s->set_int(odd_keys[i], static_cast<int>(i) + 100);
    s->flush();
    EXPECT_FALSE(s->dirty());
  }
  auto s = PrefsStore::open(dir / "prefs.db", reports.sink());
  for (size_t i = 0; i < std::size(floats); ++i) {
    const std::string key = "f" + std::to_string(i);
    // The default 42 is not among the tested floats, so a key that was lost cannot pass by
    // accident.
    EXPECT_TRUE(same_bits(s->get_float(key, 42.0f), floats[i]))
        << key << ": " << s->get_float(key, 42.0f) << " != " << floats[i];
  }
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(s->get_int("i" + std::to_string(i)), ints[i]);
  for (size_t i = 0; i < std::size(strings); ++i)
    EXPECT_EQ(s->get_string("s" + std::to_string(i)), strings[i]);
  for (size_t i = 0; i < std::size(odd_keys); ++i)
    EXPECT_EQ(s->get_int(odd_keys[i]), static_cast<int>(i) + 100);
  EXPECT_EQ(s->get_int("k"), 0);  // "k\0" is its own key
  EXPECT_TRUE(reports.lines.empty());
}

// --- Persistence ---------------------------------------------------------------------------------

TEST(PrefsStorePersistence, FlushIsVisibleToAStoreOpenedWhileTheWriterLives) {
  TempDir dir;
  Reports reports;
  auto writer = PrefsStore::open(dir / "prefs.db", reports.sink());
  writer->set_int("coins", 2400);
  writer->set_float("sound", 1.0f);
  EXPECT_TRUE(writer->dirty());
  // A second store reads the file and not the writer's memory, so a pending write is invisible to
  // it.
  EXPECT_FALSE(PrefsStore::open(dir / "prefs.db", reports.sink())->has("coins"));

  writer->flush();
  EXPECT_FALSE(writer->dirty());
  // The writer is still open here, so the flush alone must have made the values readable, not the
  // commit at destruction.
  auto reader = PrefsStore::open(dir / "prefs.db", reports.sink());
  EXPECT_EQ(reader->get_int("coins"), 2400);
  EXPECT_EQ(reader->get_float("sound"), 1.0f);
  EXPECT_TRUE(reports.lines.empty());
}

TEST(PrefsStorePersistence, RewritingTheSameValueLeavesNothingToCommit) {
  TempDir dir;
  auto s = PrefsStore::open(dir / "prefs.db", {});
  s->set_int("bullet_count", 4);
  s->set_float("sound", 0.0f);
  s->flush();
  s->set_int("bullet_count", 4);
  s->set_float("sound", 0.0f);
  EXPECT_FALSE(s->dirty());
  // Equal by ==, yet different in its bits, so it counts as a change and has to be saved.
  s->set_float("sound", -0.0f);
  EXPECT_TRUE(s->dirty());
}

TEST(PrefsStorePersistence, StoresInSeparateFilesKeepTheirOwnValues) {
  TempDir dir;
  {
    // The folders a and b do not exist yet; open() creates the parent folder itself.
    auto a = PrefsStore::open(dir / "a" / "prefs.db", {});
    auto b = PrefsStore::open(dir / "b" / "prefs.db", {});
    a->set_int("coins", 1);
    b->set_int("coins", 2);
    // With no delay the tick that first sees the write also commits it. Store b gets no tick and
    // stays dirty until its destructor saves it.
    a->set_commit_delay(0.0);
    a->tick(1.0);
    EXPECT_FALSE(a->dirty());
    EXPECT_TRUE(b->dirty());
  }
  EXPECT_EQ(PrefsStore::open(dir / "a" / "prefs.db", {})->get_int("coins"), 1);
  EXPECT_EQ(PrefsStore::open(dir / "b" / "prefs.db", {})->get_int("coins"), 2);
}

// --- Write-behind --------------------------------------------------------------------------------

TEST(PrefsStoreWriteBehind, CommitsOnceTheDelayHasPassedSinceTheFirstPendingWrite) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  auto s = PrefsStore::open(file, {});
  // Opens a new store each time, so the answer comes from the file and not from the writer under
  // test.
  auto committed = [&](const char* key) { return PrefsStore::open(file, {})->has(key); };

  // Nothing is pending yet, so this tick must not start a wait; counted from here the commit would
  // come at 13.0, before the check at 13.4.
  s->tick(10.0);
  s->set_int("coins", 100);
  s->tick(10.5);  // the first tick that sees the write starts the default 3 s wait
  s->tick(12.0);
  s->set_int("gun", 2);  // a later write does not restart the wait
  s->tick(13.4);
  EXPECT_TRUE(s->dirty());
  EXPECT_FALSE(committed("coins"));

  // The wait began at 10.5, so 10.5 + 3 = 13.5 is the first moment to commit, and both keys go
  // together.
  s->tick(13.5);
  EXPECT_FALSE(s->dirty());
  EXPECT_TRUE(committed("coins"));
  EXPECT_TRUE(committed("gun"));

  s->set_commit_delay(0.5);
  s->set_int("level_num", 4);
  // The first tick after the write starts the new wait of 0.5 s: 20.4 is too early and 20.5
  // commits.
  s->tick(20.0);
  s->tick(20.4);
  EXPECT_FALSE(committed("level_num"));
  s->tick(20.5);
  EXPECT_TRUE(committed("level_num"));
}

// The wait starts at 500, then the clock reads 2, so it starts over from there: 2.9 is 0.9 s in
// and 3.0 completes the second. Without the restart nothing would be saved until the clock reached
// 501.
TEST(PrefsStoreWriteBehind, AClockThatJumpsBackRestartsTheWait) {
  TempDir dir;
  auto s = PrefsStore::open(dir / "prefs.db", {});
  s->set_commit_delay(1.0);
  s->set_int("coins", 1);
  s->tick(500.0);
  s->tick(2.0);
  s->tick(2.9);
  EXPECT_TRUE(s->dirty());
  s->tick(3.0);
  EXPECT_FALSE(s->dirty());
}

// --- Damaged files -------------------------------------------------------------------------------

// A real store big enough to span many pages, as bytes.
std::string real_store_bytes() {
  TempDir dir;
  {
    auto s = PrefsStore::open(dir / "prefs.db", {});
    // 300 values of 100 characters make at least 30000 bytes, several pages of 4096. The inner
    // scope ends before the file is read, so the commit at destruction is included.
    for (int i = 0; i < 300; ++i) s->set_string("key" + std::to_string(i), std::string(100, 'a' + i % 26));
  }
  return read_file(dir / "prefs.db");
}

// mt19937 gives the same sequence for the same seed everywhere, so a failing case can be repeated
// with the same bytes.
std::string random_bytes(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(rng() & 0xff);
  return out;
}

// A name for the trace and a function that leaves the prepared file at the given path before the
// store opens it.
struct DamageCase {
  const char* what;
  std::function<void(const fs::path&)> make;
};

// For every kind of damage the original bytes must survive in a copy, one line must name both the
// file and the copy, and the store must go on with an empty file that saves normally.
TEST(PrefsStoreDamage, UnreadableFileIsMovedAsideReportedOnceAndTheGameStartsFromDefaults) {
  const std::string real = real_store_bytes();
  // The cuts at 4096 and the overwritten page up to 8192 need a file that goes on well beyond
  // them, otherwise those cases would damage little or nothing.
  ASSERT_GT(real.size(), 16384u);
  const DamageCase cases[] = {
      {"random bytes", [](const fs::path& p) { write_file(p, random_bytes(8192, 29)); }},
      {"a text file", [](const fs::path& p) { write_file(p, "level_num=3\ncoins=2400\n"); }},
      {"a store cut inside its header", [&](const fs::path& p) { write_file(p, real.substr(0, 50)); }},
      {"a store cut after its first page", [&](const fs::path& p) { write_file(p, real.substr(0, 4096)); }},
      {"a store cut in half", [&](const fs::path& p) { write_file(p, real.substr(0, real.size() / 2)); }},
      {"a store with a page overwritten",
       [&](const fs::path& p) {
         // Keeps the first page, replaces bytes 4096 to 8191 and keeps the rest, so the header and
         // the length still look right and only the content is broken.
         write_file(p, real.substr(0, 4096) + random_bytes(4096, 7) + real.substr(8192));
       }},
      {"a prefs table of another layout",
       [](const fs::path& p) {
         // A sound SQLite file, but the table has other columns, so the store can neither read its
         // values nor write to it.
         sqlite_script(p, "CREATE TABLE prefs(name TEXT, v INTEGER); INSERT INTO prefs VALUES('a', 1);");
       }},
      {"a view named prefs",
       [](const fs::path& p) {
         // The name is taken by something that is not a table, so looking for the name alone is
         // not enough.
         sqlite_script(p, "CREATE TABLE t(x); CREATE VIEW prefs AS SELECT x FROM t;");
       }},
      {"another program's database",
       [](const fs::path& p) { sqlite_script(p, "CREATE TABLE scores(name, points);"); }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    c.make(file);
    // Taken before open(), which moves the file away and puts a new one in its place.
    const std::string original = read_file(file);
    Reports reports;
    {
      auto s = PrefsStore::open(file, reports.sink());
      ASSERT_EQ(reports.lines.size(), 1u);
      const std::vector<fs::path> copies = damaged_copies(file);
      ASSERT_EQ(copies.size(), 1u);
      EXPECT_NE(reports.lines[0].find(file.string()), std::string::npos) << reports.lines[0];
      EXPECT_NE(reports.lines[0].find(copies[0].string()), std::string::npos) << reports.lines[0];
      // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
      EXPECT_TRUE(read_file(copies[0]) == original) << "the damaged copy differs from the damaged file";
      EXPECT_TRUE(s->persistent());
      EXPECT_TRUE(s->entries().empty());
      EXPECT_EQ(s->get_int("level_num", -1), -1);
      s->set_int("coins", 5);
    }
    // The replacement opens without a new report, so the count stays at one, and the value written
    // after the damage is there.
    auto again = PrefsStore::open(file, reports.sink());
    EXPECT_EQ(again->get_int("coins"), 5);
    EXPECT_EQ(reports.lines.size(), 1u);
  }
}

// Each round damages the same path again, and an earlier copy must not be overwritten. Comparing
// sorted contents leaves the naming of the copies open.
TEST(PrefsStoreDamage, RepeatedDamageKeepsEveryDamagedCopy) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  std::vector<std::string> garbage;
  for (unsigned i = 0; i < 3; ++i) {
    // Both the length, 1000 to 1002 bytes, and the seed change, so no two rounds write the same
    // content.
    garbage.push_back(random_bytes(1000 + i, i));
    write_file(file, garbage.back());
    Reports reports;
    // The unnamed store is gone at the end of this statement, so the file is closed before the
    // next round overwrites it.
    PrefsStore::open(file, reports.sink());
    EXPECT_EQ(reports.lines.size(), 1u);
  }
  std::vector<std::string> kept;
  for (const fs::path& p : damaged_copies(file)) kept.push_back(read_file(p));
  std::sort(kept.begin(), kept.end());
  std::sort(garbage.begin(), garbage.end());
  EXPECT_EQ(kept, garbage);
}

TEST(PrefsStoreDamage, EmptyFilesAndEmptyDatabasesAreNewStores) {
  // Neither file holds any table, so there is nothing to lose and nothing to move aside. A
  // database with a foreign table in it is treated as damaged instead.
  const DamageCase cases[] = {
      {"a zero-length file", [](const fs::path& p) { write_file(p, ""); }},
      {"an empty database", [](const fs::path& p) { sqlite_script(p, "PRAGMA user_version = 3;"); }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    c.make(file);
    Reports reports;
    {
      auto s = PrefsStore::open(file, reports.sink());
      EXPECT_TRUE(s->persistent());
      s->set_int("coins", 5);
    }
    EXPECT_EQ(PrefsStore::open(file, reports.sink())->get_int("coins"), 5);
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_TRUE(damaged_copies(file).empty());
  }
}

// Bad rows cost only themselves: the good key loads, the file stays in place and no copy is made.
// The three bad rows share one line that gives their number and names gun.
TEST(PrefsStoreDamage, RowsThisStoreCannotHaveWrittenAreSkippedAndReported) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  // The temporary store commits when it is destroyed at the end of the statement, so the table
  // exists before the script adds rows to it.
  PrefsStore::open(file, {})->set_int("coins", 5);
  sqlite_script(file,
                "INSERT INTO prefs VALUES('gun', 0, 'two');"   // an int holding text
                "INSERT INTO prefs VALUES('music', 1, NULL);"  // a float holding nothing
                "INSERT INTO prefs VALUES('zz', 9, 1);");      // a type we do not know
  Reports reports;
  {
    auto s = PrefsStore::open(file, reports.sink());
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("3 entries"), std::string::npos) << reports.lines[0];
    EXPECT_NE(reports.lines[0].find("'gun'"), std::string::npos) << reports.lines[0];
    EXPECT_EQ(s->get_int("coins"), 5);
    EXPECT_FALSE(s->has("gun"));
    EXPECT_TRUE(s->persistent());
    // The bad row for gun is still in the file although has() is false, so saving must replace
    // that row and not fail on the duplicate key.
    s->set_int("gun", 1);
  }
  EXPECT_EQ(PrefsStore::open(file, {})->get_int("gun"), 1);
  EXPECT_TRUE(damaged_copies(file).empty());
}

// A store whose integrity check finds problems says so in one line: SQLite's report is several.
TEST(PrefsStoreDamage, AFailedIntegrityCheckIsReportedInOneLine) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  sqlite_script(
      file,
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) "
      "INSERT INTO prefs SELECT printf('k%05d', i), 0, i FROM n;");
  // The first free block of a leaf page pointed at the page's start: the pages still read, but the
  // check counts the page's free bytes wrong.
  std::string bytes = read_file(file);
  // The change goes into the fourth page, which starts at 3 * 4096 = 12288, so the file has to be
  // longer than four pages.
  ASSERT_GT(bytes.size(), 4 * 4096u);
  bytes[3 * 4096 + 3] = 0;
  bytes[3 * 4096 + 4] = 1;
  write_file(file, bytes);
  Reports reports;
  auto s = PrefsStore::open(file, reports.sink());
  ASSERT_EQ(reports.lines.size(), 1u);
  EXPECT_NE(reports.lines[0].find("integrity check: "), std::string::npos) << reports.lines[0];
  EXPECT_EQ(reports.lines[0].find('\n'), std::string::npos) << reports.lines[0];
  // SQLite starts its own report with a heading between asterisks; the line should carry the
  // finding without that heading.
  EXPECT_EQ(reports.lines[0].find("***"), std::string::npos) << reports.lines[0];
  EXPECT_EQ(damaged_copies(file).size(), 1u);
}

// A newer build that added a column to the table has not damaged anything: the values load, the
// column and what it holds stay, and saving goes on.
TEST(PrefsStoreCompatibility, ColumnsAddedByANewerBuildAreKeptAndIgnored) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  {
    auto s = PrefsStore::open(file, {});
    s->set_int("coins", 2400);
    s->set_string("person", "Boss");
  }
  sqlite_script(file,
                "ALTER TABLE prefs ADD COLUMN changed_at INTEGER NOT NULL DEFAULT 0;"
                "UPDATE prefs SET changed_at = 77 WHERE key = 'coins';");
  Reports reports;
  {
    auto s = PrefsStore::open(file, reports.sink());
    // The streamed part is evaluated only when the check fails, so lines[0] is not touched while
    // the list is empty.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines[0];
    EXPECT_TRUE(s->persistent());
    EXPECT_EQ(s->get_int("coins"), 2400);
    EXPECT_EQ(s->get_string("person"), "Boss");
    // Covers the three kinds of change against the wider table: updating a row, inserting one and
    // deleting one.
    s->set_int("coins", 2500);
    s->set_int("gun", 3);
    s->remove("person");
    EXPECT_TRUE(s->close());
  }
  EXPECT_TRUE(reports.lines.empty());
  EXPECT_TRUE(damaged_copies(file).empty());
  auto again = PrefsStore::open(file, reports.sink());
  EXPECT_EQ(again->get_int("coins"), 2500);
  EXPECT_EQ(again->get_int("gun"), 3);
  EXPECT_FALSE(again->has("person"));
  // Closes the store so that the plain connection below is the only one on the file.
  again.reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, changed_at FROM prefs ORDER BY key", -1, &st, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  std::string rows;
  // SQLite's text pointer lasts only until the next step, so each key is copied into a string
  // first.
  while (sqlite3_step(st) == SQLITE_ROW)
    rows += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + "=" +
            std::to_string(sqlite3_column_int(st, 1)) + " ";
  sqlite3_finalize(st);
  sqlite3_close(db);
  // coins keeps 77 although its value changed, so the row was updated in place; replacing the
  // whole row would have reset the column to 0. The new key gun gets the default 0, and person is
  // gone.
  EXPECT_EQ(rows, "coins=77 gun=0 ");
}

// A store written in a format newer than this build can write says it is read-only when it opens,
// once; later saves add no lines and leave the file as it was.
TEST(PrefsStoreCompatibility, ANewerWriteFormatOpensReadOnlyAndSaysSoOnce) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  {
    auto s = PrefsStore::open(file, {});
    s->set_int("coins", 900);
  }
  // With a rollback journal the whole store sits in this one file, so the bytes read next are
  // complete and can be compared at the end.
  sqlite_script(file, "PRAGMA journal_mode=DELETE;");
  std::string bytes = read_file(file);
  ASSERT_GT(bytes.size(), 100u);
  // SQLite opens a file read-only when this number is above 2. The read version in the next byte
  // stays as it was, so the values can still be loaded.
  bytes[18] = 3;  // the file format's write version
  write_file(file, bytes);
  Reports reports;
  auto s = PrefsStore::open(file, reports.sink());
  ASSERT_EQ(reports.lines.size(), 1u);
  EXPECT_NE(reports.lines[0].find("read-only"), std::string::npos) << reports.lines[0];
  EXPECT_TRUE(s->read_only());
  EXPECT_TRUE(s->cannot_save());
  EXPECT_EQ(s->get_int("coins"), 900);
  // The write changes only the value in memory. The flush, the tick and close() all have something
  // to save and cannot, yet none of them may add a line.
  s->set_int("coins", 1000);
  s->flush();
  s->tick(100.0);
  EXPECT_FALSE(s->close());
  // The store is destroyed before the file is compared, so its last attempt to save is covered
  // too.
  s.reset();
  EXPECT_EQ(reports.lines.size(), 1u);
  EXPECT_TRUE(read_file(file) == bytes);
}

// --- Files that cannot be used -------------------------------------------------------------------

TEST(PrefsStoreFallback, FolderThatCannotBeCreatedRunsInMemory) {
  TempDir dir;
  // An ordinary file takes the name of the parent folder, so creating data/sniper fails for every
  // user, root included.
  write_file(dir / "data", "a file where the folder should be");
  const fs::path file = dir.path() / "data" / "sniper" / "prefs.db";
  Reports reports;
  auto s = PrefsStore::open(file, reports.sink());
  ASSERT_EQ(reports.lines.size(), 1u);
  EXPECT_NE(reports.lines[0].find(file.string()), std::string::npos) << reports.lines[0];
  EXPECT_FALSE(s->persistent());
  s->set_int("coins", 3);
  EXPECT_EQ(s->get_int("coins"), 3);
  s->flush();
  s->tick(100.0);
  // With no file to write to, a flush leaves nothing pending; otherwise a game waiting for a clean
  // store would wait for ever.
  EXPECT_FALSE(s->dirty());
  EXPECT_EQ(reports.lines.size(), 1u);
}

// These run as an unprivileged child so that a root test run still meets the permissions.
TEST(PrefsStoreFallback, UnwritableFolderRunsInMemoryAndLeavesTheFileAlone) {
  TempDir dir;
  // mkdtemp makes a folder only its owner can enter, and the child may run as another user, so it
  // is opened up first.
  fs::permissions(dir.path(), fs::perms::all);
  const std::string garbage = random_bytes(3000, 5);
  for (const char* sub : {"empty", "damaged", "valid"}) fs::create_directory(dir.path() / sub);
  write_file(dir.path() / "damaged" / "prefs.db", garbage);
  // Written while the folder still allows it, and the bytes are kept to show later that the child
  // changed nothing.
  PrefsStore::open(dir.path() / "valid" / "prefs.db", {})->set_int("coins", 2400);
  const std::string valid = read_file(dir.path() / "valid" / "prefs.db");
  for (const char* sub : {"empty", "damaged", "valid"}) {
    // Reading and entering stay allowed for everyone, but without the write right no file can be
    // created, renamed or removed in the folder.
    fs::permissions(dir.path() / sub, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
  }
  fs::permissions(dir.path() / "valid" / "prefs.db",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const std::string result = in_child(
      [&] {
        Checks c;
        for (const char* sub : {"empty", "damaged", "valid"}) {
          const fs::path file = dir.path() / sub / "prefs.db";
          Reports reports;
          auto s = PrefsStore::open(file, reports.sink());
          const std::string where = std::string(sub) + ": ";
          c.expect(reports.lines.size() == 1, where + std::to_string(reports.lines.size()) + " report lines");
          c.expect(reports.lines.empty() || reports.lines[0].find(file.string()) != std::string::npos,
                   where + "report does not name the file");
          c.expect(!s->persistent(), where + "claims to be persistent");
          // Only the valid store has a value to load, so it gives 2400 and the other two give 0.
          // The std::string makes the comparison go by text and not by pointer.
          c.expect(s->get_int("coins") == (sub == std::string("valid") ? 2400 : 0),
                   where + "wrong coins after " + (reports.lines.empty() ? "no report" : reports.lines[0]));
          s->set_int("coins", 7);
          c.expect(s->get_int("coins") == 7, where + "write not visible");
          s->flush();
        }
        // Checked after the loop, when all three stores are destroyed, so a write from a
        // destructor would be noticed too.
        c.expect(read_file(dir.path() / "damaged" / "prefs.db") == garbage, "damaged file changed");
        c.expect(read_file(dir.path() / "valid" / "prefs.db") == valid, "read-only file changed");
        c.expect(!fs::exists(dir.path() / "empty" / "prefs.db"), "a file appeared in the unwritable folder");
        return c.result();
      },
      true);
  EXPECT_EQ(result, "");
}

// --- Failed commits ------------------------------------------------------------------------------

TEST(PrefsStoreCommitFailure, AFullDiskKeepsTheWritesAndTheNextCommitSavesThem) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  // The size limit and the ignored signal apply to the whole process, so they are set in a child
  // where they cannot disturb other tests.
  const std::string result = in_child([&] {
    Checks c;
    // A file size limit makes every write past it fail the way a full disk does.
    signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    const std::string big(200000, 'b');
    Reports reports;
    {
      auto s = PrefsStore::open(file, reports.sink());
      s->set_int("coins", 1);
      s->flush();
      rlimit low = original;
      // Only the soft limit is lowered; the hard one stays, which is what lets the process raise
      // it again without special rights. The value of 200000 bytes cannot fit under 65536.
      low.rlim_cur = 64 * 1024;
      setrlimit(RLIMIT_FSIZE, &low);
      s->set_string("person", big);
      // Small enough to fit by itself, but it shares a commit with the big value, so neither may
      // reach the file; a store opened now must still read 1.
      s->set_int("coins", 2);
      s->flush();
      c.expect(reports.lines.size() == 1,
               std::to_string(reports.lines.size()) + " report lines after the failure");
      c.expect(s->dirty(), "failed writes were dropped");
      c.expect(s->get_int("coins") == 2 && s->get_string("person") == big, "failed writes not readable");
      // The wait starts at 0 and the try at 1.0 fails, which starts a new wait. With the limit
      // lifted, 1.5 is still too early and 2.0 is a full second later, so the save goes through.
      s->set_commit_delay(1.0);
      s->tick(0.0);
      s->tick(1.0);
      s->flush();
      c.expect(reports.lines.size() == 1, "repeated failures reported again");
      c.expect(PrefsStore::open(file, {})->get_int("coins") == 1, "half a commit reached the file");
      setrlimit(RLIMIT_FSIZE, &original);
      s->tick(1.5);
      c.expect(s->dirty(), "retried before the delay");
      s->tick(2.0);
      c.expect(!s->dirty(), "not committed once there was room");
    }
    auto s = PrefsStore::open(file, reports.sink());
    c.expect(s->get_int("coins") == 2 && s->get_string("person") == big, "retried writes not in the file");
    c.expect(reports.lines.size() == 1, "reports after recovery: " + std::to_string(reports.lines.size()));
    // Closes the reader so that the next block works on the file alone.
    s.reset();

    // A store closed while the disk is full says what it could not keep.
    {
      auto closing = PrefsStore::open(file, reports.sink());
      rlimit low = original;
      low.rlim_cur = 64 * 1024;
      setrlimit(RLIMIT_FSIZE, &low);
      // The extra character makes the value differ from the stored one; an equal write would leave
      // nothing to save. Nobody calls flush, so the failure first shows in the destructor.
      closing->set_string("person", big + "!");
    }
    setrlimit(RLIMIT_FSIZE, &original);
    c.expect(reports.lines.size() == 2 && reports.lines.back().find("lost") != std::string::npos,
             "no report of the writes lost at close");
    return c.result();
  });
  EXPECT_EQ(result, "");
}

// A tool that saves once and ends says it lost the change in one line, not once for the failed
// save and again when the store closes.
TEST(PrefsStoreCommitFailure, ClosingAfterAFailedSaveReportsOneLine) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  PrefsStore::open(file, {})->set_int("coins", 1);
  const std::string result = in_child([&] {
    Checks c;
    signal(SIGXFSZ, SIG_IGN);
    rlimit low{};
    getrlimit(RLIMIT_FSIZE, &low);
    low.rlim_cur = 64 * 1024;
    Reports reports;
    {
      auto s = PrefsStore::open(file, reports.sink());
      // Lowered after open(), so only the save runs into the limit. It is not raised again,
      // because it ends with the child.
      setrlimit(RLIMIT_FSIZE, &low);
      s->set_string("person", std::string(200000, 'p'));
      c.expect(!s->close(), "close() claims the change was saved");
      c.expect(reports.lines.size() == 1, std::to_string(reports.lines.size()) + " lines at close");
      c.expect(!reports.lines.empty() && reports.lines[0].find("lost") != std::string::npos,
               "the line does not say the change is lost");
      c.expect(s->cannot_save(), "cannot_save() is false after the failure");
    }
    // Counted after the destructor has run: close() already reported the loss, so destruction must
    // not do it a second time.
    c.expect(reports.lines.size() == 1, std::to_string(reports.lines.size()) + " lines after the store went");
    return c.result();
  });
  EXPECT_EQ(result, "");
  // Read by the parent, which has no such limit. The failed save must have left the earlier value
  // untouched.
  EXPECT_EQ(PrefsStore::open(file, {})->get_int("coins"), 1);
}

TEST(PrefsStoreCommitFailure, ARemovedStoreIsWrittenAgainWithEveryValue) {
  TempDir dir;
  const fs::path file = dir.path() / "sniper" / "prefs.db";
  Reports reports;
  auto s = PrefsStore::open(file, reports.sink());
  s->set_int("coins", 2400);
  s->set_string("person", "Criminal 1");
  s->flush();
  // The store still has the file open, and on Unix an open file lives on without a name. Writes to
  // it could succeed and yet be lost, so the store has to notice that the path is gone.
  fs::remove_all(dir.path() / "sniper");
  s->set_int("gun", 3);
  // Only gun is pending, but the new file has to receive coins and person as well, which were
  // saved only in the file that is gone.
  s->flush();
  EXPECT_FALSE(s->dirty());
  ASSERT_EQ(reports.lines.size(), 1u);
  EXPECT_NE(reports.lines[0].find("removed"), std::string::npos) << reports.lines[0];

  auto reader = PrefsStore::open(file, reports.sink());
  EXPECT_EQ(reader->get_int("coins"), 2400);
  EXPECT_EQ(reader->get_string("person"), "Criminal 1");
  EXPECT_EQ(reader->get_int("gun"), 3);
  EXPECT_EQ(reports.lines.size(), 1u);
}

// --- Crashes -------------------------------------------------------------------------------------

// Commits in a loop, each one a counter and twenty keys equal to it, and confirms each commit on
// `fd` once flush() has returned.
[[noreturn]] void committing_child(const fs::path& file, int fd) {
  auto s =
      PrefsStore::open(file, [](const std::string& line) { fprintf(stderr, "child: %s\n", line.c_str()); });
  // Goes on from the counter in the file, so every round builds on the commits that survived the
  // last kill.
  for (int32_t i = s->get_int("counter") + 1; i < 1000000; ++i) {
    // All these keys change in the same commit as the counter, so a partly saved commit would show
    // as keys that disagree with it.
    for (int k = 0; k < 20; ++k) s->set_int("k" + std::to_string(k), i);
    s->set_string("label", "commit " + std::to_string(i));
    s->set_int("counter", i);
    s->flush();
    // The number is sent only once the store has nothing pending, so each number the parent reads
    // stands for a finished commit. Exit status 3 marks a failed save or a closed pipe.
    if (s->dirty() || write(fd, &i, sizeof i) != sizeof i) _exit(3);
  }
  _exit(0);
}

TEST(PrefsStoreCrash, AWriterKilledMidCommitLeavesEveryConfirmedCommit) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  int32_t last = 0;
  // The pause after a confirmation moves the kill across the next commit, from before its first
  // write to after its end; a commit takes about a millisecond.
  const int pauses_us[] = {0, 150, 300, 500, 800, 1200, 2000};
  for (size_t round = 0; round < std::size(pauses_us); ++round) {
    // Runs from 2 to 8 commits, so every round makes some progress before the kill.
    const int kill_after = 2 + static_cast<int>(round);
    SCOPED_TRACE("killed " + std::to_string(pauses_us[round]) + " us after commit " +
                 std::to_string(kill_after));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      committing_child(file, fds[1]);
    }
    // Without this the parent would hold a write end itself, and reading after the kill would
    // never end.
    close(fds[1]);
    // Starts from the last known counter, so it has a meaning even if the child dies before
    // confirming anything.
    int32_t confirmed = last;
    for (int n = 0; n < kill_after && read_exact(fds[0], &confirmed, sizeof confirmed); ++n) {
    }
    usleep(static_cast<useconds_t>(pauses_us[round]));
    // SIGKILL cannot be caught, so no destructor gets to finish the commit or tidy up the file.
    kill(pid, SIGKILL);
    // Commits confirmed between the last read and the kill count too.
    for (int32_t more; read_exact(fds[0], &more, sizeof more);) confirmed = more;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that stopped by itself failed a save or ran out of numbers, and the round would then
    // say nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with status " << status;
    // The child started at last + 1 and confirmed at least kill_after commits: in the first round
    // that is 0 + 2, so at least 2.
    ASSERT_GE(confirmed, last + kill_after);

    Reports reports;
    auto s = PrefsStore::open(file, reports.sink());
    EXPECT_TRUE(reports.lines.empty()) << reports.lines[0];
    const int counter = s->get_int("counter");
    // A lower counter would mean that a commit was lost after flush() had returned for it.
    EXPECT_GE(counter, confirmed);
    EXPECT_LE(counter, confirmed + 1);  // the commit in flight may or may not have made it
    for (int k = 0; k < 20; ++k) EXPECT_EQ(s->get_int("k" + std::to_string(k)), counter) << "k" << k;
    EXPECT_EQ(s->get_string("label"), "commit " + std::to_string(counter));
    // Takes the counter from the file and not the confirmed one, as the unconfirmed commit may
    // have been kept and the next child goes on from there.
    last = counter;
  }
}

}  // namespace
}  // namespace eng
