// The older four-gun workshop: browse the guns, buy one with coins at the price the store holds,
// and browse the part items of the kind the workshop camera has flown to, with a stats panel.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class follow_camera;

struct gun_upgradeStatics {
  // The item index of the viewed kind has been read since the camera last flew to a part.
  bool temp = false;
};

class gun_upgrade : public eng::Component {
 public:
  using Items = std::vector<eng::Ref<eng::GameObject>>;
  static constexpr int kGunPrices[4] = {1000, 2000, 10000, 20000};

  Items guns;
  eng::Ref<eng::GameObject> gunn;  // the shown model's part holder, tagged "gun_in"
  Items scope, muzzle, magazine, ammo;
  eng::Ref<eng::GameObject> spawn_point;  // not read
  eng::Ref<eng::GameObject> left_btn, right_btn, back_btn, buy_btn, parts_buy_btn;
  int IDi = 0;    // gun shown
  int IDii = 0;   // item shown in the viewed kind
  int parts = 0;  // item count of the viewed kind
  eng::Ref<follow_camera> foc;
  eng::Ref<eng::GameObject> Damage, Range, Zoom, Stability;
  eng::Ref<eng::Text> Name;

  static gun_upgradeStatics& statics(eng::App& app) { return app.statics<gun_upgradeStatics>(); }

  void start() override;
  void update() override;

  void Left_gun();
  void Right_gun();
  void check_Gun_purchase();
  void Left_Right_btns_on();
  void Left_Right_btns_off();
  void Left_Parts();
  void Right_Parts();
  void Scope_Upgrade();
  void Muzzle_Upgrade();
  void Magazine_Upgrade();
  void Ammo_Upgrade();
  void Buy_Gun();
  void Buy_Parts();

  static void describe(eng::ClassBuilder<gun_upgrade>& c);

 private:
  // The kind the workshop camera shows (0 scope .. 3 ammunition), or -1.
  int viewed_kind() const;
  Items& items_of(int kind);
  void gather_parts();
  void step_gun(int by);
  void show_buy_state(int g);
  void set_upgrade_interactable(bool on);
  void open_kind(int kind);
  int shown_gun() const;
};

}  // namespace game
