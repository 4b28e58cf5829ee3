#include "app/window/WindowFrontEnd.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <thread>

#include "app/GameApp.h"
#include "app/MissionStart.h"
#include "app/ScriptRunner.h"
#include "app/window/AdvertScreen.h"
#include "app/window/AudioMixer.h"
#include "app/window/Batch2D.h"
#include "app/window/BulletCameraLook.h"
#include "app/window/FontLocator.h"
#include "app/window/FramePacer.h"
#include "app/window/FrameStats.h"
#include "app/window/GlyphAtlas.h"
#include "app/window/HudOverlay.h"
#include "app/window/NoticeBanner.h"
#include "app/window/OverlayGl.h"
#include "app/window/PngWriter.h"
#include "app/window/RenderScaleGovernor.h"
#include "app/window/SceneRenderer.h"
#include "app/window/SceneTarget.h"
#include "app/window/SceneTexts.h"
#include "app/window/SdlInputMapper.h"
#include "app/window/UiRenderer.h"
#include "app/window/ViewCover.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "game/shell/FirstRun.h"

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
  void render();
  void update_metrics();
  void apply_platform_window();
  bool handle_event(const SDL_Event& e, bool& f5);
  bool save_screenshot();
  void print_stats();
  void choose_render_scale();

  const WindowOptions& o_;
  std::ostream& out_;
  std::ostream& err_;
  bool sdl_video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
  SDL_AudioDeviceID audio_device_ = 0;
  std::unique_ptr<eng::App> app_;
  SdlInputMapper mapper_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<OverlayGl> overlay_;
  GlyphAtlas atlas_;
  UiRenderer ui_{atlas_};
  HudOverlay hud_{ui_};
  BulletCameraLook flight_look_;
  AdvertScreen adverts_{ui_};
  NoticeBanner notice_{ui_};
  Batch2D batch_;
  AudioMixer mixer_;
  FrameStats stats_;
  SceneTarget target_;
  RenderScaleGovernor governor_;
  float render_scale_ = 1;  // 0: the governor's
  int drawable_w_ = 0, drawable_h_ = 0;
  bool applied_fullscreen_ = false;
  eng::WindowSize applied_size_;
  std::string scanned_scene_;
  int scanned_index_ = -2;
};

void audio_callback(void* user, Uint8* stream, int bytes) {
  static_cast<AudioMixer*>(user)->mix(reinterpret_cast<float*>(stream),
                                      bytes / static_cast<int>(2 * sizeof(float)));
}

WindowSession::~WindowSession() {
  if (audio_device_) SDL_CloseAudioDevice(audio_device_);
  // The game goes before the context its renderers drew with.
  app_.reset();
  scene_.reset();
  overlay_.reset();
  if (gl_) SDL_GL_DeleteContext(gl_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_video_) SDL_Quit();
}

bool WindowSession::no_display(const std::string& why) {
  err_ << "sniper: no display to open the window on (" << why
       << "); play without one with `sniper run --mission N` or `sniper script FILE`\n";
  return false;
}

bool WindowSession::open_window() {
#if defined(__linux__) && !defined(__ANDROID__)
  // On a desktop without a display SDL would fall back to drawing off screen, unasked.
  if (!std::getenv("SDL_VIDEODRIVER")) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland))
      return no_display("neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland && *wayland ? "wayland,x11" : "x11");
  }
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return no_display(SDL_GetError());
  sdl_video_ = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow("Sniper", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o_.width, o_.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    err_ << "sniper: cannot open a window: " << SDL_GetError() << "\n";
    return false;
  }
  gl_ = SDL_GL_CreateContext(window_);
  if (!gl_) {
    err_ << "sniper: cannot get an OpenGL ES 3.0 context: " << SDL_GetError() << "\n";
    return false;
  }
  // Screenshots render as fast as they can; play waits for the display (adaptive when offered).
  if (!o_.screenshot.empty()) {
    SDL_GL_SetSwapInterval(0);
  } else if (SDL_GL_SetSwapInterval(-1) != 0) {
    SDL_GL_SetSwapInterval(1);
  }
  std::string why;
  scene_ = std::make_unique<SceneRenderer>();
  overlay_ = std::make_unique<OverlayGl>();
  if (!scene_->init(why) || !overlay_->init(why)) {
    err_ << "sniper: " << why << "\n";
    return false;
  }
  update_metrics();
  return true;
}

