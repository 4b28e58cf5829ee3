#include "app/window/UiLayering.h"

#include "engine/ui/Image.h"

namespace app {

bool UiLayering::covers(const Layer& layer, eng::Vec2 screen) {
  if (!layer.catches || layer.alpha < kCoveringAlpha) return false;
  // Half a pixel of slack for layouts that round.
  const float slack = 0.5f;
  return layer.rect.x <= slack && layer.rect.y <= slack && layer.rect.x + layer.rect.w >= screen.x - slack &&
         layer.rect.y + layer.rect.h >= screen.y - slack;
}

std::size_t UiLayering::first_shown(const std::vector<Layer>& layers, eng::Vec2 screen) {
  for (std::size_t i = layers.size(); i-- > 0;)
    if (covers(layers[i], screen)) return i;
  return 0;
}

UiLayering::Layer UiLayering::layer_of(const eng::UiSystem::Item& item) {
  Layer l;
  l.rect = item.rect;
  // A picture inside a scroll view shows only within the view's window: it never covers the screen.
  if (item.clipped) return l;
  if (auto* img = dynamic_cast<const eng::Image*>(item.widget)) {
    l.catches = img->raycast_target;
    l.alpha = img->color.a;
  }
  return l;
}

std::size_t UiLayering::first_shown(const std::vector<eng::UiSystem::Item>& items, eng::Vec2 screen) {
  std::vector<Layer> layers;
  layers.reserve(items.size());
  for (const eng::UiSystem::Item& item : items) layers.push_back(layer_of(item));
  return first_shown(layers, screen);
}

}  // namespace app
