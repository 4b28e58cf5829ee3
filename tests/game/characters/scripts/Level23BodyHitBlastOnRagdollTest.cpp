// The bomber's body in mission 23 blows up unless a head shot was counted.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level23BodyHitBlastOnRagdoll.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// Builds a fresh scene for each head-shot count, steps the component once and checks whether the
// hidden child was switched on.
class Level23BodyHitBlastOnRagdollTest : public ScriptScene {};

TEST_F(Level23BodyHitBlastOnRagdollTest, TheBodyBlowsUpOnlyWithoutAHeadShot) {
  for (int heads : {0, 1, 2}) {
    SCOPED_TRACE(heads);
    build();
    // Set before step(), so the count is in place when the component first runs.
    gun().HeadshotCounter = heads;
    eng::GameObject& body = app().create_object("dead bomber");
    eng::GameObject& blast = app().create_object("Blast", &body);
    blast.set_active(false);
    body.add_component<Level23BodyHitBlastOnRagdoll>().Blast = &blast;
    step();
    // Trying both 1 and 2 shows that the blast is held back by more than a count of exactly one.
    EXPECT_EQ(blast.active_self(), heads == 0);
  }
}

}  // namespace
}  // namespace game::testing
