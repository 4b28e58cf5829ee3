// The `sniper` executable as a player or a tool sees it: separate processes, real files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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

  // Runs sniper with the given arguments (already shell-quoted where needed).
  Outcome sniper(const std::string& args) {
    std::string out = (dir_ / "out.txt").string(), err = (dir_ / "err.txt").string();
    std::string cmd =
        std::string("'") + SNIPER_BINARY + "' " + args + " >'" + out + "' 2>'" + err + "' </dev/null";
    int status = std::system(cmd.c_str());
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
  for (const char* args :
       {"--bogus", "prefs", "prefs set int coins five", "prefs set number coins 5", "prefs get", "frobnicate",
        "--data-dir", "--size", "--size 800", "--size 800x", "--size 80x600", "--size 800x600x2",
        "--size x600", "--scene", "--scene Splash --mission 2"}) {
    Outcome r = sniper(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.err.find("usage: sniper"), std::string::npos) << args;
  }
  EXPECT_EQ(sniper("--version").code, 0);
  EXPECT_EQ(sniper("--help").code, 0);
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

}  // namespace
