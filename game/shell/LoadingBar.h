// The progress bar and percentage label the loaders fill: the bar follows the load by at most the
// frame time per frame (a full bar in one second), the label shows it in whole percent.
#pragma once

#include <string>
#include <string_view>

namespace eng {
class Image;
class Text;
template <class T>
class Ref;
}  // namespace eng

namespace game {

// The bar's fill after one frame of `dt` seconds toward `target`.
float loading_fill_step(float fill, float target, float dt);

// "37 %" while loading (space before the sign) and "100%" in the final phase (`sign` is " %" or
// "%"): the fill in whole percent, rounded.
std::string loading_label(float fill, std::string_view sign);

// Moves the bar (its fill amount) toward `target`, writes the label and returns the new fill.
// Either widget may be missing; the fill is then kept in `fill` alone.
float advance_loading_bar(const eng::Ref<eng::Image>& bar, const eng::Ref<eng::Text>& label, float fill,
                          float target, float dt, std::string_view sign);

}  // namespace game
