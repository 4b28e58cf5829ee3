// Loading scenes and templates: what loads, how references resolve, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/data/ContentLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

using namespace eng;

namespace {

// Writes small JSON files into a folder of its own, lets an App read them, and checks either the
// objects that come out or the first issue reported. Holder carries one field of each kind that
// content can set, and the ContentTest fixture registers it, owns the folder and collects the log.
// Templates are reached through spawn(), scenes through the scene manager, and the content
// library's check functions look at a file without adding anything to the scene. The refusal tests
// are tables: each row holds a broken text, the JSON pointer the issue must carry and some words
// of its message.
struct Holder : Component {
  int count = 0;
  float speed = 1;
  bool flag = false;
  std::string label;
  Vec3 offset;
  Quat turn;
  Color tint;
  Ref<GameObject> target;
  Ref<Holder> partner;
  std::vector<Ref<GameObject>> points;
  std::vector<int> numbers;
  TemplateRef spawnable;
  static void describe(ClassBuilder<Holder>& c) {
    c.field("count", &Holder::count).field("speed", &Holder::speed).field("flag", &Holder::flag);
    c.field("label", &Holder::label).field("offset", &Holder::offset).field("turn", &Holder::turn);
    c.field("tint", &Holder::tint).field("target", &Holder::target).field("partner", &Holder::partner);
    c.field("points", &Holder::points)
        .field("numbers", &Holder::numbers)
        .field("spawnable", &Holder::spawnable);
  }
};

// Has no fields. It gives a refusal case an object that carries a component, but no Holder for a
// reference to land on.
struct Other : Component {};

class ContentTest : public ::testing::Test {
 protected:
  ContentTest() {
    // Process id and test name keep tests that run at the same time out of each other's files. A
    // parameterised test has a '/' in its name, which makes this a nested path; create_directories
    // below makes the parents too.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("content-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left behind by an earlier run with the same id would bring in files the test did
    // not write.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "templates");
    std::filesystem::create_directories(dir_ / "scenes");
    auto reg = std::make_shared<ClassRegistry>();
    reg->add<Holder>("Holder");
    reg->add<Other>("Other");
    AppOptions o;
    o.classes = reg;
    o.assets_dir = dir_;
    // No build list has been written when the App is made, so it must not look for one.
    o.load_build_list = false;
    app = std::make_unique<App>(o);
    app->log().set_sink([this](LogLevel, std::string_view l) { logs.emplace_back(l); });
  }
  ~ContentTest() override {
    // The App has to go first: its log sink writes into logs, which is declared after app and
    // would otherwise be destroyed before it.
    app.reset();
    std::filesystem::remove_all(dir_);
  }
  // The temporary stream is closed at the end of the statement, so the file is complete when the
  // next line reads it. The folder must already exist.
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }
  std::filesystem::path dir_;
  std::unique_ptr<App> app;
  std::vector<std::string> logs;
};

TEST_F(ContentTest, TemplateFieldsAndReferencesResolveInEachCopy) {
  write("templates/thing.json", R"({"root": {"name": "Thing", "components": [
      {"type": "Holder", "count": 3, "speed": 2.5, "flag": true, "label": "人质", "offset": [1, 2, 3],
       "turn": [0, 90, 0], "tint": "#FF8000", "target": "Arm/Hand", "partner": "Arm",
       "points": [".", "Arm"], "numbers": [4, 5], "spawnable": "templates/thing"}],
    "children": [{"name": "Arm", "position": [0, 1, 0], "components": [{"type": "Holder"}],
                  "children": [{"name": "Hand", "active": false}]}]}})");
  // Two copies are made so that a reference leading into the wrong one would show.
  GameObject* a = app->spawn("templates/thing", {10, 0, 0}, {}, nullptr);
  GameObject* b = app->spawn("templates/thing", {20, 0, 0}, {}, nullptr);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->name(), "Thing(Clone)");
  auto* h = a->get_component<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->count, 3);
  EXPECT_FLOAT_EQ(h->speed, 2.5f);
  EXPECT_TRUE(h->flag);
  EXPECT_EQ(h->label, "人质");
  EXPECT_EQ(h->offset, (Vec3{1, 2, 3}));
  // Three numbers for a rotation are Euler angles in degrees, so [0, 90, 0] is a quarter turn
  // about y.
  EXPECT_NEAR(h->turn.euler_angles().y, 90, 1e-3);
  // The green byte of #FF8000 is 0x80 = 128, giving 128 / 255, about 0.502.
  EXPECT_NEAR(h->tint.g, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(h->target.get(), a->find("Arm/Hand")) << "references point into their own copy";
  // The file names an object, "Arm", but the field is a Ref<Holder>, so loading picks the Holder
  // on that object.
  EXPECT_EQ(h->partner.get(), a->find("Arm")->get_component<Holder>());
  ASSERT_EQ(h->points.size(), 2u);
  // "." stands for the object that carries the component.
  EXPECT_EQ(h->points[0].get(), a);
  EXPECT_EQ(h->numbers, (std::vector<int>{4, 5}));
  // A template field holds only a path, so a template may name itself here. An instance of itself
  // would be an endless loop and is refused.
  EXPECT_EQ(h->spawnable.path, "templates/thing");
  EXPECT_EQ(b->get_component<Holder>()->target.get(), b->find("Arm/Hand"));
  // Arm sits at (0, 1, 0) below a root spawned at x = 10, so its world x is 10.
  EXPECT_NEAR(a->find("Arm")->position().x, 10, 1e-5);
  EXPECT_FALSE(a->find("Arm/Hand")->active_self());
}