bool WindowSession::start_game() {
  GameOptions go;
  go.assets_dir = o_.assets_dir;
  go.data_dir = o_.data_dir;
  app_ = make_game_app(go);
  app_->log().set_sink([this](eng::LogLevel level, std::string_view line) {
    if (level >= eng::LogLevel::Warning) err_ << line << "\n";
  });
  app_->input().set_screen_size(mapper_.drawable_size());
  eng::Platform& platform = app_->system<eng::Services>().platform();
  platform.set_window_size(o_.width, o_.height);
  applied_size_ = platform.window_size();
  // The splash switches the sound on for a first start; a mission or a scene opened directly must
  // not begin silent.
  game::init_first_run_volumes(app_->prefs());
  if (o_.mission >= 0) {
    if (!start_mission(*app_, o_.mission, false)) {
      err_ << "sniper: the mission scene did not load\n";
      return false;
    }
  } else {
    if (app_->scenes().count() == 0) {
      err_ << "sniper: no scenes to show (the build list "
           << (app_->options().assets_dir / "build.json").string() << " is missing or empty)\n";
      return false;
    }
    const std::string& first = o_.scene.empty() ? app_->scenes().name_at(0) : o_.scene;
    if (!app_->scenes().load_now(first)) {
      err_ << "sniper: the scene \"" << first << "\" did not load\n";
      return false;
    }
  }
  app_->set_render_hook([this] { render(); });
  return true;
}

bool WindowSession::build_text_atlas() {
  std::string why;
  auto font = find_cjk_font(why);
  if (!font) {
    err_ << "sniper: no font for the game's texts: " << why << "\n";
    return false;
  }
  auto t0 = Clock::now();
  if (!atlas_.load(*font, why)) {
    err_ << "sniper: " << why << "\n";
    return false;
  }
  size_t added = atlas_.add(scene_characters(*app_));
  scanned_scene_ = app_->scenes().active_name();
  scanned_index_ = app_->scenes().active_index();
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
  audio_device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!audio_device_) {
    err_ << "sniper: no sound: " << SDL_GetError() << "\n";
    return;
  }
  SDL_PauseAudioDevice(audio_device_, 0);
}

void WindowSession::update_metrics() {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &drawable_w_, &drawable_h_);
  mapper_.set_window_metrics(ww, wh, drawable_w_, drawable_h_);
  if (app_) app_->input().set_screen_size(mapper_.drawable_size());
}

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

