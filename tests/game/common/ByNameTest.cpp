/*
 * Checks access to components through class and member names given as strings: operations, fields,
 * statics, instances and parent searches. The fixture builds an App whose registry knows a single
 * class, Probe, puts one on the object "Holder" and collects the log lines, so a test can compare
 * what reached the component with what was reported. A table of wrong names must have no effect
 * and log one line per App, while right names and absent objects must stay silent. The last test
 * leaves the fixture aside and holds the list of seams against the classes the game really
 * registers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/common/ByName.h"
#include "game/common/Seams.h"

namespace {

using namespace eng;
namespace by_name = game::by_name;

// Kept by the App and reached through statics<ProbeStatics>(), so two Apps in one test do not
// share the count or the instance.
struct ProbeStatics {
  int count = 0;
  Ref<Component> instance;
};

// A component described under a name, as the game's data or a seam would reach it.
class Probe : public Component {
 public:
  // These record what arrived, so a test can tell a call that landed from one that merely returned
  // true. pokes and last are not described below and can be read through the type alone.
  bool flag = false;
  int pokes = 0;
  int last = 0;
  void poke() { ++pokes; }
  void take(int v) { last = v; }
  // The strings given here are the names that lookups match. count and instance are described as
  // statics although they live in ProbeStatics, so they are found under "Probe" but not on a Probe
  // object.
  static void describe(ClassBuilder<Probe>& c) {
    c.field("flag", &Probe::flag)
        .op("poke", &Probe::poke)
        .op("take", &Probe::take)
        .static_field("count", &ProbeStatics::count)
        .static_field("instance", &ProbeStatics::instance);
  }
};

// Builds a new registry on each call with Probe as its one class, which makes a near miss such as
// "Prob" an unknown class.
std::shared_ptr<ClassRegistry> registry() {
  auto reg = std::make_shared<ClassRegistry>();
  reg->add<Probe>("Probe");
  return reg;
}

class ByNameTest : public ::testing::Test {
 protected:
  // The sink is in place before the object and its component are created, so a line logged while
  // they are set up would also count against the tests that expect none. Lines are copied because
  // the sink receives a view.
  ByNameTest() : app_(options()) {
    app_.log().set_sink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
    holder_ = &app_.create_object("Holder");
    probe_ = &holder_->add_component<Probe>();
  }
  // Static, so it can run while app_ is being constructed and also serve the second App in the
  // wrong-name test.
  static AppOptions options() {
    AppOptions o;
    o.classes = registry();
    o.load_build_list = false;
    return o;
  }

  App app_;
  GameObject* holder_ = nullptr;
  Probe* probe_ = nullptr;
  std::vector<std::string> lines_;
};

struct WrongNameCase {
  const char* label;
  std::function<bool(App&, GameObject*)> call;  // true when the call did something
  // Each entry must occur somewhere in the line; the exact wording is left open.
  std::vector<std::string> named;               // what the one log line names
};

// GoogleTest finds this overload by argument lookup and prints the label for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const WrongNameCase& c, std::ostream* os) { *os << c.label; }

class WrongNames : public ByNameTest, public ::testing::WithParamInterface<WrongNameCase> {};

TEST_P(WrongNames, DoNothingAndLogOneLineOncePerApp) {
  const WrongNameCase& c = GetParam();
  EXPECT_FALSE(c.call(app_, holder_));
  ASSERT_EQ(lines_.size(), 1u);
  for (const std::string& word : c.named) EXPECT_NE(lines_[0].find(word), std::string::npos) << lines_[0];
  // The repeated call must fail again, yet the count of lines stays at one: the report is
  // suppressed, not the failure.
  EXPECT_FALSE(c.call(app_, holder_));
  EXPECT_EQ(lines_.size(), 1u);
  // Nothing was touched on the component that is there.
  EXPECT_FALSE(probe_->flag);
  EXPECT_EQ(probe_->pokes, 0);
  EXPECT_EQ(app_.statics<ProbeStatics>().count, 0);

  // Another game reports it again, once.
  App other(options());
  std::vector<std::string> other_lines;
  other.log().set_sink([&](LogLevel, std::string_view line) { other_lines.emplace_back(line); });
  GameObject& obj = other.create_object("Holder");
  obj.add_component<Probe>();
  // The memory of what was reported has to belong to the App. If it were shared by the process,
  // the calls above would already have used up the report and other_lines would stay empty.
  EXPECT_FALSE(c.call(other, &obj));
  EXPECT_FALSE(c.call(other, &obj));
  EXPECT_EQ(other_lines.size(), 1u);
}

// The space in "Prob " matters: "Probe" contains "Prob", so without it a line naming the right
// class would pass as well.
INSTANTIATE_TEST_SUITE_P(
    Table, WrongNames,
    ::testing::Values(WrongNameCase{"unknown class",
                                    [](App& a, GameObject* o) {
                                      return by_name::call(a, o, {"Prob", "poke"});
                                    },
                                    {"Prob ", "poke"}},
                      WrongNameCase{
                          "unknown class alone",
                          [](App& a, GameObject* o) { return by_name::component(a, o, "Prob") != nullptr; },
                          {"Prob "}},
                      WrongNameCase{"unknown field",
                                    [](App& a, GameObject* o) {
                                      return by_name::set_field(a, o, {"Probe", "flg"}, Value(true));
                                    },
                                    {"Probe", "field flg"}},
                      WrongNameCase{"unknown field read",
                                    [](App& a, GameObject* o) {
                                      return by_name::get_field(a, o, {"Probe", "flg"}).has_value();
                                    },
                                    {"Probe", "field flg"}},
                      WrongNameCase{"unknown operation",
                                    [](App& a, GameObject* o) {
                                      return by_name::call(a, o, {"Probe", "pook"});
                                    },
                                    {"Probe", "operation pook"}},
                      WrongNameCase{"unknown operation on a component",
                                    [](App& a, GameObject* o) {
                                      // Goes through the overload that takes a component instead
                                      // of an object; the name check must hold there too.
                                      return by_name::call(a, o->get_component<Probe>(), {"Probe", "pook"});
                                    },
                                    {"Probe", "operation pook"}},
                      WrongNameCase{"unknown static",
                                    [](App& a, GameObject*) {
                                      return by_name::add_to_static_int(a, {"Probe", "cont"}, 1);
                                    },
                                    {"Probe", "static field cont"}},
                      WrongNameCase{"a field named as a static",
                                    [](App& a, GameObject*) {
                                      // flag exists, but as an instance field. The lookup of
                                      // statics must not fall back to it.
                                      return by_name::get_static(a, {"Probe", "flag"}).has_value();
                                    },
                                    {"Probe", "static field flag"}},
                      WrongNameCase{"unknown class, object absent",
                                    [](App& a, GameObject*) {
                                      // The object is null, yet the unknown class is still
                                      // reported, so a typo shows even when there is nothing to
                                      // act on. With a right class name a null object is silent,
                                      // as AbsentObjectsAndComponentsAreQuietNothings checks.
                                      return by_name::set_enabled(a, nullptr, {"Prob", "enabled"}, false);
                                    },
                                    {"Prob "}}));

// Covers the object and the component overloads, with and without an argument. The two additions
// must accumulate, 2 + 3 = 5, and "enabled" works although Probe does not describe it.
TEST_F(ByNameTest, RightNamesReachTheComponentAndDoNotLog) {
  EXPECT_TRUE(by_name::call(app_, holder_, {"Probe", "poke"}));
  EXPECT_TRUE(by_name::call(app_, probe_, {"Probe", "take"}, Value(7)));
  EXPECT_TRUE(by_name::set_field(app_, holder_, {"Probe", "flag"}, Value(true)));
  EXPECT_EQ(by_name::as<bool>(by_name::get_field(app_, holder_, {"Probe", "flag"})), true);
  EXPECT_TRUE(by_name::add_to_static_int(app_, {"Probe", "count"}, 2));
  EXPECT_TRUE(by_name::add_to_static_int(app_, {"Probe", "count"}, 3));
  EXPECT_TRUE(by_name::set_enabled(app_, holder_, {"Probe", "enabled"}, false));
  EXPECT_EQ(probe_->pokes, 1);
  EXPECT_EQ(probe_->last, 7);
  EXPECT_TRUE(probe_->flag);
  EXPECT_EQ(app_.statics<ProbeStatics>().count, 5);
  EXPECT_FALSE(probe_->enabled());
  EXPECT_EQ(by_name::component(app_, holder_, "Probe"), probe_);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty vector.
  EXPECT_TRUE(lines_.empty()) << lines_.front();
}

TEST_F(ByNameTest, AbsentObjectsAndComponentsAreQuietNothings) {
  GameObject& empty = app_.create_object("Empty");
  EXPECT_FALSE(by_name::call(app_, &empty, {"Probe", "poke"}));
  // The casts choose between the object and the component overload; a bare nullptr would fit both.
  EXPECT_FALSE(by_name::call(app_, static_cast<GameObject*>(nullptr), {"Probe", "poke"}));
  EXPECT_FALSE(by_name::call(app_, static_cast<Component*>(nullptr), {"Probe", "poke"}));
  EXPECT_FALSE(by_name::get_field(app_, &empty, {"Probe", "flag"}).has_value());
  EXPECT_EQ(by_name::static_component(app_, {"Probe", "instance"}), nullptr);
  EXPECT_TRUE(lines_.empty()) << lines_.front();
}

// holder_ was created in the fixture, ahead of "Other", so its probe is the first in the scene and
// is found while the static is unset. Once the static refers to the later probe, that one wins.
TEST_F(ByNameTest, InstanceIsTheStaticReferenceElseTheFirstOfItsClassInTheScene) {
  GameObject& first = app_.create_object("Other");
  Probe& other = first.add_component<Probe>();
  EXPECT_EQ(by_name::instance(app_, {"Probe", "instance"}), probe_);
  app_.statics<ProbeStatics>().instance = &other;
  EXPECT_EQ(by_name::instance(app_, {"Probe", "instance"}), &other);
  EXPECT_TRUE(lines_.empty()) << lines_.front();
}

// The probe sits two levels above the grandchild, so looking at the direct parent alone would not
// find it. "Loose" has no parent and no Probe, which gives null.
TEST_F(ByNameTest, ParentsAreSearchedUpFromTheObject) {
  GameObject& child = app_.create_object("Child", holder_);
  GameObject& grandchild = app_.create_object("Grandchild", &child);
  EXPECT_EQ(by_name::component_in_parents(app_, &grandchild, "Probe"), probe_);
  EXPECT_EQ(by_name::component_in_parents(app_, &app_.create_object("Loose"), "Probe"), nullptr);
}

// A class the game does not build yet is missing in every run, so its absence is only a debug note;
// a class nobody registered under a name (a typo) is a warning.
TEST_F(ByNameTest, AnAbsentSeamClassIsANoteAndAnUnknownClassAWarning) {
  std::vector<LogLevel> levels;
  // Lowered so that the debug note reaches the sink. The sink set next replaces the fixture's, so
  // lines_ receives nothing more in this test.
  app_.log().set_min_level(LogLevel::Debug);
  app_.log().set_sink([&](LogLevel level, std::string_view) { levels.push_back(level); });
  // Neither name is in this registry. The first is told apart by being listed as a seam, "Prbe" by
  // being listed nowhere.
  EXPECT_EQ(by_name::component(app_, holder_, game::seams::gun_upgrade_temp.cls), nullptr);
  EXPECT_FALSE(by_name::call(app_, holder_, {"Prbe", "poke"}));
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0], LogLevel::Debug);
  EXPECT_EQ(levels[1], LogLevel::Warning);
}

// Every seam is a class the game does not build yet; once one is built, its line goes.
TEST(Seams, NameOnlyClassesTheGameDoesNotRegister) {
  // Filled by the game's own registration and not by the fixture's, so building a seam's class
  // makes this test fail until the seam is removed.
  ClassRegistry reg;
  game::register_game_classes(reg);
  for (const game::seams::Seam* seam : game::seams::all) {
    EXPECT_EQ(reg.find(seam->cls), nullptr) << seam->cls << " is built: call it through its type from "
                                            << seam->callers << " and remove its seam";
    // The message above points to the callers, so a seam without them would leave nobody to
    // change.
    EXPECT_FALSE(seam->callers.empty()) << seam->cls << "." << seam->name;
  }
}

}  // namespace