TEST_F(ContentTest, InstancesWithOverridesInAScene) {
  write("templates/person.json",
        R"({"root": {"name": "Person", "components": [{"type": "Holder", "target": "Hat"}],
      "children": [{"name": "Hat", "active": false, "components": [{"type": "Holder", "count": 1}]}]}})");
  // An override key is a path inside the instance, then '>', then either an object property such
  // as active or a Class.field pair. The path "." means the root of the instance.
  write("scenes/street.json", R"({"scene": "Street", "objects": [
      {"name": "Boss", "instance": "templates/person", "position": [5, 0, 0],
       "override": {"Hat>active": true, "Hat>Holder.count": 7, ".>Holder.partner": "Watcher"}},
      {"name": "Watcher", "components": [{"type": "Holder", "target": "Boss/Hat", "points": ["Boss", "Watcher"]}]}]})");
  app->scenes().add("Street", dir_ / "scenes/street.json");
  ASSERT_TRUE(app->scenes().load_now("Street"));
  GameObject* boss = app->find("Boss");
  ASSERT_NE(boss, nullptr);
  GameObject* hat = boss->find("Hat");
  ASSERT_NE(hat, nullptr);
  EXPECT_TRUE(hat->active_self());
  EXPECT_EQ(hat->get_component<Holder>()->count, 7);
  // Paths written in a template are resolved inside the instance, so "Hat" needs no "Boss/" in
  // front of it.
  EXPECT_EQ(boss->get_component<Holder>()->target.get(), hat) << "the template's own reference";
  GameObject* watcher = app->find("Watcher");
  // Paths in an override are resolved from the scene. Watcher comes after Boss in the file, so
  // references have to wait until all the objects exist.
  EXPECT_EQ(boss->get_component<Holder>()->partner.get(), watcher->get_component<Holder>());
  EXPECT_EQ(watcher->get_component<Holder>()->target.get(), hat);
  EXPECT_EQ(watcher->get_component<Holder>()->points[1].get(), watcher);
}

struct Broken {
  // Becomes the end of the test's name, so it must be unique and may hold only characters that
  // GoogleTest allows in names.
  const char* name;
  const char* text;
  // Empty means the document as a whole, as for text that is not valid JSON.
  const char* pointer;  // where the refusal must point
  const char* words;    // part of the message
};

// Adds the table row to the content fixture, so each row runs with its own folder, App and log.
class RefusalTest : public ContentTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(RefusalTest, BrokenTemplateIsRefusedWholeWithFileAndPointer) {
  const Broken& b = GetParam();
  // Gives the rows about overrides an instance that loads, so the override itself is what gets
  // refused.
  write("templates/other.json", R"({"root": {"name": "Other"}})");
  write("templates/bad.json", b.text);
  auto issues = app->content().check_file(dir_ / "templates/bad.json");
  ASSERT_FALSE(issues.empty());
  // Only the first issue is compared. A broken file may report more than one, so the fault a row
  // is about must come first.
  const ContentIssue& first = issues.front();
  EXPECT_NE(first.file.find("bad.json"), std::string::npos);
  EXPECT_EQ(first.pointer, b.pointer) << first.line();
  EXPECT_NE(first.message.find(b.words), std::string::npos) << first.line();
  size_t before = app->objects().live_count();
  // The check above only reports. Spawning the same file must also return null, leave the object
  // count alone and write the refusal to the log.
  EXPECT_EQ(app->spawn("templates/bad", {}, {}, nullptr), nullptr);
  EXPECT_EQ(app->objects().live_count(), before) << "nothing half-loaded";
  ASSERT_FALSE(logs.empty());
  EXPECT_NE(logs.back().find("bad.json"), std::string::npos);
}

