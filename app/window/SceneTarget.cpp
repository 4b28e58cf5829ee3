/*
 * Gives the 3D view a smaller picture to draw into and stretches it over the window afterwards. A
 * frame calls begin, draws at the size it hands back, then calls finish with the same w and h,
 * since finish derives its ratios from them. The choice begin makes is kept in offscreen_, and
 * finish does nothing when the window was drawn into directly.
 */
#include "app/window/SceneTarget.h"

#include <algorithm>
#include <cmath>

namespace app {

SceneTarget::~SceneTarget() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
}

void SceneTarget::begin(int w, int h, float scale, int& target_w, int& target_h) {
  scale = std::clamp(scale, 0.25f, 1.0f);
  int tw = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * scale)));
  int th = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * scale)));
  // Decided on the rounded size: a 100 pixel window at 0.999 rounds back to 100, so it needs no
  // offscreen picture.
  offscreen_ = !refused_ && (tw < w || th < h);
  if (!offscreen_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    target_w = w, target_h = h;
    scale_ = 1;
    return;
  }
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // The stored size starts at 0 x 0, so the first offscreen frame always enters here and attaches
  // the buffers; later frames reuse the storage until the size changes.
  if (tw != w_ || th != h_) {
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, tw, th);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, tw, th);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    w_ = tw, h_ = th;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // Drawn at the window's resolution from now on.
      refused_ = true;
      offscreen_ = false;
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      target_w = w, target_h = h;
      scale_ = 1;
      return;
    }
  }
  target_w = tw, target_h = th;
  // Taken from the rounded width, so 1001 pixels at 0.5 give 501 and a scale of about 0.5005.
  scale_ = static_cast<float>(tw) / static_cast<float>(w);
}

void SceneTarget::finish(int w, int h, eng::Rect open) {
  if (!offscreen_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor test would cut both the clear and the blit below.
  glDisable(GL_SCISSOR_TEST);
  float sx = static_cast<float>(w_) / static_cast<float>(w),
        sy = static_cast<float>(h_) / static_cast<float>(h);
  // The open part in the picture's pixels, grown to whole pixels, and where it lands on the window.
  int x0 = std::clamp(static_cast<int>(std::floor(open.x * sx)), 0, w_);
  int y0 = std::clamp(static_cast<int>(std::floor(open.y * sy)), 0, h_);
  int x1 = std::clamp(static_cast<int>(std::ceil((open.x + open.w) * sx)), 0, w_);
  int y1 = std::clamp(static_cast<int>(std::ceil((open.y + open.h) * sy)), 0, h_);
  if (x1 - x0 < w_ || y1 - y0 < h_) {
    // What the view leaves of the window is under the overlay's near-opaque layers; cleared all
    // the same so nothing of an earlier frame could ever show there.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (x1 > x0 && y1 > y0) {
    // Edges go back through the same ratios. At half size, an open part from 101 to 301 covers
    // picture pixels 50 to 151 and lands on 100 to 302, never short of the opening.
    auto to_window_x = [&](int x) { return static_cast<GLint>(std::lround(static_cast<float>(x) / sx)); };
    auto to_window_y = [&](int y) { return static_cast<GLint>(std::lround(static_cast<float>(y) / sy)); };
    glBlitFramebuffer(x0, y0, x1, y1, to_window_x(x0), to_window_y(y0), to_window_x(x1), to_window_y(y1),
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace app
