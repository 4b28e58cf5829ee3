/*
 * Drives the game view from browser events and animation frames. start makes the WebGL context,
 * sizes the canvas and starts the view, and only then registers the event callbacks, because they
 * go straight to the view's app. The callbacks feed the game's input through mapper_, while frame
 * steps the game and then brings sound, full screen and saved progress up to date. Full screen is
 * a flag on the platform that apply_fullscreen later carries over to the page. probe reads the
 * same running state and needs a started view.
 */
#include "app/web/browser/PageFrontEnd.h"

#include <GLES3/gl3.h>
#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/web/browser/BrowserPlatform.h"
#include "app/web/browser/BrowserStore.h"
#include "app/window/AdvertScreen.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kFontFile = "/font/game-font.ttf";
constexpr const char* kAssetsDir = "/assets";

std::string page_number(double v) {
  char buf[32];
  // Three fixed decimals: a frame of 16.6667 ms reads 16.667. Text too long for the buffer is cut
  // short, not written past its end.
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

}  // namespace

PageFrontEnd::~PageFrontEnd() {
  // The view ends before the context is destroyed, so any GL calls it makes on the way out still
  // have one.
  view_.end();
  if (gl_) emscripten_webgl_destroy_context(gl_);
}

bool PageFrontEnd::make_context() {
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_TRUE;
  attrs.antialias = EM_FALSE;
  gl_ = emscripten_webgl_create_context(kCanvas, &attrs);
  // Failure comes back as zero or a negative code. gl_ is put back to 0 because the destructor
  // destroys any nonzero handle.
  if (gl_ <= 0) {
    std::cerr << "sniper: this browser gives the page no WebGL 2 context\n";
    gl_ = 0;
    return false;
  }
  emscripten_webgl_make_context_current(gl_);
  return true;
}

bool PageFrontEnd::start(bool progress_kept) {
  progress_kept_ = progress_kept;
  if (!make_context()) return false;
  // Must come before the view starts: css_w_ and css_h_, set here, become the game's width and
  // height below.
  update_canvas();
  std::string why;
  if (!view_.init_gl(why)) {
    std::cerr << "sniper: " << why << "\n";
    return false;
  }
  GameViewOptions go;
  go.assets_dir = kAssetsDir;
  go.data_dir = BrowserStore::kDataDir;
  go.mission = options_.mission;
  go.scene = options_.scene;
  go.width = static_cast<int>(css_w_);
  go.height = static_cast<int>(css_h_);
  if (!view_.start(go, std::cerr, [](eng::App& app) { return std::make_unique<BrowserPlatform>(app); }))
    return false;
  if (!view_.load_font(kFontFile, why)) {
    std::cerr << "sniper: " << why << "\n";
    return false;
  }
  // Sound is optional: a failed open is logged and the start goes on, unlike the steps above,
  // which give up.
  if (!audio_.open(view_.mixer().rate(), why)) std::cerr << "sniper: no sound: " << why << "\n";
  listen();
  // Opening the store may have set a damaged file aside: the folder is copied out at once.
  save_progress();
  return true;
}

void PageFrontEnd::listen() {
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, on_touch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, on_touch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, on_touch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, on_touch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, on_mouse);
  // Moves and releases are followed outside the canvas too, so a drag that leaves it still ends.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, on_mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, on_mouse);
  emscripten_set_wheel_callback(kCanvas, this, EM_TRUE, on_wheel);
  // Keys are taken from the window because a canvas gets key events only while it has the focus
  // itself.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, on_key);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, on_key);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, on_focus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, on_focus);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, on_visibility);
  // The right button is the zoom toggle, not the browser's menu.
  EM_ASM(
      {
        var c = document.querySelector(UTF8ToString($0));
        if (c)
          c.addEventListener(
              'contextmenu', function(e) { e.preventDefault(); });
      },
      kCanvas);
}

// Runs at the start and on each frame that is not skipped, so a resized window, a turned phone or
// a new zoom level is picked up without a resize event.
void PageFrontEnd::update_canvas() {
  double w = 0, h = 0;
  emscripten_get_element_css_size(kCanvas, &w, &h);
  double ratio = emscripten_get_device_pixel_ratio();
  // A canvas that has no layout size falls back to 1280x720, which keeps zero sizes away from the
  // mapper and the view.
  if (w < 1 || h < 1) w = 1280, h = 720;
  // Drawable pixels are CSS pixels times the device ratio, rounded: 390x844 at a ratio of 3 gives
  // 1170x2532.
  int dw = static_cast<int>(std::lround(w * ratio)), dh = static_cast<int>(std::lround(h * ratio));
  // Setting a canvas's size clears it, even to the same numbers, so nothing is touched unless one
  // of the four has changed.
  if (w == css_w_ && h == css_h_ && dw == view_.drawable_width() && dh == view_.drawable_height()) return;
  css_w_ = w;
  css_h_ = h;
  emscripten_set_canvas_element_size(kCanvas, dw, dh);
  mapper_.set_canvas_metrics(w, h, dw, dh);
  view_.set_drawable_size(dw, dh);
  if (view_.started()) {
    eng::Platform& platform = view_.app().system<eng::Services>().platform();
    // While full screen is on, the platform keeps the size it had before, so window_size() goes on
    // answering with the windowed one.
    if (!platform.is_fullscreen()) platform.set_window_size(static_cast<int>(w), static_cast<int>(h));
  }
}