// Many rows sit just past a limit. 1e400 does not fit a double; 1e39 does, but is beyond the
// largest float of about 3.4e38. -2147483649 is one below the smallest int, 100001 is one past the
// Euler limit, and a quaternion of length 1.01 is off by more than 0.001. When a single element is
// at fault, the pointer ends in its index, as in /root/position/1. The function at the end names
// each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusalTest,
    ::testing::Values(
        Broken{"NotJson", "{\"root\": ", "", "not valid JSON"},
        Broken{"NoRoot", R"({"template": "x"})", "", "\"root\""},
        Broken{"UnknownTopKey", R"({"root": {"name": "a"}, "extra": 1})", "/extra", "unknown key"},
        Broken{"UnknownClass", R"({"root": {"name": "a", "components": [{"type": "Nope"}]}})",
               "/root/components/0/type", "unknown component class"},
        Broken{"UnknownField", R"({"root": {"name": "a", "components": [{"type": "Holder", "cuont": 1}]}})",
               "/root/components/0/cuont", "no field"},
        Broken{"WrongType",
               R"({"root": {"name": "a", "components": [{"type": "Holder", "count": "three"}]}})",
               "/root/components/0/count", "expected an integer"},
        Broken{"FractionForInt",
               R"({"root": {"name": "a", "components": [{"type": "Holder", "count": 1.5}]}})",
               "/root/components/0/count", "expected an integer"},
        Broken{"ShortVector", R"({"root": {"name": "a", "position": [1, 2]}})", "/root/position",
               "[x, y, z]"},
        Broken{"BadColour",
               R"({"root": {"name": "a", "components": [{"type": "Holder", "tint": "#12345"}]}})",
               "/root/components/0/tint", "colour"},
        Broken{"MissingTarget",
               R"({"root": {"name": "a", "components": [{"type": "Holder", "target": "Nope"}]}})",
               "/root/components/0/target", "no object at \"Nope\""},
        Broken{"WrongComponentClass",
               R"({"root": {"name": "a", "components": [{"type": "Holder", "partner": "B"}],
                   "children": [{"name": "B", "components": [{"type": "Other"}]}]}})",
               "/root/components/0/partner", "no component"},
        Broken{"BadListItem",
               R"({"root": {"name": "a", "components": [{"type": "Holder", "numbers": [1, "2"]}]}})",
               "/root/components/0/numbers/1", "expected an integer"},
        Broken{
            "MissingTemplateFile",
            R"({"root": {"name": "a", "components": [{"type": "Holder", "spawnable": "templates/none"}]}})",
            "/root/components/0/spawnable", "no file"},
        Broken{"NameWithSlash", R"({"root": {"name": "a/b"}})", "/root/name", "without '/'"},
        Broken{"SelfInstance", R"({"root": {"name": "a", "children": [{"instance": "templates/bad"}]}})",
               "/root/children/0/instance", "contains itself"},
        Broken{"NumberBeyondDouble",
               R"({"root": {"name": "a", "components": [{"type": "Holder", "speed": 1e400}]}})",
               "/root/components/0/speed", "fits a double"},
        Broken{"NumberBeyondDoubleInList", R"({"root": {"name": "a", "position": [1, -1e400, 0]}})",
               "/root/position/1", "fits a double"},
        Broken{"IntBeyondInt",
               R"({"root": {"name": "a", "components": [{"type": "Holder", "count": 99999999999}]}})",
               "/root/components/0/count", "from -2147483648 to 2147483647"},
        Broken{"NegativeIntBeyondInt",
               R"({"root": {"name": "a", "components": [{"type": "Holder", "numbers": [1, -2147483649]}]}})",
               "/root/components/0/numbers/1", "from -2147483648"},
        Broken{"WholeFloatBeyondInt",
               R"({"root": {"name": "a", "components": [{"type": "Holder", "count": 3e9}]}})",
               "/root/components/0/count", "from -2147483648"},
        Broken{"ZeroQuaternion", R"({"root": {"name": "a", "rotation": {"quat": [0, 0, 0, 0]}}})",
               "/root/rotation/quat", "unit quaternion"},
        Broken{
            "LongQuaternion",
            R"({"root": {"name": "a", "components": [{"type": "Holder", "turn": {"quat": [0, 0, 0, 1.01]}}]}})",
            "/root/components/0/turn/quat", "length within 0.001"},
        Broken{"QuaternionBeyondFloat", R"({"root": {"name": "a", "rotation": {"quat": [0, 1e39, 0, 1]}}})",
               "/root/rotation/quat/1", "within float range"},
        Broken{"HugeEulerAngle", R"({"root": {"name": "a", "rotation": [0, 100001, 0]}})", "/root/rotation/1",
               "from -100000 to 100000"},
        Broken{
            "HugeEulerInObject",
            R"({"root": {"name": "a", "components": [{"type": "Holder", "turn": {"euler": [-2e5, 0, 0]}}]}})",
            "/root/components/0/turn/euler/0", "from -100000 to 100000"},
        Broken{"EulerBeyondFloat", R"({"root": {"name": "a", "rotation": [0, 0, 1e39]}})", "/root/rotation/2",
               "within float range"},
        Broken{"FloatBeyondFloat",
               R"({"root": {"name": "a", "components": [{"type": "Holder", "speed": 1e39}]}})",
               "/root/components/0/speed", "within float range"},
        Broken{"VectorBeyondFloat",
               R"({"root": {"name": "a", "components": [{"type": "Holder", "offset": [0, 0, 1e39]}]}})",
               "/root/components/0/offset/2", "within float range"},
        Broken{"HugeRootScale", R"({"root": {"name": "a", "scale": 1e38}})", "/root/scale", "a scale"},
        Broken{"HugeChildScale",
               R"({"root": {"name": "a", "children": [{"name": "b", "scale": [1, 2000, 1]}]}})",
               "/root/children/0/scale", "a scale"},
        Broken{"FarPosition", R"({"root": {"name": "a", "position": [0, 2e5, 0]}})", "/root/position",
               "a position"},
        Broken{
            "FarOverridePosition",
            R"({"root": {"name": "a", "children": [{"instance": "templates/other", "override": {".>position": [1e6, 0, 0]}}]}})",
            "/root/children/0/override/.>position", "a position"},
        Broken{"InstanceLeavingAssets",
               R"({"root": {"name": "a", "children": [{"instance": "../../../../etc/passwd"}]}})",
               "/root/children/0/instance", "inside the assets folder"},
        Broken{"InstanceAbsolute", R"({"root": {"name": "a", "children": [{"instance": "/etc/passwd"}]}})",
               "/root/children/0/instance", "inside the assets folder"},
        Broken{
            "TemplateFieldLeavingAssets",
            R"({"root": {"name": "a", "components": [{"type": "Holder", "spawnable": "templates/../../other"}]}})",
            "/root/components/0/spawnable", "inside the assets folder"},
        Broken{
            "OverrideMissingObject",
            R"({"root": {"name": "a", "children": [{"instance": "templates/other", "override": {"Hat>active": true}}]}})",
            "/root/children/0/override/Hat>active", "no object"}),
    [](const ::testing::TestParamInfo<Broken>& i) { return std::string(i.param.name); });

