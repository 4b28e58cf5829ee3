/*
 * Null-tolerant setters for widgets held by handle; an empty handle turns the call into a no-op.
 */
#include "game/common/UiSteps.h"

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/touch/LookPad.h"
#include "engine/ui/Text.h"

namespace game {

void set_active(const eng::Ref<eng::GameObject>& obj, bool on) {
  if (obj) obj->set_active(on);
}

void write(const eng::Ref<eng::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void block_pad(const eng::Ref<eng::GameObject>& pad, bool blocked) {
  if (!pad) return;
  // A pad object that has no LookPad component is left alone too.
  if (auto* p = pad->get_component<eng::LookPad>()) p->block_direct_touches = blocked;
}

}  // namespace game
