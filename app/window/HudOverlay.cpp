/*
 * Draws the HUD parts that are not widgets into the frame's 2D batch, from the state of the game's
 * objects at that moment. There are three entry points because the widgets are drawn between them:
 * the target markers, the layer under the widgets and the crosshair over them. Sizes are written
 * in units of a 1280 x 720 screen and multiplied by hud_scale, which is 1.5 at 1920 x 1080; y runs
 * up from the bottom edge.
 */
#include "app/window/HudOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/window/MarkerLayout.h"
#include "app/window/SpriteArt.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/indicator/IndicatorSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/setup/level_loading.h"
#include "game/rules/PlayerHealthDisplay.h"
#include "game/rules/mission_briefing_script.h"
#include "game/rules/mission_initial_work.h"

namespace app {

using eng::Color;
using eng::Rect;
using eng::Vec2;

namespace {

// Pixels per unit of the game's 1280 x 720 reference screen.
float hud_scale(Vec2 screen) { return std::max(0.25f, std::min(screen.x / 1280.0f, screen.y / 720.0f)); }

// Tells scope() that the overlay brings a scope image of its own, so that a second one is not
// drawn over it.
bool carries_scope_picture(const eng::GameObject& obj) {
  for (eng::Image* img : obj.get_components_in_children<eng::Image>(true))
    if (sprite_kind(img->sprite) == SpriteKind::Scope) return true;
  return false;
}

// Zooming alone is not enough: the gun's scope overlay must also be active in the hierarchy. The
// first gun that meets all conditions is taken, and null means no scope is drawn.
game::Gun* zoomed_gun(eng::App& app) {
  if (!game::Gun::statics(app).Active) return nullptr;
  for (game::Gun* gun : app.find_objects_of_type<game::Gun>())
    if (gun->is_active_and_enabled() && gun->Zooming && gun->MyScope && gun->MyScope->active_in_hierarchy())
      return gun;
  return nullptr;
}

}  // namespace

// Later calls paint over earlier ones, so the scope goes first and the readouts stay legible on
// top of it.
void HudOverlay::build_under_widgets(eng::App& app, Vec2 screen, Batch2D& b) {
  scope(app, screen, b);
  player_health(app, screen, b);
  bullets_left(app, screen, b);
  reloading(app, screen, b);
}

// Asks two sources: the gun's own state first, then the mission's reload cycle, which counts only
// while the gun itself is not reloading.
bool HudOverlay::rifle_reloading(eng::App& app) {
  if (game::Gun* gun = game::Gun::instance(app);
      gun && gun->is_active_and_enabled() && game::Gun::statics(app).Active)
    if (gun->gunState == game::Gun::kReloadStart || gun->gunState == game::Gun::kReloading) return true;
  // The mission's own reload cycle: the clip is spent, the fire control is away until the refill.
  if (game::level_loading* cycle = game::level_loading::instance(app))
    return cycle->is_active_and_enabled() && cycle->temp && !cycle->ReloadFlag &&
           game::Gun::statics(app).dummyVar == 0;
  return false;
}

void HudOverlay::reloading(eng::App& app, Vec2 screen, Batch2D& b) {
  if (!rifle_reloading(app)) return;
  const float s = hud_scale(screen);
  // At 1280 x 720 this spans x 530 to 750 and y 210 to 250, below the middle, clear of the aiming
  // point.
  Rect box{screen.x * 0.5f - 110 * s, screen.y * 0.5f - 150 * s, 220 * s, 40 * s};
  b.rect(box, Color(0, 0, 0, 0.6f));
  ui_.text(b, {{"换弹中…", Color(1, 0.85f, 0.3f, 1), 24}}, s, box, eng::TextAlign::MiddleCenter, false);
}

void HudOverlay::player_health(eng::App& app, Vec2 screen, Batch2D& b) {
  const game::PlayerHealthDisplay* shown = nullptr;
  // With several displays shown, the last one found is drawn.
  for (game::PlayerHealthDisplay* d : app.find_objects_of_type<game::PlayerHealthDisplay>())
    if (d->is_active_and_enabled() && d->shown) shown = d;
  if (!shown) return;
  const float s = hud_scale(screen);

  // Red edges: opaque at the border, clear a fifth of the way in, on all four sides.
  if (shown->vignette > 0) {
    // The inner colour is the same red with alpha 0, so the blend fades without shifting its hue.
    Color edge(0.75f, 0.02f, 0.02f, shown->vignette), clear(0.75f, 0.02f, 0.02f, 0);
    const float w = screen.x, h = screen.y, d = 0.2f * std::min(w, h);
    // Four trapezoids meet along the corner diagonals, so no part of the border is tinted twice.
    // Each lists its two outer corners first, to match the order of the colours. At 1280 x 720, d
    // is 144.
    b.gradient_quad({0, 0}, {w, 0}, {w - d, d}, {d, d}, edge, edge, clear, clear);
    b.gradient_quad({w, h}, {0, h}, {d, h - d}, {w - d, h - d}, edge, edge, clear, clear);
    b.gradient_quad({0, h}, {0, 0}, {d, d}, {d, h - d}, edge, edge, clear, clear);
    b.gradient_quad({w, 0}, {w, h}, {w - d, h - d}, {w - d, d}, edge, edge, clear, clear);
  }

  // The bar, top centre under the target line: green when full, through yellow to red.
  const float bw = 240 * s, bh = 14 * s;
  Rect frame{screen.x * 0.5f - bw * 0.5f, screen.y - 78 * s - bh, bw, bh};
  b.rect(frame, Color(0, 0, 0, 0.55f));
  const float f = shown->fraction;
  // Above one half, red rises while green holds; below, green falls. The two sides nearly meet:
  // just above 0.5 the colour is about (1, 0.8, 0.1), at 0.5 it is (0.9, 0.8, 0.05). A fraction of
  // 0.25 leaves green at 0.4.
  Color fill = f > 0.5f ? Color(2 * (1 - f), 0.8f, 0.1f, 0.95f) : Color(0.9f, 1.6f * f, 0.05f, 0.95f);
  const float inset = 2 * s;
  // The width follows the fraction directly, so it must lie within 0..1 for the fill to stay
  // inside its frame.
  b.rect({frame.x + inset, frame.y + inset, (bw - 2 * inset) * f, bh - 2 * inset}, fill);
  b.frame(frame, 1.5f * s, Color(1, 1, 1, 0.8f));
  char buf[16];
  std::snprintf(buf, sizeof buf, "HP %d",
                static_cast<int>(std::lround(f * game::PlayerHealthDisplay::kFullHealth)));
  std::vector<eng::TextRun> run{{buf, Color(1, 1, 1, 0.95f), 14}};
  ui_.text(b, run, s, {frame.x + bw + 8 * s, frame.y - 3 * s, 80 * s, bh + 6 * s}, eng::TextAlign::MiddleLeft,
           false);
}

// Shows only where the mission's rules check bullets and a gun exists, and stays away while the
// briefing is up.
void HudOverlay::bullets_left(eng::App& app, Vec2 screen, Batch2D& b) {
  game::mission_initial_work* rules = game::mission_initial_work::instance(app);
  game::Gun* gun = game::Gun::instance(app);
  if (!rules || !rules->bullet_check || !gun) return;
  if (game::mission_briefing_script* briefing = game::mission_briefing_script::instance(app))
    if (briefing->briefing_bool) return;
  // Held at 0 when more were fired than allowed: 5 allowed and 7 fired shows 0 / 5.
  const int left = std::max(0, rules->bullets_check_number - gun->bullets_fired);
  const float s = hud_scale(screen);
  char buf[48];
  std::snprintf(buf, sizeof buf, "子弹 %d / %d", left, rules->bullets_check_number);
  // Turns red with the last bullet still to fire, not only once none is left.
  Color c = left <= 1 ? Color(1, 0.35f, 0.25f, 1) : Color(1, 0.85f, 0.3f, 1);
  Rect box{screen.x * 0.5f - 120 * s, screen.y - 104 * s, 240 * s, 26 * s};
  b.rect(box, Color(0, 0, 0, 0.5f));
  ui_.text(b, {{buf, c, 20}}, s, box, eng::TextAlign::MiddleCenter, false);
}

void HudOverlay::scope(eng::App& app, Vec2 screen, Batch2D& b) {
  game::Gun* gun = zoomed_gun(app);
  if (!gun || carries_scope_picture(*gun->MyScope)) return;
  const eng::GameObject& overlay = *gun->MyScope;
  // The fallback for an overlay that is not laid out on a canvas: a circle in mid-screen, half the
  // screen high in radius before scaling. At 720 high and a scale of 0.5 the radius is 180.
  Vec2 centre = screen * 0.5f;
  float radius = 0.5f * screen.y;
  if (overlay.get_component<eng::RectLayout>() && overlay.get_component_in_parent<eng::Canvas>()) {
    Rect r = eng::RectLayout::rect_of(overlay, screen);
    centre = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // The largest circle that fits the overlay's rectangle.
    radius = 0.5f * std::min(r.w, r.h);
  } else {
    // The overlay grows in from nothing to its full size by its own scale.
    radius *= std::fabs(overlay.local_scale().x);
  }
  draw_scope(b, centre, radius, 1, {0, 0, screen.x, screen.y});
}

// Collects the widget boxes that markers() has the layout keep clear of. Texts with nothing but
// tags and nearly transparent images are passed over, as nobody sees them; other widgets count by
// their size alone.
std::vector<Rect> HudOverlay::hud_rects(eng::App& app, Vec2 screen) {
  std::vector<Rect> out;
  eng::UiSystem* ui = app.find_system<eng::UiSystem>();
  if (!ui) return out;
  // The limit is a quarter of this: at 1280 x 720 a box of 640 x 360 still counts, a larger one
  // does not.
  const float area = screen.x * screen.y;
  for (const eng::UiSystem::Item& item : ui->draw_list(screen)) {
    const Rect& r = item.rect;
    // Full-screen layers (the look pad, the scope's surround, a panel's backdrop) are not HUD.
    if (r.w <= 0 || r.h <= 0 || r.w * r.h > 0.25f * area) continue;
    if (auto* t = dynamic_cast<const eng::Text*>(item.widget)) {
      if (eng::strip_tags(t->text).empty()) continue;
    } else if (auto* img = dynamic_cast<const eng::Image*>(item.widget)) {
      if (img->color.a < 0.05f) continue;
    }
    out.push_back(r);
  }
  return out;
}

void HudOverlay::markers(eng::App& app, Vec2 screen, Batch2D& b) {
  eng::IndicatorSystem* ind = app.find_system<eng::IndicatorSystem>();
  if (!ind || !ind->tracking()) return;
  float s = hud_scale(screen);
  // These two lists grow together, so the place at index i belongs to the marker at index i;
  // skipping an entry in one alone would put markers on the wrong targets.
  std::vector<eng::IndicatorMarker*> shown;
  std::vector<MarkerLayout::Marker> wanted;
  for (eng::IndicatorMarker* m : ind->markers()) {
    const eng::IndicatorState& st = m->state();
    if (!st.shown) continue;
    shown.push_back(m);
    wanted.push_back({st.on_screen, st.screen_position, st.edge_angle});
  }
  // Spares the walk through the widgets' draw list when there is nothing to place.
  if (shown.empty()) return;
  const std::vector<MarkerLayout::Placed> placed =
      MarkerLayout(screen, s, hud_rects(app, screen)).place(wanted);
  for (size_t i = 0; i < shown.size(); ++i) {
    const eng::IndicatorState& st = shown[i]->state();
    const MarkerLayout::Placed& at = placed[i];
    Color c = shown[i]->color;
    if (st.on_screen) {
      // A pointer with a ring, over the target (or under it when the HUD has a widget there),
      // and the distance beyond the ring.
      Vec2 p = at.position;
      // Mirrors the whole pointer. At scale 1 the tip is 10 from the point, the triangle's base 24
      // and the ring's centre 31, upward or downward.
      const float up = at.below ? -1.0f : 1.0f;
      float w = 16 * s, h = 14 * s, lift = 10 * s;
      b.triangle({p.x - w * 0.5f, p.y + up * (lift + h)}, {p.x, p.y + up * lift},
                 {p.x + w * 0.5f, p.y + up * (lift + h)}, c);
      b.ring({p.x, p.y + up * (lift + h + 7 * s)}, 4 * s, 6 * s, c, 20);
      // No distance here: the scope's range figure is the one range the game shows.
    } else {
      // An arrow on the border pointing toward the target.
      float a = at.angle * eng::kDeg2Rad;
      // Angle 0 points right and 90 up; `side` is `dir` turned a quarter to the left. At scale 1
      // the tip lies 14 ahead of the placed point, the base 8 behind it and the dot's centre 14
      // behind.
      Vec2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
      Vec2 tip = at.position + dir * (14 * s);
      Vec2 base = tip - dir * (22 * s);
      b.triangle(tip, base + side * (11 * s), base - side * (11 * s), c);
      b.circle(base - dir * (6 * s), 5 * s, c, 16);
    }
  }
}

// The first enabled gun with a crosshair request decides, and the return below keeps a second gun
// from drawing another over it.
void HudOverlay::build_over_widgets(eng::App& app, Vec2 screen, Batch2D& b) {
  for (game::Gun* gun : app.find_objects_of_type<game::Gun>()) {
    const auto& req = gun->crosshair();
    if (!req || !gun->is_active_and_enabled()) continue;
    float side = 64 * hud_scale(screen);
    Rect r{screen.x * 0.5f - side * 0.5f, screen.y * 0.5f - side * 0.5f, side, side};
    SpriteKind kind = sprite_kind(req->texture);
    // A texture that sprite_kind() sorts as Plain is drawn as the standard crosshair, so the
    // aiming point still shows.
    draw_sprite(b, kind == SpriteKind::Plain ? SpriteKind::Crosshair : kind, r, req->tint,
                {0, 0, screen.x, screen.y});
    return;
  }
}

}  // namespace app
