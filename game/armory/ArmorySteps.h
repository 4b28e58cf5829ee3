#pragma once

// What the gun selection and the upgrade screen share: the gun catalogue (prices, ownership keys),
// the stats readout of every rifle, the look-at camera's aim and the one-shot sounds they spawn.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class App;
class GameObject;
struct TemplateRef;
template <class T>
class Ref;
}  // namespace eng

namespace game::armory {

inline constexpr int kGunCount = 7;

// Coins a rifle costs; 0 for the hunting rifle every player owns.
int gun_price(int gun);
// Ownership key of a rifle ("Gun2".."Gun7"); empty for the hunting rifle.
std::string ownership_key(int gun);
// Owned: the hunting rifle always, the others once their key holds 1.
bool owns_gun(eng::App& app, int gun);

// One bar of the readout: how full, and the value written beside it.
struct Bar {
  float fill = 0;
  std::string_view text;
};
// The four bars in the order damage, range, maximum zoom, stability.
using Readout = std::array<Bar, 4>;
// The bars of rifles 1..6, which no part changes.
const Readout& fixed_readout(int gun);
// The hunting rifle's bar `bar` (0..3 as above) at part level 0..3.
const Bar& hunting_rifle_bar(int bar, int level);
// The part key that drives the hunting rifle's bar: ammunition, muzzle, scope, magazine.
std::string_view hunting_rifle_bar_key(int bar);

// Writes one bar into a readout object: child 0's child 0 carries the fill image, child 1 the text.
void show_bar(const eng::Ref<eng::GameObject>& readout, const Bar& bar);

// Points the look-at camera (`MyCameraFollow` on `camera`) at the active object tagged `tag`.
void aim_camera(eng::App& app, const eng::Ref<eng::GameObject>& camera, std::string_view tag,
                eng::Vec3 offset);

// Spawns one copy of a sound template; the copy removes itself once its clip is over.
void play_once(eng::App& app, const eng::TemplateRef& sound);

// Shows the object at `index` of a list; nothing when the list is too short.
void set_item(const std::vector<eng::Ref<eng::GameObject>>& list, int index, bool on);
bool item_active(const std::vector<eng::Ref<eng::GameObject>>& list, int index);

}  // namespace game::armory
