// The upgrade screen of the menu: the hunting rifle's scope, muzzle, magazine and ammunition, each
// a carousel of part items on the model in close-up; a level is bought with coins after a
// confirmation, with the upgrade sound, and written to disk at once.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class UpgradationOfGuns : public eng::Component {
 public:
  using Items = std::vector<eng::Ref<eng::GameObject>>;

  static constexpr eng::Vec3 kGunOffset{0.0f, 0.3f, -1.0f};
  // The models whose items this screen shows and sells.
  static constexpr int kUpgradedGuns = 4;

  // One part kind: its name (also the item node's and the kind button's), level key, camera tag
  // and offset, and the prices of levels 1..3.
  struct Kind {
    std::string_view name;
    std::string_view key;
    std::string_view camera_tag;
    eng::Vec3 offset;
    std::array<int, 3> prices;
  };
  static const std::array<Kind, 4>& kinds();
  // The kind named `name`, or -1.
  static int kind_index(std::string_view name);
  static int price(int kind, int level) {
    return kinds()[static_cast<size_t>(kind)].prices[static_cast<size_t>(level - 1)];
  }

  Items Guns;
  eng::Ref<eng::GameObject> Gun_Selection;
  eng::Ref<eng::GameObject> UpgradePanel;
  Items Scopes, Muzzles, Magazines, Ammos;
  eng::Ref<eng::GameObject> BuyButton;
  eng::Ref<eng::GameObject> EquipButton;
  eng::Ref<eng::GameObject> ConfirmPanel;
  eng::Ref<eng::GameObject> SorryPanel;
  eng::TemplateRef ClickSound;
  eng::Ref<eng::GameObject> TutorialTopImage;
  std::string Dummy;
  int k = 0, l = 0, m = 0, n = 0;
  int ScopePrice = 0, MuzzlePrice = 0, MagazinePrice = 0, AmmoPrice = 0;  // not read
  eng::Ref<eng::Text> PriceOfPart;
  eng::Ref<eng::GameObject> Damage;
  eng::Ref<eng::GameObject> Range;
  eng::Ref<eng::GameObject> MaxZoom;
  eng::Ref<eng::GameObject> Stability;
  eng::Ref<eng::Text> GunName;
  eng::Ref<eng::GameObject> scope_btn, maagazine_btn, ammo_btn, muzzlee_btn;  // not read
  Items upgrade_btns;
  float pressed_color_r = 1, pressed_color_g = 1, pressed_color_b = 1, pressed_color_a = 1;
  float normal_color_r = 1, normal_color_g = 1, normal_color_b = 1, normal_color_a = 1;
  eng::Ref<eng::GameObject> gun_lookat_cam;
  int active_gun_val = 0;
  std::vector<std::string> gunnames;
  Items Gun1Scopes, Gun1Muzzles, Gun1Magazines, Gun1Ammos;
  Items Gun2Scopes, Gun2Muzzles, Gun2Magazines, Gun2Ammos;
  Items Gun3Scopes, Gun3Muzzles, Gun3Magazines, Gun3Ammos;
  Items Gun4Scopes, Gun4Muzzles, Gun4Magazines, Gun4Ammos;
  Items Gun5Scopes, Gun5Muzzles, Gun5Magazines, Gun5Ammos;
  Items Gun6Scopes, Gun6Muzzles, Gun6Magazines, Gun6Ammos;
  Items Gun7Scopes, Gun7Muzzles, Gun7Magazines, Gun7Ammos;
  eng::TemplateRef SoundOfGunUpgrade;
  std::string MyPrefNow;  // not read

  void on_create() override;
  void update() override;

  void UpgradeButtonWork();
  void ScopeOpen() { open_kind(0); }
  void MuzzleOpen() { open_kind(1); }
  void MagazineOpen() { open_kind(2); }
  void AmmoOpen() { open_kind(3); }
  void Left();
  void Right();
  void BuyPart();
  void ConfirmBuyPart();
  void CancelBuyPart();
  void SorryGetCoins() {}
  void Equip();
  void buton_pressed_color();
  void butons_normal_color();
  void gun_stats();

  // The carousel of a kind and its index (k, l, m or n).
  Items& carousel(int kind);
  int& carousel_index(int kind);
  // The wired items of kind `kind` on gun `g` (0..6), element i = level i.
  Items& items(int g, int kind);

  static void describe(eng::ClassBuilder<UpgradationOfGuns>& c);

 private:
  void open_kind(int kind);
  bool any_item_active(int kind, int level, int guns);
  void tint_buttons(bool pressed_for_dummy);
  // Child 0 of Guns[i] for i < kUpgradedGuns, where there is one.
  std::vector<eng::GameObject*> turnables() const;
};

}  // namespace game