void PageFrontEnd::first_tap(bool touch) {
  // The browser lets a page make sound and take the screen only in answer to the player.
  audio_.unlock();
  // Unlocking the sound is tried on each tap, full screen only on the first, so a player who has
  // left full screen is not put back by the next touch.
  if (tapped_) return;
  tapped_ = true;
  if (!touch) return;  // a desktop browser keeps its window; F5 or the game's setting switches
  view_.app().system<eng::Services>().platform().set_fullscreen(true);
  // Applied within the event itself and not left to the next frame, while the browser still counts
  // it as the player's act.
  apply_fullscreen();
}

void PageFrontEnd::apply_fullscreen() {
  bool fs = view_.app().system<eng::Services>().platform().is_fullscreen();
  // The comparison is with what was last asked of the page, not with what the page did, so a
  // refused request is not repeated on every frame.
  if (fs == applied_fullscreen_) return;
  applied_fullscreen_ = fs;
  // A phone turned upright still shows the game across: landscape is asked for with full screen.
  EM_ASM(
      {
        var on = $0;
        var root = document.documentElement;
        var settle = function(p) {
          // Some browsers return no promise here, and a rejected promise without a handler would
          // show up as an error in the console.
          if (p && p.catch) p.catch(function(){});
        };
        if (on && !document.fullscreenElement && root.requestFullscreen) {
          var p = root.requestFullscreen({navigationUI : 'hide'});
          if (p && p.then)
            p.then(function() {
               // The lock waits until full screen has been granted, because browsers commonly
               // refuse to lock the orientation outside it. A refusal is ignored and the game
               // plays on.
               if (screen.orientation && screen.orientation.lock)
                 settle(screen.orientation.lock('landscape'));
             }).catch(function(){});
        } else if (!on && document.fullscreenElement && document.exitFullscreen) {
          settle(document.exitFullscreen());
        }
      },
      fs);
}

void PageFrontEnd::save_progress() {
  if (!progress_kept_) return;
  // The count is taken before the copy starts. A commit made while the copy runs then still
  // differs from it, and the next frame asks for another copy.
  saved_commits_ = view_.app().prefs().commits();
  BrowserStore::save();
}

EM_BOOL PageFrontEnd::on_touch(int type, const EmscriptenTouchEvent* e, void* self_ptr) {
  auto* self = static_cast<PageFrontEnd*>(self_ptr);
  eng::Input& in = self->view_.app().input();
  eng::TouchPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? eng::TouchPhase::Began
                          : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? eng::TouchPhase::Moved
                          : type == EMSCRIPTEN_EVENT_TOUCHEND  ? eng::TouchPhase::Ended
                                                               : eng::TouchPhase::Canceled;
  bool advert = self->view_.advert_showing();
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The event also lists fingers that merely rest on the screen. Without this test, lifting one
    // finger would end the touches of the others.
    if (!t.isChanged) continue;
    // The advert takes the pointer: fingers that go down go to its buttons, never to the game.
    if (advert && phase != eng::TouchPhase::Ended && phase != eng::TouchPhase::Canceled) continue;
    // Only the last finger to lift can click. The count is read before the mapper hears of this
    // release, so a finger from the game reads 1, and one that went down during the advert, which
    // was not passed on, reads 0.
    if (advert && phase == eng::TouchPhase::Ended && self->mapper_.fingers_down() <= 1)
      self->view_.advert_click(self->mapper_.to_pixels(t.targetX, t.targetY));
    // Ends and cancels reach the mapper during an advert too; otherwise a finger that was down
    // when the advert came up would stay held in the game.
    self->mapper_.touch(phase, t.identifier, t.targetX, t.targetY, in);
  }
  // Browsers count the end of a touch, not its start, as the player's act, so sound and full
  // screen wait for it.
  if (phase == eng::TouchPhase::Ended) self->first_tap(true);
  // Handled here: no page scrolling or zooming, and no mouse events made up from the touch.
  return EM_TRUE;
}

