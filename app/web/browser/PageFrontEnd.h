// The game in a browser page: a WebGL 2 context on the page's canvas, sized to the screen with the
// device pixel ratio; touch, mouse, keys and focus from the page's events; the frame loop handed to
// the browser (one game frame per animation frame, paced to the rate the game asks for); sound,
// full screen and landscape from the first tap; the saved progress copied to IndexedDB after each
// commit. The same game view as the desktop window draws every frame.
#pragma once

#include <emscripten/html5.h>

#include <chrono>
#include <string>
#include <string_view>

#include "app/web/PageOptions.h"
#include "app/web/WebInputMapper.h"
#include "app/web/browser/BrowserAudio.h"
#include "app/window/FramePacer.h"
#include "app/window/FrameStats.h"
#include "app/window/GameView.h"

namespace app {

class PageFrontEnd {
 public:
  explicit PageFrontEnd(PageOptions options) : options_(std::move(options)) {}
  ~PageFrontEnd();
  PageFrontEnd(const PageFrontEnd&) = delete;
  PageFrontEnd& operator=(const PageFrontEnd&) = delete;

  // Makes the context and the game and listens to the page. False after a line to the console.
  bool start(bool progress_kept);
  // One animation frame.
  void frame();
  // Answers the page's questions about the running game (the browser test and the size script
  // ask them): "scene", "pref KEY", "active PATH", "rect PATH" (an object's box on the screen in
  // CSS pixels from the canvas's top left: x y w h), "rotation PATH" (world rotation as euler
  // degrees), "text PATH", "advert" (none, or the box of the advert's close button), "touches",
  // "frames", "frame-ms" (the median frame time since the start or the last "frame-reset"),
  // "frame-reset" (frame times are measured afresh from the next frame), "flush" (commit the store
  // now), "saved" (the copy to IndexedDB is done).
  std::string probe(std::string_view request);

 private:
  static EM_BOOL on_touch(int type, const EmscriptenTouchEvent* e, void* self);
  static EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void* self);
  static EM_BOOL on_wheel(int type, const EmscriptenWheelEvent* e, void* self);
  static EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* e, void* self);
  static EM_BOOL on_focus(int type, const EmscriptenFocusEvent* e, void* self);
  static EM_BOOL on_visibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);

  bool make_context();
  void listen();
  void update_canvas();
  void first_tap(bool touch);
  void apply_fullscreen();
  void save_progress();

  PageOptions options_;
  GameView view_;
  WebInputMapper mapper_;
  BrowserAudio audio_;
  FramePacer pacer_;
  FrameStats stats_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl_ = 0;
  bool progress_kept_ = false;
  size_t saved_commits_ = 0;
  FramePacer::Clock::time_point next_start_{};
  double last_ms_ = -1;
  double css_w_ = 0, css_h_ = 0;
  int frames_ = 0;
  bool tapped_ = false;
  bool f5_ = false;
  bool applied_fullscreen_ = false;
  bool ended_ = false;
};

}  // namespace app
