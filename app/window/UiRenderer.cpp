/*
 * Turns the widget system's draw list into shapes and glyphs in a batch, in a single pass from
 * back to front. Widgets under a covering panel are dropped first, and the caller's two callbacks
 * are fitted in at fixed places in the order. Each remaining widget is then drawn according to its
 * type. A control whose object also carries an Image leaves its look to that image, which takes on
 * the pressed and disabled shades of buttons. Text passes through the layout with its sizes
 * already raised to the minimum.
 */
#include "app/window/UiRenderer.h"

#include <algorithm>

#include "app/window/BulletCameraLook.h"  // the HUD gives way to the bullet camera
#include "app/window/SpriteArt.h"
#include "app/window/TextLayout.h"
#include "app/window/UiLayering.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/touch/LookPad.h"
#include "engine/touch/TouchButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace app {

using eng::Color;
using eng::Rect;
using eng::Vec2;

namespace {

// Darkens without touching the alpha; faded does the reverse, thinning the alpha and keeping the
// colour.
Color scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color faded(Color c, float k) { return {c.r, c.g, c.b, c.a * k}; }

const Color kPanel(0.12f, 0.13f, 0.16f, 0.78f);
const Color kEdge(1, 1, 1, 0.35f);
const Color kAccent(0.95f, 0.72f, 0.2f, 1);

void draw_image(Batch2D& b, const eng::Image& img, Rect r, Rect screen) {
  Color c = img.color;
  // An image that is a button's face shows the press and a disabled button.
  if (auto* button = img.game_object().get_component<eng::Button>()) {
    if (button->pressed()) c = scaled(c, 0.72f);
    if (!button->interactable) c = faded(c, 0.5f);
  }
  // This adds to the Button shades above: an object that is both pressed and held ends at 0.72 *
  // 0.72, about 0.52 of its brightness.
  if (auto* touch = img.game_object().get_component<eng::TouchButton>()) {
    if (touch->held()) c = scaled(c, 0.72f);
    if (touch->block_direct_touches || !touch->enabled()) c = faded(c, 0.5f);
  }
  SpriteKind kind = sprite_kind(img.sprite);
  switch (img.fill_method) {
    case eng::FillMethod::Horizontal:
    case eng::FillMethod::Vertical:
      if (img.fill_amount() <= 0) return;
      // The picture is drawn into the filled rectangle, so it is fitted to that space and not cut
      // off at its edge.
      r = img.filled_rect(r);
      break;
    case eng::FillMethod::Radial: {
      // The start in quarter turns counter-clockwise from the top, then a sweep of the fill.
      float start = 90 + 90 * static_cast<float>(img.fill_origin);
      // A negative sweep runs clockwise. With origin 0, a clockwise fill of 0.25 starts at 90
      // degrees and sweeps -90, covering the quarter from the top to the right.
      float sweep = 360 * img.fill_amount() * (img.fill_clockwise ? -1.0f : 1.0f);
      // A radial fill is a plain sector in the image's colour whatever its sprite, with a radius
      // of half the longer side.
      b.sector({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, 0.5f * std::max(r.w, r.h), start, sweep, c);
      return;
    }
    case eng::FillMethod::None:
      break;
  }
  draw_sprite(b, kind, r, c, screen);
}

// `t` is the filled share of the track. Reversing moves both the bar and the knob to the other
// end: a vertical slider 200 high at 0.25 reversed fills the top 50, from 150 up, and `along` is
// 0.75, which puts the knob at 150 too.
void draw_slider_track(Batch2D& b, Rect r, bool vertical, float t, bool live, bool reversed) {
  float thick = vertical ? r.w * 0.28f : r.h * 0.28f;
  Rect track = vertical ? Rect{r.x + (r.w - thick) * 0.5f, r.y, thick, r.h}
                        : Rect{r.x, r.y + (r.h - thick) * 0.5f, r.w, thick};
  b.rect(track, kPanel);
  float along = reversed ? 1 - t : t;
  Rect fill = track;
  if (vertical) {
    fill.h = track.h * t;
    if (reversed) fill.y = track.y + track.h - fill.h;
  } else {
    fill.w = track.w * t;
    if (reversed) fill.x = track.x + track.w - fill.w;
  }
  b.rect(fill, faded(kAccent, live ? 0.9f : 0.4f));
  Vec2 knob =
      vertical ? Vec2{r.x + r.w * 0.5f, r.y + r.h * along} : Vec2{r.x + r.w * along, r.y + r.h * 0.5f};
  float radius = (vertical ? r.w : r.h) * 0.5f;
  b.circle(knob, radius, live ? Color(0.95f, 0.95f, 0.95f, 0.95f) : Color(0.6f, 0.6f, 0.6f, 0.6f));
  b.ring(knob, radius * 0.82f, radius, Color(0, 0, 0, 0.4f));
}

}  // namespace

std::vector<eng::TextRun> UiRenderer::readable(const std::vector<eng::TextRun>& runs) {
  // Works on a copy, so the widget's own runs keep the sizes the game gave them.
  std::vector<eng::TextRun> out = runs;
  for (eng::TextRun& r : out) r.size = std::max(r.size, kMinTextSize);
  return out;
}

void UiRenderer::text(Batch2D& b, const std::vector<eng::TextRun>& runs, float ppu, Rect box,
                      eng::TextAlign align, bool wrap) {
  // The sizes are raised before the layout, so line breaks and alignment are worked out for the
  // text as it is drawn.
  TextBlock block = layout_text(atlas_, readable(runs), ppu, box, align, wrap);
  for (const GlyphQuad& q : block.quads) b.glyph(q.rect, q.u0, q.v0, q.u1, q.v1, q.color);
}

bool UiRenderer::build(eng::App& app, Vec2 screen, Batch2D& b, const std::function<void()>& over_scope,
                       const std::function<void()>& under_widgets) {
  eng::UiSystem* ui = app.find_system<eng::UiSystem>();
  // Without a widget system nothing can cover the view, so both callbacks still run, in the same
  // order as below.
  if (!ui) {
    if (under_widgets) under_widgets();
    if (over_scope) over_scope();
    return false;
  }
  Rect whole{0, 0, screen.x, screen.y};
  std::vector<eng::UiSystem::Item> items = ui->draw_list(screen);
  const std::size_t first = UiLayering::first_shown(items, screen);
  // first_shown gives 0 both when nothing covers and when the very first widget does, so that
  // widget needs a test of its own. It must be made before the erase, while `first` and items[0]
  // still refer to the full list.
  const bool covered =
      first > 0 || (!items.empty() && UiLayering::covers(UiLayering::layer_of(items[0]), screen));
  items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(first));
  if (covered) {
    b.no_clip();
  } else if (under_widgets) {
    under_widgets();
  }
  auto is_scope = [](const eng::UiSystem::Item& item) {
    auto* img = dynamic_cast<const eng::Image*>(item.widget);
    return img && sprite_kind(img->sprite) == SpriteKind::Scope;
  };
  // Looked up before drawing starts, because over_scope has to run ahead of all widgets when the
  // list holds no scope picture. Only the widgets left after the erase count.
  bool scope_shows = std::any_of(items.begin(), items.end(), is_scope);
  const BulletCameraLook::HudMask flight = BulletCameraLook::hud_mask(app);
  if (over_scope && !scope_shows && !covered) over_scope();
  for (const eng::UiSystem::Item& item : items) {
    eng::Widget* w = item.widget;
    // An item without a canvas is judged as sorting order 0.
    if (flight.hides(w->game_object(), item.canvas ? item.canvas->sorting_order : 0)) continue;
    // The clip stays in force in the batch until it is changed, so each item sets or clears it for
    // itself.
    if (item.clipped)
      b.clip_to(item.clip);
    else
      b.no_clip();
    const eng::GameObject& obj = w->game_object();
    Rect r = item.rect;
    // The Image on the same object is a widget too and takes the first branch on its own turn; the
    // controls below skip their plain look so as not to paint over it.
    bool has_image = obj.get_component<eng::Image>() != nullptr;
    if (auto* img = dynamic_cast<eng::Image*>(w)) {
      draw_image(b, *img, r, whole);
      if (over_scope && scope_shows && !covered && is_scope(item)) {
        over_scope();
        // Clearing the flag keeps a second scope picture from running the callback again.
        scope_shows = false;  // once, above the first scope picture
      }
    } else if (auto* t = dynamic_cast<eng::Text*>(w)) {
      text(b, t->runs(), item.scale, r, t->alignment);
    } else if (auto* slider = dynamic_cast<eng::Slider*>(w)) {
      if (has_image) continue;
      draw_slider_track(b, r, eng::is_vertical(slider->direction), slider->normalized_value(),
                        slider->interactable, eng::is_reversed(slider->direction));
    } else if (auto* bar = dynamic_cast<eng::ScrollBar*>(w)) {
      if (has_image) continue;
      b.rect(r, kPanel);
      bool vertical = eng::is_vertical(bar->direction), reversed = eng::is_reversed(bar->direction);
      // The floor of 0.05 keeps the handle visible for very long content. The handle travels over
      // the length it does not fill: in a bar 200 high with size 0.25 it is 50 high and moves
      // through 150.
      float len = std::clamp(bar->size(), 0.05f, 1.0f), at = bar->value();
      if (reversed) at = 1 - at;
      Rect handle = vertical ? Rect{r.x, r.y + (r.h - r.h * len) * at, r.w, r.h * len}
                             : Rect{r.x + (r.w - r.w * len) * at, r.y, r.w * len, r.h};
      b.rect(handle, faded(Color(0.85f, 0.85f, 0.85f, 1), bar->interactable ? 0.9f : 0.4f));
    } else if (auto* toggle = dynamic_cast<eng::Toggle*>(w)) {
      if (has_image) continue;
      float side = std::min(r.w, r.h);
      // The box is a square at the left end, centred in height, which leaves the rest of a wide
      // toggle free.
      Rect box{r.x, r.y + (r.h - side) * 0.5f, side, side};
      b.rect(box, kPanel);
      b.frame(box, std::max(1.0f, side * 0.06f), kEdge);
      if (toggle->is_on()) draw_sprite(b, SpriteKind::Check, box, kAccent, whole);
    } else if (auto* button = dynamic_cast<eng::Button*>(w)) {
      if (has_image) continue;
      Color face = button->pressed() ? scaled(kPanel, 0.6f) : kPanel;
      if (!button->interactable) face = faded(face, 0.5f);
      b.rect(r, face);
      // The frame is two canvas units thick but at least one pixel, so it survives a small scale.
      b.frame(r, std::max(1.0f, item.scale * 2), kEdge);
    } else if (auto* touch = dynamic_cast<eng::TouchButton*>(w)) {
      if (has_image) continue;
      Color face = touch->held() ? Color(0.55f, 0.1f, 0.1f, 0.85f) : Color(0.85f, 0.2f, 0.15f, 0.75f);
      if (touch->block_direct_touches) face = faded(face, 0.45f);
      // Only the exact name "Pause" gets the two bars; any other touch button is drawn as a fire
      // button.
      SpriteKind kind = touch->button_name == "Pause" ? SpriteKind::Pause : SpriteKind::Fire;
      if (kind == SpriteKind::Pause) {
        b.circle({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, 0.5f * std::min(r.w, r.h), kPanel);
        draw_sprite(b, kind, r, Color(1, 1, 1, 0.9f), whole);
      } else {
        draw_sprite(b, kind, r, face, whole);
      }
    }
  }
  // The last item may have been clipped, and its clip would otherwise apply to whatever is added
  // to the batch next.
  b.no_clip();
  return covered;
}

}  // namespace app
