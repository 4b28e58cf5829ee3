#include "app/GameApp.h"

#include "app/Paths.h"
#include "app/Registry.h"
#include "engine/core/AppOptions.h"

namespace app {

std::unique_ptr<eng::App> make_game_app(const GameOptions& options) {
  eng::AppOptions o;
  o.assets_dir = options.assets_dir.empty() ? default_assets_dir() : options.assets_dir;
  o.data_dir = options.data_dir;
  o.seed = options.seed;
  o.classes = class_registry();
  return std::make_unique<eng::App>(o);
}

}  // namespace app