// Rotations at the edges of what a file may hold still load, turned the way they say.
TEST_F(ContentTest, RotationsWithinTheLimitsLoad) {
  struct Case {
    const char* rotation;
    Quat expected;
  };
  // The first two rows lie exactly on the Euler limit. The third has length 1.0009, within the
  // 0.001 allowed, and must come out as the unit quaternion it is close to.
  for (const Case& c : {Case{"[0, 100000, 0]", Quat::euler(0, 100000, 0)},
                        Case{R"({"euler": [-100000, 0, 0]})", Quat::euler(-100000, 0, 0)},
                        Case{R"({"quat": [0, 0, 0, 1.0009]})", Quat{0, 0, 0, 1}},
                        Case{R"({"quat": [0, 0.7071, 0, 0.7071]})", Quat::euler(0, 90, 0)}}) {
    write("templates/turned.json", std::string(R"({"root": {"name": "a", "rotation": )") + c.rotation + "}}");
    // Each row writes the same template path, so each gets its own App and does not depend on what
    // an earlier row loaded.
    App fresh([&] {
      AppOptions o;
      o.classes = std::make_shared<ClassRegistry>();
      o.assets_dir = dir_;
      o.load_build_list = false;
      return o;
    }());
    auto t = fresh.content().load_template("templates/turned");
    ASSERT_NE(t, nullptr) << c.rotation;
    const Quat q = t->root.rotation;
    // q and -q are the same rotation, so the absolute value of the dot product is compared with 1.
    // The tolerance of 1e-4 also shows that the stored value was brought to unit length: left at
    // 1.0009 it would miss by 0.0009.
    const float dot = q.x * c.expected.x + q.y * c.expected.y + q.z * c.expected.z + q.w * c.expected.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4f) << c.rotation;
  }
}

