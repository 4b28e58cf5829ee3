// sniper_crashtest: proves that no kill loses saved progress. It runs the real `sniper` in child
// processes — `prefs set`, `prefs delete` and the bot (`autoplay`), several at once on one data
// folder — and kills them with SIGKILL at random moments. Between batches it opens every store with
// SQLite, runs its integrity check and compares it with what the commands reported: a value whose
// command exited 0 must be there, and a value whose command was killed must be either the old or
// the new one. It also races two first writers on folders that have no store yet. The last line is
// "N kills, D damaged, L lost"; the exit code is 0 only when nothing was damaged or lost and no
// child failed on its own.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Autoplay.h"
#include "app/Paths.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kUsage =
    "usage: sniper_crashtest [--kills N] [--seed S] [--jobs J] [--races R] [--sniper PATH] [--work DIR]";

// A child that runs longer than this is hung, not slow (a loaded machine makes a bot run of a
// second take a minute under the sanitizers).
constexpr auto kHangLimit = std::chrono::seconds(600);

struct Options {
  long kills = 1000;
  unsigned long seed = 1;
  long jobs = std::max(1u, std::thread::hardware_concurrency());
  long races = 50;
  fs::path sniper = SNIPER_BINARY;
  fs::path work;
};

bool parse_count(const std::string& s, long lo, long hi, long& out) {
  if (s.empty() || s[0] == '-' || s[0] == '+') return false;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  out = static_cast<long>(v);
  return true;
}

// The counters every lane adds to. A kill is reserved before it is aimed, so that the run stops at
// exactly the number of kills asked for even though some children finish before their moment.
struct Totals {
  std::atomic<long> reserved{0};
  std::atomic<long> landed{0};
  std::atomic<long> damaged{0};
  std::atomic<long> lost{0};
  std::atomic<long> failures{0};
  std::atomic<long> race_rounds{0};
  std::mutex out_mutex;
  void say(const std::string& line) {
    std::lock_guard<std::mutex> lock(out_mutex);
    std::cout << line << std::endl;
  }
};

// What a key must hold in the store, as far as the commands' exit codes tell.
struct Expect {
  std::optional<int> value;  // the value held when `known`; nullopt: absent
  bool known = true;         // false after a killed or failed command on the key
  std::optional<int> other;  // when not known: the value the interrupted command wrote, if any
};

struct Child {
  enum Kind { Set, Delete, Bot } kind = Set;
  std::string key;
  int value = 0;
  int mission = 0;
  pid_t pid = -1;
  Clock::time_point start;
  std::optional<Clock::time_point> kill_at;
  bool kill_sent = false;
  bool hung = false;
  int status = 0;
  fs::path out, err;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string first_line(const std::string& s) {
  const size_t nl = s.find('\n');
  return nl == std::string::npos ? s : s.substr(0, nl);
}

const char* kind_name(Child::Kind k) {
  switch (k) {
    case Child::Set:
      return "prefs set";
    case Child::Delete:
      return "prefs delete";
    case Child::Bot:
      return "autoplay";
  }
  return "?";
}

// The rows of a store as SQLite reads them, after its integrity check; nullopt (with why) when the
// store does not open or fails the check.
std::optional<std::map<std::string, int>> read_store(const fs::path& file, std::string& why) {
  std::map<std::string, int> rows;
  std::error_code ec;
  if (!fs::exists(file, ec)) return rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    why = std::string("does not open: ") + (db ? sqlite3_errmsg(db) : "no memory");
    sqlite3_close(db);
    return std::nullopt;
  }
  sqlite3_busy_timeout(db, 5000);
  std::string check;
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
  while (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
    if (!check.empty()) check += "; ";
    check += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  }
  sqlite3_finalize(st);
  if (check != "ok") {
    why = "integrity check: " + (check.empty() ? std::string(sqlite3_errmsg(db)) : check);
    sqlite3_close(db);
    return std::nullopt;
  }
  bool has_table = false;
  rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE name = 'prefs'", -1, &st, nullptr);
  if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) has_table = true;
  sqlite3_finalize(st);
  if (has_table) {
    rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
    int step = SQLITE_ROW;
    while (rc == SQLITE_OK && (step = sqlite3_step(st)) == SQLITE_ROW) {
      // Every key this test writes, and the coins, are ints (type 0).
      if (sqlite3_column_int(st, 1) == 0)
        rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = sqlite3_column_int(st, 2);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_OK || step != SQLITE_DONE) {
      why = std::string("the prefs table does not read: ") + sqlite3_errmsg(db);
      sqlite3_close(db);
      return std::nullopt;
    }
  }
  sqlite3_close(db);
  return rows;
}

