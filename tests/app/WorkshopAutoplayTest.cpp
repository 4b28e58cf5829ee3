// The workshop scheme's missions played by the bot against their watchers: shooting the person a
// mission names as the wrong one loses it, and a player who fires no shot gets what the mission
// says (the target escapes, the bomb goes off, the building blast wins, or nothing happens).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Paths.h"
#include "app/WorkshopAutoplay.h"

namespace workshop_autoplay_test {

using app::WorkshopPlan;

nlohmann::json solution_of(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "workshop/w%02d.json", number);
  std::ifstream in(app::default_assets_dir() / name);
  return nlohmann::json::parse(in).at("solution");
}

class WorkshopMission : public ::testing::TestWithParam<int> {};

TEST_P(WorkshopMission, ShootingTheWrongPersonLoses) {
  const int n = GetParam();
  if (!solution_of(n).contains("losing_shot"))
    GTEST_SKIP() << "mission " << n << " has nobody to shoot wrongly";
  app::WorkshopResult r =
      app::play_workshop_mission(app::default_assets_dir(), n, WorkshopPlan::wrong_person, 1);
  EXPECT_EQ(r.why, "");
  EXPECT_EQ(r.shots, 1);
  EXPECT_EQ(r.outcome, "failed");
  EXPECT_EQ(r.coins, 0);
}

TEST_P(WorkshopMission, WithoutAShotTheMissionEndsAsItsWatcherSays) {
  const int n = GetParam();
  const std::string expected = solution_of(n).at("unattended").get<std::string>();
  app::WorkshopResult r =
      app::play_workshop_mission(app::default_assets_dir(), n, WorkshopPlan::no_shot, 1, {}, 45);
  EXPECT_EQ(r.why, "");
  EXPECT_EQ(r.shots, 0);
  EXPECT_EQ(r.outcome, expected);
}

INSTANTIATE_TEST_SUITE_P(AllMissions, WorkshopMission, ::testing::Range(1, app::kWorkshopMissions + 1),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "mission" + std::to_string(i.param);
                         });

}  // namespace workshop_autoplay_test