// The build list names every scene the game can open: each entry is checked against the folder.
TEST_F(ContentTest, BuildListEntriesAreChecked) {
  // One sound scene, one with a fault inside it, and a template that is valid JSON but not a
  // scene: the rows below name them as scene files.
  write("scenes/good.json", R"({"scene": "Good", "objects": [{"name": "Alive"}]})");
  write("scenes/broken.json", R"({"scene": "Broken", "objects": [{"name": "x", "tag": 3}]})");
  write("templates/other.json", R"({"root": {"name": "Other"}})");
  struct Case {
    const char* text;
    const char* pointer;  // of the first issue; null when the list is sound
    const char* words;
  };
  // An entry's file is read as well as its path. For scenes/broken.json the pointer stays on the
  // entry in the list, and the message quotes the scene's own pointer, /objects/0/tag. Of two
  // entries with the same name the second is refused, and its message points back to the first.
  for (
      const Case& c : {
          Case{R"({"scenes": [{"name": "A", "file": "scenes/good.json"}]})", nullptr, nullptr},
          Case{R"({"scenes": {"name": "A"}})", "/scenes", "a list of scenes"},
          Case{R"({"scenes": [], "extra": 1})", "/extra", "unknown key"},
          Case{R"({"scenes": ["scenes/good.json"]})", "/scenes/0", "a scene entry"},
          Case{R"({"scenes": [{"file": "scenes/good.json"}]})", "/scenes/0/name", "the scene's name"},
          Case{R"({"scenes": [{"name": "", "file": "scenes/good.json"}]})", "/scenes/0/name", "non-empty"},
          Case{R"({"scenes": [{"name": "A"}]})", "/scenes/0/file", "the scene's file"},
          Case{R"({"scenes": [{"name": "A", "file": "scenes/good.json", "fiel": 1}]})", "/scenes/0/fiel",
               "unknown key"},
          Case{
              R"({"scenes": [{"name": "A", "file": "scenes/good.json"}, {"name": "A", "file": "scenes/good.json"}]})",
              "/scenes/1/name", "also at /scenes/0/name"},
          Case{R"({"scenes": [{"name": "A", "file": "scenes/none.json"}]})", "/scenes/0/file", "no file"},
          Case{R"({"scenes": [{"name": "A", "file": "../outside.json"}]})", "/scenes/0/file", "inside"},
          Case{R"({"scenes": [{"name": "A", "file": "/etc/passwd"}]})", "/scenes/0/file", "inside"},
          Case{R"({"scenes": [{"name": "A", "file": "scenes/broken.json"}]})", "/scenes/0/file",
               "broken.json: /objects/0/tag"},
          Case{R"({"scenes": [{"name": "A", "file": "templates/other.json"}]})", "/scenes/0/file",
               "in a scene file"},
      }) {
    write("build.json", c.text);
    auto issues = app->content().check_build_list(dir_ / "build.json");
    if (!c.pointer) {
      // GoogleTest evaluates the streamed text only when the check fails, so front() is not called
      // on an empty list.
      EXPECT_TRUE(issues.empty()) << issues.front().line();
      continue;
    }
    // ASSERT and not EXPECT, because front() below needs at least one issue.
    ASSERT_FALSE(issues.empty()) << c.text;
    EXPECT_NE(issues.front().file.find("build.json"), std::string::npos) << issues.front().line();
    EXPECT_EQ(issues.front().pointer, c.pointer) << issues.front().line();
    EXPECT_NE(issues.front().message.find(c.words), std::string::npos) << issues.front().line();
  }
}

