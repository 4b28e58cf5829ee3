/*
 * Shows the stored gun and, on request, the stored part item of one kind for that gun. start()
 * collects the part items by tag into four lists, and the four operations index them through
 * show(). These steps only switch objects on and never hide one, so an item shown earlier stays
 * visible.
 */
#include "game/armory/workshop/sniper_purchase.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"

namespace game {

using namespace eng;

void sniper_purchase::show_gun() {
  int g = app().prefs().get_int(keys::gun);
  if (g >= 0 && g < static_cast<int>(Gun_.size())) set_active(Gun_[static_cast<size_t>(g)], true);
}

void sniper_purchase::start() {
  show_gun();
  // Clearing first keeps a list free of duplicates if it was already filled; the order of the
  // search result decides which item a stored index means.
  auto collect = [this](Items& list, std::string_view tag) {
    list.clear();
    for (GameObject* o : app().find_all_with_tag(tag)) list.emplace_back(o);
  };
  collect(scope, tags::scope);
  collect(muzzle, tags::muzzle);
  collect(magazine, tags::magazine);
  collect(ammo, tags::ammo);
}

void sniper_purchase::show(Items& list, int kind) {
  show_gun();
  int i = app().prefs().get_int(
      keys::gun_part_(keys::part_names[static_cast<size_t>(kind)], app().prefs().get_int(keys::gun)));
  // A stored index past the collected items shows nothing more.
  if (i >= 0 && i < static_cast<int>(list.size())) set_active(list[static_cast<size_t>(i)], true);
}

// The argument is ignored in these four operations: the kind is fixed by the method and the item
// comes from the store.
void sniper_purchase::Scope_m(int) { show(scope, 0); }
void sniper_purchase::Muzzle_m(int) { show(muzzle, 1); }
void sniper_purchase::Magazine_m(int) { show(magazine, 2); }
void sniper_purchase::Ammo_m(int) { show(ammo, 3); }

void sniper_purchase::describe(ClassBuilder<sniper_purchase>& c) {
  using S = sniper_purchase;
  c.field("Gun_", &S::Gun_)
      .field("scope", &S::scope)
      .field("muzzle", &S::muzzle)
      .field("magazine", &S::magazine)
      .field("ammo", &S::ammo);
  c.op("Scope_m", &S::Scope_m)
      .op("Muzzle_m", &S::Muzzle_m)
      .op("Magazine_m", &S::Magazine_m)
      .op("Ammo_m", &S::Ammo_m);
}

}  // namespace game
