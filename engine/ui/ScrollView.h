// A window onto content larger than itself: the content moves along the scroll bar's axis by the
// bar's value, and only what lies inside the window is drawn and can be pressed. Value 0 shows the
// start of the content (its top, or its left edge) for a bar running top to bottom or left to
// right, the end for a bar running the other way.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class ScrollBar;

class ScrollView : public Component {
 public:
  Ref<GameObject> content;  // a child of the window, laid out where value 0 shows it
  Ref<ScrollBar> scroll_bar;

  // How far the content is moved (in the window's units) for the bar's value now; the bar's
  // handle is sized to the part of the content on show.
  void follow(Vec2 screen_size);

  void on_enable() override;
  void late_update() override;

  static void describe(ClassBuilder<ScrollView>& c);

 private:
  Vec2 rest_;  // the content's own position, before any scrolling
  bool rest_known_ = false;
};

}  // namespace eng
