// The `sniper` executable as a player or a tool sees it: separate processes, real files.
#include <gtest/gtest.h>
#include <sqlite3.h>  // to hold the store's lock the way a second process would
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

struct Outcome {
  int code;
  std::string out, err;
};

class CliTest : public ::testing::Test {
 protected:
  CliTest() {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("cli-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "data");
  }
  ~CliTest() override { std::filesystem::remove_all(dir_); }

  // Runs sniper with the given arguments (already shell-quoted where needed). As `nobody` when the
  // tests run as root, so that file permissions hold for it.
  Outcome sniper(const std::string& args, bool unprivileged = false) {
    std::string out = (dir_ / "out.txt").string(), err = (dir_ / "err.txt").string();
    std::string cmd =
        std::string("'") + SNIPER_BINARY + "' " + args + " >'" + out + "' 2>'" + err + "' </dev/null";
    int status = -1;
    if (unprivileged && ::getuid() == 0) {
      for (const std::string& f : {out, err}) {
        std::ofstream{f};
        std::filesystem::permissions(f, std::filesystem::perms::all & ~std::filesystem::perms::owner_exec &
                                            ~std::filesystem::perms::group_exec &
                                            ~std::filesystem::perms::others_exec);
      }
      const pid_t pid = ::fork();
      if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(126);
        ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
      }
      ::waitpid(pid, &status, 0);
    } else {
      status = std::system(cmd.c_str());
    }
    Outcome r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
    return r;
  }
  std::string data() const { return "--data-dir '" + (dir_ / "data").string() + "'"; }
  static std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::filesystem::path dir_;
};

TEST_F(CliTest, ValueSetInOneProcessIsReadInTheNext) {
  EXPECT_EQ(sniper(data() + " prefs set int coins 5").code, 0);
  Outcome r = sniper(data() + " prefs get coins");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "5\n");
  EXPECT_EQ(sniper(data() + " prefs set float music 0.25").code, 0);
  EXPECT_EQ(sniper(data() + " prefs set string level_failed_complete \"null\"").code, 0);
  r = sniper(data() + " prefs list");
  EXPECT_EQ(r.out, "coins int 5\nlevel_failed_complete string null\nmusic float 0.25\n");
  EXPECT_EQ(sniper(data() + " prefs delete coins").code, 0);
  EXPECT_EQ(sniper(data() + " prefs get coins").code, 1);
}

TEST_F(CliTest, BadCommandLinesPrintOneUsageLineAndExit2) {
  for (const char* args : {"--bogus",
                           "prefs",
                           "prefs set int coins five",
                           "prefs set number coins 5",
                           "prefs get",
                           "frobnicate",
                           "--data-dir",
                           "--size",
                           "--size 800",
                           "--size 800x",
                           "--size 80x600",
                           "--size 800x600x2",
                           "--size x600",
                           "--scene",
                           "--scene Splash --mission 2",
                           "--data-dir= prefs list",
                           "--assets= lint",
                           "autoplay --seed -1",
                           "autoplay --seed 4294967296",
                           "autoplay --seed 12x",
                           "autoplay --scheme",
                           "autoplay --scheme arcade --all",
                           "autoplay --mission 49",
                           "autoplay --scheme workshop --mission 0",
                           "autoplay --scheme workshop --mission 23",
                           "autoplay --mission 23 --scheme workshop",
                           "autoplay --scheme workshop --new-player"}) {
    Outcome r = sniper(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.err.find("usage: sniper"), std::string::npos) << args;
  }
  EXPECT_EQ(sniper("--version").code, 0);
  EXPECT_EQ(sniper("--help").code, 0);
}

