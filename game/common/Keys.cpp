/*
 * Builds preference keys by joining fixed prefixes, numbers and part or stat words. Words pass
 * through checked() first, so a misspelling stops with an exception instead of forming a new key.
 */
#include "game/common/Keys.h"

#include <algorithm>
#include <stdexcept>

namespace keys {

namespace {

// The comparison is exact, including case: "scope" passes against part_names but throws against
// Part_names. The builder's name is used only in the error text.
std::string_view checked(std::string_view word, const std::array<std::string_view, 4>& allowed,
                         std::string_view builder) {
  if (std::find(allowed.begin(), allowed.end(), word) != allowed.end()) {
    return word;
  }
  std::string expected;
  for (std::string_view a : allowed) {
    // The separator goes before each word but the first, so the list has no trailing comma.
    expected += expected.empty() ? "" : ", ";
    expected += a;
  }
  throw std::invalid_argument("keys::" + std::string(builder) + ": unknown word \"" + std::string(word) +
                              "\" (expected one of " + expected + ")");
}

}  // namespace

std::string VideoCoin(int n) { return "VideoCoin" + std::to_string(n); }

std::string mission_index(int level) { return std::to_string(level); }

std::string gun_purchase_(int g) { return "gun_purchase_" + std::to_string(g); }

std::string Gun_money_(int g) { return "Gun_money_" + std::to_string(g); }

std::string gun_part_purchase(std::string_view part, int g) {
  return "gun_" + std::string(checked(part, part_names, "gun_part_purchase")) + "_purchase" +
         std::to_string(g);
}

std::string gun_part_(std::string_view part, int g) {
  return "gun_" + std::string(checked(part, part_names, "gun_part_")) + "_" + std::to_string(g);
}

// Without a separator, (1, 12) and (11, 2) both end in 112, so names stay distinct only while i
// has one digit.
std::string gun_scope_child(int g, int i) { return "gun_scope_" + std::to_string(g) + std::to_string(i); }

std::string gun_part_bought(int g, std::string_view Part, int k) {
  return "gun_" + std::to_string(g) + "_" + std::string(checked(Part, Part_names, "gun_part_bought")) + "_" +
         std::to_string(k);
}

std::string gun_part_level(int g, std::string_view part) {
  return "gun_" + std::to_string(g) + "_" + std::string(checked(part, part_names, "gun_part_level"));
}

std::string gun_stat(int g, std::string_view Stat) {
  return "gun_" + std::to_string(g) + "_" + std::string(checked(Stat, Stat_names, "gun_stat"));
}

std::string GunOwned(int gun_index) {
  if (gun_index < 1 || gun_index > 6) {
    throw std::out_of_range("keys::GunOwned: gun index " + std::to_string(gun_index) +
                            " has no ownership key (expected 1 to 6; the hunting rifle 0 needs none)");
  }
  // The key number is one above the index: index 3 gives "Gun4".
  return "Gun" + std::to_string(gun_index + 1);
}

}  // namespace keys
