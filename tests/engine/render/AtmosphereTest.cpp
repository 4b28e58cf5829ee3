// A mission's time of day: its atmosphere tints the sky, the fill light, the fog and the sun while it
// is on, and the next scene starts under the midday street again.
#include <gtest/gtest.h>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/TestOptions.h"

using namespace eng;

namespace {

// The scene builder and the checks share this value. It has to differ from the zenith of a default
// SkyLook, or the on and off checks could not be told apart.
const Color kDusk{0.35f, 0.2f, 0.3f};

void dusk_scene(App& app) {
  app.create_object("Sun").add_component<Light>();
  // The control case: a point light in the same scene, which has to stay white while the sun
  // changes colour.
  app.create_object("Lamp").add_component<Light>().kind = LightType::Point;
  auto& a = app.create_object("Dusk").add_component<Atmosphere>();
  a.zenith = kDusk;
  a.horizon = Color(0.9f, 0.5f, 0.3f);
  a.ambient = Color(0.3f, 0.25f, 0.3f);
  a.fog_start = 0.2f;
  a.sun_color = Color(1, 0.6f, 0.4f);
  a.sun_intensity = 0.7f;
}

TEST(AtmosphereTest, TintsTheSceneWhileOnAndTheNextSceneStartsAtMidday) {
  App app(testing_support::options_with({&register_render_classes}));
  app.scenes().add("Dusk", dusk_scene);
  app.scenes().add("Street", [](App& a) { a.create_object("Sun").add_component<Light>(); });
  ASSERT_TRUE(app.scenes().load_now("Dusk"));
  app.step(1.0 / 60);
  const SkyLook& sky = app.system<RenderWorld>().sky;
  EXPECT_EQ(sky.zenith, kDusk);
  EXPECT_FLOAT_EQ(sky.fog_start, 0.2f);
  EXPECT_EQ(app.find("Sun")->get_component<Light>()->color, Color(1, 0.6f, 0.4f));
  EXPECT_FLOAT_EQ(app.find("Sun")->get_component<Light>()->intensity, 0.7f);
  EXPECT_EQ(app.find("Lamp")->get_component<Light>()->color, Color::white()) << "lamps keep their own light";

  GameObject* dusk = app.find("Dusk");
  // No frame is stepped between switching the object and reading the sky, so both the reset and
  // the return of the tint have to happen within set_active itself.
  dusk->set_active(false);
  EXPECT_EQ(app.system<RenderWorld>().sky.zenith, SkyLook{}.zenith);
  dusk->set_active(true);
  EXPECT_EQ(app.system<RenderWorld>().sky.zenith, kDusk);
  // The atmosphere is on again at this point, so leaving the scene has to undo it without anyone
  // switching it off first. Dusk changed both horizon and fog_start, so a leftover of either would
  // show in the checks below.
  ASSERT_TRUE(app.scenes().load_now("Street"));
  app.step(1.0 / 60);
  EXPECT_EQ(app.system<RenderWorld>().sky.horizon, SkyLook{}.horizon);
  EXPECT_FLOAT_EQ(app.system<RenderWorld>().sky.fog_start, SkyLook{}.fog_start);
}

}  // namespace
