/*
 * Drives a light's intensity from a piecewise-linear curve that repeats. Enabling the component
 * marks the start of a period, and start looks up the Light on the same object. Each update turns
 * the time since that mark into a fraction of GraphScaleX, samples the curve there and divides the
 * result by GraphScaleY.
 */
#include "game/characters/detection/LightBehaviorAuto.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/render/Light.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

float LightBehaviorAuto::evaluate(const std::vector<Vec2>& curve, float t) {
  if (curve.empty()) return 0;
  if (t <= curve.front().x) return curve.front().y;
  for (size_t i = 1; i < curve.size(); ++i) {
    const Vec2& a = curve[i - 1];
    const Vec2& b = curve[i];
    if (t > b.x) continue;
    float span = b.x - a.x;
    // Here t lies past a.x and at most at b.x. Between keys (0, 2) and (0.5, 4), t = 0.25 gives 2
    // + 2 * 0.25 / 0.5 = 3.
    return span <= 0 ? b.y : a.y + (b.y - a.y) * (t - a.x) / span;
  }
  return curve.back().y;
}

void LightBehaviorAuto::on_enable() { startTime = static_cast<float>(time().time); }

void LightBehaviorAuto::start() {
  lightSource = game_object().get_component<Light>();
  if (!lightSource)
    log().error("LightBehaviorAuto on \"" + game_object().path() + "\": no light on its object");
}

void LightBehaviorAuto::update() {
  float now = static_cast<float>(time().time);
  float elapsed = now - startTime;
  // The next period starts; this frame still uses the time just measured.
  if (elapsed > GraphScaleX) startTime = now;
  // Both scales are divisors; with either at zero the light keeps the intensity it has.
  if (!lightSource || GraphScaleX <= 0 || GraphScaleY == 0) return;
  lightSource->intensity = evaluate(LightCurve, elapsed / GraphScaleX) / GraphScaleY;
}

void LightBehaviorAuto::describe(ClassBuilder<LightBehaviorAuto>& c) {
  c.field("LightCurve", &LightBehaviorAuto::LightCurve)
      .field("GraphScaleX", &LightBehaviorAuto::GraphScaleX)
      .field("GraphScaleY", &LightBehaviorAuto::GraphScaleY)
      .field("startTime", &LightBehaviorAuto::startTime)
      .field("lightSource", &LightBehaviorAuto::lightSource);
}

}  // namespace game
