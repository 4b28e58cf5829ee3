// The mission list's upgrade button on the real upgrade screen beside it: the part kind due is
// opened and its carousel rests on the item of the next level.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/armory/UpgradationOfGuns.h"
#include "game/common/Keys.h"
#include "game/progression/MyLevelSelection.h"
#include "tests/game/armory/ArmoryTestScene.h"

namespace game::testing {
namespace {

struct Parts {
  int scope, muzzle, magazine, ammo;
};

struct Case {
  int gun;
  Parts parts;
  int c;
  const char* on_show;  // the kind left on show ("" when nothing was due)
  int k, l, m, n;       // carousel indices: scope, muzzle, magazine, ammunition
};

class GoToUpgradeTest : public ArmoryScene, public ::testing::WithParamInterface<Case> {};

TEST_P(GoToUpgradeTest, TheUpgradeButtonOpensThePartDueAndStepsToItsNextLevel) {
  const Case& c = GetParam();
  prefs().set_int(keys::gun, c.gun);
  prefs().set_int(keys::level_complete, c.c);
  prefs().set_int(keys::GunScope1, c.parts.scope);
  prefs().set_int(keys::GunMuzzle1, c.parts.muzzle);
  prefs().set_int(keys::GunMagazine1, c.parts.magazine);
  prefs().set_int(keys::GunAmmo1, c.parts.ammo);
  build();
  step();
  guns[0]->set_active(false);
  list->GoToUpgrade();
  EXPECT_EQ(upgrades->Dummy, c.on_show);
  EXPECT_EQ(upgrades->k, c.k);
  EXPECT_EQ(upgrades->l, c.l);
  EXPECT_EQ(upgrades->m, c.m);
  EXPECT_EQ(upgrades->n, c.n);
  EXPECT_EQ(guns[0]->active_self(), std::string(c.on_show) != "") << "the hunting rifle shown for its part";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GoToUpgradeTest,
    ::testing::Values(
        // The upgrade button knows the scope from two missions on, a mission before the advice,
        // and works whatever rifle is equipped.
        Case{0, {0, 3, 3, 3}, 2, "Scope", 1, 0, 0, 0}, Case{3, {0, 3, 3, 3}, 2, "Scope", 1, 0, 0, 0},
        Case{0, {0, 3, 3, 3}, 1, "", 0, 0, 0, 0}, Case{0, {1, 3, 3, 3}, 10, "Scope", 2, 0, 0, 0},
        Case{0, {2, 3, 3, 3}, 18, "Scope", 3, 0, 0, 0}, Case{0, {3, 3, 0, 3}, 6, "Magazine", 0, 0, 1, 0},
        Case{0, {3, 3, 2, 3}, 24, "Magazine", 0, 0, 3, 0}, Case{0, {3, 1, 3, 3}, 16, "Muzzle", 0, 2, 0, 0},
        Case{0, {3, 3, 3, 0}, 14, "Ammo", 0, 0, 0, 1}, Case{0, {3, 3, 3, 1}, 30, "Ammo", 0, 0, 0, 2},
        Case{0, {3, 3, 3, 2}, 24, "Ammo", 0, 0, 0, 3},
        // Several parts due: each runs in turn, the last one stays on show.
        Case{0, {2, 3, 1, 3}, 18, "Magazine", 3, 0, 2, 0}, Case{0, {3, 3, 3, 3}, 48, "", 0, 0, 0, 0}));

}  // namespace
}  // namespace game::testing
