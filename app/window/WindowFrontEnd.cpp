/*
 * Runs one play or screenshot session in an SDL window: it opens the window and its GL context on
 * the calling thread while a second thread loads the game and its text glyphs, joins the two, then
 * loops over frames. Each frame passes SDL events through the input mapper to the game, steps the
 * game, applies the window state the game asked for, syncs the sound and swaps buffers. The game's
 * platform object holds the wanted window size and full-screen state, and the session remembers
 * what it last applied. No game pointer may be used before the join, and teardown order matters
 * because sound, game, context and window depend on each other.
 */
#include "app/window/WindowFrontEnd.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "app/ScriptRunner.h"
#include "app/window/FontLocator.h"
#include "app/window/FramePacer.h"
#include "app/window/FrameStats.h"
#include "app/window/GameView.h"
#include "app/window/LibraryPin.h"
#include "app/window/PadMapper.h"
#include "app/window/PngWriter.h"
#include "app/window/RenderScaleGovernor.h"
#include "app/window/SdlInputMapper.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Everything one window session owns, torn down in reverse order of making.
class WindowSession {
 public:
  WindowSession(const WindowOptions& o, std::ostream& out, std::ostream& err) : o_(o), out_(out), err_(err) {}
  ~WindowSession();
  int run();

 private:
  bool open_window();
  bool no_display(const std::string& why);
  bool start_game();
  bool build_text_atlas();
  void open_sound();
  void update_metrics();
  void apply_platform_window();
  bool handle_event(const SDL_Event& e, bool& f5);
  bool save_screenshot();
  void choose_render_scale();
  void read_pad(float dt);
  void print_stats();
  void startup_step(const char* name) { window_steps_.step(name); }
  void print_startup();
  bool display_named();

  // Held by reference, so the options and both streams must outlive the session; run_window keeps
  // them alive across the whole of run().
  const WindowOptions& o_;
  std::ostream& out_;
  std::ostream& err_;
  LibraryPin libraries_;  // made before SDL starts: what SDL loads stays until the process ends
  bool sdl_video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
  SDL_AudioDeviceID audio_device_ = 0;
  // Declared before `mixer_`, which binds to a member reached through it; swapping the two would
  // call into an object not yet constructed.
  GameView view_;
  eng::App* app_ = nullptr;  // the view's game, once started
  SdlInputMapper mapper_;
  SDL_GameController* pad_ = nullptr;  // the first game controller plugged in
  PadMapper pad_mapper_;
  AudioMixer& mixer_ = view_.mixer();
  FrameStats stats_;
  FrameStats swap_stats_;  // the part of each frame spent handing it to the display
  // How long each step of the start took, for `--stats`: the window's side (the driver's) and,
  // beside it on a second thread, the game's.
  struct Steps {
    // Step names are kept as bare pointers, so pass string literals or text that outlives the
    // session.
    std::vector<std::pair<const char*, double>> done;
    Clock::time_point last = Clock::now();
    void step(const char* name);
    std::string line() const;
  };
  Steps window_steps_, game_steps_;
  // Copies the starting time of `window_steps_` before any step moves it on, so it must stay
  // declared after that member. print_startup measures the whole start from here.
  Clock::time_point launched_ = window_steps_.last;
  // What the window's side has to say while the game's side may be writing to `err_`.
  std::ostringstream window_err_;
  int drawable_w_ = 0, drawable_h_ = 0;
  bool applied_fullscreen_ = false;
  eng::WindowSize applied_size_;
};

// Called by SDL on its own audio thread. One stereo frame is two floats, 8 bytes, so a buffer of
// 8192 bytes asks the mixer for 1024 frames.
void audio_callback(void* user, Uint8* stream, int bytes) {
  static_cast<AudioMixer*>(user)->mix(reinterpret_cast<float*>(stream),
                                      bytes / static_cast<int>(2 * sizeof(float)));
}

// The audio device closes first because its callback reads the mixer inside `view_`; once
// SDL_CloseAudioDevice returns, the callback no longer runs. Each handle is tested, since run()
// may return after any step of the start has failed.
WindowSession::~WindowSession() {
  libraries_.pin_new_libraries();
  if (audio_device_) SDL_CloseAudioDevice(audio_device_);
  if (pad_) SDL_GameControllerClose(pad_);
  // The game goes before the context its renderers drew with.
  view_.end();
  if (gl_) SDL_GL_DeleteContext(gl_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_video_) SDL_Quit();
}

