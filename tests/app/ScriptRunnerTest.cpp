// The scenario language against a tiny game of its own: parsing, paths, inputs, expectations.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ScriptRunner.h"

namespace {

class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("script-" + std::to_string(::getpid()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "assets/scenes");
    std::ofstream(dir_ / "assets/build.json")
        << R"({"scenes": [{"name": "Yard", "file": "scenes/yard.json"}]})";
    // A canvas with a toggle to tap, tagged objects (one inactive) and a slider.
    std::ofstream(dir_ / "assets/scenes/yard.json") << R"J({"scene": "Yard", "objects": [
      {"name": "Ui", "components": [{"type": "Canvas"}], "children": [
        {"name": "Off", "components": [{"type": "RectLayout", "anchor_min": [0.4, 0.4], "anchor_max": [0.6, 0.6]},
          {"type": "Toggle", "is_on": true}]}]},
      {"name": "Lamp", "tag": "Enemy", "components": [{"type": "Text", "text": "on"}]},
      {"name": "Spare", "tag": "Enemy", "active": false},
      {"name": "Second", "tag": "Enemy", "components": [{"type": "Slider", "max_value": 4}]},
      {"name": "Holder"}]})J";
  }
  ~ScriptRunnerTest() override { std::filesystem::remove_all(dir_); }

  int run(const std::string& script) {
    std::ofstream(dir_ / "s.txt") << script;
    out_.str("");
    err_.str("");
    app::ScriptOptions o;
    o.assets_dir = dir_ / "assets";
    return app::run_script(dir_ / "s.txt", o, out_, err_);
  }
  std::filesystem::path dir_;
  std::ostringstream out_, err_;
};