TEST_F(CliTest, AutoplayPlaysTheMissionsOrTheTimedStagesAndRefusesAnyOtherScheme) {
  for (const char* scheme : {"arcade", "\"\""}) {
    Outcome r = sniper(std::string("autoplay --scheme ") + scheme + " --mission 1");
    EXPECT_EQ(r.code, 2) << scheme;
    // One line naming the schemes there are, then the usage.
    const std::string first = r.err.substr(0, r.err.find('\n'));
    EXPECT_NE(first.find("unknown scheme"), std::string::npos) << r.err;
    EXPECT_NE(first.find("missions, workshop or stages"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("usage: sniper "), first.size() + 1) << r.err;
  }
  // The stages count from 1 to 50.
  for (const char* args : {"--mission 0", "--mission 51", "--mission 3 --all", "--frames 3"}) {
    Outcome r = sniper(std::string("autoplay --scheme stages ") + args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.err.find("usage: sniper autoplay --scheme stages"), std::string::npos) << args;
  }
  Outcome r = sniper(data() + " autoplay --scheme stages --mission 3");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("stage 3: won"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n1 won, 0 lost\n"), std::string::npos) << r.out;
}

TEST_F(CliTest, DamagedStoreIsSetAsideAndTheGameStartsFromDefaults) {
  {
    std::ofstream f(dir_ / "data/prefs.db");
    f << "this is not a database, just bytes that used to be one";
  }
  Outcome r = sniper(data() + " prefs list");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("prefs.db"), std::string::npos);
  int aside = 0;
  for (auto& e : std::filesystem::directory_iterator(dir_ / "data"))
    if (e.path().filename().string().find("prefs.db.damaged-") == 0) ++aside;
  EXPECT_EQ(aside, 1) << "the damaged file is kept";
  EXPECT_EQ(sniper(data() + " prefs set int coins 7").code, 0);
  EXPECT_EQ(sniper(data() + " prefs get coins").out, "7\n");
}

// Two players' tools saving at the same moment into a folder with no store yet: each must find the
// store the other is creating and wait for it, not take it for damage and start over.
TEST_F(CliTest, TwoProcessesCreatingTheStoreTogetherKeepBothValues) {
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::filesystem::path data = dir_ / ("race-" + std::to_string(round));
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> writers;
    for (const char* key : {"coins", "score"}) {
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        ::close(gate[1]);
        char c;
        while (::read(gate[0], &c, 1) > 0) {
        }
        const std::string log = (dir_ / (std::string(key) + ".err")).string();
        if (!std::freopen(log.c_str(), "w", stderr)) ::_exit(125);
        ::execl(SNIPER_BINARY, SNIPER_BINARY, "--data-dir", data.c_str(), "prefs", "set", "int", key,
                std::string(key) == "coins" ? "12" : "34", static_cast<char*>(nullptr));
        ::_exit(127);
      }
      writers.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);  // both writers start now
    for (const pid_t pid : writers) {
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    EXPECT_EQ(slurp((dir_ / "coins.err").string()) + slurp((dir_ / "score.err").string()), "");
    const Outcome r = sniper("--data-dir '" + data.string() + "' prefs list");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "coins int 12\nscore int 34\n");
    for (auto& e : std::filesystem::directory_iterator(data))
      EXPECT_EQ(e.path().filename().string().find("prefs.db.damaged-"), std::string::npos) << e.path();
  }
}