EM_BOOL PageFrontEnd::on_mouse(int type, const EmscriptenMouseEvent* e, void* self_ptr) {
  auto* self = static_cast<PageFrontEnd*>(self_ptr);
  eng::Input& in = self->view_.app().input();
  bool advert = self->view_.advert_showing();
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    if (!advert) self->mapper_.mouse_move(e->targetX, e->targetY, in);
    // Moves are heard from the whole window, so they are not claimed and the page can use them as
    // well.
    return EM_FALSE;
  }
  bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
  // An advert acts on the release of the left button. Presses stop here, but releases go on to the
  // mapper, so a button held when the advert came up is let go in the game.
  if (advert) {
    if (!down && e->button == 0) self->view_.advert_click(self->mapper_.to_pixels(e->targetX, e->targetY));
    if (down) return EM_TRUE;
  }
  self->mapper_.mouse_button(e->button, down, e->targetX, e->targetY, in);
  if (!down) self->first_tap(false);
  return down ? EM_TRUE : EM_FALSE;
}

EM_BOOL PageFrontEnd::on_wheel(int, const EmscriptenWheelEvent* e, void* self_ptr) {
  auto* self = static_cast<PageFrontEnd*>(self_ptr);
  self->mapper_.wheel(e->deltaY, self->view_.app().input());
  return EM_TRUE;
}

EM_BOOL PageFrontEnd::on_key(int type, const EmscriptenKeyboardEvent* e, void* self_ptr) {
  auto* self = static_cast<PageFrontEnd*>(self_ptr);
  bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  WebInputMapper::Action a = self->mapper_.key(e->code, down, e->repeat, self->view_.app().input());
  // Only noted here; frame acts on it once the game's own step has had the chance to answer the
  // key.
  if (a == WebInputMapper::Action::Fullscreen) self->f5_ = true;
  if (down) self->first_tap(false);
  // The game's keys are the game's; the browser keeps the rest (reload, developer tools).
  return WebInputMapper::key_for_code(e->code) != eng::Key::None ? EM_TRUE : EM_FALSE;
}

EM_BOOL PageFrontEnd::on_focus(int type, const EmscriptenFocusEvent*, void* self_ptr) {
  auto* self = static_cast<PageFrontEnd*>(self_ptr);
  bool focused = type == EMSCRIPTEN_EVENT_FOCUS;
  // Once the focus is gone, the releases of held keys and buttons may go elsewhere, so they are
  // let go now and do not stick.
  if (!focused) self->mapper_.release_all(self->view_.app().input());
  self->view_.app().set_focus(focused);
  return EM_FALSE;
}

EM_BOOL PageFrontEnd::on_visibility(int, const EmscriptenVisibilityChangeEvent* e, void* self_ptr) {
  auto* self = static_cast<PageFrontEnd*>(self_ptr);
  // A hidden page may never come back (the phone closes the tab): what is pending is kept now.
  if (e->hidden) {
    self->mapper_.release_all(self->view_.app().input());
    // The order matters: flush commits the pending values to the store, and the copy then takes
    // them along. The other way round, the copy would lack them.
    self->view_.app().prefs().flush();
    self->save_progress();
  }
  self->view_.app().set_focus(!e->hidden);
  return EM_FALSE;
}

void PageFrontEnd::frame() {
  if (ended_) return;
  double now = emscripten_get_now();
  // A display faster than the rate the game asks for (a 120 Hz phone) skips animation frames.
  FramePacer::Clock::time_point clock_now = FramePacer::Clock::now();
  eng::App& app = view_.app();
  // next_start_ is unset until a frame has run, so the first is not skipped. The 2 ms allowance
  // accepts a frame that comes slightly early: with the next due at 33.3 ms, a call at 32 runs and
  // one at 25 returns.
  if (next_start_ != FramePacer::Clock::time_point{} &&
      clock_now + std::chrono::milliseconds(2) < next_start_)
    return;
  // The first frame has no predecessor (last_ms_ is -1) and counts as 1/60 s. A skipped frame
  // returns before last_ms_ moves, so with every other 8 ms frame skipped, dt is 0.016 and no game
  // time is lost.
  double dt = last_ms_ < 0 ? 1.0 / 60.0 : (now - last_ms_) / 1000.0;
  last_ms_ = now;
  update_canvas();
  eng::Platform& platform = app.system<eng::Services>().platform();
  bool fullscreen_before = platform.is_fullscreen();
  app.step(dt);
  // If the step has already changed the flag, the game handled the key itself, and a second toggle
  // would undo it: off before and on after stays on.
  if (f5_ && platform.is_fullscreen() == fullscreen_before) platform.set_fullscreen(!fullscreen_before);
  f5_ = false;
  apply_fullscreen();
  // The mixer follows the step, so sounds the step started are already among the voices when the
  // audio is pumped.
  view_.mixer().sync(app);
  audio_.pump(view_.mixer());
  // Comparing counts lets several commits in one step share a single copy.
  if (app.prefs().commits() != saved_commits_) save_progress();
  // The benchmark asks for the queued drawing to be finished before the time is taken, so the
  // figure is not just the time to issue the calls.
  if (options_.bench) glFinish();
  stats_.add(emscripten_get_now() - now);
  if (++frames_ == 1) EM_ASM({ Module.sniperFirstFrameMs = performance.now(); });
  next_start_ = pacer_.next_start(app.target_frame_rate(), FramePacer::Clock::now());
  if (app.quit_requested()) {
    ended_ = true;
    // Flushed before copying, as when the page is hidden. ended_ turns any later call away, while
    // the object itself stays and probe can still answer.
    app.prefs().flush();
    save_progress();
    emscripten_cancel_main_loop();
    EM_ASM({
      var note = document.getElementById('note');
      if (note) {
        note.textContent = 'The game has ended. Reload the page to play again.';
        note.style.display = 'block';
      }
    });
  }
}

