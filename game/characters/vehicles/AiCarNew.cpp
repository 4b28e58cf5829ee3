/*
 * Steers a car from point to point along the objects under pathGroup. start builds the path and
 * sets ready_ only if the group, the four wheels and at least one point exist; without it update
 * does nothing. Each frame GetSteer aims the front wheels and moves the index on when the point is
 * near, then Move drives or brakes the rear wheels.
 */
#include "game/characters/vehicles/AiCarNew.h"

#include <cmath>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"  // the wheel colliders
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

namespace {

// Depth first, each object before its own children: A with child B, followed by C, gives A, B, C.
// The parent passed in is not added.
void collect_below(const GameObject& parent, std::vector<Ref<GameObject>>& out) {
  for (GameObject* c : parent.children()) {
    out.emplace_back(c);
    collect_below(*c, out);
  }
}

}  // namespace

// A wheel of radius 0.4 at 500 rpm gives 0.4 × 6 × 500 × 60 / 1000 = 72.
float AiCarNew::speed_estimate(float radius, float rpm) {
  // std::nearbyint rounds in the default mode, to nearest with halves to the even neighbour.
  return std::nearbyint(radius * 6 * rpm * 60 / 1000);
}

void AiCarNew::start() {
  GetPath();
  // Collects the name of each unset reference so that one log line lists them all.
  std::string missing;
  if (!pathGroup) missing += " pathGroup";
  if (!wheelFL) missing += " wheelFL";
  if (!wheelFR) missing += " wheelFR";
  if (!wheelRL) missing += " wheelRL";
  if (!wheelRR) missing += " wheelRR";
  if (!missing.empty()) {
    log().error("AiCarNew on \"" + game_object().path() + "\": not set:" + missing +
                "; the car does not drive");
    return;
  }
  if (path.empty()) {
    log().error("AiCarNew on \"" + game_object().path() + "\": pathGroup \"" + pathGroup->path() +
                "\" has no path points below it; the car does not drive");
    return;
  }
  ready_ = true;
}

void AiCarNew::GetPath() {
  path.clear();
  if (pathGroup) collect_below(*pathGroup, path);
}

void AiCarNew::update() {
  if (!ready_) return;
  GetSteer();
  Move();
}

void AiCarNew::GetSteer() {
  // start refuses an empty path, which the modulo below relies on. With 5 points, an index of 7
  // becomes 2 and -1 becomes 4; adding n is needed because % keeps the sign of a negative index.
  const int n = static_cast<int>(path.size());
  // A point set out of range in the scene is read as its place on the loop.
  currentPathObj = ((currentPathObj % n) + n) % n;
  GameObject* point = path[static_cast<size_t>(currentPathObj)].get();
  if (!point) {
    // A point removed from the scene is passed over, so the car goes on round the others.
    currentPathObj = (currentPathObj + 1) % n;
    return;
  }
  GameObject& me = game_object();
  Vec3 target = point->position();
  // Levelled with the car, so a point's height neither adds to the distance nor weakens the
  // steering.
  target.y = me.position().y;
  Vec3 local = me.inverse_transform_point(target);
  // With maxSteer 15, a point at local x 10 and z 10 is 14.14 away and steers by 15 × 10 / 14.14,
  // about 10.6 degrees; one straight to the right gives the full 15.
  float len = local.length();
  // Standing on the point itself gives no direction: the wheels go straight.
  float steer = len > 0 ? maxSteer * local.x / len : 0;
  if (WheelCollider* w = wheelFL.get()) w->steer_angle = steer;
  if (WheelCollider* w = wheelFR.get()) w->steer_angle = steer;
  if (len <= distFromPath) currentPathObj = (currentPathObj + 1) % n;
}

void AiCarNew::Move() {
  WheelCollider* rl = wheelRL.get();
  WheelCollider* rr = wheelRR.get();
  if (!rl || !rr) return;
  currentSpeed = speed_estimate(rl->radius, rl->rpm());
  const bool below_top = currentSpeed <= topSpeed;
  for (WheelCollider* w : {rl, rr}) {
    // Both torques are written every frame, so the one not in use goes back to zero and the motor
    // never works against the brake. At exactly topSpeed the car still drives.
    w->motor_torque = below_top ? maxTorque : 0;
    w->brake_torque = below_top ? 0 : decellarationSpeed;
  }
}

void AiCarNew::describe(ClassBuilder<AiCarNew>& c) {
  c.field("centerOfMass", &AiCarNew::centerOfMass)
      .field("pathGroup", &AiCarNew::pathGroup)
      .field("maxSteer", &AiCarNew::maxSteer)
      .field("wheelFL", &AiCarNew::wheelFL)
      .field("wheelFR", &AiCarNew::wheelFR)
      .field("wheelRL", &AiCarNew::wheelRL)
      .field("wheelRR", &AiCarNew::wheelRR)
      .field("currentPathObj", &AiCarNew::currentPathObj)
      .field("distFromPath", &AiCarNew::distFromPath)
      .field("maxTorque", &AiCarNew::maxTorque)
      .field("currentSpeed", &AiCarNew::currentSpeed)
      .field("topSpeed", &AiCarNew::topSpeed)
      .field("decellarationSpeed", &AiCarNew::decellarationSpeed)
      .field("path_objs", &AiCarNew::path_objs)
      .field("path", &AiCarNew::path)
      .field("lengthPath", &AiCarNew::lengthPath)
      .field("steerVector", &AiCarNew::steerVector);
}

}  // namespace game