// A command that saved nothing says so: non-zero, one line naming the folder, and the store as it was.
TEST_F(CliTest, AChangeThatCannotBeSavedFailsWithOneLineNamingTheFolder) {
  const std::filesystem::path store_dir = dir_ / "data";
  ASSERT_EQ(sniper(data() + " prefs set int coins 5").code, 0);
  {
    std::ofstream f(dir_ / "plain-file");
    f << "a file where the data folder should be";
  }
  const std::filesystem::path under_file = dir_ / "plain-file" / "sniper";

  struct Case {
    const char* what;
    std::filesystem::path folder;
    bool locked;
    bool unprivileged;  // the store belongs to root and is read-only for this process
  };
  const Case cases[] = {
      {"data folder under a regular file", under_file, false, false},
      {"store locked by another process", store_dir, true, false},
      {"read-only store", store_dir, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sqlite3* holder = nullptr;
    if (c.locked) {
      ASSERT_EQ(sqlite3_open((store_dir / "prefs.db").c_str(), &holder), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(holder,
                             "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                             "UPDATE prefs SET value = value WHERE key = 'coins';",
                             nullptr, nullptr, nullptr),
                SQLITE_OK)
          << sqlite3_errmsg(holder);
    }
    const std::string where = "--data-dir '" + c.folder.string() + "'";
    for (const char* command : {"prefs set int coins 9", "prefs delete coins"}) {
      SCOPED_TRACE(command);
      const Outcome r = sniper(where + " " + command, c.unprivileged);
      EXPECT_NE(r.code, 0);
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      EXPECT_NE(r.err.find(c.folder.string()), std::string::npos) << r.err;
    }
    const Outcome listed = sniper(where + " prefs list", c.unprivileged);
    if (c.unprivileged) {
      EXPECT_EQ(listed.code, 0) << "a store that can only be read still lists: " << listed.err;
      EXPECT_EQ(listed.out, "coins int 5\n");
    } else {
      EXPECT_NE(listed.code, 0) << "listed \"" << listed.out << "\" from a store it could not read";
      EXPECT_EQ(listed.out, "");
    }
    if (holder) sqlite3_close(holder);
    EXPECT_EQ(sniper(data() + " prefs get coins").out, "5\n") << "the store changed";
  }
}

// A save that fails on a full disk: the command fails and says so once, not once for the save and
// again when the store closes.
TEST_F(CliTest, AFailedSaveOnAFullDiskPrintsOneLine) {
  ASSERT_EQ(sniper(data() + " prefs set int coins 5").code, 0);
  const std::string big(100000, 'b');
  // The shell's file size limit stands in for the full disk; SIGXFSZ is ignored so that the write
  // fails instead of ending the process.
  std::string out = (dir_ / "out.txt").string(), err = (dir_ / "err.txt").string();
  const std::string cmd = "trap '' XFSZ; ulimit -f 64; exec '" + std::string(SNIPER_BINARY) + "' " + data() +
                          " prefs set string person " + big + " >'" + out + "' 2>'" + err + "' </dev/null";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string lines = slurp(err);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
  EXPECT_NE(lines.find((dir_ / "data").string()), std::string::npos) << lines;
  EXPECT_EQ(sniper(data() + " prefs get coins").out, "5\n");
  EXPECT_EQ(sniper(data() + " prefs get person").code, 1);
}

// The folder flags in both spellings, and the commands that play a mission using the saved
// progress of --data-dir.
TEST_F(CliTest, FolderFlagsWorkInBothSpellingsAndEveryCommandUsesTheDataFolder) {
  const std::string folder = (dir_ / "data").string();
  EXPECT_EQ(sniper("--data-dir='" + folder + "' prefs set int coins 40").code, 0);
  EXPECT_EQ(sniper(data() + " prefs get coins").out, "40\n");
  std::filesystem::create_directories(dir_ / "assets/templates");
  std::ofstream(dir_ / "assets/templates/bad.json")
      << R"({"root": {"name": "Bad", "position": [1, "x", 3]}})";
  Outcome r = sniper("--assets='" + (dir_ / "assets").string() + "' lint");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("bad.json: /root/position"), std::string::npos) << r.err;

  // Starting the mission stores its index in the store of the data folder.
  r = sniper(data() + " run --mission 1 --frames 3");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(sniper(data() + " prefs get level_num").out, "1\n");
  // A won mission pays its coins into the same store; any seed of the unsigned range is taken.
  r = sniper(data() + " autoplay --mission 1 --seed 4294967295");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  const Outcome coins = sniper(data() + " prefs get coins");
  EXPECT_GT(std::stoi(coins.out), 40) << r.out;
}

TEST_F(CliTest, LintNamesTheFileAndPointerOfABrokenAsset) {
  std::filesystem::create_directories(dir_ / "assets/templates");
  std::ofstream(dir_ / "assets/templates/good.json") << R"({"root": {"name": "Good"}})";
  std::ofstream(dir_ / "assets/templates/bad.json")
      << R"({"root": {"name": "Bad", "position": [1, "x", 3]}})";
  Outcome r = sniper("--assets '" + (dir_ / "assets").string() + "' lint");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("bad.json: /root/position"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("good.json"), std::string::npos);
  r = sniper("--assets '" + (dir_ / "assets").string() + "' lint '" +
             (dir_ / "assets/templates/good.json").string() + "'");
  EXPECT_EQ(r.code, 0) << r.err;
}

// Numbers the game cannot hold are refused by lint with the place, not an abort.
TEST_F(CliTest, LintRefusesANumberBeyondDoubleWithItsPointer) {
  std::filesystem::create_directories(dir_ / "assets/templates");
  std::ofstream(dir_ / "assets/templates/huge.json")
      << R"({"root": {"name": "Huge", "position": [1, 1e400, 3]}})";
  Outcome r = sniper("--assets '" + (dir_ / "assets").string() + "' lint");
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find("huge.json: /root/position/1: expected a number that fits a double"),
            std::string::npos)
      << r.err;
}