bool WindowSession::handle_event(const SDL_Event& e, bool& f5) {
  eng::AdOverlay& ads = app_->system<eng::Services>().overlay();
  if (AdvertScreen::showing(ads)) {
    // The advert takes the pointer: presses go to its buttons, never to the game under it.
    bool mouse =
        (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) && e.button.which != SDL_TOUCH_MOUSEID;
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN || e.type == SDL_MOUSEMOTION) return true;
    if (mouse && e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT)
      AdvertScreen::click(
          ads, mapper_.drawable_size(),
          mapper_.window_to_pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
    if (e.type == SDL_FINGERUP && mapper_.fingers_down() <= 1)
      AdvertScreen::click(ads, mapper_.drawable_size(), mapper_.finger_to_pixels(e.tfinger.x, e.tfinger.y));
  }
  switch (mapper_.handle(e, app_->input())) {
    case SdlInputMapper::Action::Quit:
      return false;
    case SdlInputMapper::Action::Resized: {
      update_metrics();
      eng::Platform& platform = app_->system<eng::Services>().platform();
      if (!platform.is_fullscreen()) {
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

void WindowSession::render() {
  // A new scene brings new texts: their glyphs are made now rather than while they show.
  if (app_->scenes().active_name() != scanned_scene_ || app_->scenes().active_index() != scanned_index_) {
    atlas_.add(scene_characters(*app_));
    scanned_scene_ = app_->scenes().active_name();
    scanned_index_ = app_->scenes().active_index();
  }
  // The overlay is laid out first: what it covers of the view is not drawn.
  eng::Vec2 screen = mapper_.drawable_size();
  batch_.clear();
  flight_look_.letterbox(*app_, screen, batch_);
  const bool covered = ui_.build(
      *app_, screen, batch_,
      [&] {
        if (!BulletCameraLook::flying(*app_)) hud_.markers(*app_, screen, batch_);
      },
      [&] { hud_.build_under_widgets(*app_, screen, batch_); });
  if (!covered) hud_.build_over_widgets(*app_, screen, batch_);
  // The notice that progress cannot be saved shows over everything.
  notice_.build(app_->notice(), screen, batch_);
  adverts_.build(app_->system<eng::Services>().overlay(), screen, batch_);
  ViewCover cover = fold_view_cover(batch_, screen, scope_lens(*app_, screen));
  int tw = drawable_w_, th = drawable_h_;
  target_.begin(drawable_w_, drawable_h_, render_scale_ > 0 ? render_scale_ : governor_.scale(), tw, th);
  float sx = static_cast<float>(tw) / static_cast<float>(std::max(drawable_w_, 1));
  float sy = static_cast<float>(th) / static_cast<float>(std::max(drawable_h_, 1));
  scene_->set_overlay_cover({cover.open.x * sx, cover.open.y * sy, cover.open.w * sx, cover.open.h * sy},
                            cover.veil);
  scene_->draw(*app_, tw, th);
  target_.finish(drawable_w_, drawable_h_, cover.open);
  overlay_->upload(atlas_);
  overlay_->draw(batch_, drawable_w_, drawable_h_);
}

bool WindowSession::save_screenshot() {
  std::vector<uint8_t> rows(static_cast<size_t>(drawable_w_) * drawable_h_ * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, drawable_w_, drawable_h_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  std::vector<uint8_t> png(rows.size());
  size_t stride = static_cast<size_t>(drawable_w_) * 4;
  for (int y = 0; y < drawable_h_; ++y)
    std::copy_n(&rows[static_cast<size_t>(drawable_h_ - 1 - y) * stride], stride,
                &png[static_cast<size_t>(y) * stride]);
  for (size_t i = 3; i < png.size(); i += 4) png[i] = 255;
  std::string why;
  if (!write_png(o_.screenshot, drawable_w_, drawable_h_, png, why)) {
    err_ << "sniper: " << why << "\n";
    return false;
  }
  return true;
}

int WindowSession::run() {
  if (!open_window()) return window_ ? 1 : 2;
  if (!start_game() || !build_text_atlas()) return 1;
  choose_render_scale();
  open_sound();
  const bool shooting = !o_.screenshot.empty();
  if (!o_.script.empty()) {
    // The script plays into this window's game, a drawn frame at a time.
    int code = run_script_on(
        *app_, o_.script,
        [this] {
          SDL_Event e;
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
    double dt = shooting ? 1.0 / 60.0 : std::chrono::duration<double>(frame_start - last).count();
    last = frame_start;
    app_->step(dt);
    // F5 switches full screen; when no part of the game took the key this frame, the window does.
    if (f5 && platform.is_fullscreen() == fullscreen_before) platform.set_fullscreen(!fullscreen_before);
    apply_platform_window();
    if (audio_device_) mixer_.sync(*app_);
    ++frames;
    if (shooting && frames >= o_.frames) {
      glFinish();
      stats_.add(ms_since(frame_start));
      bool ok = save_screenshot();
      if (o_.stats) print_stats();
      return ok ? 0 : 1;
    }
    SDL_GL_SwapWindow(window_);
    double frame_ms = ms_since(frame_start);
    stats_.add(frame_ms);
    if (render_scale_ <= 0) governor_.add_frame(frame_ms, app_->target_frame_rate());
    if (app_->quit_requested()) break;
    // The game's per-frame easing (view smoothing, scope sway) is tuned to the rate it asks for.
    Clock::time_point next = pacer.next_start(shooting ? 0 : app_->target_frame_rate(), Clock::now());
    if (next - Clock::now() > std::chrono::microseconds(500)) std::this_thread::sleep_until(next);
  }
  if (o_.stats) print_stats();
  return 0;
}

void WindowSession::print_stats() { out_ << stats_.line() << "\n"; }

void WindowSession::choose_render_scale() {
  eng::PrefsStore& prefs = app_->prefs();
  if (o_.render_scale >= 0) {
    render_scale_ = o_.render_scale;
    // Asked for on the command line: kept for the next start.
    prefs.set_string(kRenderScaleKey, format_render_scale(render_scale_));
    return;
  }
  std::string saved = prefs.get_string(kRenderScaleKey);
  float scale = 0;
  if (!saved.empty() && parse_render_scale(saved, scale)) {
    render_scale_ = scale;
    return;
  }
  if (!saved.empty())
    err_ << "sniper: the saved " << kRenderScaleKey << " \"" << saved << "\" is not auto or 0.5 to 1; using "
         << (o_.screenshot.empty() ? "auto" : "1") << "\n";
  render_scale_ = o_.screenshot.empty() ? 0 : 1;
}

}  // namespace

int run_window(const WindowOptions& options, std::ostream& out, std::ostream& err) {
  WindowSession session(options, out, err);
  return session.run();
}

}  // namespace app