// One lane of work: a series of data folders, each given batches of children until it retires.
class Lane {
 public:
  Lane(const Options& o, Totals& totals, int index, const std::vector<int>& missions)
      : o_(o),
        totals_(totals),
        index_(index),
        missions_(missions),
        rng_(static_cast<uint32_t>(o.seed * 7919 + index)) {}

  void races(long rounds) {
    for (long r = 0; r < rounds; ++r) {
      fresh_store();
      std::vector<Child> batch(2);
      for (Child& c : batch) make_set(c);
      run_batch(batch, false);
      settle(batch);
      check();
      ++totals_.race_rounds;
    }
  }

  void kills() {
    fresh_store();
    int batches_here = 0;
    while (totals_.landed.load() < o_.kills) {
      if (batches_here >= 25 || store_damaged_) {
        retire();
        fresh_store();
        batches_here = 0;
      }
      std::vector<Child> batch;
      if (batches_here == 0) {
        // A folder without a store: two first writers at once.
        batch.resize(2);
        for (Child& c : batch) make_set(c);
      } else {
        const int n = std::uniform_int_distribution<int>(1, 3)(rng_);
        bool bot = false;
        for (int i = 0; i < n; ++i) {
          Child c;
          const int roll = std::uniform_int_distribution<int>(0, 9)(rng_);
          if (roll < 2 && !bot && !missions_.empty()) {
            make_bot(c);
            bot = true;
          } else if (roll < 4 && make_delete(c, batch)) {
          } else {
            make_set(c);
          }
          batch.push_back(c);
        }
      }
      run_batch(batch, true);
      settle(batch);
      check();
      ++batches_here;
    }
    retire();
  }

 private:
  void fresh_store() {
    dir_ = o_.work / ("lane" + std::to_string(index_)) / ("store" + std::to_string(store_count_++));
    expect_.clear();
    coins_ = Expect{};
    store_damaged_ = false;
  }

  void make_set(Child& c) {
    c.kind = Child::Set;
    c.key = "crash_" + std::to_string(next_key_++);
    c.value = std::uniform_int_distribution<int>(-1000000, 1000000)(rng_);
  }

  // Deletes a key known to be there that no other child of the batch touches.
  bool make_delete(Child& c, const std::vector<Child>& batch) {
    std::vector<std::string> present;
    for (const auto& [key, e] : expect_) {
      if (!e.known || !e.value) continue;
      bool busy = false;
      for (const Child& b : batch) busy = busy || b.key == key;
      if (!busy) present.push_back(key);
    }
    if (present.empty()) return false;
    c.kind = Child::Delete;
    c.key = present[std::uniform_int_distribution<size_t>(0, present.size() - 1)(rng_)];
    return true;
  }

  void make_bot(Child& c) {
    c.kind = Child::Bot;
    c.key = "coins";
    c.mission = missions_[std::uniform_int_distribution<size_t>(0, missions_.size() - 1)(rng_)];
  }

  std::vector<std::string> arguments(const Child& c) const {
    std::vector<std::string> a = {o_.sniper.string(), "--data-dir", dir_.string()};
    switch (c.kind) {
      case Child::Set:
        a.insert(a.end(), {"prefs", "set", "int", c.key, std::to_string(c.value)});
        break;
      case Child::Delete:
        a.insert(a.end(), {"prefs", "delete", c.key});
        break;
      case Child::Bot:
        a.insert(a.end(), {"autoplay", "--mission", std::to_string(c.mission)});
        break;
    }
    return a;
  }

