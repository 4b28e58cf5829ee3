// Fuzzes the store's file reader: the input is taken for a prefs.db found in the data folder and
// opened the way the game opens it (checked, loaded, set aside when damaged), then read and written
// once, so whatever the open let through is used as the game would use it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/store/PrefsStore.h"
#include "tools/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::FuzzFolder folder("store");
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path(), ec))
    std::filesystem::remove_all(entry.path(), ec);
  const std::filesystem::path file = folder.path() / "prefs.db";
  fuzz::FuzzFolder::write(file, data, size);
  auto store = eng::PrefsStore::open(file, [](const std::string&) {});
  for (const auto& e : store->entries()) {
    if (e.type == eng::PrefType::Int) store->set_int(e.key, store->get_int(e.key) + (e.i < 0 ? 1 : -1));
    if (e.type == eng::PrefType::String) store->get_string(e.key);
    if (e.type == eng::PrefType::Float) store->get_float(e.key);
  }
  store->set_int("coins", 1);
  store->remove("level_num");
  store->flush();
  return 0;
}
