/*
 * Holds the rifle catalogue's fixed numbers and the small scene helpers that show them. Rifles are
 * indexed 0 to 6; rifle 0 is always owned, and its bars follow stored part levels, while the other
 * six have one fixed readout each. Price and bar lookups throw on a bad index, whereas the scene
 * helpers do nothing when an object or list entry is absent.
 */
#include "game/armory/ArmorySteps.h"

#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/mission/cameras/MyCameraFollow.h"

namespace game::armory {

using namespace eng;

namespace {

// Longer than the click and the upgrade jingle, so a copy never cuts its own sound short.
constexpr float kOneShotLife = 2.0f;

// Indexed by rifle. Keep one price per rifle: a missing entry would be filled with 0 and compile
// without complaint.
constexpr std::array<int, kGunCount> kPrices = {0, 300000, 300000, 300000, 600000, 600000, 600000};

// Rows: damage, range, maximum zoom, stability; columns: part level 0..3.
const std::array<std::array<Bar, 4>, 4> kHuntingRifle = {{
    {{{0.30f, "45%"}, {0.35f, "60%"}, {0.40f, "60%"}, {0.55f, "90%"}}},
    {{{0.35f, "25 <size=10>英尺</size>"},
      {0.48f, "50 <size=10>英尺</size>"},
      {0.58f, "75 <size=10>英尺</size>"},
      {0.78f, "90 <size=10>英尺</size>"}}},
    {{{0.5f, "1x"}, {0.6f, "3x"}, {0.7f, "4x"}, {0.8f, "5x"}}},
    {{{0.2f, "2"}, {0.3f, "3"}, {0.4f, "4"}, {0.5f, "4"}}},
}};

// Starts at rifle 1, so row 0 is rifle 1 and row 5 is rifle 6.
const std::array<Readout, kGunCount - 1> kFixed = {{
    {{{0.63f, "60%"}, {0.70f, "90ft"}, {0.60f, "5X"}, {0.80f, "4"}}},
    {{{0.80f, "75%"}, {0.50f, "95ft"}, {0.60f, "7X"}, {0.90f, "6"}}},
    {{{0.40f, "65%"}, {0.55f, "50ft"}, {0.80f, "5X"}, {0.90f, "5"}}},
    {{{0.56f, "78%"}, {0.89f, "79ft"}, {0.76f, "4X"}, {0.55f, "7"}}},
    {{{0.58f, "85%"}, {0.85f, "79ft"}, {0.76f, "6X"}, {0.60f, "7"}}},
    {{{0.50f, "65%"}, {0.80f, "100ft"}, {0.79f, "5X"}, {0.90f, "5"}}},
}};

// Same order as the rows of kHuntingRifle, because one bar index picks from both.
constexpr std::array<std::string_view, 4> kBarKeys = {keys::GunAmmo1, keys::GunMuzzle1, keys::GunScope1,
                                                      keys::GunMagazine1};

}  // namespace

int gun_price(int gun) {
  if (gun < 0 || gun >= kGunCount)
    throw std::out_of_range("no rifle " + std::to_string(gun) + " in the catalogue");
  return kPrices[static_cast<size_t>(gun)];
}

// Rifle 0 has no key to store under, so callers must not write with its result.
std::string ownership_key(int gun) { return gun == 0 ? std::string() : keys::GunOwned(gun); }

// Rifle 0 is answered before the store is read; for the others any value but 1 counts as not
// owned.
bool owns_gun(App& app, int gun) { return gun == 0 || app.prefs().get_int(keys::GunOwned(gun)) == 1; }

const Readout& fixed_readout(int gun) {
  if (gun < 1 || gun >= kGunCount)
    throw std::out_of_range("rifle " + std::to_string(gun) + " has no fixed readout");
  return kFixed[static_cast<size_t>(gun - 1)];
}

// A negative index turns into a huge size_t, so at throws for it too. Callers check a stored level
// against 0..3 first.
const Bar& hunting_rifle_bar(int bar, int level) {
  return kHuntingRifle.at(static_cast<size_t>(bar)).at(static_cast<size_t>(level));
}

std::string_view hunting_rifle_bar_key(int bar) { return kBarKeys.at(static_cast<size_t>(bar)); }

// Fill and label are looked up separately, so a readout lacking one still gets the other.
void show_bar(const Ref<GameObject>& readout, const Bar& bar) {
  if (!readout) return;
  if (GameObject* frame = readout->child(0))
    if (GameObject* fill = frame->child(0))
      if (auto* image = fill->get_component<Image>()) image->set_fill_amount(bar.fill);
  if (GameObject* label = readout->child(1))
    if (auto* text = label->get_component<Text>()) text->text = std::string(bar.text);
}

void aim_camera(App& app, const Ref<GameObject>& camera, std::string_view tag, Vec3 offset) {
  if (!camera) return;
  auto* follow = camera->get_component<MyCameraFollow>();
  if (!follow) return;
  // The target is looked up once per call, so a caller that switches models must call this again
  // afterwards.
  follow->target = Ref<GameObject>(app.find_with_tag(tag));
  follow->offset = offset;
}

void play_once(App& app, const TemplateRef& sound) {
  if (sound.empty()) return;
  // The copy is a separate object destroyed after kOneShotLife, so the sound does not depend on
  // the panel that asked for it.
  if (GameObject* copy = app.spawn_template(sound.path)) app.destroy(*copy, kOneShotLife);
}

void set_item(const std::vector<Ref<GameObject>>& list, int index, bool on) {
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  if (const Ref<GameObject>& o = list[static_cast<size_t>(index)]) o->set_active(on);
}

bool item_active(const std::vector<Ref<GameObject>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return false;
  const Ref<GameObject>& o = list[static_cast<size_t>(index)];
  // Asks for the state in the hierarchy, so an item switched on under a hidden parent counts as
  // inactive.
  return o && o->active_in_hierarchy();
}

}  // namespace game::armory
