// What the page's address may ask of the game, and the one-line refusals of everything else.
#include <gtest/gtest.h>

#include "app/web/PageOptions.h"

namespace app {
namespace {

TEST(PageOptions, AddressesThatAskForAMissionOrAScene) {
  // A mission of -1 and an empty scene stand for what the address left out, so each row also
  // checks that nothing unasked was set.
  struct Good {
    const char* query;
    int mission;
    const char* scene;
    bool bench;
  };
  // The leading question mark is optional, a plus and %20 both become a space, and empty pieces
  // between ampersands are skipped: the last row still yields mission 3.
  const Good cases[] = {
      {"", -1, "", false},
      {"?", -1, "", false},
      {"?mission=0", 0, "", false},
      {"mission=48", 48, "", false},
      {"?scene=Menu%20Scene", -1, "Menu Scene", false},
      {"?scene=Menu+Scene", -1, "Menu Scene", false},
      {"?scene=%E4%B8%BB", -1, "\xE4\xB8\xBB", false},
      {"?mission=48&bench=1", 48, "", true},
      {"?bench=0&&mission=3&", 3, "", false},
  };
  for (const Good& c : cases) {
    std::string why;
    auto o = parse_page_query(c.query, why);
    // A refusal has to stop the test here, because the checks below dereference o.
    ASSERT_TRUE(o) << c.query << ": " << why;
    EXPECT_EQ(o->mission, c.mission) << c.query;
    EXPECT_EQ(o->scene, c.scene) << c.query;
    EXPECT_EQ(o->bench, c.bench) << c.query;
  }
}

TEST(PageOptions, BadAddressesAreRefusedWithTheParameterNamed) {
  // The second string need only be a piece of the refusal. The eleven-digit mission is too big for
  // a 32-bit int and must be refused, not wrapped.
  const std::pair<const char*, const char*> cases[] = {
      {"?mission=", "mission= is not a mission number"},
      {"?mission=-1", "mission=-1 is not a mission number"},
      {"?mission=4x", "mission=4x is not a mission number"},
      {"?mission=99999999999", "is not a mission number"},
      {"?scene=", "scene= names no scene"},
      {"?scene=Menu%2", "scene has a bad %-escape"},
      {"?scene=%zz", "scene has a bad %-escape"},
      {"?bench=yes", "bench=yes is neither 0 nor 1"},
      {"?level=3", "unknown parameter \"level\""},
      {"?mission=1&scene=Menu", "both mission= and scene="},
  };
  for (auto [query, part] : cases) {
    std::string why;
    EXPECT_FALSE(parse_page_query(query, why)) << query;
    EXPECT_NE(why.find(part), std::string::npos) << query << " said: " << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << query;
  }
}

}  // namespace
}  // namespace app
