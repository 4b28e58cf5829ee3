/*
 * Runs player_hit's kill sequence and checks that the dead view shows for about three seconds,
 * then hides as the failure is stored in the preferences.
 */
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/mission/shot/player_hit.h"
#include "tests/game/mission/DamageTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

class player_hitTest : public DamageScene {};

TEST_F(player_hitTest, TheDeadViewShowsThreeSecondsThenTheResultScreenIsToldOfTheFailure) {
  GameObject& view = app().create_object("Dead View");
  view.set_active(false);
  GameObject& player = app().create_object("Player");
  auto& hit = player.add_component<player_hit>();
  hit.deadview = &view;
  // Starting from the null value shows that the failed value comes from the sequence.
  app().prefs().set_string(keys::level_failed_complete, keys::level_failed_complete_null);
  step();
  hit.start_sequence("kill", hit.kill());
  step();
  EXPECT_TRUE(view.active_self());
  // The two waits bracket the end: still showing after 2.8 seconds, gone after 3.1.
  run_game_time(2.8);
  EXPECT_TRUE(view.active_self());
  EXPECT_EQ(app().prefs().get_string(keys::level_failed_complete), keys::level_failed_complete_null);
  run_game_time(0.3);
  EXPECT_FALSE(view.active_self());
  EXPECT_EQ(app().prefs().get_string(keys::level_failed_complete), keys::level_failed_complete_failed);
}

}  // namespace
}  // namespace game::testing
