/*
 * Adds the UI component classes to the registry, each under a string equal to its C++ class name.
 * DragBar is left out: it has pure virtual methods and serves only as a base.
 */
#include "engine/EngineClasses.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace eng {

void register_ui_classes(ClassRegistry& reg) {
  reg.add<Canvas>("Canvas");
  reg.add<RectLayout>("RectLayout");
  reg.add<Text>("Text");
  reg.add<Image>("Image");
  reg.add<Button>("Button");
  reg.add<Slider>("Slider");
  reg.add<Toggle>("Toggle");
  reg.add<ScrollBar>("ScrollBar");
  reg.add<ScrollView>("ScrollView");
}

}  // namespace eng
