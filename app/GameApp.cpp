/*
 * Turns a front end's options into engine options, builds the App from them and tells the caller
 * whether the App accepted its build list.
 */
#include "app/GameApp.h"

#include <ostream>

#include "app/Paths.h"
#include "app/Registry.h"
#include "engine/core/AppOptions.h"

namespace app {

std::unique_ptr<eng::App> make_game_app(const GameOptions& options) {
  eng::AppOptions o;
  o.assets_dir = options.assets_dir.empty() ? default_assets_dir() : options.assets_dir;
  o.data_dir = options.data_dir;
  o.seed = options.seed;
  o.check_build_list_scenes = options.check_scenes;
  o.classes = class_registry();
  return std::make_unique<eng::App>(o);
}

bool build_list_accepted(const eng::App& app, std::ostream& err) {
  // An empty refusal text is what counts as accepted.
  if (app.build_list_refusal().empty()) return true;
  err << "error: " << app.build_list_refusal() << "\n";
  return false;
}

}  // namespace app
