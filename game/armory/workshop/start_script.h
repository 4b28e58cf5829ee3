// The older front end: start, gun and mission panels, the single-shot and semi-automatic rifles,
// a 22-mission picker and a shop for scopes, muzzles, magazines and ammunition that keeps ownership
// as "true" texts per rifle; refusals show as short timed notices.
#pragma once

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
class Button;
class Camera;
class Slider;
class Text;
}  // namespace eng

namespace game {

class start_script : public eng::Component {
 public:
  using Items = std::vector<eng::Ref<eng::GameObject>>;
  static constexpr int kLastMission = 21;
  static constexpr int kScopeItems = 4;
  static constexpr float kPanelWait = 2.0f;
  static constexpr float kPlayWait = 3.0f;
  static constexpr float kPurchaseItFirst = 1.0f;
  static constexpr float kNoticeLong = 3.0f;
  // Zoom stat of scope item k on rifle 1 and rifle 2.
  static constexpr float kScopeZoom[kScopeItems][2] = {
      {0.4f, 0.3f}, {0.6f, 0.4f}, {0.4f, 0.2f}, {0.8f, 0.6f}};

  eng::Ref<eng::GameObject> Start_game, gun_select, level_select, loading, quit, coins_sprite;
  Items gun;  // the two rifle models
  eng::Ref<eng::GameObject> scope_cam;
  eng::Ref<eng::Camera> main_cam;
  std::vector<eng::Ref<eng::Text>> gun_name;
  Items gun_single_shot_muzzle, gun_single_shot_scope, gun_single_shot_magazine, gun_single_shot_ammo;
  Items gun_semi_shot_muzzle, gun_semi_shot_scope, gun_semi_shot_magazine, gun_semi_shot_ammo;
  eng::Ref<eng::GameObject> Purchase_bar_scope, Purchase_bar_muzzle, Purchase_bar_magazine, Purchase_bar_ammo;
  eng::Ref<eng::Button> Purchase_scope_1, Purchase_scope_2, Purchase_scope_3, Purchase_scope_4;
  eng::Ref<eng::Button> Purchase_muzzle_1, Purchase_muzzle_2, Purchase_magazine_1, Purchase_magazine_2;
  eng::Ref<eng::Button> Purchase_ammo_1, Purchase_ammo_2;
  eng::Ref<eng::GameObject> no_Coins, purchased, purchase_It;
  eng::Ref<eng::GameObject> left, play, right;
  eng::Ref<eng::GameObject> scopeLeft, muzzleLeft, magazineLeft, ammoLeft;
  eng::Ref<eng::GameObject> scopeRight, muzzleRight, magazineRight, ammoRight;
  eng::Ref<eng::GameObject> level_selection_left, level_selection_right;  // not read
  eng::Ref<eng::Slider> Damage, Range, Zoom, Stability;
  eng::Ref<eng::Text> Heading;
  std::vector<std::string> MissionStateMent;
  eng::Ref<eng::Text> Description;
  std::vector<std::string> MissionDescription;
  eng::Ref<eng::Button> start_Mission;
  int price = 0;
  eng::Ref<eng::Text> coins, mission_number;
  eng::Ref<eng::AudioSource> aud;
  eng::Ref<eng::GameObject> sound_on, sound_off;
  int panel = 0;        // scope item shown
  int level_panel = 0;  // mission shown
  int stringIndex = 0, CharterIndex = 0;
  std::string rate_link;            // the game's store page (a setting)
  std::string developer_page_link;  // the maker's developer page (a setting)

  void start() override;
  void update() override;

  // Panels.
  void Start_games();
  void Gun_Selection();
  void Mode_game();
  void level_selection();
  void car(int num);
  void gameplay();
  void quit_panel();
  void quit_yes();
  void quit_no();
  void back_from_level_selection();
  void back_from_gun_selection();
  void Rate();
  void more();
  // The mission picker.
  void level_select_left();
  void level_select_right();
  void set_level_name(std::string name);
  void set_level_number(int n);
  void unlocking();
  void write_text();
  // Rifles.
  void gunSingleShot();
  void gunSemiShot();
  // Shop views and browsing.
  void Scope();
  void muzzle();
  void magazie();
  void ammo();
  void back_To_Gun();
  void scope_right();
  void scope_left();
  void muzzle_Right();
  void muzzle_Left();
  void magazine_Right();
  void magazine_Left();
  void ammo_Right();
  void ammo_Left();
  // Purchases: each button sets its price first.
  void assign_price_tag(int price1);
  void Scope_1_transaction();
  void Scope_2_transaction();
  void Scope_3_transaction();
  void Scope_4_transaction();
  void muzzle_1_transaction();
  void muzzle_2_transaction();
  void magazine_1_transaction();
  void magazine_2_transaction();
  void ammo_1_transaction();
  void ammo_2_transaction();
  // Sound.
  void audio_mute();
  void audio_unmute();

  // The timed sequences: the panel wait, the delayed play, the notices.
  eng::Sequence panel_wait();
  eng::Sequence back_from_gun();
  eng::Sequence play_after_wait();
  eng::Sequence purchase_It_first();
  eng::Sequence already_Purchased();
  eng::Sequence not_Enough_Coins();

  static void describe(eng::ClassBuilder<start_script>& c);

 private:
  int rifle() const;  // "gun": 1 or 2, else 0
  void show_loading();
  void start_panel_wait();
  void set_coins_text_enabled(bool on);
  void shop_view(int kind, bool main_cam_off);
  void browse_pair(int kind, int item);
  void transaction(std::string_view Part, int k);
  Items* items(int kind);
  std::vector<eng::Ref<eng::GameObject>*> arrows();
  std::vector<eng::Ref<eng::GameObject>*> bars();
  std::vector<eng::Ref<eng::Button>*> buttons(int kind);
};

}  // namespace game
