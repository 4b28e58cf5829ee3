// The guards' detectors: what the sight ray sees and how far, the bullet volume, and the one-time
// lookout that removes itself after its first sighting but keeps feeling bullets.
#include "engine/scene/GameObject.h"
#include "game/characters/setpieces/DetectAndAlert.h"
#include "game/characters/setpieces/DetectAndAlert1.h"
#include "tests/game/characters/setpieces/GuardScene.h"

namespace game::testing {
namespace {

// Runs two sight detectors against real bodies and a real bullet, counting alerts by the shots the
// guard fires. The fixture gives the eyes only a trigger volume, so each test adds the detector it
// wants before stepping frames. Cases in a loop call reset() first, which builds a new app and
// points eyes, guard and bullet at the new objects.
class DetectAndAlertTest : public GuardScene {};

TEST_F(DetectAndAlertTest, TheSightRayAlertsOnlyForItsOwnTagWithinItsDistance) {
  struct Case {
    bool lookout;  // DetectAndAlert1
    const char* tag;
    float ahead;
    int alerts_after_3_frames;
    bool detector_stays;
  };
  // A target in view costs one alert per frame, so DetectAndAlert gives 3 after 3 frames, while
  // the lookout gives 1 and is gone. The 0.4 radius of the body puts its near face at 98.6 or
  // 100.6, so both pairs of numbers fall on either side of 100.
  for (Case c : {Case{false, "Player", 30, 3, true}, Case{false, "Player", 120, 0, true},
                 Case{false, "Terrorist", 30, 0, true}, Case{true, "Terrorist", 30, 1, false},
                 Case{true, "Player", 30, 0, true}, Case{true, "Terrorist", 99, 1, false},
                 Case{true, "Terrorist", 101, 0, true}}) {
    SCOPED_TRACE(std::string(c.lookout ? "DetectAndAlert1 " : "DetectAndAlert ") + c.tag + " at " +
                 std::to_string(c.ahead));
    reset();
    if (c.lookout)
      eyes->add_component<DetectAndAlert1>();
    else
      eyes->add_component<DetectAndAlert>();
    stand_ahead(c.tag, c.ahead);
    step(3);
    EXPECT_EQ(alerts(guard), c.alerts_after_3_frames);
    // Looked up by path, because the eyes pointer must not be used once the lookout has removed
    // its object.
    EXPECT_EQ(app().find("Guard/Eyes") != nullptr, c.detector_stays);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? std::string() : errors.front());
  }
}

TEST_F(DetectAndAlertTest, SomethingInBetweenHidesThePlayer) {
  eyes->add_component<DetectAndAlert>();
  stand_ahead("Player", 40);
  stand_ahead("Untagged", 20);
  step(3);
  EXPECT_EQ(alerts(guard), 0);
}

TEST_F(DetectAndAlertTest, ABulletThroughEitherDetectorAlertsAndTheLookoutStays) {
  for (bool lookout : {false, true}) {
    SCOPED_TRACE(lookout ? "DetectAndAlert1" : "DetectAndAlert");
    reset();
    if (lookout)
      eyes->add_component<DetectAndAlert1>();
    else
      eyes->add_component<DetectAndAlert>();
    fly_bullet_through_eyes();
    // The bullet stays inside for two frames, yet counts once.
    EXPECT_EQ(alerts(guard), 1);
    EXPECT_NE(app().find("Guard/Eyes"), nullptr);
  }
}

TEST_F(DetectAndAlertTest, AnythingElseThroughTheVolumeAlertsNobody) {
  eyes->add_component<DetectAndAlert>();
  bullet->set_tag("Untagged");
  fly_bullet_through_eyes();
  EXPECT_EQ(alerts(guard), 0);
}

TEST_F(DetectAndAlertTest, ADetectorWithNoGuardAboveItSaysSoAndAlertsNobody) {
  eng::GameObject& loose = app().create_object("Loose Eyes");
  loose.set_position({0, 1.6f, 0});
  loose.add_component<DetectAndAlert>();
  stand_ahead("Player", 10);
  step();
  EXPECT_EQ(alerts(guard), 0);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("Loose Eyes"), std::string::npos);
}

}  // namespace
}  // namespace game::testing