// An animator's state table is read when the content is checked, not first when it runs.
TEST_F(ContentTest, AnimatorTablesAreCheckedWithTheContent) {
  struct Case {
    const char* fields;
    const char* pointer;  // null: the table loads
    const char* words;
  };
  // A state exists when a transition names it. "Panic" is accepted as the default because "Any ->
  // Panic" leads there, while "Any" stands for whichever state is current and cannot be started
  // in. An empty default is accepted too. A bad line is pointed at by its index, so the second of
  // two gives transitions/1.
  for (
      const Case& c : {
          Case{
              R"("default_state": "Idle", "transitions": ["Idle -> Walk when Walk", "Walk -> Idle when !Walk"])",
              nullptr, nullptr},
          Case{R"("default_state": "Panic", "transitions": ["Any -> Panic when trigger scare"])", nullptr,
               nullptr},
          Case{R"("default_state": "", "transitions": ["Idle -> Walk when Walk"])", nullptr, nullptr},
          Case{R"("transitions": ["Idle -> Walk when Walk", "Walk Idle"])",
               "/root/components/0/transitions/1", "Walk Idle"},
          Case{R"("transitions": ["Idle -> Walk when level >= lots"])", "/root/components/0/transitions/0",
               "level >= lots"},
          Case{R"("default_state": "Sleep", "transitions": ["Idle -> Walk when Walk"])",
               "/root/components/0/default_state", "\"Sleep\""},
          Case{R"("default_state": "Any", "transitions": ["Any -> Panic when trigger scare"])",
               "/root/components/0/default_state", "\"Any\""},
      }) {
    auto reg = std::make_shared<ClassRegistry>();
    // Without this the file would be refused for an unknown component class before its table was
    // looked at.
    reg->add<Animator>("Animator");
    AppOptions o;
    o.classes = reg;
    o.assets_dir = dir_;
    o.load_build_list = false;
    App fresh(o);
    // The row's fields are spliced in behind "type", and the added text closes the component, its
    // list, the root and the document.
    write("templates/anim.json",
          std::string(R"({"root": {"name": "a", "components": [{"type": "Animator", )") + c.fields + "}]}}");
    auto issues = fresh.content().check_file(dir_ / "templates/anim.json");
    if (!c.pointer) {
      EXPECT_TRUE(issues.empty()) << issues.front().line();
      continue;
    }
    ASSERT_FALSE(issues.empty()) << c.fields;
    EXPECT_EQ(issues.front().pointer, c.pointer) << issues.front().line();
    EXPECT_NE(issues.front().message.find(c.words), std::string::npos) << issues.front().line();
  }
}

// A template's animator passed its table check; an instance that changes the table through
// "override" is held to the same check, and the refusal names the instance.
TEST_F(ContentTest, AnAnimatorChangedByAnOverrideIsCheckedAgain) {
  write("templates/walker.json", R"({"root": {"name": "Walker", "children": [{"name": "Body", "components": [
      {"type": "Animator", "default_state": "Idle",
       "transitions": ["Idle -> Walk when Walk", "Walk -> Idle when !Walk"]}]}]}})");
  struct Case {
    const char* override_;
    const char* pointer;  // null: the instance loads
    const char* words;
  };
  // An override replaces the whole transitions list, and the result is checked together with what
  // the template still supplies. ["Idle -> Run when Run"] loads because the template's default
  // "Idle" is in the new list; ["Run -> Walk when Walk"] is refused because it is not. That
  // refusal points at the transitions key, as default_state was not written in this file.
  for (const Case& c : {
           Case{R"("Body>Animator.transitions": ["Idle -> Run when Run"])", nullptr, nullptr},
           Case{R"("Body>Animator.default_state": "Walk")", nullptr, nullptr},
           Case{R"("Body>Animator.speed": 2)", nullptr, nullptr},
           Case{R"("Body>Animator.transitions": ["Idle -> Walk when Walk", "Walk Idle"])",
                "/objects/0/override/Body>Animator.transitions/1", "\"Guard 1\" sets Animator.transitions"},
           Case{R"("Body>Animator.transitions": ["Idle -> Walk when level >= lots"])",
                "/objects/0/override/Body>Animator.transitions/0", "level >= lots"},
           Case{R"("Body>Animator.default_state": "Sleep")",
                "/objects/0/override/Body>Animator.default_state", "\"Sleep\""},
           // The template's own "Idle" is no longer in the table the instance gives it.
           Case{R"("Body>Animator.transitions": ["Run -> Walk when Walk"])",
                "/objects/0/override/Body>Animator.transitions", "Animator.default_state from its template"},
       }) {
    auto reg = std::make_shared<ClassRegistry>();
    reg->add<Animator>("Animator");
    AppOptions o;
    o.classes = reg;
    o.assets_dir = dir_;
    o.load_build_list = false;
    App fresh(o);
    // The row is placed between the braces of "override", so each row is one complete key and
    // value.
    write("scenes/street.json",
          std::string(
              R"({"scene": "Street", "objects": [{"instance": "templates/walker", "name": "Guard 1", )") +
              R"("override": {)" + c.override_ + "}}]}");
    auto issues = fresh.content().check_file(dir_ / "scenes/street.json");
    if (!c.pointer) {
      EXPECT_TRUE(issues.empty()) << issues.front().line();
      continue;
    }
    ASSERT_FALSE(issues.empty()) << c.override_;
    EXPECT_NE(issues.front().file.find("street.json"), std::string::npos) << issues.front().line();
    EXPECT_EQ(issues.front().pointer, c.pointer) << issues.front().line();
    EXPECT_NE(issues.front().message.find(c.words), std::string::npos) << issues.front().line();
    // A scene may hold many instances of one template, so the message has to say which one is
    // meant.
    EXPECT_NE(issues.front().message.find("\"Guard 1\""), std::string::npos) << issues.front().line();
  }
}