  bool spawn(Child& c, int slot) {
    const fs::path logs = o_.work / ("lane" + std::to_string(index_));
    c.out = logs / ("child" + std::to_string(slot) + ".out");
    c.err = logs / ("child" + std::to_string(slot) + ".err");
    std::vector<std::string> args = arguments(c);
    std::vector<char*> argv;
    for (auto& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, c.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, c.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int rc = posix_spawn(&c.pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    c.start = Clock::now();
    if (rc != 0) {
      totals_.say("sniper_crashtest: cannot start " + o_.sniper.string() + ": " + std::strerror(rc));
      std::exit(2);
    }
    return true;
  }

  // Starts the batch's children together and kills some of them at random moments within the time
  // such a command usually takes, so kills land at start-up, inside a commit and near the exit alike.
  void run_batch(std::vector<Child>& batch, bool with_kills) {
    std::error_code ec;
    fs::create_directories(o_.work / ("lane" + std::to_string(index_)), ec);
    for (size_t i = 0; i < batch.size(); ++i) spawn(batch[i], static_cast<int>(i));
    for (Child& c : batch) {
      const double typical = typical_[c.kind];
      if (!with_kills || typical <= 0 || std::uniform_real_distribution<double>(0, 1)(rng_) > 0.8) continue;
      if (totals_.reserved.fetch_add(1) >= o_.kills) {
        --totals_.reserved;
        continue;
      }
      const double at = std::uniform_real_distribution<double>(0, typical * 1.1)(rng_);
      c.kill_at = c.start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(at));
    }
    size_t running = batch.size();
    while (running > 0) {
      const auto now = Clock::now();
      for (Child& c : batch) {
        if (c.pid < 0) continue;
        int status = 0;
        const pid_t r = ::waitpid(c.pid, &status, WNOHANG);
        if (r == c.pid) {
          c.status = status;
          c.pid = -1;
          --running;
          continue;
        }
        if (c.kill_at && !c.kill_sent && now >= *c.kill_at) {
          ::kill(c.pid, SIGKILL);
          c.kill_sent = true;
        } else if (!c.kill_sent && now - c.start > kHangLimit) {
          ::kill(c.pid, SIGKILL);
          c.kill_sent = true;
          c.hung = true;
        }
      }
      if (running > 0) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }

  static bool killed(const Child& c) {
    return c.kill_sent && !c.hung && WIFSIGNALED(c.status) && WTERMSIG(c.status) == SIGKILL;
  }

  // Turns the children's exit codes into what the store must hold.
  void settle(std::vector<Child>& batch) {
    for (Child& c : batch) {
      const bool dead = killed(c);
      if (c.kill_at) {
        if (dead) {
          ++totals_.landed;
        } else {
          --totals_.reserved;  // it finished first; the kill goes to another child
        }
      }
      const bool ok = WIFEXITED(c.status) && WEXITSTATUS(c.status) == 0;
      if (!dead && !ok) {
        ++totals_.failures;
        std::string how = c.hung                  ? "hung"
                          : WIFSIGNALED(c.status) ? "died of signal " + std::to_string(WTERMSIG(c.status))
                                                  : "exited " + std::to_string(WEXITSTATUS(c.status));
        const std::string what = c.kind == Child::Bot ? "--mission " + std::to_string(c.mission) : c.key;
        totals_.say(where() + ": " + kind_name(c.kind) + " " + what + " " + how + ": " +
                    first_line(slurp(c.err)));
      }
      if (!dead && !c.kill_at) {
        const double took = std::chrono::duration<double>(Clock::now() - c.start).count();
        double& t = typical_[c.kind];
        t = t <= 0 ? took : 0.8 * t + 0.2 * took;
      }
      Expect& e = c.kind == Child::Bot ? coins_ : expect_[c.key];
      const std::optional<int> before = e.value;
      if (c.kind == Child::Set) {
        e = ok ? Expect{c.value, true, {}} : Expect{before, false, c.value};
      } else if (c.kind == Child::Delete) {
        e = ok ? Expect{std::nullopt, true, {}} : Expect{before, false, std::nullopt};
      } else {
        // The bot reports the coins it won; they are added to what the store held at its start.
        std::optional<int> won;
        const std::string out = slurp(c.out);
        const size_t plus = out.find(", +");
        if (ok && plus != std::string::npos) won = std::atoi(out.c_str() + plus + 3);
        if (ok && won) {
          e = Expect{before.value_or(0) + *won, true, {}};
        } else {
          e.known = false;  // any amount: the game saves its coins along the way
          e.other.reset();
        }
      }
    }
  }

  std::string where() const { return "lane " + std::to_string(index_) + " " + dir_.filename().string(); }

  void damaged(const std::string& why) {
    if (!store_damaged_) ++totals_.damaged;
    store_damaged_ = true;
    totals_.say(where() + ": damaged: " + why);
  }

  void check() {
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir_, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
      if (it->path().filename().string().find(".damaged-") != std::string::npos)
        damaged("the game set the store aside as " + it->path().filename().string());
    std::string why;
    const auto rows = read_store(dir_ / "prefs.db", why);
    if (!rows) {
      damaged(why);
      return;
    }
    auto compare = [&](const std::string& key, Expect& e) {
      const auto it = rows->find(key);
      const std::optional<int> held = it == rows->end() ? std::nullopt : std::optional<int>(it->second);
      if (e.known && held != e.value) {
        ++totals_.lost;
        totals_.say(where() + ": " + key + " should be " + (e.value ? std::to_string(*e.value) : "absent") +
                    " but is " + (held ? std::to_string(*held) : "absent"));
      } else if (!e.known && key != "coins" && held != e.value && held != e.other) {
        ++totals_.lost;
        totals_.say(where() + ": " + key + " holds " + (held ? std::to_string(*held) : "nothing") +
                    ", neither its old nor its new value");
      }
      // What the store holds now was committed: later commands start from it.
      e = Expect{held, true, {}};
    };
    for (auto& [key, e] : expect_) compare(key, e);
    compare("coins", coins_);
  }

  // A folder's last check goes through the game's own open: `prefs list` must read it.
  void retire() {
    std::error_code ec;
    if (!fs::exists(dir_ / "prefs.db", ec) || store_damaged_) return;
    std::vector<std::string> args = {o_.sniper.string(), "--data-dir", dir_.string(), "prefs", "list"};
    std::vector<char*> argv;
    for (auto& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    const fs::path out = o_.work / ("lane" + std::to_string(index_)) / "list.out";
    const fs::path err = o_.work / ("lane" + std::to_string(index_)) / "list.err";
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    int status = -1;
    if (rc == 0) ::waitpid(pid, &status, 0);
    if (rc != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      damaged("sniper prefs list fails: " + first_line(slurp(err)));
    else if (!slurp(err).empty())
      damaged("sniper prefs list says: " + first_line(slurp(err)));
  }

  const Options& o_;
  Totals& totals_;
  int index_;
  const std::vector<int>& missions_;
  std::mt19937 rng_;
  fs::path dir_;
  int store_count_ = 0;
  int next_key_ = 0;
  std::map<std::string, Expect> expect_;
  Expect coins_;
  bool store_damaged_ = false;
  double typical_[3] = {0, 0, 0};  // seconds a command of each kind takes when left alone
};

int run(const Options& o) {
  // Only missions the bot can win: a lost mission would read as a failing child.
  const std::vector<int> missions = app::built_missions(app::default_assets_dir());
  Totals totals;
  std::vector<std::thread> lanes;
  const long jobs = std::max(1L, o.jobs);
  for (long j = 0; j < jobs; ++j) {
    lanes.emplace_back([&, j] {
      Lane lane(o, totals, static_cast<int>(j), missions);
      lane.races(o.races / jobs + (j < o.races % jobs ? 1 : 0));
      lane.kills();
    });
  }
  for (auto& t : lanes) t.join();
  const long d = totals.damaged, l = totals.lost, f = totals.failures;
  std::cout << "first-creation race: " << totals.race_rounds << " rounds of two writers on a new folder\n";
  if (f > 0) std::cout << f << " children failed on their own (see above)\n";
  if (d > 0 || l > 0 || f > 0) std::cout << "the stores are in " << o.work.string() << "\n";
  std::cout << totals.landed << " kills, " << d << " damaged, " << l << " lost" << std::endl;
  return d == 0 && l == 0 && f == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage << "\n";
      return 0;
    }
    if (i + 1 >= argc) {
      std::cerr << "sniper_crashtest: " << a << " needs a value\n" << kUsage << "\n";
      return 2;
    }
    const std::string v = argv[++i];
    long n = 0;
    if (a == "--kills" && parse_count(v, 0, 100000000, n)) {
      o.kills = n;
    } else if (a == "--seed" && parse_count(v, 0, 4294967295L, n)) {
      o.seed = static_cast<unsigned long>(n);
    } else if (a == "--jobs" && parse_count(v, 1, 256, n)) {
      o.jobs = n;
    } else if (a == "--races" && parse_count(v, 0, 100000, n)) {
      o.races = n;
    } else if (a == "--sniper" && !v.empty()) {
      o.sniper = v;
    } else if (a == "--work" && !v.empty()) {
      o.work = v;
    } else {
      std::cerr << "sniper_crashtest: bad " << a << " \"" << v << "\"\n" << kUsage << "\n";
      return 2;
    }
  }
  if (::access(o.sniper.c_str(), X_OK) != 0) {
    std::cerr << "sniper_crashtest: " << o.sniper.string() << " is not an executable\n";
    return 2;
  }
  const bool own_work = o.work.empty();
  if (own_work) {
    std::string tmpl = (fs::temp_directory_path() / "sniper-crashtest-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
      std::cerr << "sniper_crashtest: cannot make a work folder in " << fs::temp_directory_path().string()
                << ": " << std::strerror(errno) << "\n";
      return 2;
    }
    o.work = tmpl;
  }
  const int code = run(o);
  // The folders of a failed run stay for a look.
  if (code == 0 && own_work) fs::remove_all(o.work);
  return code;
}
