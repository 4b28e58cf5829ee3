/*
 * Pins the exact text of the keys that the builders in keys:: compose, since a value stored under
 * one spelling is not found under another. A table runs each builder and compares its string with
 * the expected one. The remaining tests cover the limits: indexes without an ownership key throw
 * std::out_of_range, and words outside a builder's list throw std::invalid_argument with a message
 * that helps to find the mistake.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "game/common/Keys.h"

namespace {

struct PatternCase {
  const char* what;
  // Deferred, so the builder runs inside the test body and an exception from it fails that one
  // case.
  std::function<std::string()> build;
  std::string expected;
};

class KeysPatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(KeysPatternTest, BuildsTheStoredKey) {
  EXPECT_EQ(GetParam().build(), GetParam().expected) << GetParam().what;
}

// Numbers are joined without padding or separator where the pattern has none: gun 1 with child 12
// gives "gun_scope_112", the same text that gun 11 with child 2 would give. GunOwned counts from 0
// while its keys count from 1, so index 1 gives "Gun2". Cases are named by index because the
// descriptions contain spaces, which test names do not allow.
INSTANTIATE_TEST_SUITE_P(
    KeyTable, KeysPatternTest,
    testing::Values(
        PatternCase{"video offer 2", [] { return keys::VideoCoin(2); }, "VideoCoin2"},
        PatternCase{"failed mission 7", [] { return keys::mission_index(7); }, "7"},
        PatternCase{"failed mission 0", [] { return keys::mission_index(0); }, "0"},
        PatternCase{"failed mission 48", [] { return keys::mission_index(48); }, "48"},
        PatternCase{"gun 1 owned", [] { return keys::gun_purchase_(1); }, "gun_purchase_1"},
        PatternCase{"gun 3 price", [] { return keys::Gun_money_(3); }, "Gun_money_3"},
        PatternCase{"scope purchase of gun 0", [] { return keys::gun_part_purchase("scope", 0); },
                    "gun_scope_purchase0"},
        PatternCase{"ammo purchase of gun 2", [] { return keys::gun_part_purchase("ammo", 2); },
                    "gun_ammo_purchase2"},
        PatternCase{"muzzle of gun 2", [] { return keys::gun_part_("muzzle", 2); }, "gun_muzzle_2"},
        PatternCase{"scope child 2 of gun 0", [] { return keys::gun_scope_child(0, 2); }, "gun_scope_02"},
        PatternCase{"scope child 12 of gun 1 runs together", [] { return keys::gun_scope_child(1, 12); },
                    "gun_scope_112"},
        PatternCase{"muzzle 1 of gun 2 bought", [] { return keys::gun_part_bought(2, "Muzzle", 1); },
                    "gun_2_Muzzle_1"},
        PatternCase{"scope 4 of gun 1 bought", [] { return keys::gun_part_bought(1, "Scope", 4); },
                    "gun_1_Scope_4"},
        PatternCase{"scope level of gun 1", [] { return keys::gun_part_level(1, "scope"); }, "gun_1_scope"},
        PatternCase{"zoom bar of gun 2", [] { return keys::gun_stat(2, "Zoom"); }, "gun_2_Zoom"},
        PatternCase{"first bought gun", [] { return keys::GunOwned(1); }, "Gun2"},
        PatternCase{"last gun", [] { return keys::GunOwned(6); }, "Gun7"}),
    [](const testing::TestParamInfo<PatternCase>& info) { return "case" + std::to_string(info.index); });

TEST(KeysTest, OwnershipKeysMatchTheNamedConstants) {
  EXPECT_EQ(keys::GunOwned(1), keys::Gun2);
  EXPECT_EQ(keys::GunOwned(6), keys::Gun7);
}

// Valid indexes run from 1 to 6. Index 0 throws instead of giving "Gun1", so callers must handle
// the hunting rifle before asking.
TEST(KeysTest, HuntingRifleAndIndexesPastTheLastGunHaveNoOwnershipKey) {
  EXPECT_THROW(keys::GunOwned(0), std::out_of_range);
  EXPECT_THROW(keys::GunOwned(7), std::out_of_range);
  EXPECT_THROW(keys::GunOwned(-1), std::out_of_range);
}

// The lower-case words build part levels and purchases, the capitalised ones bought flags; mixing
// them up would address a key nobody writes.
TEST(KeysTest, PartAndStatWordsOutsideTheirListAreRejected) {
  // The match is case-sensitive: "scope" is right for gun_part_level and "Scope" for
  // gun_part_bought, and here they are swapped.
  EXPECT_THROW(keys::gun_part_level(1, "Scope"), std::invalid_argument);
  EXPECT_THROW(keys::gun_part_bought(1, "scope", 1), std::invalid_argument);
  EXPECT_THROW(keys::gun_part_purchase("barrel", 0), std::invalid_argument);
  EXPECT_THROW(keys::gun_part_("Muzzle", 0), std::invalid_argument);
  EXPECT_THROW(keys::gun_stat(2, "zoom"), std::invalid_argument);
}

TEST(KeysTest, RejectionNamesTheBuilderAndTheWord) {
  try {
    keys::gun_stat(1, "Speed");
    // Reached only when nothing was thrown; without it, a builder that accepted the word would
    // pass unnoticed.
    FAIL() << "expected std::invalid_argument";
  } catch (const std::invalid_argument& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("gun_stat"), std::string::npos) << message;
    EXPECT_NE(message.find("\"Speed\""), std::string::npos) << message;
    // "Stability" was not passed in, so finding it shows that the message also lists accepted
    // words.
    EXPECT_NE(message.find("Stability"), std::string::npos) << message;
  }
}

}  // namespace