// Returns false in every case, so that callers can report the reason and fail in one statement. It
// writes to `window_err_` because open_window calls it while the loader thread may be using
// `err_`.
bool WindowSession::no_display(const std::string& why) {
  window_err_ << "sniper: no display to open the window on (" << why
              << "); play without one with `sniper run --mission N` or `sniper script FILE`\n";
  return false;
}

// Checks for a display before SDL starts. A variable that is set but empty counts as missing, and
// a driver named in SDL_VIDEODRIVER skips the check altogether, so an off-screen driver can still
// be chosen on purpose.
bool WindowSession::display_named() {
#if defined(__linux__) && !defined(__ANDROID__)
  // On a desktop without a display SDL would fall back to drawing off screen, unasked.
  if (!std::getenv("SDL_VIDEODRIVER")) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland))
      return no_display("neither DISPLAY nor WAYLAND_DISPLAY is set");
    // SDL tries the listed drivers in order: with Wayland present it comes first and X11 is the
    // fallback.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland && *wayland ? "wayland,x11" : "x11");
  }
#endif
  return true;
}

// Runs on the thread that called run(), which is where the context becomes current and where all
// later drawing happens. On failure it leaves the handles made so far for the destructor, and
// run() reads `window_` to pick the exit code.
bool WindowSession::open_window() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return no_display(SDL_GetError());
  sdl_video_ = true;
  startup_step("video");
  // A game controller is welcome but not needed.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  startup_step("pads");
  // SDL reads these attributes while creating the window and context, so they have to be set
  // before either exists.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow("Sniper", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o_.width, o_.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    window_err_ << "sniper: cannot open a window: " << SDL_GetError() << "\n";
    return false;
  }
  startup_step("window");
  gl_ = SDL_GL_CreateContext(window_);
  if (!gl_) {
    window_err_ << "sniper: cannot get an OpenGL ES 3.0 context: " << SDL_GetError() << "\n";
    return false;
  }
  // Screenshots render as fast as they can; play waits for the display (adaptive when offered).
  if (!o_.screenshot.empty()) {
    // An interval of 0 turns off waiting for the display. For play, -1 asks for adaptive sync, and
    // a driver that refuses it gets plain sync with 1.
    SDL_GL_SetSwapInterval(0);
  } else if (SDL_GL_SetSwapInterval(-1) != 0) {
    SDL_GL_SetSwapInterval(1);
  }
  startup_step("context");
  std::string why;
  if (!view_.init_gl(why)) {
    window_err_ << "sniper: " << why << "\n";
    return false;
  }
  startup_step("programs");
  int w = 0, h = 0;
  // The drawable can be larger than the requested window on a high-density display, so the warm-up
  // uses the real pixel size.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  view_.warm_up_gl(w, h);
  startup_step("warm-up");
  return true;
}

// Runs on the loader thread. The GL context is current on the other thread, so nothing reached
// from here may make GL calls.
bool WindowSession::start_game() {
  GameViewOptions go;
  go.assets_dir = o_.assets_dir;
  go.data_dir = o_.data_dir;
  go.mission = o_.mission;
  go.scene = o_.scene;
  go.width = o_.width;
  go.height = o_.height;
  if (!view_.start(go, err_)) return false;
  app_ = &view_.app();
  // Starts from the size the game already holds, so apply_platform_window resizes the window only
  // after the game changes it.
  applied_size_ = app_->system<eng::Services>().platform().window_size();
  game_steps_.step("game");
  return true;
}

// Runs on the loader thread after start_game succeeds. It may write to `err_` and `out_` directly
// because the window's side leaves both alone until the join.
bool WindowSession::build_text_atlas() {
  std::string why;
  auto font = find_cjk_font(why);
  if (!font) {
    err_ << "sniper: no font for the game's texts: " << why << "\n";
    return false;
  }
  auto t0 = Clock::now();
  if (!view_.load_font(*font, why)) {
    err_ << "sniper: " << why << "\n";
    return false;
  }
  game_steps_.step("text atlas");
  size_t added = view_.atlas().size();
  if (o_.stats) {
    char line[160];
    std::snprintf(line, sizeof line, "text atlas: %zu glyphs from %s in %.1f ms", added,
                  font->filename().c_str(), ms_since(t0));
    out_ << line << "\n";
  }
  return true;
}

