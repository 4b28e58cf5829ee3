// Fuzzes one scene or template file through what lint and the game do with it: the shared check
// (`sniper lint`), then, when the file passes, building it into a scene and playing a few frames.
// The file sits in a scratch assets folder whose other folders are the game's own, so references
// to the real templates resolve.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/Paths.h"
#include "app/Registry.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/data/ContentLibrary.h"
#include "tools/fuzz/FuzzFolder.h"

namespace {

struct AssetBench {
  fuzz::FuzzFolder folder{"assets"};
  std::shared_ptr<const eng::ClassRegistry> classes = app::class_registry();
  AssetBench() {
    const std::filesystem::path real = app::default_assets_dir();
    for (const auto& entry : std::filesystem::directory_iterator(real))
      if (entry.is_directory())
        std::filesystem::create_directory_symlink(entry.path(), folder.path() / entry.path().filename());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static AssetBench bench;
  const std::filesystem::path file = bench.folder.path() / "fuzz" / "input.json";
  fuzz::FuzzFolder::write(file, data, size);
  eng::AppOptions o;
  o.assets_dir = bench.folder.path();
  o.classes = bench.classes;
  o.load_build_list = false;
  eng::App game(o);
  game.log().set_sink([](eng::LogLevel, std::string_view) {});
  bool errors = false;
  for (const auto& issue : game.content().check_file(file)) errors = errors || !issue.warning;
  if (errors) return 0;
  // What passed lint must load and play without bringing the game down.
  if (auto scene = game.content().load_scene(file)) {
    game.content().build_scene(*scene);
  } else if (!game.content().spawn("fuzz/input", std::nullopt, nullptr)) {
    return 0;
  }
  for (int frame = 0; frame < 5; ++frame) game.step(1.0 / 60);
  return 0;
}
