/*
 * Holds references to the enabled cameras, lights, visuals and effects, which the components add
 * and remove themselves. Readers get freshly built vectors of pointers, so sorting or editing a
 * result does not disturb the lists.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/RefList.h"
#include "engine/render/Camera.h"
#include "engine/render/Effect.h"
#include "engine/render/Light.h"
#include "engine/render/Visual.h"

namespace eng {

namespace {

template <class T>
void compact(std::vector<Ref<T>>& list) {
  // A reference that tests false no longer leads to an object; the survivors keep their order.
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

}  // namespace

std::vector<Camera*> RenderWorld::cameras() const {
  std::vector<Camera*> out = live(cameras_);
  // Stability matters: a plain sort could swap cameras of equal depth.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

std::vector<Light*> RenderWorld::lights() const { return live(lights_); }
std::vector<Visual*> RenderWorld::visuals() const { return live(visuals_); }
std::vector<Effect*> RenderWorld::effects() const { return live(effects_); }

void RenderWorld::add(Camera& c) { add_once(cameras_, c); }
// Matches by an equal reference, so removing an unlisted camera does nothing.
void RenderWorld::remove(Camera& c) { std::erase(cameras_, Ref<Camera>(&c)); }
void RenderWorld::add(Light& l) { add_once(lights_, l); }
void RenderWorld::remove(Light& l) { std::erase(lights_, Ref<Light>(&l)); }
void RenderWorld::add(Visual& v) { add_once(visuals_, v); }
void RenderWorld::remove(Visual& v) { std::erase(visuals_, Ref<Visual>(&v)); }
void RenderWorld::add(Effect& e) { add_once(effects_, e); }
void RenderWorld::remove(Effect& e) { std::erase(effects_, Ref<Effect>(&e)); }

void RenderWorld::end_frame() {
  compact(cameras_);
  compact(lights_);
  compact(visuals_);
  compact(effects_);
}

}  // namespace eng
