// The gun selection panel of the menu: one of seven rifles on show with its name, stats readout and
// either the equip button (owned) or the buy button with its price; buying pays coins after a
// confirmation, equipping stores the rifle and moves on to the mission list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Value.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class GunSelection;

struct GunSelectionStatics {
  eng::Ref<GunSelection> instance;
};

class GunSelection : public eng::Component {
 public:
  using Items = std::vector<eng::Ref<eng::GameObject>>;

  // The equipped rifle is shown from this side; the arrows look at the model from straight behind.
  static constexpr eng::Vec3 kShownOffset{0.18f, 0.31f, -0.7f};
  static constexpr eng::Vec3 kBrowseOffset{0.0f, 0.3f, -1.0f};
  static constexpr float kScrollDelay = 0.05f;

  eng::Ref<eng::GameObject> GunSelectionPanel;
  eng::Ref<eng::GameObject> LevelPanel;
  eng::Ref<eng::GameObject> MainPanel;  // wired, not read
  eng::Ref<eng::GameObject> BuyConfirmPanel;
  eng::Ref<eng::GameObject> SorryPanel;
  Items Guns;
  Items guns_name_btns;
  eng::Ref<eng::GameObject> Damage;
  eng::Ref<eng::GameObject> Range;
  eng::Ref<eng::GameObject> MaxZoom;
  eng::Ref<eng::GameObject> Stability;
  eng::TemplateRef ClickSound;
  eng::Ref<eng::GameObject> EquipButton;
  eng::Ref<eng::GameObject> EquippedText;
  eng::Ref<eng::GameObject> UpgradeButton;  // wired, not read
  eng::Ref<eng::Text> SorryGunNameText;
  eng::Ref<eng::Text> ConfirmGunNameText;
  eng::Ref<eng::Text> GunName;
  eng::Ref<eng::GameObject> gun_lookat_cam;
  std::vector<std::string> gunnames;
  // Part objects on each model by part level; only the hunting rifle's are used here.
  Items Gun1Scopes, Gun1Muzzles, Gun1Magazines, Gun1Ammos;
  Items Gun2Scopes, Gun2Muzzles, Gun2Magazines, Gun2Ammos;
  Items Gun3Scopes, Gun3Muzzles, Gun3Magazines, Gun3Ammos;
  Items Gun4Scopes, Gun4Muzzles, Gun4Magazines, Gun4Ammos;
  Items Gun5Scopes, Gun5Muzzles, Gun5Magazines, Gun5Ammos;
  Items Gun6Scopes, Gun6Muzzles, Gun6Magazines, Gun6Ammos;
  Items Gun7Scopes, Gun7Muzzles, Gun7Magazines, Gun7Ammos;
  // The buy button; its child 0's child 1 carries the price.
  eng::Ref<eng::GameObject> BuyButtonPrize;
  std::vector<std::string> guns_coins_prizes;  // price labels of rifles 1..6
  std::vector<int> guns_prizes_int_val;        // wired, not read
  int active_gun_val = 0;
  eng::Ref<eng::GameObject> Highlighted_img;

  static GunSelectionStatics& statics(eng::App& app) { return app.statics<GunSelectionStatics>(); }
  // The panel of the running scene, or null.
  static GunSelection* instance(eng::App& app) { return statics(app).instance.get(); }

  void on_create() override;
  void start() override;

  void start_changed();
  void gun_stats();
  void select_gun_fun(int val);
  void Left();
  void Right();
  void BuyGun();
  void ConfirmGunBuy();
  void CancelBuy();
  void SorryGetCoins();
  void SorryCancel();
  void Equip();
  void SetScrollBar();

  static void describe(eng::ClassBuilder<GunSelection>& c);

 private:
  eng::GameObject* gun(int i) const;
  void show_only(int val);
  void highlight(int g);
  void face_front(int g);
  void click();
  std::string name_of(int g) const;
  void show_hunting_rifle_parts();
};

}  // namespace game
