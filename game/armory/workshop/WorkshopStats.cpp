/*
 * Keeps the four guns' figures in a constant table and copies one row into the widgets a caller
 * passes in. The position in the table is the gun index, and of() is the range check that fill()
 * relies on. Widgets that are absent are skipped one by one, so a partly wired panel still gets
 * the rest.
 */
#include "game/armory/workshop/WorkshopStats.h"

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// clang-format off
constexpr std::array<WorkshopGunStats, WorkshopStats::kGuns> kWorkshopRows = {{
    {{{{6.0f, "60%"}, {5.0f, "500ft"}, {4.0f, "4x"}, {6.4f, "64%"}}}, "HUNTING RIFLE"},
    {{{{7.3f, "73%"}, {6.4f, "640ft"}, {4.0f, "4x"}, {7.0f, "70%"}}}, "DSR 50"},
    {{{{7.8f, "78%"}, {7.5f, "750ft"}, {6.0f, "6x"}, {7.8f, "78%"}}}, "KM50"},
    {{{{9.0f, "90%"}, {8.0f, "800ft"}, {9.0f, "9x"}, {9.2f, "92%"}}}, "PKM"},
}};
// clang-format on

// The bar's label sits on its fifth child.
constexpr int kLabelChild = 4;

}  // namespace

const WorkshopGunStats* WorkshopStats::of(int g) {
  if (g < 0 || g >= kGuns) return nullptr;
  return &kWorkshopRows[static_cast<size_t>(g)];
}

void WorkshopStats::fill(int g, const std::array<const eng::Ref<eng::GameObject>*, 4>& bars,
                         const eng::Ref<eng::Text>& name) {
  const WorkshopGunStats* row = of(g);
  if (!row) return;
  // Bars and stats are paired by position alone, so callers must pass damage, range, zoom and
  // stability in that order.
  for (size_t i = 0; i < bars.size(); ++i) {
    eng::GameObject* bar = bars[i] ? bars[i]->get() : nullptr;
    if (!bar) continue;
    // The slider takes the number and the label its own text: 6.4 is shown as "640ft" for a range
    // but "64%" for a stability.
    if (auto* slider = bar->get_component<eng::Slider>()) slider->set_value(row->stats[i].value);
    if (eng::GameObject* label = bar->child(kLabelChild))
      if (auto* text = label->get_component<eng::Text>()) text->text = std::string(row->stats[i].label);
  }
  if (name) name->text = std::string(row->name);
}

}  // namespace game
