/*
 * Reads the stored gun index at start, hands the player camera to the rifles in the list and makes
 * one of them current. The input commands then go to that rifle alone and do nothing while there
 * is none. Switching changes the index in memory only; nothing here writes it back to the store.
 */
#include "game/mission/rifle/GunHanddle.h"

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"
#include "game/mission/rifle/Gun.h"

namespace game {

using namespace eng;

void GunHanddle::start() {
  GunIndex = stored::gun(app());
  // Only an empty list is filled from the children, so a list set beforehand keeps the order that
  // GunIndex counts in.
  if (Guns.empty())
    for (Gun* g : game_object().get_components_in_children<Gun>(true)) Guns.emplace_back(g);
  for (const Ref<Gun>& g : Guns) {
    if (!g) continue;
    g->NormalCamera = FPScamera;
    // Every rifle gets the resting field of view, not just the equipped one, so SwitchGun needs no
    // further setup.
    if (FPScamera) g->fovTemp = FPScamera->field_of_view;
  }
  // The camera component's own switch: the briefing hides the camera's object until play begins,
  // and the equipped rifle must still be chosen now.
  if (!FPScamera || !FPScamera->enabled()) return;
  if (GunIndex < 0 || GunIndex >= static_cast<int>(Guns.size()) || !Guns[GunIndex]) return;
  equip(GunIndex);
}

void GunHanddle::equip(int index) {
  // Callers must pass an index that is in range and not an empty slot, because the entry is used
  // unchecked below.
  for (const Ref<Gun>& g : Guns)
    if (g) g->SetActive(false);
  CurrentGun = Guns[index];
  CurrentGun->SetActive(true);
}

void GunHanddle::Shoot() {
  if (CurrentGun) CurrentGun->Shoot();
}

void GunHanddle::Zoom() {
  if (CurrentGun) CurrentGun->Zoom();
}

void GunHanddle::ZoomToggle() {
  if (CurrentGun) CurrentGun->ZoomToggle();
}

void GunHanddle::ZoomAdjust(int n) {
  if (CurrentGun) CurrentGun->ZoomDelta(n);
}

void GunHanddle::Reload() {
  if (CurrentGun) CurrentGun->Reload();
}

void GunHanddle::OffsetAdjust(Vec2 delta) {
  if (CurrentGun) CurrentGun->OffsetAdjust(delta);
}

void GunHanddle::SwitchGun() {
  if (!CurrentGun || Guns.size() < 2) return;
  int n = static_cast<int>(Guns.size());
  for (int step = 1; step < n; ++step) {
    // Wraps past the end: with 3 rifles and GunIndex 2, the steps try 0 and then 1. Empty slots
    // are skipped.
    int next = (GunIndex + step) % n;
    if (!Guns[next]) continue;
    GunIndex = next;
    equip(next);
    return;
  }
}

void GunHanddle::describe(ClassBuilder<GunHanddle>& c) {
  c.field("FPScamera", &GunHanddle::FPScamera)
      .field("Guns", &GunHanddle::Guns)
      .field("GunIndex", &GunHanddle::GunIndex)
      .field("CurrentGun", &GunHanddle::CurrentGun)
      .op("Shoot", &GunHanddle::Shoot)
      .op("Zoom", &GunHanddle::Zoom)
      .op("ZoomToggle", &GunHanddle::ZoomToggle)
      .op("ZoomAdjust", &GunHanddle::ZoomAdjust)
      .op("Reload", &GunHanddle::Reload)
      .op("SwitchGun", &GunHanddle::SwitchGun);
}

}  // namespace game
