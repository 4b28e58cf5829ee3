// A game made in a test: the class tables it registers, and no build list read from the assets.
#pragma once

#include <initializer_list>
#include <memory>

#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"

namespace testing_support {

using ClassTable = void (*)(eng::ClassRegistry&);

inline eng::AppOptions options_with(std::initializer_list<ClassTable> tables) {
  auto reg = std::make_shared<eng::ClassRegistry>();
  for (ClassTable add : tables) add(*reg);
  eng::AppOptions o;
  o.classes = reg;
  o.load_build_list = false;
  return o;
}

}  // namespace testing_support
