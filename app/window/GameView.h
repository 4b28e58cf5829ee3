// What every front end shows of one running game, whatever holds its GL context (an SDL window or
// a browser page): the game App started on its first scene, the 3D scene, the glyph atlas of its
// texts, the widgets, HUD and advert screen drawn over it, and the mixer its sounds go to.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/window/AdvertScreen.h"
#include "app/window/AudioMixer.h"
#include "app/window/Batch2D.h"
#include "app/window/BulletCameraLook.h"
#include "app/window/GlyphAtlas.h"
#include "app/window/HudOverlay.h"
#include "app/window/NoticeBanner.h"
#include "app/window/RenderScaleGovernor.h"
#include "app/window/SceneTarget.h"
#include "app/window/UiRenderer.h"
#include "engine/core/Math.h"

namespace eng {
class App;
class Platform;
}  // namespace eng

namespace app {

class OverlayGl;
class SceneRenderer;

struct GameViewOptions {
  std::filesystem::path assets_dir;  // empty: the default assets folder
  std::filesystem::path data_dir;    // empty: saved progress in memory only
  int mission = -1;                  // -1: the first scene of the build list (or `scene`)
  std::string scene;                 // set: this scene of the build list, by name
  int width = 1280;                  // the window size the game's platform reports
  int height = 720;
};

class GameView {
 public:
  GameView();
  ~GameView();
  GameView(const GameView&) = delete;
  GameView& operator=(const GameView&) = delete;

  // Makes the renderers; needs the GL context current. False with the reason.
  bool init_gl(std::string& why);
  // Has the driver make the code of every way a frame draws, before the game is there; the first
  // frame is drawn sooner then. Needs the GL context current; touches nothing of the game.
  void warm_up_gl(int width, int height);
  using PlatformMaker = std::function<std::unique_ptr<eng::Platform>(eng::App&)>;
  // Makes the game and loads its first scene; warnings of its log go to `err`. `make_platform`,
  // when set, makes the device the game talks to instead of the desktop's. False after a line to
  // `err`.
  bool start(const GameViewOptions& options, std::ostream& err, const PlatformMaker& make_platform = {});
  // Loads the font of the texts and renders the glyphs the first scene needs. False with the reason.
  bool load_font(const std::filesystem::path& font, std::string& why);
  // Drawable pixels the next frames render into (the input's screen size follows).
  void set_drawable_size(int width, int height);
  // The game's render hook: the scene, then widgets, HUD and adverts over it.
  void render();
  // The fraction of the drawable's resolution the 3D view is drawn at (0.5 to 1); 0 lets the
  // governor choose it from the frame times it is given.
  void set_render_scale(float scale) { render_scale_ = scale; }
  float render_scale() const { return render_scale_ > 0 ? render_scale_ : governor_.scale(); }
  // A finished frame's time, for the automatic choice of the resolution.
  void add_frame_time(double ms, int target_fps) {
    if (render_scale_ <= 0) governor_.add_frame(ms, target_fps);
  }
  // Ends the game while the GL context is still there (the destructor does it otherwise).
  void end();

  eng::App& app() { return *app_; }
  bool started() const { return app_ != nullptr; }
  AudioMixer& mixer() { return mixer_; }
  const GlyphAtlas& atlas() const { return atlas_; }
  eng::Vec2 drawable_size() const {
    return {static_cast<float>(drawable_w_), static_cast<float>(drawable_h_)};
  }
  int drawable_width() const { return drawable_w_; }
  int drawable_height() const { return drawable_h_; }

  // An advert or page of the local advert screen is up (it takes the pointer then).
  bool advert_showing();
  // A click or tap at drawable pixels (origin bottom left) on the advert screen.
  void advert_click(eng::Vec2 at);

 private:
  void rescan_texts();

  std::unique_ptr<eng::App> app_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<OverlayGl> overlay_;
  GlyphAtlas atlas_;
  UiRenderer ui_{atlas_};
  HudOverlay hud_{ui_};
  BulletCameraLook flight_look_;
  AdvertScreen adverts_{ui_};
  NoticeBanner notice_{ui_};
  SceneTarget target_;
  RenderScaleGovernor governor_;
  float render_scale_ = 1;  // 0: the governor's
  Batch2D batch_;
  AudioMixer mixer_;
  int drawable_w_ = 1280, drawable_h_ = 720;
  std::string scanned_scene_;
  int scanned_index_ = -2;
};

}  // namespace app