void WindowSession::open_sound() {
  if (!o_.screenshot.empty()) return;  // a screenshot run stays quiet
#if defined(__linux__) && !defined(__ANDROID__)
  // Without a sound card or a sound server the sound libraries only print pages of complaints.
  std::error_code ec;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  bool server = std::getenv("PULSE_SERVER") ||
                (runtime && (std::filesystem::exists(std::filesystem::path(runtime) / "pulse", ec) ||
                             std::filesystem::exists(std::filesystem::path(runtime) / "pipewire-0", ec)));
  // The error-code form of exists() reports an unreadable path as absent instead of throwing.
  // Sound is given up only when no driver is named, no server is found and /dev/snd is missing.
  if (!std::getenv("SDL_AUDIODRIVER") && !server && !std::filesystem::exists("/dev/snd", ec)) {
    err_ << "sniper: no sound device; playing without sound\n";
    return;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    err_ << "sniper: no sound: " << SDL_GetError() << "\n";
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = mixer_.rate();
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = audio_callback;
  want.userdata = &mixer_;
  // A null name picks the default output, and the final 0 allows no format changes, so SDL
  // converts if the hardware differs and the callback can count on stereo floats. The device opens
  // paused.
  audio_device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!audio_device_) {
    err_ << "sniper: no sound: " << SDL_GetError() << "\n";
    return;
  }
  SDL_PauseAudioDevice(audio_device_, 0);
}

// Window units and pixels can differ: a 1280x720 window may have a 2560x1440 drawable. The mapper
// needs both to turn pointer positions into pixels, and the view draws in pixels.
void WindowSession::update_metrics() {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &drawable_w_, &drawable_h_);
  mapper_.set_window_metrics(ww, wh, drawable_w_, drawable_h_);
  view_.set_drawable_size(drawable_w_, drawable_h_);
}

