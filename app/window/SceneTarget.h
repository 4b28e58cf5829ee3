// Where the 3D view is drawn: straight into the window, or into an offscreen picture of a
// fraction of the window's pixels that is then stretched over the window, under the overlay that
// is always drawn at the window's own resolution.
#pragma once

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

namespace app {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds where the view of a w x h window is drawn at `scale` of its resolution (1: the window
  // itself) and gives the size of that picture. Falls back to the window when the driver refuses
  // the offscreen picture.
  void begin(int w, int h, float scale, int& target_w, int& target_h);
  // Stretches the part `open` (window pixels) of the offscreen picture over the window and binds
  // the window again; nothing to do when the view went straight into the window.
  void finish(int w, int h, eng::Rect open);
  // The fraction of the window's resolution the last frame was drawn at.
  float scale() const { return scale_; }

 private:
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int w_ = 0, h_ = 0;
  bool offscreen_ = false, refused_ = false;
  float scale_ = 1;
};

}  // namespace app