// The build list is linted too: a second scene under a name already taken fails with its place.
TEST_F(CliTest, LintChecksTheBuildList) {
  std::filesystem::create_directories(dir_ / "assets/scenes");
  std::ofstream(dir_ / "assets/scenes/a.json") << R"({"scene": "A", "objects": []})";
  std::ofstream(dir_ / "assets/build.json")
      << R"({"scenes": [{"name": "A", "file": "scenes/a.json"}, {"name": "A", "file": "scenes/a.json"}]})";
  Outcome r = sniper("--assets '" + (dir_ / "assets").string() + "' lint");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("build.json: /scenes/1/name"), std::string::npos) << r.err;
}

// The game reads its build list through lint's check: a broken list stops each front end that
// starts a game before anything plays, with lint's own line for it and exit 1.
TEST_F(CliTest, ABrokenBuildListIsRefusedAtStartInLintsWords) {
  const std::filesystem::path assets = dir_ / "assets";
  std::filesystem::create_directories(assets / "scenes");
  std::filesystem::create_directories(assets / "templates");
  std::ofstream(assets / "scenes/a.json") << R"({"scene": "A", "objects": []})";
  std::ofstream(assets / "templates/t.json") << R"({"root": {"name": "T"}})";
  std::ofstream(dir_ / "outside.json") << R"({"scene": "Out", "objects": []})";
  const std::string a = R"({"name": "A", "file": "scenes/a.json"})";
  struct Case {
    std::string list;
    const char* pointer;  // of lint's first error
  };
  const Case cases[] = {
      {R"({"scenes": {"name": "A"}})", "/scenes"},
      {R"({"scenes": [)" + a + R"(], "extras": []})", "/extras"},
      {R"({"scenes": [{"name": "", "file": "scenes/a.json"}]})", "/scenes/0/name"},
      {R"({"scenes": [)" + a + ", " + a + "]}", "/scenes/1/name"},
      {R"({"scenes": [{"name": "A", "file": "scenes/gone.json"}]})", "/scenes/0/file"},
      {R"({"scenes": [{"name": "A", "file": "../outside.json"}]})", "/scenes/0/file"},
      {R"({"scenes": [{"name": "A", "file": "templates/t.json"}]})", "/scenes/0/file"},
  };
  const std::string at = "--assets '" + assets.string() + "' " + data();
  std::string line;
  for (const Case& c : cases) {
    std::ofstream(assets / "build.json", std::ios::trunc) << c.list;
    const Outcome lint = sniper(at + " lint");
    ASSERT_EQ(lint.code, 1) << c.list;
    line = lint.err.substr(0, lint.err.find('\n') + 1);
    ASSERT_EQ(line.rfind("error: " + (assets / "build.json").string() + ": " + c.pointer + ": ", 0), 0u)
        << c.list << "\n"
        << lint.err;
    const Outcome run = sniper(at + " run --mission 0 --frames 1");
    EXPECT_EQ(run.code, 1) << c.list;
    EXPECT_EQ(run.err, line) << c.list;
  }
  // The scenario runner and the bot refuse it the same way (the last list above).
  std::ofstream(dir_ / "wait.txt") << "wait 0.1\n";
  const Outcome script = sniper(at + " script '" + (dir_ / "wait.txt").string() + "'");
  EXPECT_EQ(script.code, 1);
  EXPECT_EQ(script.err, line);
  const Outcome bot = sniper(at + " autoplay --mission 0");
  EXPECT_EQ(bot.code, 1);
  EXPECT_EQ(bot.err, line);
}

// A file linted on its own resolves its templates in the assets folder it sits in (the one holding
// build.json), not in the game's default folder.
TEST_F(CliTest, LintOfOneFileUsesTheAssetsFolderItIsIn) {
  const std::filesystem::path assets = dir_ / "mine";
  std::filesystem::create_directories(assets / "templates/props");
  std::ofstream(assets / "build.json") << R"({"scenes": []})";
  std::ofstream(assets / "templates/part.json") << R"({"root": {"name": "Part"}})";
  struct Case {
    const char* instance;
    int code;
    const char* words;  // in the errors; null when none
  };
  for (const Case& c : {Case{"templates/part", 0, nullptr},
                        Case{"templates/gone", 1, "user.json: /root/children/0/instance"}}) {
    std::ofstream(assets / "templates/props/user.json", std::ios::trunc)
        << R"({"root": {"name": "User", "children": [{"instance": ")" << c.instance << R"("}]}})";
    Outcome r = sniper("lint '" + (assets / "templates/props/user.json").string() + "'");
    EXPECT_EQ(r.code, c.code) << c.instance << ": " << r.err;
    if (c.words) {
      EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
    }
  }
}

