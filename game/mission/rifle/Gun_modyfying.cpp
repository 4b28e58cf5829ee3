/*
 * At start, hides the leading models of each part list of two guns, then shows the one model whose
 * index is the level stored for that gun and part. A level without a model is logged and skipped,
 * which leaves that part with its leading models hidden.
 */
#include "game/mission/rifle/Gun_modyfying.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"

namespace game {

using namespace eng;

namespace {

// Stops at the shorter of n and the list, so a short list or an empty slot does no harm.
void hide_first(const std::vector<Ref<GameObject>>& models, size_t n) {
  for (size_t i = 0; i < n && i < models.size(); ++i)
    if (models[i]) models[i]->set_active(false);
}

void show_level(Gun_modyfying& self, const std::vector<Ref<GameObject>>& models, int gun,
                std::string_view part) {
  std::string key = keys::gun_part_level(gun, part);
  // The stored level is used directly as a list index, counted from 0.
  int level = self.app().prefs().get_int(key);
  if (level < 0 || level >= static_cast<int>(models.size()) || !models[level]) {
    self.log().warning("Gun_modyfying: no model " + std::to_string(level) + " for \"" + key + "\" (" +
                       std::to_string(models.size()) + " models)");
    return;
  }
  models[level]->set_active(true);
}

}  // namespace

void Gun_modyfying::start() {
  // Hiding must come before showing. With scope level 2, models 0 to 3 go off and then model 2
  // comes on.
  hide_first(gun_1_Scope, 4);
  hide_first(gun_2_Scope, 4);
  hide_first(gun_1_Muzzle, 2);
  hide_first(gun_1_Magazine, 2);
  hide_first(gun_2_Muzzle, 2);
  hide_first(gun_2_Magazine, 2);
  show_level(*this, gun_1_Scope, 1, "scope");
  show_level(*this, gun_1_Muzzle, 1, "muzzle");
  show_level(*this, gun_1_Magazine, 1, "magazine");
  show_level(*this, gun_2_Scope, 2, "scope");
  show_level(*this, gun_2_Muzzle, 2, "muzzle");
  show_level(*this, gun_2_Magazine, 2, "magazine");
}

void Gun_modyfying::describe(ClassBuilder<Gun_modyfying>& c) {
  c.field("gun_1_Scope", &Gun_modyfying::gun_1_Scope)
      .field("gun_1_Muzzle", &Gun_modyfying::gun_1_Muzzle)
      .field("gun_1_Magazine", &Gun_modyfying::gun_1_Magazine)
      .field("gun_2_Scope", &Gun_modyfying::gun_2_Scope)
      .field("gun_2_Muzzle", &Gun_modyfying::gun_2_Muzzle)
      .field("gun_2_Magazine", &Gun_modyfying::gun_2_Magazine);
}

}  // namespace game
