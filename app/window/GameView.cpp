/*
 * Runs one game on a GL context that its holder keeps current. init_gl() makes the renderers,
 * start() makes the game and hooks render() to it, and load_font() fills the atlas from the scene
 * then active, so it must come after start(). Each frame gathers everything flat into one batch
 * first, works out from it how much of the 3D view stays open, then draws the scene and the batch
 * over it.
 */
#include "app/window/GameView.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <ostream>

#include "app/GameApp.h"
#include "app/MissionStart.h"
#include "app/window/OverlayGl.h"
#include "app/window/SceneRenderer.h"
#include "app/window/SceneTexts.h"
#include "app/window/ViewCover.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "game/shell/FirstRun.h"

namespace app {

// Defaulted here because the renderers are incomplete types in the header, and unique_ptr needs
// them complete.
GameView::GameView() = default;

// Left to itself, destruction would take app_, declared first, last of all, after the renderers.
// An earlier end() does no harm, as resetting empty pointers does nothing.
GameView::~GameView() { end(); }

void GameView::end() {
  // The game goes before the context its renderers drew with.
  app_.reset();
  scene_.reset();
  overlay_.reset();
}

bool GameView::init_gl(std::string& why) {
  scene_ = std::make_unique<SceneRenderer>();
  overlay_ = std::make_unique<OverlayGl>();
  return scene_->init(why) && overlay_->init(why);
}

void GameView::warm_up_gl(int width, int height) {
  scene_->warm_up(width, height);
  overlay_->warm_up(width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool GameView::start(const GameViewOptions& o, std::ostream& err, const PlatformMaker& make_platform) {
  GameOptions go;
  go.assets_dir = o.assets_dir;
  go.data_dir = o.data_dir;
  app_ = make_game_app(go);
  if (!build_list_accepted(*app_, err)) return false;
  // The sink keeps a reference to `err`, so the stream must outlive the game.
  app_->log().set_sink([&err](eng::LogLevel level, std::string_view line) {
    if (level >= eng::LogLevel::Warning) err << line << "\n";
  });
  // Set before the window size below, which goes to whichever platform is in place by then.
  if (make_platform) app_->system<eng::Services>().set_platform(make_platform(*app_));
  // A drawable size set before the game existed could not reach its input, so it is passed on
  // here.
  app_->input().set_screen_size(drawable_size());
  app_->system<eng::Services>().platform().set_window_size(o.width, o.height);
  // The splash switches the sound on for a first start; a mission or a scene opened directly must
  // not begin silent.
  game::init_first_run_volumes(app_->prefs());
  if (o.mission >= 0) {
    if (!start_mission(*app_, o.mission, false)) {
      err << "sniper: the mission scene did not load\n";
      return false;
    }
  } else {
    if (app_->scenes().count() == 0) {
      err << "sniper: no scenes to show (the build list "
          << (app_->options().assets_dir / "build.json").string() << " is missing or empty)\n";
      return false;
    }
    const std::string& first = o.scene.empty() ? app_->scenes().name_at(0) : o.scene;
    if (!app_->scenes().load_now(first)) {
      err << "sniper: the scene \"" << first << "\" did not load\n";
      return false;
    }
  }
  // Hooked last, so a start that failed leaves no hook behind. It holds `this`, which stays put
  // because the class cannot be copied or moved.
  app_->set_render_hook([this] { render(); });
  return true;
}

bool GameView::load_font(const std::filesystem::path& font, std::string& why) {
  if (!atlas_.load(font, why)) return false;
  rescan_texts();
  return true;
}

// Only adds: the glyphs of earlier scenes stay in the atlas. The name and index noted here are
// what render() compares to notice a change of scene.
void GameView::rescan_texts() {
  atlas_.add(scene_characters(*app_));
  scanned_scene_ = app_->scenes().active_name();
  scanned_index_ = app_->scenes().active_index();
}

void GameView::set_drawable_size(int width, int height) {
  drawable_w_ = width > 0 ? width : 1;
  drawable_h_ = height > 0 ? height : 1;
  if (app_) app_->input().set_screen_size(drawable_size());
}

void GameView::render() {
  // A new scene brings new texts: their glyphs are made now rather than while they show.
  if (app_->scenes().active_name() != scanned_scene_ || app_->scenes().active_index() != scanned_index_)
    rescan_texts();
  // The overlay is laid out first: what it covers of the view is not drawn.
  eng::Vec2 screen = drawable_size();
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
  // These start at full size; begin() sets them to the size the scene is drawn at.
  int tw = drawable_w_, th = drawable_h_;
  target_.begin(drawable_w_, drawable_h_, render_scale(), tw, th);
  // The cover is in drawable pixels, the scene in target pixels: 1280 wide drawn at 640 gives 0.5,
  // so an edge at x = 400 moves to 200. finish() gets the unscaled rectangle.
  float sx = static_cast<float>(tw) / static_cast<float>(std::max(drawable_w_, 1));
  float sy = static_cast<float>(th) / static_cast<float>(std::max(drawable_h_, 1));
  scene_->set_overlay_cover({cover.open.x * sx, cover.open.y * sy, cover.open.w * sx, cover.open.h * sy},
                            cover.veil);
  scene_->draw(*app_, tw, th);
  target_.finish(drawable_w_, drawable_h_, cover.open);
  // Laying out the batch may have added glyphs, so the atlas goes up after that and before the
  // draw that samples it.
  overlay_->upload(atlas_);
  overlay_->draw(batch_, drawable_w_, drawable_h_);
}

bool GameView::advert_showing() { return AdvertScreen::showing(app_->system<eng::Services>().overlay()); }

void GameView::advert_click(eng::Vec2 at) {
  AdvertScreen::click(app_->system<eng::Services>().overlay(), drawable_size(), at);
}

}  // namespace app
