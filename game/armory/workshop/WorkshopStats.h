// The stats panel of the older workshop and its main menu: four bars (damage, range, zoom,
// stability) and the rifle's name for each of the workshop's four guns.
#pragma once

#include <array>
#include <string_view>

namespace eng {
class GameObject;
class Text;
template <class T>
class Ref;
}  // namespace eng

namespace game {

struct WorkshopStat {
  float value;
  std::string_view label;
};

struct WorkshopGunStats {
  std::array<WorkshopStat, 4> stats;  // Damage, Range, Zoom, Stability
  std::string_view name;
};

class WorkshopStats {
 public:
  static constexpr int kGuns = 4;
  // The row of gun g (0..3), or null for any other gun.
  static const WorkshopGunStats* of(int g);
  // Sets each bar's slider and the text on its child 4, and the name; a gun outside the table
  // leaves everything as it was.
  static void fill(int g, const std::array<const eng::Ref<eng::GameObject>*, 4>& bars,
                   const eng::Ref<eng::Text>& name);
};

}  // namespace game