// Instances of templates that are not there, or that lead back to themselves, are refused with the
// template named and the whole loop spelled out.
TEST_F(ContentTest, UnknownAndLoopingInstancesNameTheTemplates) {
  // Each of a, b and c is sound by itself; only following the instances from file to file closes
  // the loop.
  write("templates/a.json", R"({"root": {"name": "A", "children": [{"instance": "templates/b"}]}})");
  write("templates/b.json", R"({"root": {"name": "B", "children": [{"instance": "templates/c"}]}})");
  write("templates/c.json", R"({"root": {"name": "C", "children": [{"instance": "templates/a"}]}})");
  write("templates/lost.json",
        R"({"root": {"name": "L", "children": [{"name": "x"}, {"instance": "templates/gone"}]}})");
  struct Case {
    const char* file;
    const char* pointer;
    const char* words;
  };
  // The loop is spelled out from the file being checked, so the same three templates read a, b, c,
  // a from one end and c, a, b, c from the other. The pointer names the instance entry in that
  // file, and not the place further on where the loop closes.
  for (const Case& c :
       {Case{"templates/lost.json", "/root/children/1/instance", "unknown template \"templates/gone\""},
        Case{"templates/a.json", "/root/children/0/instance",
             "contains itself: templates/a -> templates/b -> templates/c -> templates/a"},
        Case{"templates/c.json", "/root/children/0/instance",
             "contains itself: templates/c -> templates/a -> templates/b -> templates/c"}}) {
    App fresh([&] {
      AppOptions o;
      o.classes = std::make_shared<ClassRegistry>();
      o.assets_dir = dir_;
      o.load_build_list = false;
      return o;
    }());
    auto issues = fresh.content().check_file(dir_ / c.file);
    ASSERT_FALSE(issues.empty()) << c.file;
    EXPECT_NE(issues.front().file.find(c.file), std::string::npos) << issues.front().line();
    EXPECT_EQ(issues.front().pointer, c.pointer) << issues.front().line();
    EXPECT_NE(issues.front().message.find(c.words), std::string::npos) << issues.front().line();
  }
}