// A mission whose template is refused is not played as an empty mission.
TEST_F(CliTest, RunFailsWhenTheMissionTemplateIsRefused) {
  std::filesystem::path assets = dir_ / "assets";
  std::filesystem::copy(std::filesystem::path(SNIPER_TEST_DATA).parent_path().parent_path() / "assets",
                        assets, std::filesystem::copy_options::recursive);
  Outcome r = sniper("--assets '" + assets.string() + "' run --mission 1 --frames 2");
  ASSERT_EQ(r.code, 0) << r.err;
  std::ofstream(assets / "missions/m01.json", std::ios::trunc)
      << R"({"root": {"name": "m01", "scale": 1e38}})";
  r = sniper("--assets '" + assets.string() + "' run --mission 1 --frames 2");
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.err.find("m01.json: /root/scale"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("mission 1's template did not load"), std::string::npos) << r.err;
}

// `run --scene` opens a scene of the build list without a window; a name the list lacks is refused
// in one line that names the scenes there are.
TEST_F(CliTest, RunOpensAnySceneOfTheBuildListAndRefusesOthersNamingThem) {
  std::filesystem::path assets = dir_ / "assets";
  std::filesystem::create_directories(assets / "scenes");
  std::ofstream(assets / "build.json") << R"({"scenes": [{"name": "Yard", "file": "scenes/yard.json"},
      {"name": "Back Gate", "file": "scenes/gate.json"}]})";
  std::ofstream(assets / "scenes/yard.json") << R"({"scene": "Yard", "objects": [{"name": "Tree"}]})";
  std::ofstream(assets / "scenes/gate.json") << R"({"scene": "Back Gate", "objects": [{"name": "Gate"}]})";
  const std::string a = "--assets '" + assets.string() + "' ";
  Outcome r = sniper(a + "run --scene 'Back Gate' --frames 120");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("t    1.0 s  timescale 1.00  scene \"Back Gate\"\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("scene \"Back Gate\" after 120 frames (now \"Back Gate\")"), std::string::npos)
      << r.out;
  // The same refusal, before any window opens, for the window's --scene.
  for (const std::string args : {"run --scene Nowhere", "--scene Nowhere"}) {
    r = sniper(a + args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_EQ(r.err,
              "sniper: no scene \"Nowhere\" in the build list; the scenes are \"Yard\", \"Back Gate\"\n")
        << args;
    EXPECT_EQ(r.out, "") << args;
  }
  for (const char* args : {"run", "run --scene", "run --scene Yard --mission 1",
                           "run --scene Yard --new-player", "run --scene Yard --frames x"}) {
    r = sniper(a + args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.err.find("usage: sniper"), std::string::npos) << args;
  }
}

// The game's own front ends open headless and run without a complaint in the log.
TEST_F(CliTest, TheWorkshopFrontEndsRunHeadlessWithoutAComplaint) {
  const std::string assets =
      (std::filesystem::path(SNIPER_TEST_DATA).parent_path().parent_path() / "assets").string();
  for (const char* scene : {"Workshop Menu", "Workshop Rifles"}) {
    Outcome r = sniper("--assets '" + assets + "' run --scene '" + scene + "' --frames 180");
    EXPECT_EQ(r.code, 0) << scene << r.err;
    EXPECT_EQ(r.err, "") << scene;
    EXPECT_NE(r.out.find("(now \"" + std::string(scene) + "\")"), std::string::npos) << r.out;
  }
}

// The bot keeps its progress where it is told: the coins of a won mission are in that folder's store
// afterwards, on top of what was there.
TEST_F(CliTest, AutoplayKeepsItsProgressInTheDataFolder) {
  ASSERT_EQ(sniper(data() + " prefs set int coins 1000").code, 0);
  const Outcome played = sniper(data() + " autoplay --mission 1");
  ASSERT_EQ(played.code, 0) << played.out << played.err;
  const size_t plus = played.out.find("+");
  ASSERT_NE(plus, std::string::npos) << played.out;
  const int won = std::atoi(played.out.c_str() + plus + 1);
  EXPECT_GT(won, 0) << played.out;
  const Outcome coins = sniper(data() + " prefs get coins");
  EXPECT_EQ(coins.code, 0) << coins.err;
  EXPECT_EQ(coins.out, std::to_string(1000 + won) + "\n");
}

}  // namespace