TEST_F(ScriptRunnerTest, TypoStopsBeforeAnythingRunsWithTheLineAndReason) {
  EXPECT_EQ(run("pref int coins 5\nfier\n"), 2);
  EXPECT_NE(err_.str().find("line 2"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("unknown command \"fier\""), std::string::npos);
  EXPECT_EQ(run("expect pref int coins == \n"), 2) << "wrong number of arguments";
  EXPECT_EQ(run("tap \"not closed\n"), 2);
}

// Every line is checked against the command table before the first one runs: the error names the
// file, the line as written and what is wrong with it, and nothing of the script has happened yet.
TEST_F(ScriptRunnerTest, LinesAreCheckedAgainstTheCommandTable) {
  struct Case {
    std::string script;
    int code;
    std::string err;  // after "FILE: "
    std::string out;
  };
  const Case cases[] = {
      {"print pref coins\nfier\n", 2, "line 2: fier\n  unknown command \"fier\"\n", ""},
      {"aim\n", 2, "line 1: aim\n  wrong number of arguments for aim; usage: aim PATH [head|body]\n", ""},
      {"aim Lamp head now\n", 2,
       "line 1: aim Lamp head now\n  wrong number of arguments for aim; usage: aim PATH [head|body]\n", ""},
      {"fire now\n", 2, "line 1: fire now\n  wrong number of arguments for fire; usage: fire\n", ""},
      {"seed 1\nhold \"Fire1\" # a second\n", 2,
       "line 2: hold \"Fire1\" # a second\n  wrong number of arguments for hold; usage: hold KEY|BUTTON "
       "SECONDS\n",
       ""},
      {"print pref coins\nexpect pref int coins ==\n", 2,
       "line 2: expect pref int coins ==\n  wrong number of arguments for expect pref; usage: expect pref "
       "int|float|string KEY OP VALUE\n",
       ""},
      {"expect gone Lamp Spare\n", 2,
       "line 1: expect gone Lamp Spare\n  wrong number of arguments for expect gone; usage: expect gone "
       "PATH\n",
       ""},
      {"expect\n", 2,
       "line 1: expect\n  wrong number of arguments for expect; usage: expect "
       "pref|field|static|active|gone|text|timescale|scene|requested|event|advert ...\n",
       ""},
      {"expect colour Lamp red\n", 2,
       "line 1: expect colour Lamp red\n  unknown kind \"colour\" for expect; usage: expect "
       "pref|field|static|active|gone|text|timescale|scene|requested|event|advert ...\n",
       ""},
      {"print pref\n", 2,
       "line 1: print pref\n  wrong number of arguments for print pref; usage: print pref KEY\n", ""},
      {"print\n", 2,
       "line 1: print\n  wrong number of arguments for print; usage: print pref|field|static ...\n", ""},
      // Good lines run; an event takes any number of fields after its name.
      {"seed 7\npref int coins 5\nprint pref coins\nframes 0\nwait 0.1\n", 0, "", "coins = 5\n"},
      {"expect scene Splash\n", 1, "line 1: expected scene Splash, got \"\" (build index -1)\n", ""},
      {"expect event level_start a=1 b=2 c=3\n", 1, "line 1: expected event level_start, got no such event\n",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(run(c.script), c.code);
    EXPECT_EQ(err_.str(), c.err.empty() ? "" : (dir_ / "s.txt").string() + ": " + c.err);
    EXPECT_EQ(out_.str(), c.out);
  }
}

TEST_F(ScriptRunnerTest, ExpectationsPassOrStopAtTheFirstFailure) {
  EXPECT_EQ(run("pref int coins 5\nexpect pref int coins == 5\nexpect pref int coins >= 4 # comment\n"), 0)
      << err_.str();
  EXPECT_EQ(run("pref float music 0.5\nexpect pref float music < 0.4\nexpect pref int coins == 0\n"), 1);
  EXPECT_NE(err_.str().find("line 2: expected pref music < 0.4, got 0.5"), std::string::npos) << err_.str();
  EXPECT_EQ(run("pref string level_failed_complete null\nexpect pref string level_failed_complete == null\n"),
            0);
}

// A restart closes the game as at exit and opens a new one on the same saved progress: what was
// stored is there, what only the running game held (its scene, a shown object) is gone.
TEST_F(ScriptRunnerTest, RestartKeepsTheStoreAndNothingElse) {
  struct Case {
    std::string script;
    int code;
    std::string err;
  };
  const Case cases[] = {
      {"pref int coins 7\npref string gun_1_Scope_2 true\nrestart\nexpect pref int coins == 7\n"
       "expect pref string gun_1_Scope_2 == true\n",
       0, ""},
      {"scene Yard\nrestart\nexpect scene Yard\n", 1,
       "line 3: expected scene Yard, got \"\" (build index -1)\n"},
      {"scene Yard\nactivate Spare true\nrestart\nscene Yard\nexpect active Spare false\n", 0, ""},
      {"restart now\n", 2, "line 1: restart now\n  wrong number of arguments for restart; usage: restart\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(run(c.script), c.code) << err_.str();
    EXPECT_EQ(err_.str(), c.err.empty() ? "" : (dir_ / "s.txt").string() + ": " + c.err);
  }
}

// The scene the game asked for last, also one the build list lacks, which the game only logs.
TEST_F(ScriptRunnerTest, ExpectRequestedNamesTheSceneAskedFor) {
  EXPECT_EQ(run("expect requested Yard\n"), 1);
  EXPECT_NE(err_.str().find("expected requested scene Yard, got none requested"), std::string::npos)
      << err_.str();
  EXPECT_EQ(run("scene Yard\nexpect requested Yard\n"), 0) << err_.str();
  EXPECT_EQ(run("scene Yard\nexpect requested Elsewhere\n"), 1);
  EXPECT_NE(err_.str().find("got \"Yard\""), std::string::npos) << err_.str();
}

TEST_F(ScriptRunnerTest, PathsTagsClassesAndTaps) {
  std::string s =
      "scene Yard\n"
      "expect text Lamp == \"on\"\n"
      "expect active #Enemy[1] true\n"
      "expect field #Enemy[1] Slider.max_value == 4\n"
      "expect field @Slider Slider.enabled == true\n"
      "expect active Spare false\n"
      "activate Spare true\n"
      "expect active Spare true\n"
      "activate Spare false\n"
      "expect active Spare false\n"
      "expect gone Nobody\n"
      "tap Ui/Off\n"
      "expect field Ui/Off Toggle.is_on == false\n"
      "set Second Slider.value 3\n"
      "expect field Second Slider.value == 3\n"
      "print field Second Slider.value\n";
  EXPECT_EQ(run(s), 0) << err_.str();
  EXPECT_NE(out_.str().find("Second Slider.value = 3"), std::string::npos) << out_.str();
  EXPECT_EQ(run("scene Yard\nexpect active Nobody true\n"), 2) << "a path naming nothing";
  EXPECT_NE(err_.str().find("names nothing"), std::string::npos);
  EXPECT_EQ(run("scene Yard\ntap Lamp\n"), 2) << "not a button";
  EXPECT_EQ(run("scene Yard\nactivate Spare yes\n"), 2) << "activate takes true or false";
}

// A duration beyond the longest a script may wait is refused with its line, before it would turn
// into a frame count that wraps or never ends.
TEST_F(ScriptRunnerTest, WaitsAndHoldsLongerThanTheLimitAreRefused) {
  struct Case {
    std::string script;
    std::string err;  // after "FILE: "
  };
  const Case cases[] = {
      {"wait 1e10\n", "line 1: wait 1e10\n  wait of 1e10 s is longer than the longest, 3600 s\n"},
      {"frames 1\nwait 1e300\n",
       "line 2: wait 1e300\n  wait of 1e300 s is longer than the longest, 3600 s\n"},
      {"wait 3600.5\n", "line 1: wait 3600.5\n  wait of 3600.5 s is longer than the longest, 3600 s\n"},
      {"hold Fire1 1e300\n",
       "line 1: hold Fire1 1e300\n  hold of 1e300 s is longer than the longest, 3600 s\n"},
      {"hold Space 4000\n", "line 1: hold Space 4000\n  hold of 4000 s is longer than the longest, 3600 s\n"},
      {"wait-game 1e300\n",
       "line 1: wait-game 1e300\n  wait-game of 1e300 s is longer than the longest, 3600 s\n"},
      {"hold Fire1 -1\n", "line 1: hold Fire1 -1\n  hold must not be negative\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(run(c.script), 2);
    EXPECT_EQ(err_.str(), (dir_ / "s.txt").string() + ": " + c.err);
  }
}

// A file that cannot be read to its end is refused in one line naming it and the cause, not taken
// for a short script: a folder, an endless device, a file past the size limit, a missing file.
TEST_F(ScriptRunnerTest, UnreadableOrOversizedScriptFilesAreRefusedInOneLine) {
  std::filesystem::path big = dir_ / "big.txt";
  {
    std::ofstream f(big);
    // Sixteen-byte lines, so that the file cut to the limit still ends on a whole line.
    std::string line = "# padding line.\n";
    for (std::size_t n = 0; n <= app::kMaxScriptBytes; n += line.size()) f << line;
  }
  struct Case {
    std::filesystem::path file;
    std::string cause;
  };
  const Case cases[] = {
      {dir_ / "assets", "cannot read the script: Is a directory"},
      {"/dev/zero", "the script is larger than 1024 KiB"},
      {big, "the script is larger than 1024 KiB"},
      {dir_ / "none.txt", "cannot open the script: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    std::ostringstream out, err;
    app::ScriptOptions o;
    o.assets_dir = dir_ / "assets";
    EXPECT_EQ(app::run_script(c.file, o, out, err), 2);
    EXPECT_EQ(err.str(), "sniper: " + c.file.string() + ": " + c.cause + "\n");
    EXPECT_EQ(out.str(), "");
  }
  // A script just under the limit still runs.
  std::filesystem::resize_file(big, app::kMaxScriptBytes);
  std::ostringstream out, err;
  app::ScriptOptions o;
  o.assets_dir = dir_ / "assets";
  EXPECT_EQ(app::run_script(big, o, out, err), 0) << err.str();
}

}  // namespace