// A file nested past the limits is refused with a pointer, not read until the stack runs out.
TEST_F(ContentTest, DeepNestingIsRefusedNotOverflowed) {
  struct Case {
    int levels;
    const char* words;
  };
  // Two limits are at work. Each level opens a list and an object, so 65 levels make 2 + 2 * 65 =
  // 132 nested brackets, under 256, and the limit on children speaks first. 3000 levels make 6002
  // and meet the limit on JSON nesting. Exactly kMaxChildDepth levels must still load.
  for (const Case& c : {Case{kMaxChildDepth + 1, "children nested deeper than 64"},
                        Case{3000, "nested deeper than 256 lists"}, Case{kMaxChildDepth, nullptr}}) {
    std::string text = R"({"root": {"name": "n")";
    for (int i = 0; i < c.levels; ++i) text += R"(, "children": [{"name": "n")";
    // Closes each child object and its list, one pair for each level opened above; the last two
    // braces end the root and the document.
    for (int i = 0; i < c.levels; ++i) text += "}]";
    text += "}}";
    std::string file = "templates/deep" + std::to_string(c.levels) + ".json";
    write(file, text);
    auto issues = app->content().check_file(dir_ / file);
    if (!c.words) {
      EXPECT_TRUE(issues.empty()) << issues.front().line();
      continue;
    }
    ASSERT_FALSE(issues.empty()) << c.levels;
    EXPECT_NE(issues.front().message.find(c.words), std::string::npos) << issues.front().line();
    // rfind with position 0 can match only at the start, so this asks whether the pointer begins
    // with that path. How far down it reaches depends on which limit was met.
    EXPECT_EQ(issues.front().pointer.rfind("/root/children/0/children/0", 0), 0u) << issues.front().line();
  }
}

// A path reaching out of the assets folder is refused even where code asks for it by name.
TEST_F(ContentTest, TemplatePathOutsideTheAssetsIsRefused) {
  // The second App's assets folder lies inside the test's folder, so templates/other.json does
  // exist one level above it. The refusal is therefore about where the file lies and not about a
  // missing file.
  std::filesystem::create_directories(dir_ / "inner");
  write("templates/other.json", R"({"root": {"name": "Other"}})");
  App inner_app([&] {
    AppOptions o;
    o.classes = std::make_shared<ClassRegistry>();
    o.assets_dir = dir_ / "inner";
    o.load_build_list = false;
    return o;
  }());
  std::vector<std::string> inner_logs;
  inner_app.log().set_sink([&](LogLevel, std::string_view l) { inner_logs.emplace_back(l); });
  EXPECT_EQ(inner_app.spawn("../templates/other", {}, {}, nullptr), nullptr);
  ASSERT_FALSE(inner_logs.empty());
  EXPECT_NE(inner_logs.back().find("inside the assets folder"), std::string::npos) << inner_logs.back();
  // check_file takes a file system path and not a template name, and a file outside the assets is
  // refused there as well, in different words.
  auto issues = inner_app.content().check_file(dir_ / "templates/other.json");
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_NE(issues[0].message.find("outside the assets folder"), std::string::npos) << issues[0].line();
  EXPECT_NE(app->spawn("templates/other", {}, {}, nullptr), nullptr) << "a path inside still loads";
}

// Every mission is built: a template still marked as a placeholder is a mission a player would find
// empty, so it fails the check.
TEST_F(ContentTest, APlaceholderTemplateIsAnError) {
  write("templates/later.json", R"({"placeholder": true, "root": {"name": "Later"}})");
  auto issues = app->content().check_file(dir_ / "templates/later.json");
  ASSERT_EQ(issues.size(), 1u);
  // Issues can also be mere warnings, and this one must not be.
  EXPECT_FALSE(issues[0].warning);
  EXPECT_NE(issues[0].message.find("not built"), std::string::npos);
}

TEST_F(ContentTest, BrokenSceneLeavesTheCurrentSceneRunning) {
  write("scenes/good.json", R"({"scene": "Good", "objects": [{"name": "Alive"}]})");
  // No object in this scene is called "y", so the reference cannot be resolved and the scene as a
  // whole is refused.
  write("scenes/bad.json",
        R"({"scene": "Bad", "objects": [{"name": "x", "components": [{"type": "Holder", "target": "y"}]}]})");
  app->scenes().add("Good", dir_ / "scenes/good.json");
  app->scenes().add("Bad", dir_ / "scenes/bad.json");
  ASSERT_TRUE(app->scenes().load_now("Good"));
  app->scenes().load("Bad");
  // The frame is stepped because a switch takes place at its end; a scene that fails to load must
  // leave Good active and its objects in place.
  app->step(1.0 / 60);
  EXPECT_EQ(app->scenes().active_name(), "Good");
  EXPECT_NE(app->find("Alive"), nullptr);
  ASSERT_FALSE(logs.empty());
  // The last log line has to lead to the faulty reference itself, so whoever edits the scene can
  // find it.
  EXPECT_NE(logs.back().find("/objects/0/components/0/target"), std::string::npos);
}

}  // namespace