std::string PageFrontEnd::probe(std::string_view request) {
  eng::App& app = view_.app();
  // Only the first space separates, so an object path or key may hold spaces itself: "pref a b"
  // asks for the key "a b".
  size_t space = request.find(' ');
  std::string_view what = request.substr(0, space);
  std::string arg = space == std::string_view::npos ? std::string() : std::string(request.substr(space + 1));
  auto find = [&](const std::string& path) -> eng::GameObject* {
    // The active scene is searched first and wins when both scenes have an object at the same
    // path.
    if (eng::GameObject* o = app.active_scene().find_path(path)) return o;
    return app.persistent_scene().find_path(path);
  };
  if (what == "scene") return app.scenes().active_name();
  if (what == "frames") return std::to_string(frames_);
  if (what == "frame-ms") return page_number(stats_.count() ? stats_.median() : 0);
  if (what == "frame-reset") {
    stats_.clear();
    return "ok";
  }
  if (what == "touches") return std::to_string(app.input().touches().size());
  // Ask "flush" first: it starts any copy that is due before it returns, so "saved" then turns
  // true only when that copy has ended.
  if (what == "saved") return BrowserStore::idle() ? "true" : "false";
  if (what == "flush") {
    app.prefs().flush();
    if (app.prefs().commits() != saved_commits_) save_progress();
    return "ok";
  }
  if (what == "pref") {
    auto type = app.prefs().type_of(arg);
    if (!type) return "none";
    if (*type == eng::PrefType::Int) return "int " + std::to_string(app.prefs().get_int(arg));
    if (*type == eng::PrefType::Float) return "float " + page_number(app.prefs().get_float(arg));
    return "string " + app.prefs().get_string(arg);
  }
  // A box in drawable pixels (origin bottom left) as CSS pixels from the canvas's top left.
  auto css_box = [&](eng::Rect r) {
    // The top edge is r.y + r.h because y runs upward in drawable pixels. On a canvas 1440 pixels
    // high at ratio 2, a box with y 100 and height 80 has its top at (1440 - 180) / 2 = 630 and is
    // 40 high.
    eng::Vec2 top_left = mapper_.to_css({r.x, r.y + r.h});
    eng::Vec2 bottom_right = mapper_.to_css({r.x + r.w, r.y});
    return page_number(top_left.x) + " " + page_number(top_left.y) + " " +
           page_number(bottom_right.x - top_left.x) + " " + page_number(bottom_right.y - top_left.y);
  };
  if (what == "advert")
    return view_.advert_showing() ? "close " + css_box(AdvertScreen::close_button(view_.drawable_size()))
                                  : "none";
  if (what == "active" || what == "rect" || what == "rotation" || what == "text") {
    eng::GameObject* obj = find(arg);
    if (!obj) return "error: no object \"" + arg + "\" in the scene \"" + app.scenes().active_name() + "\"";
    if (what == "active") return obj->active_in_hierarchy() ? "true" : "false";
    if (what == "rotation") {
      eng::Vec3 e = obj->euler_angles();
      return page_number(e.x) + " " + page_number(e.y) + " " + page_number(e.z);
    }
    if (what == "text") {
      auto* text = obj->get_component<eng::Text>();
      return text ? text->text : "error: \"" + arg + "\" has no text";
    }
    auto* layout = obj->get_component<eng::RectLayout>();
    if (!layout) return "error: \"" + arg + "\" has no place on the screen";
    return css_box(layout->screen_rect(view_.drawable_size()));
  }
  return "error: unknown question \"" + std::string(request) +
         "\" (scene, pref KEY, active PATH, rect PATH, rotation PATH, touches, frames, frame-ms, "
         "frame-reset, "
         "flush, saved)";
}

}  // namespace app
