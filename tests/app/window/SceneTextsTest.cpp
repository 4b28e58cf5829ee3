// The characters the glyph atlas is built for: every label's text without its tags, and every
// string a component holds for later (a briefing's descriptions per mission), inactive objects too.
#include <gtest/gtest.h>

#include "app/window/SceneTexts.h"
#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace {

struct Briefing : eng::Component {
  std::vector<std::string> lines;
  static void describe(eng::ClassBuilder<Briefing>& c) { c.field("lines", &Briefing::lines); }
};

TEST(SceneTexts, LabelsAndStringsHeldForLaterWithoutTheirTags) {
  auto reg = std::make_shared<eng::ClassRegistry>();
  eng::register_ui_classes(*reg);
  reg->add<Briefing>("Briefing");
  eng::AppOptions o;
  o.classes = reg;
  o.load_build_list = false;
  eng::App app(o);
  eng::GameObject& label = app.create_object("label");
  label.add_component<eng::Text>().text = "<color=#FF0000>击毙</color>";
  eng::GameObject& hidden = app.create_object("hidden");
  hidden.add_component<Briefing>().lines = {"目标", "<size=10>英尺</size>"};
  hidden.set_active(false);
  std::u32string chars = app::scene_characters(app);
  for (char32_t c : std::u32string(U"击毙目标英尺Az ~"))
    EXPECT_NE(chars.find(c), std::u32string::npos) << static_cast<int>(c);
  // Tags are not characters the player sees; each character is listed once.
  EXPECT_EQ(std::count(chars.begin(), chars.end(), U'<'), 1);
  EXPECT_EQ(std::count(chars.begin(), chars.end(), U'击'), 1);
  EXPECT_EQ(chars.find(U'\n'), std::u32string::npos);
}

}  // namespace
