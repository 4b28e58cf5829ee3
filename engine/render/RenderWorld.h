// What the front end draws: the cameras, lights, visuals and effects of an App that are switched
// on, in the order they were switched on.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace eng {

class App;

class Camera;
class Light;
class Visual;
class Effect;

// The sky, the light that fills the shadows and the distance fog: a mission's time of day and
// weather. These are the street's midday; an Atmosphere in the scene changes them.
struct SkyLook {
  Color zenith{0.30f, 0.50f, 0.82f};
  Color horizon{0.78f, 0.85f, 0.92f};  // also the colour of the distance fog
  Color ground{0.42f, 0.41f, 0.38f};
  Color ambient{0.42f, 0.44f, 0.48f};
  float fog_start = 0.45f;  // where the fog begins, as a fraction of the camera's far clip
};

class RenderWorld : public System {
 public:
  explicit RenderWorld(App&) {}

  void end_frame() override;
  // Every scene starts with its fog on, under the midday sky.
  void before_scene_unload() override {
    fog = true;
    sky = SkyLook{};
  }

  // Distance fog over the scene; a screen that covers the scene (a loading screen) turns it off.
  bool fog = true;
  SkyLook sky;

  // Cameras in drawing order: lowest depth first, then the order they were switched on.
  std::vector<Camera*> cameras() const;
  std::vector<Light*> lights() const;
  // Every visual switched on, shown or not (see Visual::shown).
  std::vector<Visual*> visuals() const;
  std::vector<Effect*> effects() const;

  void add(Camera& c);
  void remove(Camera& c);
  void add(Light& l);
  void remove(Light& l);
  void add(Visual& v);
  void remove(Visual& v);
  void add(Effect& e);
  void remove(Effect& e);

 private:
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<Light>> lights_;
  std::vector<Ref<Visual>> visuals_;
  std::vector<Ref<Effect>> effects_;
};

}  // namespace eng
