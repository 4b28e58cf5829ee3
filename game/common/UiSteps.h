#pragma once

// Small steps the screens take on panels, texts and the look pad they hold by handle: each one
// does nothing when its object is gone, so a scene without that widget still runs.

#include <string>

namespace eng {
class GameObject;
class Text;
template <class T>
class Ref;
}  // namespace eng

namespace game {

// Shows or hides the object.
void set_active(const eng::Ref<eng::GameObject>& obj, bool on);

// Puts `value` in the text.
void write(const eng::Ref<eng::Text>& text, const std::string& value);

// Makes the look pad on `pad` ignore direct touches (while a panel lies over it) or take them again.
void block_pad(const eng::Ref<eng::GameObject>& pad, bool blocked);

}  // namespace game