// Carries the game's wishes over to the real window, touching SDL only when they differ from what
// was last applied. Leaving full screen restores the last windowed size, and empty or negative
// sizes are ignored.
void WindowSession::apply_platform_window() {
  eng::Platform& platform = app_->system<eng::Services>().platform();
  bool fs = platform.is_fullscreen();
  if (fs != applied_fullscreen_) {
    SDL_SetWindowFullscreen(window_, fs ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    applied_fullscreen_ = fs;
    if (!fs) SDL_SetWindowSize(window_, applied_size_.width, applied_size_.height);
  }
  eng::WindowSize size = platform.window_size();
  if (!fs && !(size == applied_size_) && size.width > 0 && size.height > 0) {
    SDL_SetWindowSize(window_, size.width, size.height);
    applied_size_ = size;
  }
}

// Returns false only when the mapper reports a quit. `f5` is only ever set here, never cleared, so
// the caller resets it each frame.
bool WindowSession::handle_event(const SDL_Event& e, bool& f5) {
  // In an added event `which` is a device index, but in a removed event it is an instance id,
  // hence the lookup below. While one pad is open, others plugged in are ignored.
  if (e.type == SDL_CONTROLLERDEVICEADDED && !pad_) pad_ = SDL_GameControllerOpen(e.cdevice.which);
  if (e.type == SDL_CONTROLLERDEVICEREMOVED && pad_ &&
      SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
    SDL_GameControllerClose(pad_);
    pad_ = nullptr;
  }
  if (view_.advert_showing()) {
    // The advert takes the pointer: presses go to its buttons, never to the game under it.
    bool mouse =
        (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) && e.button.which != SDL_TOUCH_MOUSEID;
    // Presses and motion stop here, but releases go on to the mapper as well, so a button held
    // since before the advert appeared is still let go.
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN || e.type == SDL_MOUSEMOTION) return true;
    if (mouse && e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT)
      view_.advert_click(
          mapper_.window_to_pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
    // Mouse events that SDL makes up from touches were excluded above, so one tap does not click
    // twice.
    if (e.type == SDL_FINGERUP && mapper_.fingers_down() <= 1)
      view_.advert_click(mapper_.finger_to_pixels(e.tfinger.x, e.tfinger.y));
  }
  switch (mapper_.handle(e, app_->input())) {
    case SdlInputMapper::Action::Quit:
      return false;
    case SdlInputMapper::Action::Resized: {
      update_metrics();
      eng::Platform& platform = app_->system<eng::Services>().platform();
      if (!platform.is_fullscreen()) {
        // Records a resize by the player as the game's own wish. Without this,
        // apply_platform_window would see a difference and pull the window back to its old size.
        // In full screen the windowed size is left alone for the return.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        platform.set_window_size(ww, wh);
        applied_size_ = platform.window_size();
      }
      break;
    }
    case SdlInputMapper::Action::Fullscreen:
      f5 = true;
      break;
    case SdlInputMapper::Action::FocusGained:
      app_->set_focus(true);
      break;
    case SdlInputMapper::Action::FocusLost:
      app_->set_focus(false);
      break;
    case SdlInputMapper::Action::None:
      break;
  }
  return true;
}

// Must run before the buffers are swapped, as the back buffer's contents are undefined afterwards.
bool WindowSession::save_screenshot() {
  std::vector<uint8_t> rows(static_cast<size_t>(drawable_w_) * drawable_h_ * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, drawable_w_, drawable_h_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  std::vector<uint8_t> png(rows.size());
  size_t stride = static_cast<size_t>(drawable_w_) * 4;
  // GL's first row is the bottom one and a PNG's is the top, so rows are copied in reverse: at a
  // height of 720, output row 0 comes from row 719.
  for (int y = 0; y < drawable_h_; ++y)
    std::copy_n(&rows[static_cast<size_t>(drawable_h_ - 1 - y) * stride], stride,
                &png[static_cast<size_t>(y) * stride]);
  // Forces every pixel opaque, as blending can leave other alpha values in the framebuffer.
  for (size_t i = 3; i < png.size(); i += 4) png[i] = 255;
  std::string why;
  if (!write_png(o_.screenshot, drawable_w_, drawable_h_, png, why)) {
    err_ << "sniper: " << why << "\n";
    return false;
  }
  return true;
}

int WindowSession::run() {
  if (!display_named()) {
    err_ << window_err_.str();
    return 2;
  }
  // The game loads and its texts' glyphs are made on a second thread while the window opens and
  // the driver makes its programs: each takes about as long as the other and neither needs the
  // other before the first frame. The window's side writes to `window_err_` meanwhile.
  bool game_started = false;
  std::string game_failure;
  std::thread loader([&] {
    // Restarts the clock so that the first game step does not include time spent before this
    // thread began.
    game_steps_.last = Clock::now();
    try {
      game_started = start_game() && build_text_atlas();
    } catch (const std::exception& e) {
      game_failure = e.what();
    }
  });
  bool window_open = open_window();
  loader.join();
  err_ << window_err_.str();
  if (!game_failure.empty()) err_ << "sniper: the game did not start: " << game_failure << "\n";
  // A window without a usable context or programs gives 1; no window at all gives 2.
  if (!window_open) return window_ ? 1 : 2;
  if (!game_started) return 1;
  update_metrics();
  // Measures how long the window's side sat waiting for the loader once its own warm-up was done.
  startup_step("both ready");
  choose_render_scale();
  open_sound();
  const bool shooting = !o_.screenshot.empty();
  if (!o_.script.empty()) {
    // The script plays into this window's game, a drawn frame at a time.
    int code = run_script_on(
        *app_, o_.script,
        [this] {
          SDL_Event e;
          // Empties the event queue to keep the window responsive while dropping real input, which
          // would otherwise disturb the script.
          while (SDL_PollEvent(&e)) {
          }
          update_metrics();
          app_->step(1.0 / 60.0);
          // Each frame the script draws is shown: unshown frames would pile up in the driver.
          SDL_GL_SwapWindow(window_);
        },
        out_, err_);
    if (code != 0) return code;
  }
  int frames = 0;
  FramePacer pacer;
  // Taken after any script has played, so the script's running time does not land in the first
  // frame's dt.
  auto last = Clock::now();
  bool running = true;
  while (running) {
    auto frame_start = Clock::now();
    bool f5 = false;
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (!handle_event(e, f5)) running = false;
    if (!running) break;
    update_metrics();
    eng::Platform& platform = app_->system<eng::Services>().platform();
    bool fullscreen_before = platform.is_fullscreen();
    // Screenshot runs use a fixed step so that the game time reached depends on the frame count
    // and not on the machine's speed.
    double dt = shooting ? 1.0 / 60.0 : std::chrono::duration<double>(frame_start - last).count();
    last = frame_start;
    read_pad(static_cast<float>(dt));
    if (frames == 0) startup_step("before the first frame");
    app_->step(dt);
    if (frames == 0) startup_step("first step");
    // F5 switches full screen; when no part of the game took the key this frame, the window does.
    if (f5 && platform.is_fullscreen() == fullscreen_before) platform.set_fullscreen(!fullscreen_before);
    apply_platform_window();
    if (audio_device_) mixer_.sync(*app_);
    ++frames;
    // The default of -1 frames also ends here after the first frame, since 1 >= -1.
    if (shooting && frames >= o_.frames) {
      // Waits for the GPU, so that the recorded time covers the drawing and not just the queueing
      // of commands.
      glFinish();
      stats_.add(ms_since(frame_start));
      if (frames == 1) startup_step("first frame drawn");
      bool ok = save_screenshot();
      if (frames == 1) startup_step("png");
      if (o_.stats) {
        print_startup();
        print_stats();
      }
      return ok ? 0 : 1;
    }
    auto swap_start = Clock::now();
    SDL_GL_SwapWindow(window_);
    swap_stats_.add(ms_since(swap_start));
    if (frames == 1) {
      startup_step("first frame shown");
      if (o_.stats) print_startup();
    }
    // Taken before the pacing sleep, so idle time is left out, though any wait inside the swap is
    // counted.
    double frame_ms = ms_since(frame_start);
    stats_.add(frame_ms);
    view_.add_frame_time(frame_ms, app_->target_frame_rate());
    if (app_->quit_requested()) break;
    // The game's per-frame easing (view smoothing, scope sway) is tuned to the rate it asks for.
    Clock::time_point next = pacer.next_start(shooting ? 0 : app_->target_frame_rate(), Clock::now());
    if (next - Clock::now() > std::chrono::microseconds(500)) std::this_thread::sleep_until(next);
  }
  if (o_.stats) print_stats();
  return 0;
}

// Polled once per frame rather than read from events. Dividing by 32767 makes a fully pulled
// trigger 1 and a fully pushed stick 1.
void WindowSession::read_pad(float dt) {
  if (!pad_) return;
  auto axis = [this](SDL_GameControllerAxis a) {
    return static_cast<float>(SDL_GameControllerGetAxis(pad_, a)) / 32767.0f;
  };
  PadState s;
  s.right_x = axis(SDL_CONTROLLER_AXIS_RIGHTX);
  s.right_y = -axis(SDL_CONTROLLER_AXIS_RIGHTY);  // the pad's y grows downward
  s.left_trigger = axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  s.right_trigger = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  s.a = SDL_GameControllerGetButton(pad_, SDL_CONTROLLER_BUTTON_A) != 0;
  s.b = SDL_GameControllerGetButton(pad_, SDL_CONTROLLER_BUTTON_B) != 0;
  pad_mapper_.apply(*app_, s, dt);
}

// Picks the first that applies: the command line, a valid saved setting, then the default. Zero
// means automatic, so the test is for >= 0 and not > 0. Screenshots default to full resolution,
// which keeps their size of detail independent of the machine's speed.
void WindowSession::choose_render_scale() {
  eng::PrefsStore& prefs = app_->prefs();
  if (o_.render_scale >= 0) {
    view_.set_render_scale(o_.render_scale);
    // Asked for on the command line: kept for the next start.
    prefs.set_string(kRenderScaleKey, format_render_scale(o_.render_scale));
    return;
  }
  std::string saved = prefs.get_string(kRenderScaleKey);
  float scale = 0;
  if (!saved.empty() && parse_render_scale(saved, scale)) {
    view_.set_render_scale(scale);
    return;
  }
  if (!saved.empty())
    err_ << "sniper: the saved " << kRenderScaleKey << " \"" << saved << "\" is not auto or 0.5 to 1; using "
         << (o_.screenshot.empty() ? "auto" : "1") << "\n";
  view_.set_render_scale(o_.screenshot.empty() ? 0 : 1);
}

void WindowSession::print_stats() {
  out_ << stats_.line() << "\n";
  // The screenshot frame returns before its swap, so a one-frame run has no swap times to
  // summarise.
  if (stats_.count() < 2) return;
  char swap[96];
  std::snprintf(swap, sizeof swap, "swap: median %.2f ms, p95 %.2f ms", swap_stats_.median(),
                swap_stats_.percentile(0.95));
  out_ << swap << "\nspread: " << stats_.spread() << "\n";
}

// Each step is timed from the end of the one before, so the entries add up to the whole span
// without gaps.
void WindowSession::Steps::step(const char* name) {
  auto now = Clock::now();
  done.emplace_back(name, std::chrono::duration<double, std::milli>(now - last).count());
  last = now;
}

std::string WindowSession::Steps::line() const {
  std::string line;
  char part[64];
  for (const auto& [name, ms] : done) {
    std::snprintf(part, sizeof part, "%s%s %.1f ms", line.empty() ? "" : ", ", name, ms);
    line += part;
  }
  return line;
}

// Only the window's steps count towards the total; the loader's ran alongside them, and adding
// both would count the same time twice.
void WindowSession::print_startup() {
  char all[48];
  std::snprintf(all, sizeof all, "; in all %.1f ms",
                std::chrono::duration<double, std::milli>(window_steps_.last - launched_).count());
  out_ << "start: " << window_steps_.line() << " (beside it: " << game_steps_.line() << ")" << all << "\n";
}

}  // namespace

int run_window(const WindowOptions& options, std::ostream& out, std::ostream& err) {
  WindowSession session(options, out, err);
  return session.run();
}

}  // namespace app
