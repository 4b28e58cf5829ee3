// A small menu for the armory tests: seven gun models laid out as the screens expect (child 0 the
// turnable model with its box collider, whose child 0 holds the four item nodes of four levels
// each), the readouts, panels and buttons of both screens, the look-at camera, and stand-ins for
// the main menu and the mission list on "Veltor's Script".
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/armory/GunSelection.h"
#include "game/armory/UpgradationOfGuns.h"
#include "game/armory/rotate_object.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/mission/cameras/MyCameraFollow.h"
#include "game/progression/MyLevelSelection.h"
#include "game/shell/MainMenu.h"

namespace game::testing {

// Runs the armory screens in a real app on a menu built by hand in code. Constructing the fixture
// starts the app on a temporary asset folder with two tiny templates, but creates no objects. A
// test first stores the progress it wants in the prefs, then calls build() to create and wire
// everything, then steps frames and reads the objects back. The screens hold references to shared
// guns, camera and panels, so an action on one can be observed on another. The order of kKinds is
// part of the layout: 0 scope, 1 muzzle, 2 magazine, 3 ammunition, wherever a kind is an index.
inline constexpr const char* kKinds[4] = {"Scope", "Muzzle", "Magazine", "Ammo"};

class ArmoryScene : public ::testing::Test {
 protected:
  ArmoryScene() {
    // The process id and test name keep test processes that run side by side out of each other's
    // folder.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("armory-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before its destructor may have left a folder of the same name, so start from
    // an empty one.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "templates");
    // The templates need only a root name: the tests count spawned clones by that name and never
    // look inside them.
    std::ofstream(dir_ / "templates/click.json") << R"({"root": {"name": "Click"}})";
    std::ofstream(dir_ / "templates/upgrade.json") << R"({"root": {"name": "Upgrade"}})";
    auto reg = std::make_shared<eng::ClassRegistry>();
    eng::register_engine_classes(*reg);
    register_cameras_classes(*reg);
    register_armory_classes(*reg);
    register_shell_classes(*reg);        // the main menu beside the screens
    register_progression_classes(*reg);  // the mission list they lead to
    eng::AppOptions o;
    o.classes = reg;
    o.assets_dir = dir_;
    o.load_build_list = false;
    app_ = std::make_unique<eng::App>(o);
    app_->log().set_sink([this](eng::LogLevel level, std::string_view line) {
      // Errors are collected instead of failing at once, so a test that cares has to check the
      // list itself.
      if (level >= eng::LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~ArmoryScene() override {
    // The app goes first, while its asset folder and the error list its log sink writes to still
    // exist.
    app_.reset();
    std::filesystem::remove_all(dir_);
  }

  eng::App& app() { return *app_; }
  eng::PrefsStore& prefs() { return app_->prefs(); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app_->step(1.0 / 60);
  }

  // The object is created first and switched off afterwards; callers rely on creation order,
  // because children are looked up by index.
  eng::GameObject& make(const std::string& name, eng::GameObject* parent = nullptr, bool active = true) {
    eng::GameObject& o = app().create_object(name, parent);
    o.set_active(active);
    return o;
  }
  eng::Ref<eng::Text> text(const std::string& name, eng::GameObject* parent) {
    return &make(name, parent).add_component<eng::Text>();
  }
  // A readout: child 0 the bar frame holding the fill image, child 1 the value.
  eng::GameObject* readout(const std::string& name, eng::GameObject* parent) {
    eng::GameObject& r = make(name, parent);
    // Bar is made before Value so that it becomes child 0; fill_of() and text_of() depend on that
    // order.
    make("Fill", &make("Bar", &r)).add_component<eng::Image>();
    text("Value", &r);
    return &r;
  }
  static float fill_of(const eng::Ref<eng::GameObject>& r) {
    return r->child(0)->child(0)->get_component<eng::Image>()->fill_amount();
  }
  static std::string text_of(const eng::Ref<eng::GameObject>& r) {
    return r->child(1)->get_component<eng::Text>()->text;
  }

  // The item of `kind` at `level` on gun `g`.
  eng::GameObject* item(int g, int kind, int level) {
    // The path is gun, Model, Parts, kind node, level. For example item(0, 2, 3) is the hunting
    // rifle's magazine of level 3. It works only once build() has added the gun to the list.
    return guns[static_cast<size_t>(g)]->child(0)->child(0)->child(kind)->child(level);
  }
  std::vector<eng::Ref<eng::GameObject>> items(int g, int kind) {
    std::vector<eng::Ref<eng::GameObject>> out;
    // Pushed in level order, so the index in the returned list is the level.
    for (int lv = 0; lv < 4; ++lv) out.emplace_back(item(g, kind, lv));
    return out;
  }
  // Counts the clones that exist now, so a test compares the number before and after an action
  // rather than expecting an absolute count.
  size_t clones(const std::string& name) { return app().find_all_named(name + "(Clone)").size(); }

  // Call it once per test, after storing any prefs the screens should find when they wake. The
  // objects are wired between begin_build() and end_build(), and the roots are awakened last.
  void build() {
    app().begin_build();
    eng::GameObject& bench = make("Guns");
    const char* anchors[4] = {"VeltorScope", "VeltorMuzzle", "VeltorMagazine", "VeltorAmmo"};
    for (int g = 0; g < 7; ++g) {
      // Every gun starts switched off, so one that is active later was switched on by a screen or
      // by the test.
      eng::GameObject& gun = make("Gun " + std::to_string(g), &bench, false);
      gun.set_tag(std::string(tags::GUN));
      gun.set_position({static_cast<float>(g), 1, 0});
      eng::GameObject& model = make("Model", &gun);
      model.add_component<eng::BoxCollider>().size = {1.2f, 0.3f, 0.3f};
      model.add_component<rotate_object>();
      // Parts has to be the model's first child, ahead of the anchors made in the loop below,
      // because item() reaches it as child 0.
      eng::GameObject& parts = make("Parts", &model);
      for (int k = 0; k < 4; ++k) {
        eng::GameObject& node = make(kKinds[k], &parts);
        // Only the level 0 item starts active, which matches a rifle without upgrades.
        for (int lv = 0; lv < 4; ++lv) make("Level " + std::to_string(lv), &node, lv == 0);
        make(std::string(kKinds[k]) + " Anchor", &model).set_tag(anchors[k]);
      }
      guns.emplace_back(&gun);
    }
    camera = &make("Gun LookAt Camera").add_component<MyCameraFollow>();

    eng::GameObject& canvas = make("Canvas");
    level_panel = &make("LevelPanel", &canvas, false);
    eng::GameObject& sel = make("GunSelectionPanel", &canvas);
    selection = &sel.add_component<GunSelection>();
    GunSelection& s = *selection;
    s.GunSelectionPanel = &sel;
    s.LevelPanel = level_panel;
    s.BuyConfirmPanel = &make("BuyConfirmPanel", &sel, false);
    s.SorryPanel = &make("SorryPanel", &sel, false);
    s.Guns = guns;
    // The button's index is the gun number, the same number select_gun_fun() takes.
    for (int g = 0; g < 7; ++g) s.guns_name_btns.emplace_back(&make("Gun Button " + std::to_string(g), &sel));
    s.Damage = readout("Damage", &sel);
    s.Range = readout("Range", &sel);
    s.MaxZoom = readout("MaxZoom", &sel);
    s.Stability = readout("Stability", &sel);
    s.ClickSound = eng::TemplateRef{"templates/click"};
    s.EquipButton = &make("EquipButton", &sel);
    s.EquippedText = &make("EquippedText", &sel);
    s.SorryGunNameText = text("SorryName", &sel);
    s.ConfirmGunNameText = text("ConfirmName", &sel);
    s.GunName = text("GunName", &sel);
    s.gun_lookat_cam = &camera->game_object();
    s.gunnames = {"Hunter", "AWM", "M24", "SVD", "Barrett", "L96", "Ghost"};
    // Only gun 0 has item lists on this screen; the second argument is the kind's position in
    // kKinds.
    s.Gun1Scopes = items(0, 0);
    s.Gun1Muzzles = items(0, 1);
    s.Gun1Magazines = items(0, 2);
    s.Gun1Ammos = items(0, 3);
    eng::GameObject& buy = make("BuyButton", &sel, false);
    eng::GameObject& face = make("Face", &buy);
    make("Label", &face);
    // Price is made after Label and so is child 1 of Face. The reference is kept so that tests can
    // read the price shown.
    price_label = text("Price", &face);
    s.BuyButtonPrize = &buy;
    // Six prices for seven guns: gun 0 is not for sale, so the price of gun g is at index g - 1,
    // and gun 4 costs 600000.
    s.guns_coins_prizes = {"300000", "300000", "300000", "600000", "600000", "600000"};
    s.Highlighted_img = &make("Highlight", &sel);

    script = &make("Veltor's Script");
    menu = &script->add_component<MainMenu>();
    menu->banner_ads_object = &make("Banner");
    menu->cross_promo_banner_show_img = &make("PromoBanner", &canvas, false);
    menu->GunSelection = &sel;
    list = &script->add_component<MyLevelSelection>();
    list->ScrollBarOfLevels = &make("Scroll", &canvas).add_component<eng::ScrollBar>();
    // The loop runs over pointers to members, so all four fields get an object of their own even
    // though the objects share one name.
    for (auto field : {&MyLevelSelection::HighlightedScope, &MyLevelSelection::HighlightedMuzzle,
                       &MyLevelSelection::HighlightedMagazine, &MyLevelSelection::HighlightedAmmo})
      list.get()->*field = &make("Highlighted", &canvas);
    upgrades = &script->add_component<UpgradationOfGuns>();
    UpgradationOfGuns& u = *upgrades;
    eng::GameObject& up = make("UpgradePanel", &canvas, false);
    u.Guns = guns;
    u.Gun_Selection = &sel;
    u.UpgradePanel = &up;
    menu->GunUpgradation = &up;
    u.BuyButton = &make("BuyButton", &up);
    u.EquipButton = &make("EquipButton", &up);
    u.ConfirmPanel = &make("ConfirmPanel", &up, false);
    u.SorryPanel = &make("SorryPanel", &up, false);
    u.ClickSound = eng::TemplateRef{"templates/click"};
    u.SoundOfGunUpgrade = eng::TemplateRef{"templates/upgrade"};
    u.TutorialTopImage = &make("TutorialTop", &up);
    u.PriceOfPart = text("Price", &up);
    u.Damage = readout("Damage", &up);
    u.Range = readout("Range", &up);
    u.MaxZoom = readout("MaxZoom", &up);
    u.Stability = readout("Stability", &up);
    u.GunName = text("GunName", &up);
    // Buttons are added in kKinds order, which makes a button's index its part kind. Each carries
    // an Image, the component that can show the pressed and normal colours set below.
    for (const char* k : kKinds)
      u.upgrade_btns.emplace_back(&make(k, &up)).get()->add_component<eng::Image>();
    u.pressed_color_r = 1;
    u.pressed_color_g = 0.5f;
    u.pressed_color_b = 0;
    u.normal_color_r = 0.2f;
    u.normal_color_g = 0.2f;
    u.normal_color_b = 0.2f;
    u.gun_lookat_cam = &camera->game_object();
    u.gunnames = s.gunnames;
    // Item lists are filled for guns 0 to 3 only, four kinds each; guns 4 to 6 have models but no
    // lists here.
    for (int g = 0; g < 4; ++g)
      for (int k = 0; k < 4; ++k) u.items(g, k) = items(g, k);
    app().end_build();
    // Waking comes after all wiring, so no component wakes to a reference that is still to be
    // filled in above.
    for (eng::GameObject* root : {&bench, &camera->game_object(), &canvas, script.get()}) app().awaken(*root);
  }

  // Indexed by gun number. This and the references below stay empty until build(), which lets a
  // test check whether the scene exists yet.
  std::vector<eng::Ref<eng::GameObject>> guns;
  eng::Ref<MyCameraFollow> camera;
  eng::Ref<eng::GameObject> level_panel;
  eng::Ref<eng::GameObject> script;
  eng::Ref<GunSelection> selection;
  eng::Ref<MainMenu> menu;
  eng::Ref<MyLevelSelection> list;
  eng::Ref<UpgradationOfGuns> upgrades;
  eng::Ref<eng::Text> price_label;
  std::vector<std::string> errors;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<eng::App> app_;
};

}  // namespace game::testing
