/*
 * Passes the service's hooks on to the handlers the game has set; an unset hook is skipped, and an
 * unset native_rect answers that there is no place to draw.
 */
#include "engine/services/AdService.h"

namespace eng {

std::optional<PixelRect> AdService::request_native_rect() const {
  if (!handlers_.native_rect) return std::nullopt;
  return handlers_.native_rect();
}

void AdService::notify_initialised() const {
  if (handlers_.on_initialised) handlers_.on_initialised();
}

void AdService::notify_message(const std::string& message) const {
  if (handlers_.on_message) handlers_.on_message(message);
}

}  // namespace eng
